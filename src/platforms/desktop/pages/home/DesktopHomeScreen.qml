pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The desktop home: the greeting, the prompt composer, the getting-started
// section, and under the content tabs the recommended chats, canvases and
// files. The tabs pin to the top once the page scrolls them away. The home
// holds no data of its own: a send hands the message to the shell
// (`sendMessage`, then `handOver()` after the leave transition).
Rectangle {
    id: root
    objectName: "desktopHomeScreen"

    color: Theme.colors.white

    readonly property DesktopHomeState homeState: homeState
    readonly property RecommendationsNotifier recommendations: recommendations
    // The entrance animation's progress, 0 to 1 over 800 ms.
    property real entrance: 0
    property bool scrollingToPrompt: false

    signal sendMessage()
    signal navigateToDrive()
    signal navigateToSettings()
    signal navigateToCanvas()
    signal navigateToChat()

    function handOver() {
        homeState.handOver();
    }

    // Brings the prompt into view, then focuses it.
    function scrollToPrompt() {
        root.scrollingToPrompt = true;
        page.cancelFlick();
        scrollUp.from = page.contentY;
        scrollUp.restart();
    }

    // Fade and rise of one block over its part [from, to] of the entrance.
    function shareOf(from: real, to: real): real {
        return Math.max(0, Math.min(1, (root.entrance - from) / (to - from)));
    }
    function riseOf(from: real, to: real, offset: real, height: real): real {
        const t = 1 - root.shareOf(from, to);
        return t * t * t * offset * height;
    }

    function checkSticky() {
        if (root.scrollingToPrompt)
            return;
        homeState.tabsMoved(tabs.mapToItem(root, 0, 0).y);
    }

    NumberAnimation {
        target: root
        property: "entrance"
        from: 0
        to: 1
        duration: 800
        running: true
    }

    RecommendationsNotifier {
        id: recommendations
        objectName: "homeRecommendations"
        autoLoad: true
    }

    DesktopHomeState {
        id: homeState
        objectName: "desktopHomeState"
        composer: prompt.composer
        recommendations: recommendations
        onSendMessage: root.sendMessage()
        onScrollToPromptRequested: root.scrollToPrompt()
        onPreviewRequested: (item, url) => {
            preview.active = true;
            preview.item.show(item, url);
        }
    }
    Connections {
        target: prompt.composer
        function onSendRequested() {
            homeState.send();
        }
    }
    Component.onCompleted: {
        homeState.loadAfterFirstFrame();
        // The composer's plus menu offers the connectors that can feed a
        // prompt.
        prompt.composer.reloadConnectors();
    }

    NumberAnimation {
        id: scrollUp
        target: page
        property: "contentY"
        to: 0
        duration: 400
        easing.type: Easing.OutCubic
        onFinished: {
            root.scrollingToPrompt = false;
            prompt.focusPrompt();
            root.checkSticky();
        }
    }

    Flickable {
        id: page
        objectName: "homePage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentYChanged: root.checkSticky()
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: Math.min(768, page.width - 48)
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 100

            Text {
                objectName: "homeGreeting"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("text_welcome_user").arg(homeState.greetingName)
                font.pixelSize: Theme.fontSizes.px36
                font.weight: Font.DemiBold
                color: Theme.colors.gray850
                opacity: root.shareOf(0, 0.5)
                transform: Translate { y: root.riseOf(0, 0.5, 0.1, 44) }
                layer.enabled: root.entrance < 1
            }
            Item { width: 1; height: 20 }
            Column {
                width: parent.width
                spacing: 12
                opacity: root.shareOf(0.1, 0.6)
                transform: Translate { y: root.riseOf(0.1, 0.6, 0.15, 140) }
                DesktopInputPrompt {
                    id: prompt
                    objectName: "homePrompt"
                    width: parent.width
                    Binding {
                        target: prompt.composer
                        property: "canUseAi"
                        value: homeState.composerMayUseAi
                    }
                }
                Text {
                    objectName: "aiAccessNotice"
                    visible: homeState.showsAiNotice
                    text: "Only allow access via invitation to use the AI service."
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.red600
                }
            }
            Item { width: 1; height: 40 }
            Item {
                objectName: "homeTutorialSection"
                width: parent.width
                height: tutorialSlot.implicitHeight
                clip: true
                opacity: root.shareOf(0.25, 0.75)
                Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                // The getting-started guide.
                DesktopTutorialSection {
                    id: tutorialSlot
                    objectName: "homeTutorialSlot"
                    width: parent.width
                    recommendationsPresent: !recommendations.state.isEmpty
                }
            }
            Item { width: 1; height: 24 }
            Column {
                width: parent.width
                opacity: root.shareOf(0.4, 1)
                transform: Translate { y: root.riseOf(0.4, 1, 0.15, 200) }
                DesktopContentFilterTabs {
                    id: tabs
                    objectName: "homeTabs"
                    width: parent.width
                    selectedTab: homeState.selectedTab
                    onTabSelected: (tab) => homeState.selectTab(tab)
                }
                Item { width: 1; height: 24 }
                DesktopRecommendationSections {
                    objectName: "homeRecommendationSections"
                    width: parent.width
                    height: implicitHeight
                    selectedTab: homeState.selectedTab
                    sections: recommendations.sections
                    showSkeleton: recommendations.state.showSkeleton
                    isReloading: recommendations.state.isReloading
                    emptyMessage: recommendations.state.emptyMessage
                    emptyCtaLabel: recommendations.state.emptyCtaLabel
                    onQuickPromptTapped: (item, text) => homeState.quickPrompt(item, text)
                    onOpenItem: (item) => homeState.openItem(item)
                    Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                }
            }
        }
    }

    // The tabs pinned to the top while the in-flow ones are scrolled away.
    Rectangle {
        objectName: "stickyTabs"
        visible: homeState.showStickyTabs && !recommendations.state.isEmpty
        width: parent.width
        height: 8 + stickyTabs.height + 8
        color: Theme.colors.white
        DesktopContentFilterTabs {
            id: stickyTabs
            y: 8
            // The keyboard walks the in-flow tabs, which scroll back into view.
            tabStops: false
            width: column.width
            anchors.horizontalCenter: parent.horizontalCenter
            selectedTab: homeState.selectedTab
            onTabSelected: (tab) => homeState.selectTab(tab)
        }
        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 8
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.colors.blackAlpha8 }
                GradientStop { position: 1; color: Theme.colors.transparent }
            }
        }
    }

    // The file preview, made with the first file opened.
    Loader {
        id: preview
        objectName: "homeFilePreviewLoader"
        active: false
        source: Qt.resolvedUrl("DesktopHomeFilePreview.qml")
    }
    Connections {
        target: preview.item
        ignoreUnknownSignals: true
        function onAddToChat(item) {
            homeState.addFileToChat(item);
        }
    }
}
