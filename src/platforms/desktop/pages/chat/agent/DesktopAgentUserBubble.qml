pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The person's prompt: attachment tiles and the text in a grey bubble,
// right-aligned.
Column {
    id: root

    required property AgentBubbleState bubble

    objectName: "agentUserBubble"
    spacing: 8

    Flow {
        objectName: "userAttachments"
        visible: root.bubble.attachments.length > 0
        anchors.right: parent.right
        width: Math.min(root.width, implicitWidth)
        spacing: 8
        layoutDirection: Qt.RightToLeft
        Repeater {
            model: root.bubble.attachments
            Rectangle {
                id: tile
                required property var modelData
                objectName: "userAttachment"
                width: tile.modelData.isImage ? 160 : 200
                height: tile.modelData.isImage ? 160 : 52
                radius: 12
                color: Theme.colors.white
                border.color: tile.modelData.isImage ? Theme.colors.transparent : Theme.colors.gray200
                clip: true
                Image {
                    anchors.fill: parent
                    visible: tile.modelData.isImage
                    source: tile.modelData.isImage ? tile.modelData.previewUrl : ""
                    fillMode: Image.PreserveAspectCrop
                }
                Row {
                    visible: !tile.modelData.isImage
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    AgentIcon { width: 28; height: 28; path: tile.modelData.icon }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 140
                        text: tile.modelData.name
                        elide: Text.ElideRight
                        font.family: "Pretendard"
                        font.pixelSize: Theme.fontSizes.px13
                        color: Theme.colors.gray700
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "userText"
        visible: root.bubble.displayText !== ""
        anchors.right: parent.right
        width: Math.min(root.width, promptText.implicitWidth + 28)
        height: promptText.implicitHeight + 20
        radius: 16
        color: Theme.colors.gray100
        TextEdit {
            id: promptText
            x: 14; y: 10
            width: Math.min(implicitWidth, root.width - 28)
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: root.bubble.displayText
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px15
            color: Theme.colors.gray850
        }
    }
}
