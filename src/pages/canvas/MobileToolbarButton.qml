pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A button of the handheld canvas toolbar: dark while its state is on,
// light grey while pressed. A press never takes the focus from the text, so
// the keyboard and the selection stay while it is pressed; Tab reaches it
// while the toolbar shows.
Clickable {
    id: root

    required property string icon
    property bool active: false

    width: 34 * Theme.wUnit
    height: 34 * Theme.hUnit
    checkable: true
    checked: root.active
    showFocusRing: true
    focusRingRadius: 10 * Theme.wUnit
    // The toolbar keeps no tool to give the keyboard back to: when it
    // takes the keyboard itself (the keyboard put away), no tool gets it.
    onActiveFocusChanged: {
        if (!root.activeFocus)
            root.focus = false;
    }

    Rectangle {
        anchors.fill: parent
        radius: 10 * Theme.wUnit
        color: root.active ? Theme.colors.editorInk : root.pressed ? Theme.colors.gray150 : Theme.colors.transparent

        Behavior on color {
            ColorAnimation {
                duration: 50
                easing.type: Easing.OutQuad
            }
        }
    }

    AssetBuilder {
        anchors.centerIn: parent
        width: 18 * Theme.wUnit
        height: 18 * Theme.wUnit
        path: root.icon
        color: root.active ? Theme.colors.white : Theme.colors.editorIcon
    }
}
