pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One duplicate group: its kind, size and outcome, the files with their keep
// controls, and, while it is open, the decision buttons.
Rectangle {
    id: root

    required property var cluster
    property var justUploaded: []

    // The group was decided: the owner reloads.
    signal changed()

    implicitHeight: content.implicitHeight
    radius: 12
    border.width: 1
    border.color: Theme.colors.gray200
    color: Theme.colors.white
    clip: true

    ReviewClusterCardState {
        id: card
        objectName: "reviewClusterCardState"
        cluster: root.cluster
        justUploaded: root.justUploaded
        onChanged: root.changed()
    }

    Column {
        id: content
        width: parent.width

        Rectangle {
            width: parent.width
            height: 44
            color: Theme.colors.gray50
            radius: 12

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Rectangle {
                    objectName: "reviewKindBadge"
                    width: kindLabel.implicitWidth + 16
                    height: 22
                    radius: 11
                    color: card.kindBackground
                    border.width: 1
                    border.color: card.kindBorder

                    AppText {
                        id: kindLabel
                        anchors.centerIn: parent
                        text: card.kindLabel
                        textStyle: Theme.text12Medium
                        color: card.kindForeground
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.filesCountText
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.wastedText !== ""
                    text: card.wastedText
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
            }

            DesktopAnalyzePill {
                objectName: "reviewStatusPill"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: card.pillText !== ""
                text: card.pillText
                tone: card.pillIsGreen ? 1 : 0
            }
        }

        AppText {
            x: 16
            width: parent.width - 32
            topPadding: 8
            text: card.kindDescription
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            wrapMode: Text.WordWrap
        }

        Column {
            visible: card.isEmptied
            width: parent.width
            topPadding: 16
            bottomPadding: 16
            spacing: 4

            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.emptiedTitle
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.emptiedBody
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                wrapMode: Text.WordWrap
            }
        }

        Column {
            id: fileColumn
            visible: !card.isEmptied
            x: 8
            width: parent.width - 16
            topPadding: 8
            bottomPadding: 8
            spacing: 2

            Repeater {
                model: card.rows

                delegate: ReviewClusterFileRow {
                    required property var modelData
                    objectName: "reviewFileRow"
                    width: fileColumn.width
                    row: modelData
                    onToggled: fileId => card.toggleKeep(fileId)
                }
            }
        }

        AppText {
            x: 16
            width: parent.width - 32
            visible: card.truncatedNote !== ""
            bottomPadding: 8
            text: card.truncatedNote
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            wrapMode: Text.WordWrap
        }
        AppText {
            x: 16
            width: parent.width - 32
            visible: card.staleNote !== ""
            bottomPadding: 8
            text: card.staleNote
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            wrapMode: Text.WordWrap
        }

        Rectangle {
            visible: card.isOpen
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Flow {
            visible: card.isOpen
            x: 16
            width: parent.width - 32
            topPadding: 12
            bottomPadding: 12
            spacing: 8

            AppButton {
                objectName: "reviewResolveButton"
                kind: card.isBusy ? AppButtons.Disabled : AppButtons.Primary
                size: AppButtons.Sm
                loading: card.isResolving
                text: card.resolveText
                onClicked: card.resolve()
            }
            AppButton {
                objectName: "reviewDismissButton"
                kind: card.isBusy ? AppButtons.Disabled : AppButtons.Secondary
                size: AppButtons.Sm
                loading: card.isDismissing
                text: qsTrId("analyze_card_dismiss_button")
                onClicked: card.dismiss()
            }
        }
    }
}
