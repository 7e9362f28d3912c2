pragma ComponentBehavior: Bound
import QtQuick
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

    // The conversation's actions: made with the first conversation shown,
    // then kept. Named by address (not by type), so that their views stay
    // out of memory while the home shows.
    Loader {
        id: actions
        visible: root.chatMode
        anchors.right: parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
    }
    Binding {
        target: actions.item
        property: "conversationId"
        value: root.conversationId
        when: actions.status === Loader.Ready
    }
    Connections {
        target: actions.item
        function onCanvasChosen(canvasId: string, title: string, isDraft: bool) {
            root.canvasChosen(canvasId, title, isDraft);
        }
        function onCloseRequested() {
            root.closeRequested();
        }
        function onRenameRequested() {
            root.renameRequested();
        }
        function onDeleteRequested() {
            root.deleteRequested();
        }
    }
    onChatModeChanged: {
        if (root.chatMode && !actions.item)
            actions.setSource(Qt.resolvedUrl("ChatPageHeaderActions.qml"), {
                "contentState": root.contentState,
                "conversationId": root.conversationId
            });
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
}
