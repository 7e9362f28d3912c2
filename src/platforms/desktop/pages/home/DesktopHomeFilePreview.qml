pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The preview of a recommended file: its name, with the choice to add it
// to the prompt. Opened only for a file with a signed web address.
Popup {
    id: root
    objectName: "homeFilePreview"
    property string accessibleName: root.item?.title ?? ""

    property var item
    property string url

    signal addToChat(var item)

    function show(item: var, url: string) {
        root.item = item;
        root.url = url;
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // The keyboard comes to the preview: Tab reaches its buttons, Escape closes it.
    focus: true
    width: 420
    padding: 24
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        Accessible.role: Accessible.Dialog
        Accessible.name: root.accessibleName
    }

    contentItem: Column {
        spacing: 16
        Text {
            width: parent.width
            text: root.item ? root.item.title : ""
            elide: Text.ElideMiddle
            font.pixelSize: Theme.fontSizes.px16
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        Row {
            spacing: 8
            DesktopHomeChip {
                objectName: "previewAddToChat"
                label: qsTrId("button_add_to_chat")
                onTapped: {
                    root.close();
                    root.addToChat(root.item);
                }
            }
            DesktopHomeChip {
                label: qsTrId("action_cancel")
                onTapped: root.close()
            }
        }
    }
}
