pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The filename question of an answer: a not-found line, or an amber banner
// and a panel of candidate files to pick from, locked on the confirmed file
// until "Change selection".
Column {
    id: root

    required property FilenameCardState card

    objectName: "filenameCard"
    spacing: 10 * Theme.hUnit

    Row {
        objectName: "filenameNotFound"
        visible: root.card.notFound
        width: root.width
        spacing: 6 * Theme.wUnit
        AgentIcon { width: 16 * Theme.wUnit; height: 16 * Theme.wUnit; path: "assets/app/svg/infor_icon.svg"; opacity: 0.6 }
        AppText {
            width: root.width - 22 * Theme.wUnit
            wrapMode: Text.Wrap
            text: root.card.notFoundText
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
    }

    Rectangle {
        objectName: "filenameBanner"
        visible: !root.card.notFound
        width: root.width
        height: bannerText.implicitHeight + 24 * Theme.hUnit
        radius: 12 * Theme.wUnit
        color: Theme.colors.amber50
        border.color: Theme.colors.amber200
        AgentIcon {
            x: 12 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: "assets/app/svg/warning_icon.svg"
        }
        AppText {
            id: bannerText
            x: 38 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: parent.width - 50 * Theme.wUnit
            text: root.card.bannerText
            wrapMode: Text.Wrap
            textStyle: Theme.text14Regular
            color: Theme.colors.amber800
        }
    }

    Rectangle {
        id: box
        visible: !root.card.notFound
        width: root.width
        height: boxColumn.implicitHeight + 28 * Theme.hUnit
        radius: 16 * Theme.wUnit
        color: Theme.colors.gray50
        border.color: Theme.colors.gray200

        Column {
            id: boxColumn
            x: 14 * Theme.wUnit
            y: 14 * Theme.hUnit
            width: box.width - 28 * Theme.wUnit
            spacing: 0

            AppText {
                width: boxColumn.width
                wrapMode: Text.Wrap
                text: root.card.title
                textStyle: Theme.text16Bold
                color: Theme.colors.gray850
                Accessible.role: Accessible.Heading
            }
            Item { width: 1; height: 4 * Theme.hUnit }
            Row {
                spacing: 4 * Theme.wUnit
                AgentIcon {
                    visible: root.card.locked
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14 * Theme.wUnit
                    height: 14 * Theme.wUnit
                    path: "assets/app/svg/check_success_icon.svg"
                }
                AppText {
                    objectName: "filenameSubtitle"
                    width: Math.min(implicitWidth, boxColumn.width - 18 * Theme.wUnit)
                    wrapMode: Text.Wrap
                    text: root.card.subtitle
                    textStyle: root.card.locked ? Theme.text12Medium : Theme.text12Regular
                    color: root.card.locked ? Theme.colors.green600 : Theme.colors.gray500
                }
            }
            Item { width: 1; height: 12 * Theme.hUnit }
            Column {
                width: boxColumn.width
                spacing: 8 * Theme.hUnit
                Repeater {
                    model: root.card.rows
                    FilenameCandidateRow {
                        required property var modelData
                        width: boxColumn.width
                        row: modelData
                        card: root.card
                    }
                }
            }
            Item { width: 1; height: 12 * Theme.hUnit }
            AppButton {
                objectName: "filenameChangeSelection"
                visible: root.card.locked
                width: boxColumn.width
                fullWidth: true
                kind: AppButtons.Secondary
                text: root.card.changeSelectionText
                onClicked: root.card.changeSelection()
            }
            AppButton {
                objectName: "filenameConfirm"
                visible: !root.card.locked
                width: boxColumn.width
                fullWidth: true
                kind: root.card.canConfirm ? AppButtons.Primary : AppButtons.Disabled
                text: root.card.confirmText
                onClicked: root.card.confirm()
            }
            Item { width: 1; height: root.card.locked ? 0 : 6 * Theme.hUnit }
            AppButton {
                objectName: "filenameCancel"
                visible: !root.card.locked
                width: boxColumn.width
                fullWidth: true
                kind: AppButtons.Ghost
                text: root.card.cancelText
                onClicked: root.card.cancel()
            }
        }
    }
}
