pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The root view: it fills the host's window and shows the navigator, whose
// first route is the splash screen, and over it the keyring notice, the
// open dialogs and the toasts.
Item {
    id: root
    objectName: "appRoot"
    anchors.fill: parent

    AppNavigator {
        objectName: "appNavigator"
        anchors.fill: parent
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
