import QtQuick
import Kestrum

// The bar between groups of the canvas editor's toolbar.
Item {
    implicitWidth: 9
    implicitHeight: 28

    Rectangle {
        anchors.centerIn: parent
        width: 1
        height: 20
        color: Theme.colors.gray200
    }
}
