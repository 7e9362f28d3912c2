pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld chat tab. Its header holds the menu button, which opens the
// conversation drawer, and the current workspace, which opens the
// workspace switcher. Under it: the conversation chosen in the drawer (its
// title and its messages, through the shared chat content state), or,
// while none is open, the home content.
Rectangle {
    id: root

    // The home screen's state: which conversation is open.
    property HomeScreenState homeState
    readonly property string conversationId: root.homeState ? root.homeState.selectedConversationId : ""
    // A message sent from the home content: its new conversation shows.
    property bool startedChat: false

    signal drawerRequested()
    signal workspacesRequested()

    objectName: "chatPage"
    color: Theme.colors.white
    onConversationIdChanged: {
        root.startedChat = false;
        contentState.open(root.conversationId);
    }

    ChatContentState {
        id: contentState
        objectName: "chatPageContentState"
    }

    Item {
        id: header
        objectName: "chatPageHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56 * Theme.hUnit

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

        Clickable {
            objectName: "chatWorkspaceButton"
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

    // The open conversation.
    Item {
        objectName: "chatConversation"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        visible: root.conversationId.length > 0 || root.startedChat

        AppText {
            id: conversationTitle
            objectName: "chatConversationTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16 * Theme.wUnit
            anchors.rightMargin: 16 * Theme.wUnit
            text: root.homeState ? root.homeState.selectedTitle : ""
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.Heading
            Accessible.name: conversationTitle.text
        }

        ListView {
            id: messages
            objectName: "chatMessages"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: conversationTitle.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: 12 * Theme.hUnit
            anchors.leftMargin: 16 * Theme.wUnit
            anchors.rightMargin: 16 * Theme.wUnit
            clip: true
            spacing: 12 * Theme.hUnit
            visible: contentState.isClassic
            model: contentState.isClassic ? contentState.classicMessages : null

            delegate: ChatPageMessage {
                width: ListView.view.width
                conversation: null
            }
        }

        // An agent conversation: its answers with all their blocks.
        AgentChatMessages {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: conversationTitle.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: 12 * Theme.hUnit
            visible: !contentState.isClassic
            contentState: contentState
        }
    }

    // While no conversation is open.
    HomeContent {
        objectName: "chatHomeContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        visible: root.conversationId.length === 0 && !root.startedChat
        onConversationRequested: (conversationId, title) => root.homeState.selectConversation(conversationId, title)
        onChatStarted: {
            root.startedChat = true;
            contentState.takePendingMessage();
        }
        onKnowledgeRequested: PageIndexProvider.navigateToKnowledge()
        onSettingsRequested: PageIndexProvider.navigateToPage(PageIndexProvider.Settings)
    }
}
