import QtQuick
import Kestrum

// One entry of a row menu (trash or tag): icon and label; red for a
// destructive entry; an inactive entry is drawn at 60 % and ignores taps.
Rectangle {
    id: root

    required property string label
    required property string iconPath
    property bool danger: false
    property bool active: true

    signal tapped()

    height: 40
    opacity: root.active ? 1 : 0.6
    color: !root.active || !hover.hovered ? Theme.colors.white : (root.danger ? Theme.colors.red50 : Theme.colors.gray100)

    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: root.iconPath
            color: root.danger ? Theme.colors.red600 : Theme.colors.gray700
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.Medium
            color: root.danger ? Theme.colors.red600 : Theme.colors.gray800
        }
    }
    // The shared pressable, read as a menu's entry: the arrows move between
    // the entries, Return and Space choose. An inactive one keeps its place
    // in the menu's keyboard walk and reads as disabled.
    Clickable {
        id: hover
        anchors.fill: parent
        text: root.label
        accessibleRole: Accessible.MenuItem
        readonly property bool readsDisabled: !root.active
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ForbiddenCursor
        onClicked: {
            if (root.active)
                root.tapped();
        }
    }
}
