pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One item shared with the person: icon, name, who it is shared with and
// its tags, its owner, its last update, its size and the menu button.
Rectangle {
    id: root
    objectName: "sharedWithMeRow_" + root.name

    required property string itemId
    required property string name
    required property string iconPath
    required property bool isFolder
    required property bool isShared
    required property string shareId
    required property string ownerName
    required property string ownerAvatar
    required property bool hasOwnerAvatar
    required property string ownerInitial
    required property string updated
    required property string size
    required property bool isSelected
    required property var tags

    signal tapped(int modifiers)
    signal doubleTapped()
    signal longPressed()
    signal menuRequested(Item button)

    height: 52
    color: root.isSelected ? Theme.colors.blue50 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white)
    Behavior on color { ColorAnimation { duration: 100 } }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler {
        id: rowTap
        objectName: "sharedWithMeRowTap"
        gesturePolicy: TapHandler.ReleaseWithinBounds
        // The handler's point carries the keys held; the tapped event point does not.
        onTapped: root.tapped(rowTap.point.modifiers)
        onDoubleTapped: root.doubleTapped()
        onLongPressed: root.longPressed()
    }

    Row {
        anchors.fill: parent
        Item {
            width: (parent.width - 168) * 4 / 7
            height: parent.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    path: root.iconPath
                }
                Text {
                    objectName: "sharedWithMeRowName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, (root.width - 168) * 4 / 7 - 110)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: root.name
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.Medium
                    color: Theme.colors.gray900
                }
                DesktopSharedWithPopover {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.isShared
                    knowledgeIds: [root.shareId]
                }
                TagColorWidget {
                    anchors.verticalCenter: parent.verticalCenter
                    tags: root.tags
                }
            }
        }
        Item {
            width: (parent.width - 168) * 2 / 7
            height: parent.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                // The picture, or the initial also where the picture cannot
                // be loaded or may not be.
                DesktopShareAvatar {
                    objectName: "sharedWithMeRowAvatar"
                    width: 24
                    height: 24
                    radius: 12
                    avatar: root.ownerAvatar
                    hasAvatar: root.hasOwnerAvatar
                    initial: root.ownerInitial
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, (root.width - 168) * 2 / 7 - 40)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: root.ownerName
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray500
                }
            }
        }
        Text {
            width: (parent.width - 168) / 7
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: root.updated
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray500
        }
        Text {
            width: 120
            anchors.verticalCenter: parent.verticalCenter
            text: root.size
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray500
        }
        Item {
            width: 48
            height: parent.height
            Rectangle {
                id: menuButton
                objectName: "sharedWithMeRowMenuButton"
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
                HoverHandler { id: menuHover; cursorShape: Qt.PointingHandCursor }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: root.menuRequested(menuButton)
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
