pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A 32-point outlined square with a chevron; a disabled one ignores taps.
// Also the month arrows of the date range picker (`size` 28).
Rectangle {
    id: root

    property string glyph
    // What a screen reader calls it ("Next page").
    property string label
    property int size: 32

    signal tapped()

    width: root.size
    height: root.size
    radius: 6
    color: Theme.colors.white
    border.color: Theme.colors.gray200

    // The arrow draws the button, which is named for what it does.
    Text {
        anchors.centerIn: parent
        Accessible.ignored: true
        text: root.glyph
        font.pixelSize: Theme.fontSizes.px18
        color: root.enabled ? Theme.colors.gray700 : Theme.colors.gray300
    }
    Clickable {
        anchors.fill: parent
        enabled: root.enabled
        accessibleName: root.label
        focusRingRadius: root.radius
        onClicked: root.tapped()
        // Quick clicks come in pairs as double clicks: each one counts.
        onDoubleClicked: root.tapped()
    }
}
