pragma ComponentBehavior: Bound
import QtQuick

// A 32-point outlined square with a chevron; a disabled one ignores taps.
// Also the month arrows of the date range picker (`size` 28).
Rectangle {
    id: root

    property string glyph
    property int size: 32

    signal tapped()

    width: root.size
    height: root.size
    radius: 6
    color: "white"
    border.color: "#e9eaeb"

    Text {
        anchors.centerIn: parent
        text: root.glyph
        font.pixelSize: 18
        color: root.enabled ? "#414651" : "#d5d7da"
    }
    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: root.enabled
        onTapped: root.tapped()
    }
}
