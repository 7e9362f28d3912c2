pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Confirms a deletion with the opener's question. "Delete" closes and then
// confirms; "Cancel" or a click outside only closes.
Popup {
    id: root
    property string accessibleName: root.question
    objectName: "desktopCanvasDeleteDialog"

    property string question: ""
    signal confirmed()
    signal cancelled()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(320, parent.width - 80)
    modal: true
    padding: 24
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        color: Theme.colors.gray800Alpha30
    }
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: root.question
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }

    Column {
        width: root.availableWidth
        spacing: 8
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.question
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Once deleted, it cannot be restored."
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        Item {
            width: 1
            height: 12
        }
        Row {
            width: parent.width
            spacing: 12
            DesktopCanvasDialogButton {
                objectName: "canvasDeleteCancel"
                width: (parent.width - 12) / 2
                text: "Cancel"
                onClicked: {
                    root.close();
                    root.cancelled();
                }
            }
            DesktopCanvasDialogButton {
                objectName: "canvasDeleteConfirm"
                width: (parent.width - 12) / 2
                primary: true
                text: "Delete"
                primaryColor: Theme.colors.red600
                primaryHoverColor: Theme.colors.red700
                onClicked: {
                    root.close();
                    root.confirmed();
                }
            }
        }
    }
}
