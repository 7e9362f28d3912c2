pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The preview of a cited document opened from the source drawer: its name,
// with the choice to add it to the next prompt. It stands for the file
// preview of the knowledge screens until that is in place.
Popup {
    id: root
    objectName: "desktopSourcePreview"

    property string title
    property string docId
    // The drawer's owner takes sources into the chat.
    property bool addsToChat: false

    // Add to chat was chosen for the document; the preview has closed.
    signal addToChat(string docId)

    function show(title: string, docId: string) {
        root.title = title;
        root.docId = docId;
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: 420
    padding: 24
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }
    Overlay.modal: Rectangle {
        color: Theme.colors.barrierLight
    }

    Column {
        width: root.availableWidth
        spacing: 16

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, close.height)
            AppText {
                id: titleText
                objectName: "sourcePreviewTitle"
                width: parent.width - close.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                elide: Text.ElideMiddle
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            DrawerCloseButton {
                id: close
                objectName: "sourcePreviewClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                onTapped: root.close()
            }
        }

        Rectangle {
            objectName: "sourcePreviewAddToChat"
            visible: root.addsToChat
            width: addLabel.implicitWidth + 32
            height: 36
            radius: 8
            color: Theme.colors.gray800
            AppText {
                id: addLabel
                anchors.centerIn: parent
                text: qsTrId("button_add_to_chat")
                textStyle: Theme.text14Medium
                color: Theme.colors.white
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: {
                    root.close();
                    root.addToChat(root.docId);
                }
            }
        }
    }
}
