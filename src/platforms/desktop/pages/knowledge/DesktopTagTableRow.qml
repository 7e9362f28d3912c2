pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One tag of the tag table: its name, its item count ("View items" while
// hovered when it has items) and its menu button.
Rectangle {
    id: root
    objectName: "tagRow"

    required property string tagId
    required property string name
    required property string colorCode
    required property string countText
    required property bool canViewItems

    signal viewItemsTapped()
    // The menu button, the anchor of the menu.
    signal menuRequested(Item button)

    height: 52
    color: rowHover.hovered ? Theme.colors.gray50 : Theme.colors.white
    Behavior on color { ColorAnimation { duration: 100 } }
    HoverHandler { id: rowHover }

    Text {
        objectName: "tagRowName"
        width: root.width - 160 - 48 - 16
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        text: root.name
        font.pixelSize: Theme.fontSizes.px14
        font.weight: Font.Medium
        color: Theme.colors.gray900
    }
    Text {
        objectName: "tagRowCount"
        x: root.width - 160 - 48
        anchors.verticalCenter: parent.verticalCenter
        visible: !(rowHover.hovered && root.canViewItems)
        text: root.countText
        font.pixelSize: Theme.fontSizes.px14
        color: Theme.colors.gray600
    }
    Rectangle {
        objectName: "tagViewItemsButton"
        x: root.width - 160 - 48
        anchors.verticalCenter: parent.verticalCenter
        visible: rowHover.hovered && root.canViewItems
        width: viewText.width + 20
        height: 30
        radius: 8
        border.color: Theme.colors.gray300
        color: viewHover.hovered ? Theme.colors.gray100 : Theme.colors.white
        Text {
            id: viewText
            anchors.centerIn: parent
            text: "View items"
            font.pixelSize: Theme.fontSizes.px13
            font.weight: Font.Medium
            color: Theme.colors.gray700
        }
        HoverHandler { id: viewHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.viewItemsTapped() }
    }
    Rectangle {
        id: menuButton
        objectName: "tagRowMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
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
        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.menuRequested(menuButton) }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray100
    }
}
