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
    color: root.active ? "#0d181d27" : "white"
    border.color: root.active ? "#414651" : "#e9eaeb"

    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 30
        Text {
            text: root.label
            font.pixelSize: 14
            font.weight: root.active ? Font.DemiBold : Font.Medium
            color: "#252b37"
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            path: "assets/app/svg/arrow_down_icon.svg"
            color: Theme.colors.gray400
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: menu.popup(root, 0, root.height + 4) }

    Menu {
        id: menu
        objectName: "filterMenu"
        background: Rectangle {
            implicitWidth: Math.max(root.width, 160)
            radius: 8
            color: "white"
            border.color: "#e9eaeb"
        }
    }
    Instantiator {
        model: root.items
        delegate: MenuItem {
            id: option
            required property var modelData
            required property int index
            height: 38
            contentItem: Row {
                spacing: 8
                Text {
                    width: option.width - 60
                    text: option.modelData.label
                    font.pixelSize: 14
                    font.weight: option.modelData.selected ? Font.DemiBold : Font.Normal
                    color: option.modelData.selected ? "#181d27" : "#717680"
                    elide: Text.ElideRight
                }
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.modelData.selected === true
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
