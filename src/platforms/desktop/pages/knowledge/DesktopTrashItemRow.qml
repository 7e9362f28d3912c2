pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One trashed file or folder: icon, name and tags, who deleted it, when,
// and the menu button. Selection shows as the background alone.
Rectangle {
    id: root
    objectName: "trashRow"

    required property string itemId
    required property string name
    required property string iconPath
    required property var tags
    required property string deletedByName
    required property string deletedByAvatar
    required property bool hasAvatar
    required property string deletedByInitial
    required property string deletedDate
    required property bool isSelected
    required property bool canPerformActions

    // Keyboard modifiers held at the tap.
    signal tapped(int modifiers)
    signal longPressed()
    // The menu button, the anchor of the menu.
    signal menuRequested(Item button)

    height: 56
    color: root.isSelected ? Theme.colors.blue50 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white)
    Behavior on color { ColorAnimation { duration: 100 } }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler {
        id: rowTap
        gesturePolicy: TapHandler.ReleaseWithinBounds
        objectName: "trashRowTap"
        // The handler's point carries the keys held; the tapped event point does not.
        // The row takes the keyboard too, which stays on what was pressed
        // (the filters it held go as the selection bar comes).
        onTapped: {
            rowKeys.forceActiveFocus();
            root.tapped(rowTap.point.modifiers);
        }
        onLongPressed: root.longPressed()
    }
    // The row for the keyboard and a screen reader: Return or Space picks
    // it as a tap does (with Ctrl or Shift, as a tap with them), Shift+F10
    // or the Menu key opens its menu. The tap above it takes the pointer.
    Clickable {
        id: rowKeys
        anchors.fill: parent
        handlesPointer: false
        text: root.name
        accessibleDescription: root.deletedDate
        accessibleRole: Accessible.ListItem
        selected: root.isSelected
        hasMenu: true
        onClicked: root.tapped(clickModifiers)
        onMenuRequested: root.menuRequested(menuButton)
    }

    Row {
        anchors.fill: parent
        Item {
            width: (parent.width - 48) * 4 / 7
            height: parent.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    path: root.iconPath
                }
                Text {
                    objectName: "trashRowName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, (root.width - 48) * 4 / 7 - 80)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: root.name
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.Medium
                    color: Theme.colors.gray900
                }
                TagColorWidget {
                    anchors.verticalCenter: parent.verticalCenter
                    tags: root.tags
                }
            }
        }
        Item {
            width: (parent.width - 48) * 2 / 7
            height: parent.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                // The picture, or the initial also where the picture cannot
                // be loaded or may not be.
                DesktopShareAvatar {
                    objectName: "trashRowAvatar"
                    width: 24
                    height: 24
                    radius: 12
                    avatar: root.deletedByAvatar
                    hasAvatar: root.hasAvatar
                    initial: root.deletedByInitial
                }
                Text {
                    objectName: "trashRowDeletedBy"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, (root.width - 48) * 2 / 7 - 40)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: root.deletedByName
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray500
                }
            }
        }
        Text {
            objectName: "trashRowDate"
            width: (parent.width - 48) / 7
            anchors.verticalCenter: parent.verticalCenter
            text: root.deletedDate
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray500
        }
        Item {
            width: 48
            height: parent.height
            Rectangle {
                id: menuButton
                objectName: "trashRowMenuButton"
                anchors.centerIn: parent
                width: 32
                height: 32
                radius: 8
                color: menuHover.hovered ? Theme.colors.gray100 : Theme.colors.transparent
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    path: AppAssets.threeDotIcon.path
                }
                Clickable {
                    id: menuHover
                    anchors.fill: parent
                    accessibleName: Tr.format(qsTrId("a11y_more_actions_for"), [root.name])
                    accessibleRole: Accessible.ButtonMenu
                    focusRingRadius: menuButton.radius
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.menuRequested(menuButton)
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray100
    }
}
