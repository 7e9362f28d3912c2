pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// One conversation of the panel: a 30 px row with the message icon and the
// title, whose right end fades into the row; matches of the search are
// marked. The more button (rename, delete) shows while the row is hovered,
// selected or its menu is open. A long hover shows the whole title.
Rectangle {
    id: root
    objectName: "conversationItem"

    required property ChatScreenState screenState
    required property string conversationId
    required property string title

    readonly property bool isSelected: root.screenState.selectedConversationId === root.conversationId
    property bool isHovered: rowArea.hovered || moreArea.hovered
    property bool isMenuOpen: menu.opened
    // What had the keyboard as the menu opened: it has it again once the
    // menu closes (the more button stays shown until then).
    property Item menuOpener: null
    // The keyboard reaches the more button from the row.
    readonly property bool showsMore: root.isHovered || root.isSelected || root.isMenuOpen || rowArea.activeFocus
                                      || moreArea.activeFocus || root.menuOpener !== null

    // The menu's entries, once the menu has closed.
    signal renameRequested(string conversationId, string title)
    signal deleteRequested(string conversationId)
    // The person opened this conversation.
    signal chosen()

    height: 30
    radius: 6
    color: root.isSelected || root.isHovered ? Theme.colors.gray100 : Theme.colors.white
    Behavior on color { ColorAnimation { duration: 150 } }

    Clickable {
        id: rowArea
        text: root.title
        accessibleRole: Accessible.ListItem
        selected: root.isSelected
        focusRingRadius: root.radius
        anchors.fill: parent
        // Shift+F10 or the Menu key opens the row's menu.
        hasMenu: true
        onClicked: {
            root.screenState.selectConversation(root.conversationId);
            root.chosen();
        }
        onMenuRequested: menu.open()
    }

    // The whole title after a long hover: dark, above the row, or below it
    // where above would leave the list (and cover the search field).
    readonly property bool tipBelow: root.ListView.view !== null
                                     && root.y - root.ListView.view.contentY < tip.implicitHeight + 5
    DesktopRowTooltip {
        id: tip
        hovered: rowArea.hovered
        pressed: rowArea.pressed
        below: root.tipBelow
        text: root.title
    }

    AssetBuilder {
        id: icon
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        path: "assets/app/svg/message_circle_icon.svg"
    }
    Text {
        id: label
        objectName: "conversationTitle"
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        wrapMode: Text.NoWrap
        textFormat: root.screenState.searchQuery === "" ? Text.PlainText : Text.RichText
        text: root.screenState.searchQuery === ""
              ? root.title : root.screenState.highlightedTitle(root.title, root.screenState.searchQuery)
        font.pixelSize: Theme.fontSizes.px14
        font.weight: root.isSelected ? Font.DemiBold : Font.Medium
        color: Theme.colors.gray700
    }
    // The title fades out at the right end instead of an ellipsis.
    Rectangle {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.showsMore ? 72 : 48
        height: parent.height - 2
        radius: root.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
            GradientStop { position: 0.3; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.6) }
            GradientStop { position: 0.65; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.99) }
            GradientStop { position: 1; color: root.color }
        }
    }
    Rectangle {
        id: moreButton
        objectName: "conversationMoreButton"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 6
        visible: root.showsMore
        color: moreArea.hovered ? Theme.colors.gray200 : Theme.colors.transparent
        AssetBuilder {
            anchors.centerIn: parent
            width: 16
            height: 16
            path: "assets/app/svg/ic_more_horizontal.svg"
        }
        Clickable {
            id: moreArea
            text: Tr.format(qsTrId("a11y_more_actions_for"), [root.title])
            accessibleRole: Accessible.ButtonMenu
            anchors.fill: parent
            onClicked: menu.open()
        }
    }

    // White and rounded with a thin light border and a soft shadow; each
    // entry 40 high with a 16 px icon.
    Menu {
        id: menu
        property string accessibleName: qsTrId("a11y_more_actions")
        objectName: "conversationMenu"
        x: moreButton.x
        y: moreButton.y + 28
        width: 160
        topPadding: 4
        bottomPadding: 4
        onAboutToShow: root.menuOpener = root.Window.activeFocusItem
        // Opened from the keyboard, its first entry takes it.
        onOpened: {
            if (FocusTools.keyboardInUse)
                menu.itemAt(0).forceActiveFocus(Qt.TabFocusReason);
        }
        onClosed: {
            FocusTools.handBack(root.menuOpener);
            root.menuOpener = null;
        }
        background: Item {
            implicitWidth: 160
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 2
                anchors.bottomMargin: -4
                radius: 10
                color: Theme.colors.shadow
            }
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                border.width: 1
            }
        }
        AppMenuItem {
            objectName: "conversationRename"
            height: 40
            text: "Rename"
            icon.source: "qrc:/assets/app/svg/rename_icon.svg"
            icon.width: 16
            icon.height: 16
            onTriggered: root.renameRequested(root.conversationId, root.title)
        }
        AppMenuItem {
            objectName: "conversationDelete"
            height: 40
            text: "Delete"
            icon.source: "qrc:/assets/app/svg/trash_icon.svg"
            icon.width: 16
            icon.height: 16
            icon.color: Theme.colors.red600
            palette.windowText: Theme.colors.red600
            onTriggered: root.deleteRequested(root.conversationId)
        }
    }

}
