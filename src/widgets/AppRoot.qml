pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The root view: it fills the host's window and shows the navigator, whose
// first route is the splash screen, and over it the keyring notice, the
// toasts and, above every popup, the open dialogs. What is over the
// navigator has text: it is made once the fonts are registered
// (Theme.fontsRegistered), which the start does after the splash's first
// frame.
Item {
    id: root
    objectName: "appRoot"
    anchors.fill: parent

    // The screens take the pointer only where no popup, menu or dialog
    // above them does.
    AppNavigator {
        id: navigator
        objectName: "appNavigator"
        anchors.fill: parent
        clip: true
        containmentMask: CoveredAreaMask {
            item: navigator
        }
    }

    OverlayPopupRules {
        overlay: root.Overlay.overlay
    }

    // Made the first time there is a notice, then kept (it hides itself):
    // the start does without its controls and its layout module.
    Loader {
        id: keyringNotice

        readonly property bool wanted: CacheAuth.hasKeyringNotice && Theme.fontsRegistered

        function makeWhenWanted() {
            if (keyringNotice.wanted)
                keyringNotice.active = true;
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: false
        source: "../app/KeyringNotice.qml"
        onWantedChanged: keyringNotice.makeWhenWanted()
        Component.onCompleted: keyringNotice.makeWhenWanted()
    }

    // The dialogs stand above every popup, in a popup of their own over
    // the whole window: one raised from inside a sheet or a menu shows over
    // it and takes the pointer and the keys, the popups under it none.
    // Popups of equal z stack in the order they were made, this one first.
    Popup {
        objectName: "dialogPopup"
        parent: root.Overlay.overlay
        x: 0
        y: 0
        z: 1
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.NoAutoClose
        visible: DialogHost.count > 0
        background: null
        contentItem: DialogLayer {}
    }

    ToastOverlay {
        anchors.fill: parent
    }
}
