pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld home screen: five tab pages over a bottom tab bar. The
// current tab is the page index provider's, so any screen can choose it.
// A tab's page is made on its first visit and kept while the home lives, so
// it keeps its scroll place and what was typed.
Rectangle {
    id: root
    objectName: "homeScreen"

    readonly property int currentIndex: PageIndexProvider.state.currentPageIndex
    // The tab pages, in the order of the tabs.
    readonly property var pages: ["qrc:/Kestrum/pages/home/chat/ChatPage.qml", "qrc:/Kestrum/pages/knowledge/KnowledgeScreen.qml",
        "qrc:/Kestrum/pages/setting/SettingScreen.qml", "qrc:/Kestrum/pages/agent/AgentScreen.qml",
        "qrc:/Kestrum/pages/profile/ProfileScreen.qml"]

    color: Theme.colors.white

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: tabBar.top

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
                onCurrentChanged: if (page.current) page.active = true
                Component.onCompleted: if (page.current) page.active = true
            }
        }
    }

    BottomTabBar {
        id: tabBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: root.currentIndex
        // The labels a Korean reader reads too: from the catalogue.
        tabs: [{icon: AppAssets.homeIcon.path, label: qsTrId("nav_home")},
            {icon: AppAssets.folderIcon.path, label: qsTrId("tab_drive")},
            {icon: AppAssets.settingNewIcon.path, label: qsTrId("page_title_setting")},
            {icon: AppAssets.agentIcon.path, label: qsTrId("nav_agents")},
            {icon: AppAssets.profileIcon.path, label: qsTrId("page_title_profile")}]
        onTabSelected: index => PageIndexProvider.navigateToPage(index)
    }
}
