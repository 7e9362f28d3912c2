pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Anything a person presses that is not a Qt Quick control: a row, a card,
// an icon, a chip. Tab reaches it, Space and Return press it, Shift+F10 and
// the Menu key ask for its menu, a screen reader names it from `text` (or
// `accessibleName`) and can press it, and the focus ring shows while the
// keyboard holds it and is in use (not after a tap that gave it the
// keyboard). Its content goes inside as children; the pointer area
// lies under them and takes the presses they do not take themselves.
//
// `text`, `accessibleName` and `accessibleDescription` are ClickableItem's:
// what the item says, the screen reader's name (the text unless set) and
// its description.
ClickableItem {
    id: root

    property int accessibleRole: Accessible.Button
    // A toggling item (a check box, a chip that stays chosen) tells its state.
    property bool checkable: false
    property bool checked: false
    property bool selected: false

    property real focusRingRadius: 0
    // Set false where the item draws its own focus look.
    property bool showFocusRing: true

    readonly property alias hovered: pointer.containsMouse
    readonly property alias pressed: pointer.pressed
    property alias hoverEnabled: pointer.hoverEnabled
    property alias cursorShape: pointer.cursorShape
    property alias pressAndHoldInterval: pointer.pressAndHoldInterval
    // Right presses ask for the menu (`menuRequested`) when this is set.
    property bool hasMenu: false
    // The keyboard modifiers (Qt.KeyboardModifiers) held at the last click,
    // for a list whose clicks select with Ctrl and Shift.
    property int clickModifiers: Qt.NoModifier
    // False where the item keeps a pointer area of its own (a row that is
    // also dragged): this one then only names it, takes the keyboard and
    // shows the ring, and lies under that area.
    property bool handlesPointer: true
    // The least size a finger's target takes, centred on the item, where
    // the item is drawn smaller: a press just outside what is drawn still
    // reaches it. 0 keeps the item's own size.
    property real touchWidth: 0
    property real touchHeight: 0

    signal clicked()
    signal doubleClicked()
    signal pressAndHold()
    // x and y in the item's own coordinates: where the pointer was, or the
    // item's lower left corner when the keyboard asked.
    signal menuRequested(real x, real y)

    activeFocusOnTab: root.enabled
    Accessible.role: root.accessibleRole
    Accessible.focusable: true
    Accessible.focused: root.activeFocus
    Accessible.checkable: root.checkable
    Accessible.checked: root.checked
    Accessible.selected: root.selected
    Accessible.onPressAction: root.clicked()
    Accessible.onToggleAction: root.clicked()

    // The item the keyboard reaches comes into view in the list or page
    // that scrolls it.
    onActiveFocusChanged: {
        if (root.activeFocus)
            FocusTools.scrollIntoView(root);
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!event.isAutoRepeat) {
                root.clickModifiers = event.modifiers;
                root.clicked();
            }
            event.accepted = true;
        } else if (root.hasMenu && (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)))) {
            root.menuRequested(0, root.height);
            event.accepted = true;
        }
    }

    MouseArea {
        id: pointer
        objectName: "clickableArea"
        anchors.centerIn: parent
        width: Math.max(root.width, root.touchWidth)
        height: Math.max(root.height, root.touchHeight)
        z: -1
        // An area that takes no presses is left out of the scene, so a
        // list of such items neither draws nor hover-tests it.
        visible: root.handlesPointer
        enabled: root.enabled && root.handlesPointer
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: root.hasMenu ? (Qt.LeftButton | Qt.RightButton) : Qt.LeftButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton) {
                root.menuRequested(mouse.x, mouse.y);
            } else {
                root.clickModifiers = mouse.modifiers;
                root.clicked();
            }
        }
        onDoubleClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                root.doubleClicked();
        }
        onPressAndHold: mouse => {
            if (mouse.button === Qt.LeftButton)
                root.pressAndHold();
        }
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        z: 100
        visible: root.showFocusRing && root.activeFocus && FocusTools.keyboardInUse
        radius: root.focusRingRadius
        color: Theme.colors.transparent
        border.width: 2
        border.color: Theme.colors.focusRing
    }
}
