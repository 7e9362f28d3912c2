pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld home screen: five tab pages over the bottom bar, the
// conversation drawer (opened by the chat tab's menu button only, never by
// a swipe from the edge) and the app-wide loading overlay. The current tab is
// the page index provider's, so any screen can choose it. A tab's page is
// made on its first visit and kept while the home lives, so it keeps its
// scroll place and what was typed.
Rectangle {
    id: root
    objectName: "homeScreen"

    readonly property alias drawer: drawer
    readonly property int currentIndex: PageIndexProvider.state.currentPageIndex
    // The chat tab's conversation holds messages.
    property bool chatHoldsMessages: false
    // The chat tab's page, once made.
    property ChatPage chatPage: null
    // The tab pages, in the order of the tabs.
    readonly property var pages: ["qrc:/Kestrum/pages/home/chat/ChatPage.qml", "qrc:/Kestrum/pages/knowledge/KnowledgeScreen.qml",
        "qrc:/Kestrum/pages/setting/SettingScreen.qml", "qrc:/Kestrum/pages/agent/AgentScreen.qml",
        "qrc:/Kestrum/pages/profile/ProfileScreen.qml"]

    // The sheets are made by address when asked for, so that their views
    // stay out of memory while the home shows.
    function openWorkspaces() {
        const sheet = Qt.createComponent("../auth/join_workspace/WorkspaceBottomSheet.qml").createObject(root) as Popup;
        sheet.closed.connect(sheet.destroy);
        sheet.open();
    }

    color: Theme.colors.white

    HomeScreenState {
        id: homeState
        objectName: "homeScreenState"
        onCreateTagRequested: {
            const sheet = Qt.createComponent("../group/UpdateTagBottomSheet.qml").createObject(root) as Popup;
            sheet.closed.connect(() => {
                homeState.tagSheetClosed();
                sheet.destroy();
            });
            sheet.open();
        }
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: tabBar.visible ? tabBar.height * (1 - tabBar.slide) : 0

        Repeater {
            model: root.pages

            delegate: Loader {
                id: page

                required property string modelData
                required property int index
                readonly property bool current: page.index === root.currentIndex

                objectName: "homeTabPage" + page.index
                anchors.fill: parent
                visible: page.current
                active: false
                source: page.modelData
                onCurrentChanged: {
                    if (page.current) {
                        page.active = true;
                        // A tab shown by what another tab did (its "Start
                        // chat") takes the keyboard left on the hidden tab.
                        takeOver.start();
                    }
                }
                Timer {
                    id: takeOver
                    interval: 0
                    onTriggered: FocusTools.takeOverFromHidden(page.item)
                }
                Component.onCompleted: if (page.current) page.active = true

                // The chat tab shows the conversation chosen in the drawer.
                Binding {
                    target: page.item
                    property: "homeState"
                    value: homeState
                    when: page.index === PageIndexProvider.Chat && page.status === Loader.Ready
                }
                Binding {
                    target: root
                    property: "chatPage"
                    value: page.item as ChatPage
                    when: page.index === PageIndexProvider.Chat && page.status === Loader.Ready
                }
                Binding {
                    target: root
                    property: "chatHoldsMessages"
                    value: (page.item as ChatPage)?.holdsMessages ?? false
                    when: page.index === PageIndexProvider.Chat && page.status === Loader.Ready
                }
                // The settings tab opens the page another screen asked for.
                Binding {
                    target: page.item
                    property: "initialPage"
                    value: homeState.settingsStartPage
                    when: page.index === PageIndexProvider.Settings && page.status === Loader.Ready
                }

                Connections {
                    target: page.item
                    ignoreUnknownSignals: true

                    function onDrawerRequested() {
                        drawer.open();
                    }
                    function onWorkspacesRequested() {
                        root.openWorkspaces();
                    }
                }
            }
        }
    }

    HomeNavBar {
        id: tabBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Left out while the chat tab's conversation holds messages (they
        // take the whole height); slid down out of sight while the drive's
        // list selects.
        visible: !(root.currentIndex === PageIndexProvider.Chat && root.chatHoldsMessages)
        enabled: !homeState.barSlidAway
        property real slide: homeState.barSlidAway ? 1 : 0
        Behavior on slide { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        transform: Translate { y: tabBar.height * tabBar.slide }
        currentIndex: root.currentIndex
        tabs: [{icon: AppAssets.homeIcon.path, label: qsTrId("nav_home")}, {icon: AppAssets.folderIcon.path, label: qsTrId("tab_drive")},
            {icon: AppAssets.settingNewIcon.path, label: qsTrId("page_title_setting")}, {icon: AppAssets.agentIcon.path, label: qsTrId("nav_agents")},
            {icon: AppAssets.profileIcon.path, label: qsTrId("page_title_profile")}]
        onTabSelected: index => homeState.chooseTab(index)
    }

    Drawer {
        id: drawer
        objectName: "homeDrawerPopup"
        edge: Qt.LeftEdge
        width: root.width
        height: root.height
        interactive: true
        // No swipe from the window's edge opens it.
        dragMargin: 0
        padding: 0
        focus: true
        // A conversation was chosen: once the drawer has gone, the chat has
        // the keyboard (closed without a choice, its opener has it back).
        property bool handsKeyboardToChat: false
        // A new conversation was asked for: the chat page itself has the
        // keyboard, not the prompt of the conversation that was left.
        property bool handsKeyboardToPage: false
        onAboutToShow: {
            if (!drawer.content.item)
                drawer.content.setSource(Qt.resolvedUrl("HomeDrawer.qml"), {
                    "objectName": "homeDrawer",
                    "homeState": homeState
                });
            homeState.drawerOpened();
        }
        onClosed: {
            if (drawer.handsKeyboardToPage) {
                drawer.handsKeyboardToPage = false;
                root.chatPage?.forceActiveFocus(Qt.OtherFocusReason);
                return;
            }
            if (!drawer.handsKeyboardToChat)
                return;
            drawer.handsKeyboardToChat = false;
            root.chatPage?.takeKeyboard();
        }
        Component.onCompleted: DrawerProvider.registerDrawer(drawer)
        Component.onDestruction: DrawerProvider.registerDrawer(null)

        background: Rectangle {
            color: Theme.colors.white
        }

        // What it holds is made when it first opens (the home shows it
        // closed), then kept. Named by address (not by type), so that its
        // views stay out of memory until then.
        contentItem: Loader {}
        readonly property Loader content: drawer.contentItem as Loader
        Connections {
            target: drawer.content.item
            function onCloseRequested() {
                drawer.close();
            }
            function onNewChatChosen() {
                drawer.handsKeyboardToPage = true;
                drawer.close();
            }
            function onConversationChosen() {
                drawer.handsKeyboardToChat = true;
                drawer.close();
                PageIndexProvider.navigateToHome();
            }
            function onProfileRequested() {
                drawer.close();
                PageIndexProvider.navigateToPage(PageIndexProvider.Profile);
            }
        }
    }

    // Every tab's file previews open here.
    FilePreviewSheetHost {}

    AppLoading {
        objectName: "homeLoading"
        anchors.fill: parent
        z: 10
        loading: homeState.isGlobalLoading
    }
}
