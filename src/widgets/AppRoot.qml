pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The root view: it fills the host's window and shows the navigator, whose
// first route is the splash screen, and over it the keyring notice, the
// open dialogs and the toasts.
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

    KeyringNotice {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    DialogLayer {
        anchors.fill: parent
    }

    ToastOverlay {
        anchors.fill: parent
    }
}
