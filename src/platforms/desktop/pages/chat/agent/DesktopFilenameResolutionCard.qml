pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The filename question of an answer: a not-found line, or a warning banner
// and a card of candidate files to pick from, locked on the confirmed file
// until "Change selection".
Column {
    id: root

    required property FilenameCardState card

    objectName: "filenameCard"
    spacing: 12

    Row {
        objectName: "filenameNotFound"
        visible: root.card.notFound
        topPadding: 4
        bottomPadding: 4
        spacing: 6
        AgentIcon { width: 16; height: 16; path: "assets/app/svg/infor_icon.svg"; opacity: 0.6 }
        Text {
            text: root.card.notFoundText
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.gray500
        }
    }

    Rectangle {
        objectName: "filenameBanner"
        visible: !root.card.notFound
        width: root.width
        height: bannerText.implicitHeight + 28
        radius: 12
        color: Theme.colors.amber50
        border.color: Theme.colors.amber200
        AgentIcon { x: 16; y: 14; width: 18; height: 18; path: "assets/app/svg/warning_icon.svg" }
        Text {
            id: bannerText
            x: 44; y: 14
            width: parent.width - 60
            text: root.card.bannerText
            wrapMode: Text.Wrap
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.amber800
        }
    }

    Rectangle {
        id: box
        visible: !root.card.notFound
        width: root.width
        height: boxColumn.implicitHeight + 40
        radius: 16
        color: Theme.colors.gray50
        border.color: Theme.colors.gray200

        Column {
            id: boxColumn
            x: 20; y: 20
            width: box.width - 40
            spacing: 0

            Text {
                text: root.card.title
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px18
                font.bold: true
                color: Theme.colors.gray850
            }
            Item { width: 1; height: 4 }
            Row {
                spacing: 4
                AgentIcon {
                    visible: root.card.locked
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14; height: 14
                    path: "assets/app/svg/check_success_icon.svg"
                }
                Text {
                    objectName: "filenameSubtitle"
                    text: root.card.subtitle
                    font.family: "Pretendard"
                    font.pixelSize: root.card.locked ? Theme.fontSizes.px12 : Theme.fontSizes.px14
                    color: root.card.locked ? Theme.colors.green600 : Theme.colors.gray500
                }
            }
            Item { width: 1; height: 16 }
            Repeater {
                model: root.card.rows
                DesktopCandidateRow {
                    required property var modelData
                    width: boxColumn.width
                    row: modelData
                    card: root.card
                }
            }
            Item { width: 1; height: 8 }
            Row {
                anchors.right: parent.right
                spacing: 12
                AppButton {
                    objectName: "filenameChangeSelection"
                    visible: root.card.locked
                    kind: AppButtons.Secondary
                    text: root.card.changeSelectionText
                    onClicked: root.card.changeSelection()
                }
                AppButton {
                    objectName: "filenameCancel"
                    visible: !root.card.locked
                    kind: AppButtons.Secondary
                    text: root.card.cancelText
                    onClicked: root.card.cancel()
                }
                AppButton {
                    objectName: "filenameConfirm"
                    visible: !root.card.locked
                    kind: root.card.canConfirm ? AppButtons.Primary : AppButtons.Disabled
                    text: root.card.confirmText
                    onClicked: root.card.confirm()
                }
            }
        }
    }
}
