pragma ComponentBehavior: Bound
// The panel's items are reached while it is made.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The top bar of the chat tab. Inside a conversation: the drawer button,
// the conversation's title, the canvases of the conversation, the more menu
// (Rename, Delete) and the close button. Outside one: the drawer button and
// the current workspace, which opens the workspace switcher.
Item {
    id: root

    required property HomeScreenState homeState
    // The open conversation's state (the canvas list loads through it).
    required property ChatContentState contentState
    property bool chatMode: false
    property string conversationId
    property string title

    signal drawerRequested()
    signal workspacesRequested()
    signal closeRequested()
    signal renameRequested()
    signal deleteRequested()
    signal canvasChosen(string canvasId, string title, bool isDraft)

    objectName: "chatPageHeader"
    height: 56 * Theme.hUnit

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: root.chatMode
        color: Theme.colors.gray200
    }

    Clickable {
        id: menuButton
        objectName: "chatMenuButton"
        anchors.left: parent.left
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 44 * Theme.wUnit
        height: 44 * Theme.wUnit
        text: qsTrId("label_open_conversation_drawer")
        focusRingRadius: 22 * Theme.wUnit
        onClicked: root.drawerRequested()

        AssetBuilder {
            anchors.centerIn: parent
            width: 24 * Theme.wUnit
            height: 24 * Theme.wUnit
            path: AppAssets.menuIcon.path
            color: Theme.colors.gray800
        }
    }

    AppText {
        id: titleText
        objectName: "chatConversationTitle"
        visible: root.chatMode
        anchors.left: menuButton.right
        anchors.right: actions.left
        anchors.leftMargin: 4 * Theme.wUnit
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textStyle: Theme.text16SemiBold
        color: Theme.colors.gray800
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.Heading
        Accessible.name: titleText.text
    }

    Row {
        id: actions
        objectName: "chatHeaderActions"
        visible: root.chatMode
        anchors.right: parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        ChatPageCanvasDropdown {
            conversationId: root.conversationId
            contentState: root.contentState
            onCanvasChosen: (canvasId, title, isDraft) => root.canvasChosen(canvasId, title, isDraft)
        }

        Clickable {
            id: moreButton
            objectName: "chatMoreButton"
            width: 40 * Theme.wUnit
            height: 40 * Theme.wUnit
            text: qsTrId("label_more_options")
            hasMenu: true
            focusRingRadius: 20 * Theme.wUnit
            onClicked: {
                if (root.conversationId !== "")
                    moreMenu.open();
            }

            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.moreHorizontalIcon.path
                color: Theme.colors.gray800
            }
        }

        Clickable {
            objectName: "chatCloseButton"
            width: 40 * Theme.wUnit
            height: 40 * Theme.wUnit
            text: qsTrId("button_close")
            focusRingRadius: 20 * Theme.wUnit
            onClicked: root.closeRequested()

            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.closeIcon.path
                color: Theme.colors.gray800
            }
        }
    }

    Clickable {
        objectName: "chatWorkspaceButton"
        visible: !root.chatMode
        anchors.left: menuButton.right
        anchors.right: parent.right
        anchors.leftMargin: 8 * Theme.wUnit
        anchors.rightMargin: 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        height: 44 * Theme.hUnit
        text: qsTrId("label_switch_workspace")
        accessibleDescription: root.homeState ? root.homeState.workspaceName : ""
        focusRingRadius: 8 * Theme.wUnit
        onClicked: root.workspacesRequested()

        Row {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 4 * Theme.wUnit

            AppText {
                objectName: "chatWorkspaceName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - 24 * Theme.wUnit)
                text: root.homeState ? root.homeState.workspaceName : ""
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit
                path: AppAssets.arrowDownIcon.path
                color: Theme.colors.gray500
            }
        }
    }

    // Rename and Delete, under the more button.
    Popup {
        id: moreMenu
        objectName: "chatMoreMenu"
        parent: Overlay.overlay
        property string accessibleName: qsTrId("a11y_more_actions")
        // Under the button, measured as it opens, kept inside the screen.
        onAboutToShow: {
            const at = moreButton.mapToItem(null, 0, 0);
            moreMenu.x = Math.min(at.x, (parent ? parent.width : 0) - moreMenu.width - 16 * Theme.wUnit);
            moreMenu.y = at.y + 40 * Theme.hUnit;
        }
        width: 160 * Theme.wUnit
        padding: 4 * Theme.wUnit
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        property Item firstEntry: null
        onOpened: moreMenu.firstEntry?.forceActiveFocus(Qt.TabFocusReason)

        Overlay.modal: Item {}

        background: Rectangle {
            radius: 12 * Theme.wUnit
            color: Theme.colors.white
            border.color: Theme.colors.gray200
            border.width: 1
        }

        contentItem: Column {
            Repeater {
                id: entries
                model: [
                    { name: "chatRenameEntry", label: qsTrId("menu_rename"), icon: AppAssets.renameIcon.path, destructive: false },
                    { name: "chatDeleteEntry", label: qsTrId("menu_delete"), icon: AppAssets.trashIcon.path, destructive: true }
                ]
                delegate: Clickable {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: entry.modelData.name
                    width: 152 * Theme.wUnit
                    height: 40 * Theme.hUnit
                    text: entry.modelData.label
                    accessibleRole: Accessible.MenuItem
                    focusRingRadius: 8 * Theme.wUnit
                    KeyNavigation.down: entries.itemAt(entry.index + 1)
                    KeyNavigation.up: entry.index > 0 ? entries.itemAt(entry.index - 1) : null
                    Component.onCompleted: {
                        if (entry.index === 0)
                            moreMenu.firstEntry = entry;
                    }
                    onClicked: {
                        moreMenu.close();
                        if (entry.modelData.destructive)
                            root.deleteRequested();
                        else
                            root.renameRequested();
                    }

                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10 * Theme.wUnit

                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: entry.modelData.icon
                            color: entry.modelData.destructive ? Theme.colors.red600 : Theme.colors.gray900
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.label
                            textStyle: Theme.text16Medium
                            color: entry.modelData.destructive ? Theme.colors.red600 : Theme.colors.gray900
                        }
                    }
                }
            }
        }
    }
}
