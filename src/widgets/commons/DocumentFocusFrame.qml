import QtQuick
import Kestrum

// The frame round a document a person reached by the keyboard (a preview's
// text, cells or slides): shown while `target` holds the keyboard that
// brought it there, never after a click.
Rectangle {
    id: root

    // What holds the keyboard: the document itself.
    required property Item target

    z: 3
    radius: 4
    color: Theme.colors.transparent
    border.width: 2
    border.color: Theme.colors.blue500
    visible: root.target.activeFocus && keyboard.shown
    Accessible.ignored: true

    KeyboardFocus {
        id: keyboard
        target: root.target
    }
}
