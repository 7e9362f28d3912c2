import QtQuick
import Kestrum

// A thin grey line with a little space above and below.
Item {
    implicitHeight: 13

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
}
