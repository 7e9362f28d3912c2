pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One entry of the folder panel outside the tree ("All Files" and the
// sections). An entry that takes drops turns blue while an item of the drive
// is dragged over it, red when it is destructive (the trash).
Rectangle {
    id: root

    required property string label
    required property string iconPath
    required property bool isSelected
    property bool acceptsDrops: false
    property bool isDestructive: false
    // A count at the end of the entry; "" shows none.
    property string badgeText: ""

    signal tapped()
    signal dropped(var payload)

    readonly property bool isDragOver: drop.containsDrag
    readonly property color contentColor: root.isDragOver && root.isDestructive ? Theme.colors.red600 : Theme.colors.gray800

    implicitHeight: 36
    radius: 6
    color: root.isDragOver ? (root.isDestructive ? Theme.colors.red50 : Theme.colors.blue50)
                           : (root.isSelected || hover.hovered ? Theme.colors.gray200 : Theme.colors.transparent)
    border.width: 2
    border.color: root.isDragOver ? (root.isDestructive ? Theme.colors.red500 : Theme.colors.blue500) : Theme.colors.transparent

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: root.iconPath
            color: root.contentColor
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: Theme.text14Medium
            color: root.contentColor
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Rectangle {
        objectName: root.objectName + "Badge"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: root.badgeText.length > 0
        width: Math.max(20, badge.implicitWidth + 12)
        height: 20
        radius: 10
        color: Theme.colors.blue500
        AppText {
            id: badge
            anchors.centerIn: parent
            objectName: root.objectName + "BadgeText"
            text: root.badgeText
            textStyle: Theme.text12SemiBold
            color: Theme.colors.white
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    Clickable {
        anchors.fill: parent
        text: root.label
        accessibleRole: Accessible.ListItem
        accessibleDescription: root.badgeText
        selected: root.isSelected
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }
    DropArea {
        id: drop
        anchors.fill: parent
        enabled: root.acceptsDrops
        keys: ["knowledge_drag"]
        onDropped: event => {
            root.dropped(event.source.payload);
            event.accept(Qt.MoveAction);
        }
    }
}
