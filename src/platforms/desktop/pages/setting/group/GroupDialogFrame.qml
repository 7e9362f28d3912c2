import QtQuick
import QtQuick.Controls
import Kestrum

// The frame of the group dialogs: a white panel 410 wide over a dark
// barrier that closes it, entering with a fade and scale of 250 ms. Each
// dialog loads its body while it shows, so every opening starts afresh.
Popup {
    id: root
    // What a screen reader calls the dialog: its title.
    property string accessibleName


    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 0
    width: 410
    // The keyboard comes to the dialog (its first field takes it), and
    // Escape closes it.
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 250
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            property: "scale"
            from: 0.9
            to: 1
            duration: 250
            easing.type: Easing.OutCubic
        }
    }
    background: Rectangle {
        radius: 16
        color: Theme.colors.white
    }
}
