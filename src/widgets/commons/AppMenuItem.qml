import QtQuick
import QtQuick.Controls

// An entry of a menu that a screen reader finds: Qt 6.4 gives a plain
// MenuItem no accessible node, so its role, name and tick are set here.
MenuItem {
    id: root

    Accessible.role: Accessible.MenuItem
    Accessible.name: root.text
    Accessible.checkable: root.checkable
    Accessible.checked: root.checked
    Accessible.onPressAction: root.triggered()
}
