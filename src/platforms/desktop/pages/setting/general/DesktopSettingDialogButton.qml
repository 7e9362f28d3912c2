import QtQuick
import Kestrum

// A full-width button of the workspace dialogs: a fill, an optional border
// and a label; dimmed and deaf while not enabled.
Rectangle {
    id: root

    required property string label
    property color fillColor: Theme.colors.white
    property color lineColor: root.fillColor
    property color textColor: Theme.colors.white
    property bool active: true
    property real dimmedOpacity: 0.3

    signal clicked

    implicitHeight: 36
    radius: 8
    color: root.fillColor
    border.width: 1
    border.color: root.lineColor
    opacity: root.active ? (hover.hovered ? 0.9 : 1) : root.dimmedOpacity

    AppText {
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.label
        textStyle: Theme.text14SemiBold
        color: root.textColor
    }
    HoverHandler {
        id: hover
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        enabled: root.active
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.clicked()
    }
}
