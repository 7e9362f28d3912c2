import QtQuick
import QtQuick.Controls
import Kestrum

// Asks before a conversation is deleted. A tap beside the card closes it
// without deleting.
Popup {
    id: root
    property string accessibleName: root.title
    objectName: "conversationDeleteDialog"

    property string title: "Delete this conversation?"
    property string message: "Once deleted, it cannot be restored."

    signal confirmed()
    signal cancelled()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 320
    modal: true
    padding: 24
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha30 }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    background: Rectangle { radius: 12; color: Theme.colors.white }

    Column {
        width: root.availableWidth
        spacing: 8
        Text {
            width: root.availableWidth
            wrapMode: Text.Wrap
            text: root.title
            font.pixelSize: Theme.fontSizes.px18
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        Text {
            width: root.availableWidth
            wrapMode: Text.Wrap
            text: root.message
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray600
        }
        Item { width: 1; height: 16 }
        Row {
            width: root.availableWidth
            spacing: 12
            DesktopDialogButton {
                objectName: "deleteDialogCancel"
                width: (parent.width - 12) / 2
                label: "Cancel"
                onTapped: {
                    root.close();
                    root.cancelled();
                }
            }
            DesktopDialogButton {
                objectName: "deleteDialogConfirm"
                width: (parent.width - 12) / 2
                label: "Delete"
                isPrimary: true
                backgroundColor: Theme.colors.red600
                hoverColor: Theme.colors.red700
                onTapped: {
                    root.close();
                    root.confirmed();
                }
            }
        }
    }
}
