pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A dark tip shown below its parent while `shown`.
Rectangle {
    id: root

    required property string text
    property bool shown: false

    visible: root.shown && root.text !== ""
    z: 100
    y: parent ? parent.height + 6 : 0
    width: Math.min(label.implicitWidth, 280) + 16
    height: label.implicitHeight + 12
    radius: 6
    color: Theme.colors.gray900

    AppText {
        id: label
        x: 8
        y: 6
        width: Math.min(implicitWidth, 280)
        text: root.text
        textStyle: Theme.text12Regular
        color: Theme.colors.white
        wrapMode: Text.WordWrap
    }
}
