pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The person's prompt: its attachment tiles, each opening its file, and its
// text in a light grey bubble, at the right, at most 80 % of the width.
Column {
    id: root

    required property AgentBubbleState bubble

    objectName: "agentUserBubble"
    spacing: 8 * Theme.hUnit

    Flow {
        objectName: "userAttachments"
        visible: root.bubble.attachments.length > 0
        anchors.right: parent.right
        width: Math.min(root.width, implicitWidth)
        spacing: 8 * Theme.wUnit
        layoutDirection: Qt.RightToLeft
        Repeater {
            model: root.bubble.attachments
            // A tap opens the file: a canvas as a canvas, another file in
            // the preview.
            Clickable {
                id: tile
                required property var modelData
                required property int index
                objectName: "userAttachment"
                width: tile.modelData.isImage ? 120 * Theme.wUnit : 180 * Theme.wUnit
                height: tile.modelData.isImage ? 120 * Theme.wUnit : 52 * Theme.hUnit
                text: tile.modelData.name
                focusRingRadius: frame.radius
                onClicked: root.bubble.openAttachment(tile.index)
                Rectangle {
                    id: frame
                    anchors.fill: parent
                    radius: tile.modelData.isImage ? 8 * Theme.wUnit : 12 * Theme.wUnit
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
                        x: 10 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8 * Theme.wUnit
                        AgentIcon { width: 40 * Theme.wUnit; height: 40 * Theme.wUnit; path: tile.modelData.icon }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: tile.width - 68 * Theme.wUnit
                            text: tile.modelData.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray700
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "userText"
        visible: root.bubble.displayText !== ""
        anchors.right: parent.right
        width: Math.min(root.width, promptText.implicitWidth + 28 * Theme.wUnit)
        height: promptText.implicitHeight + 20 * Theme.hUnit
        radius: 16 * Theme.wUnit
        color: Theme.colors.gray100
        TextEdit {
            id: promptText
            objectName: "userPromptText"
            x: 14 * Theme.wUnit
            y: 10 * Theme.hUnit
            width: Math.min(implicitWidth, root.width - 28 * Theme.wUnit)
            readOnly: true
            // A drag scrolls the messages; a long press selects (below).
            selectByMouse: false
            activeFocusOnPress: false
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: root.bubble.displayText
            font: Theme.text16Regular.font
            color: Theme.colors.gray850
            Accessible.role: Accessible.StaticText
            Accessible.name: text

            // A press held still selects the word under it.
            TapHandler {
                id: promptLongPress
                objectName: "userPromptLongPress"
                // Selecting by touch; a reader selects through the text itself.
                readonly property bool ignoredByReader: true
                onLongPressed: {
                    promptText.cursorPosition = promptText.positionAt(promptLongPress.point.position.x, promptLongPress.point.position.y);
                    promptText.selectWord();
                    promptText.forceActiveFocus();
                }
            }
        }
    }
}
