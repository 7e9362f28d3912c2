pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A file's processing-status badge with the card that explains it while the
// pointer rests on the badge: the error of a failed file, why a file is not
// supported for the AI, or the AI description of a ready one. The rules are
// the caller's: it gives the chip and the card as they are to be shown.
Rectangle {
    id: root

    required property knowledgeStatusChip chip
    // "failed", "unsupported", "aiReady" or "" (no card).
    required property string tipKind
    required property string tipTitle
    required property string tipLabel
    required property string tipBody

    visible: root.chip.visible
    width: chipRow.implicitWidth + 12
    height: 20
    radius: 4
    color: root.chip.background

    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: 4
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.chip.icon.path !== ""
            width: 12
            height: 12
            path: root.chip.icon.path
        }
        AppText {
            objectName: "statusBadgeText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.chip.text
            textStyle: Theme.text12Medium
            color: root.chip.textColor
        }
    }
    HoverHandler {
        id: badgeHover
        enabled: root.tipKind !== ""
    }
    Popup {
        objectName: "statusBadgeCard"
        x: -110
        y: -height - 6
        width: 325
        height: Math.min(400, cardColumn.implicitHeight + 24)
        padding: 12
        visible: badgeHover.hovered
        closePolicy: Popup.NoAutoClose
        background: Rectangle {
            radius: 8
            color: root.tipKind === "aiReady" ? Theme.colors.white : Theme.colors.gray900
            border.width: 1
            border.color: Theme.colors.gray200
        }
        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: cardColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: cardColumn
                width: parent.width
                spacing: 6
                AppText {
                    objectName: "statusBadgeCardTitle"
                    width: parent.width
                    visible: text !== ""
                    text: root.tipTitle
                    textStyle: Theme.text12Medium
                    color: Theme.colors.white
                    wrapMode: Text.Wrap
                }
                AppText {
                    width: parent.width
                    visible: text !== ""
                    text: root.tipLabel
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray200
                }
                Rectangle {
                    width: parent.width
                    visible: root.tipKind !== "aiReady" && root.tipBody !== ""
                    height: memoText.implicitHeight + 12
                    radius: 4
                    color: Theme.colors.gray700
                    AppText {
                        id: memoText
                        objectName: "statusBadgeCardMemo"
                        x: 6
                        y: 6
                        width: parent.width - 12
                        text: root.tipBody
                        textStyle: Theme.text12Regular
                        color: Theme.colors.white
                        wrapMode: Text.Wrap
                    }
                }
                AppText {
                    width: parent.width
                    visible: root.tipKind === "aiReady"
                    text: root.tipBody
                    textFormat: Text.MarkdownText
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray900
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
