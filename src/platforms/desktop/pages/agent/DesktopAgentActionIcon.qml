pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small icon action of an agent card: dimmed and inert while disabled, a
// tap on it then counts as a tap on the card.
Item {
    id: root

    property string icon
    // What a screen reader calls it.
    property string label
    // Whose it is (the agent's name), read after the label.
    property string subject
    property bool disabled: false

    signal tapped()

    width: 24
    height: 24

    AssetBuilder {
        anchors.centerIn: parent
        width: 16
        height: 16
        path: root.icon
        color: Theme.colors.gray500
        opacity: root.disabled ? 0.35 : (area.hovered ? 0.65 : 1)
    }
    // Takes the press, so the card under it does not count it as its own.
    Clickable {
        id: area
        anchors.fill: parent
        enabled: !root.disabled
        accessibleName: root.label
        accessibleDescription: root.subject
        focusRingRadius: 4
        onClicked: root.tapped()
    }
}
