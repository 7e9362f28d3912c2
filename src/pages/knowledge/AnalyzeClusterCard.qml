pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One duplicate group on the phone: its kind, its files with their keep
// marks (a tap on a row keeps it or lets it go) and, while it is open,
// the resolve and dismiss buttons.
Rectangle {
    id: root

    required property var cluster
    property var justUploaded: []

    // The group was decided: the owner reloads.
    signal changed()

    implicitHeight: content.implicitHeight + 24 * Theme.hUnit
    radius: 8 * Theme.wUnit
    border.width: 1
    border.color: Theme.colors.gray200
    color: Theme.colors.white

    ReviewClusterCardState {
        id: card
        cluster: root.cluster
        justUploaded: root.justUploaded
        onChanged: root.changed()
    }

    Column {
        id: content
        x: 12 * Theme.wUnit
        y: 12 * Theme.hUnit
        width: parent.width - 24 * Theme.wUnit
        spacing: 8 * Theme.hUnit

        Row {
            spacing: 8 * Theme.wUnit
            Rectangle {
                width: kind.implicitWidth + 16 * Theme.wUnit
                height: 22 * Theme.hUnit
                radius: height / 2
                color: card.kindBackground
                border.width: 1
                border.color: card.kindBorder
                HandheldText {
                    id: kind
                    anchors.centerIn: parent
                    text: card.kindLabel
                    color: card.kindForeground
                    textStyle: Theme.text12Medium
                }
            }
            HandheldText {
                anchors.verticalCenter: parent.verticalCenter
                text: card.filesCountText
                color: Theme.colors.gray600
                textStyle: Theme.text12Regular
            }
            HandheldText {
                anchors.verticalCenter: parent.verticalCenter
                visible: card.pillText !== ""
                text: card.pillText
                color: Theme.colors.gray600
                textStyle: Theme.text12Medium
            }
        }

        Repeater {
            model: card.rows
            delegate: Clickable {
                id: file
                required property var modelData
                objectName: "analyzeClusterFile"
                property string fileId: file.modelData.id
                property bool kept: file.modelData.kept
                width: content.width
                height: 48 * Theme.hUnit
                text: file.modelData.name
                checkable: true
                checked: file.modelData.kept
                enabled: card.isOpen && !card.isBusy
                onClicked: card.toggleKeep(file.modelData.id)
                Rectangle {
                    anchors.fill: parent
                    radius: 6 * Theme.wUnit
                    color: file.modelData.kept && card.isOpen ? Theme.colors.blue50 : Theme.colors.white
                }
                Rectangle {
                    id: mark
                    x: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    radius: file.modelData.radio ? width / 2 : 4 * Theme.wUnit
                    visible: card.isOpen
                    color: file.modelData.kept ? Theme.colors.blue600 : Theme.colors.white
                    border.width: 1
                    border.color: file.modelData.kept ? Theme.colors.blue600 : Theme.colors.gray300
                }
                HandheldText {
                    anchors.left: mark.right
                    anchors.leftMargin: 10 * Theme.wUnit
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: file.modelData.name
                    color: Theme.colors.gray800
                    textStyle: Theme.text14Regular
                }
            }
        }

        AppButton {
            objectName: "analyzeClusterResolve"
            width: content.width
            visible: card.isOpen
            kind: card.isBusy ? AppButtons.Disabled : AppButtons.Primary
            loading: card.isResolving
            text: card.resolveText
            onClicked: card.resolve()
        }
        AppButton {
            objectName: "analyzeClusterDismiss"
            width: content.width
            visible: card.isOpen
            kind: card.isBusy ? AppButtons.Disabled : AppButtons.Secondary
            loading: card.isDismissing
            text: qsTrId("analyze_card_dismiss_button")
            onClicked: card.dismiss()
        }
    }
}
