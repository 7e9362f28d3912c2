pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The root view: it fills the host's window and shows the navigator, whose
// first route is the splash screen.
Item {
    id: root
    objectName: "appRoot"
    anchors.fill: parent

    AppNavigator {
        objectName: "appNavigator"
        anchors.fill: parent
    }
}
