pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// What a row's status badge means, over the badge while the pointer is on
// it: the heading, the label and the text of the status's card. The row
// makes it when the pointer comes and lets it go when it leaves.
Popup {
    id: root
    objectName: "desktopStatusBadgeCard"

    required property DesktopKnowledgeFileRow row
    readonly property desktopFileRowLook look: root.row.look

    x: -110
    y: -height - 6
    width: 325
    height: Math.min(400, cardColumn.implicitHeight + 24)
    padding: 12
    visible: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        radius: 8
        color: root.look.tipKind === "aiReady" ? Theme.colors.white : Theme.colors.gray900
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
                objectName: "desktopStatusBadgeCardTitle"
                width: parent.width
                visible: text !== ""
                text: root.look.tipTitle
                textStyle: Theme.text12Medium
                color: Theme.colors.white
                wrapMode: Text.Wrap
            }
            AppText {
                width: parent.width
                visible: text !== ""
                text: root.look.tipLabel
                textStyle: Theme.text12Regular
                color: Theme.colors.gray200
            }
            Rectangle {
                width: parent.width
                visible: root.look.tipKind !== "aiReady" && root.look.tipBody !== ""
                height: memoText.implicitHeight + 12
                radius: 4
                color: Theme.colors.gray700
                AppText {
                    id: memoText
                    objectName: "desktopStatusBadgeCardMemo"
                    x: 6
                    y: 6
                    width: parent.width - 12
                    text: root.look.tipBody
                    textStyle: Theme.text12Regular
                    color: Theme.colors.white
                    wrapMode: Text.Wrap
                }
            }
            AppText {
                objectName: "desktopStatusBadgeCardDescription"
                width: parent.width
                visible: root.look.tipKind === "aiReady"
                text: root.look.tipBody
                textFormat: Text.MarkdownText
                textStyle: Theme.text12Regular
                color: Theme.colors.gray900
                wrapMode: Text.Wrap
            }
        }
    }
}
