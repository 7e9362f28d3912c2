import QtQuick
import Kestrum

// The card the desktop's dropdowns and menus stand on: white and rounded,
// with a thin light border and a soft shadow under it.
Item {
    id: root

    implicitWidth: 160

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -4
        radius: 10
        color: Theme.colors.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        border.width: 1
    }
}
