pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A row of a long list that is one stop of Tab (its ListTabStop, `stops`):
// Return presses it, Shift+F10 or the Menu key asks for its menu (where it
// has one), Right and Left go along `parts` (the row, then the buttons on
// it, in order) and Up and Down to the rows around it. The ring shows while
// the row itself has the keyboard, not one of its buttons; the buttons are
// reached by the arrows alone (set `activeFocusOnTab: false` on them).
Clickable {
    id: root

    required property int index
    required property ListTabStop stops
    // The row and its own buttons, in order; those shown and enabled take
    // the keyboard from the arrows.
    property list<Item> parts: [root]

    // An item that holds the keyboard cannot leave Tab: a row that stops
    // being the list's stop while it has the keyboard (it goes from the
    // list) leaves Tab once the keyboard leaves it.
    activeFocusOnTab: root.enabled && (root.stops.isStop(root.index) || root.activeFocus)
    showFocusRing: root.Window.activeFocusItem === root
    onActiveFocusChanged: {
        if (root.activeFocus)
            root.stops.row = root.index;
    }

    // A row that takes no press (a folder one cannot move into) passes
    // the stop on, so the list stays on Tab; not while the whole list takes
    // none (covered by something), so that the stop stays where it was.
    readonly property bool stopWithoutPress: root.stops.isStop(root.index) && !root.enabled && root.stops.view.enabled
    onStopWithoutPressChanged: passer.restart()
    Component.onCompleted: passer.restart()
    // Once the change that made it so has settled.
    Timer {
        id: passer
        interval: 0
        onTriggered: {
            if (root.stopWithoutPress)
                root.stops.passOver(root.index);
        }
    }

    Keys.onUpPressed: root.stops.toRow(root.index - 1, -1)
    Keys.onDownPressed: root.stops.toRow(root.index + 1, 1)
    Keys.onRightPressed: FocusTools.focusPart(root, 1)
    // Alt+Left is a back key on the phone: it goes on to the step back.
    Keys.onLeftPressed: event => {
        event.accepted = !HandheldControls.isBackKey(event.key, event.modifiers);
        if (event.accepted)
            FocusTools.focusPart(root, -1);
    }

    // A row kept for reuse is only culled, where it last was: hidden, Tab
    // and a screen reader pass it by.
    ListView.onPooled: {
        root.visible = false;
        root.stops.pooled(root);
    }
    ListView.onReused: root.visible = true
}
