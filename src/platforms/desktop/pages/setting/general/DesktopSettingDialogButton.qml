import QtQuick
import Kestrum

// A full-width button of the workspace dialogs: a fill, an optional border
// and a label; dimmed and deaf while not enabled. Tab reaches it and Space
// or Return presses it, as every pressable of the app.
Clickable {
    id: root

    required property string label
    property color fillColor: Theme.colors.white
    property color lineColor: root.fillColor
    property color textColor: Theme.colors.white
    property bool active: true
    property real dimmedOpacity: 0.3

    implicitHeight: 36
    text: root.label
    enabled: root.active
    focusRingRadius: 8
    opacity: root.active ? (root.hovered ? 0.9 : 1) : root.dimmedOpacity

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.fillColor
        border.width: 1
        border.color: root.lineColor
    }
    AppText {
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.label
        textStyle: Theme.text14SemiBold
        color: root.textColor
    }
}
