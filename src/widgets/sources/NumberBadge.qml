import QtQuick
import Kestrum

// The round number of a source card: black with a white number when the
// card is marked, light grey with a grey number otherwise.
Rectangle {
    id: root

    property int number
    property bool marked: false
    property real size: 20

    width: root.size
    height: root.size
    radius: root.size / 2
    color: root.marked ? Theme.colors.gray900 : Theme.colors.gray100

    AppText {
        anchors.centerIn: parent
        text: root.number
        textStyle: Theme.text12Medium
        color: root.marked ? Theme.colors.white : Theme.colors.gray600
    }
}
