pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A drop-down filter: the button shows its label (bold while a filter other
// than the default is active); the menu lists the options with a check at
// the chosen one and runs the chosen option's action. `items` are maps with
// "label", "selected" and "action" (a function).
Rectangle {
    id: root

    property string label
    property bool active: false
    property var items: []

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 28
    radius: 6
    color: root.active ? Theme.colors.gray850Alpha5 : Theme.colors.white
    border.color: root.active ? Theme.colors.gray700 : Theme.colors.gray200

    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24
        Text {
            objectName: "filterButtonLabel"
            text: root.label
            font.pixelSize: Theme.fontSizes.px14
            font.weight: root.active ? Font.DemiBold : Font.Medium
            color: Theme.colors.gray800
        }
        AssetBuilder {
            objectName: "filterButtonArrow"
            anchors.verticalCenter: parent.verticalCenter
            // The drive's filter arrows' size: smaller, the arrow's drawing
            // shrinks to a dot.
            width: 14
            height: 14
            path: "assets/app/svg/arrow_down_icon.svg"
            color: Theme.colors.gray400
        }
    }
    Clickable {
        id: opener
        anchors.fill: parent
        text: root.label
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: root.radius
        onClicked: {
            menu.fromKeyboard = opener.activeFocus;
            menu.popup(root, 0, root.height + 4);
        }
    }

    Menu {
        id: menu
        property string accessibleName: root.label
        objectName: "filterMenu"
        // Opened from the keyboard, it gives the keyboard back to its button.
        property bool fromKeyboard: false
        onClosed: {
            if (menu.fromKeyboard)
                opener.forceActiveFocus(Qt.OtherFocusReason);
        }
        background: Rectangle {
            implicitWidth: Math.max(root.width, 160)
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
    }
    // One entry per option, kept while their number stays: the owner's
    // list is made anew at every change of its screen, and entries made
    // anew each time would rebuild the whole menu with it.
    Instantiator {
        model: root.items.length
        delegate: AppMenuItem {
            id: option
            required property int index
            readonly property var entry: root.items[option.index] ?? {}
            objectName: "filterOption"
            height: 38
            // Read by a screen reader; the row below draws it.
            text: option.entry.label ?? ""
            Accessible.checkable: true
            Accessible.checked: option.entry.selected === true
            contentItem: Row {
                spacing: 8
                Text {
                    width: option.width - 60
                    text: option.entry.label ?? ""
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: option.entry.selected ? Font.DemiBold : Font.Normal
                    color: option.entry.selected ? Theme.colors.gray850 : Theme.colors.gray500
                    elide: Text.ElideRight
                }
                AssetBuilder {
                    objectName: "filterOptionCheck"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.entry.selected === true
                    width: 14
                    height: 14
                    path: "assets/app/svg/check_icon.svg"
                }
            }
            onTriggered: {
                const chosen = root.items[option.index];
                if (chosen && chosen.action)
                    chosen.action();
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object as MenuItem)
        onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
    }
}
