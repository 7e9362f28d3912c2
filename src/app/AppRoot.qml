pragma ComponentBehavior: Bound
import QtQuick

// The root view: it fills the host's window and shows the first page.
Item {
    id: root
    objectName: "appRoot"
    anchors.fill: parent

    StartPlaceholderPage {
        objectName: "startPlaceholderPage"
        anchors.fill: parent
    }
}
