pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// What the phone's chat tab shows while no conversation is open: the
// greeting, the prompt field, the getting-started section (the guide, the
// completion card or the collapsed bar) and the recommendations under
// their content tabs. A copy of the tabs sticks to the top once the
// in-list tabs scroll away.
Item {
    id: root

    readonly property HomeContentState contentState: homeContentState
    readonly property RecommendationsNotifier recommendations: homeRecommendations
    readonly property bool hasItems: homeRecommendations.sections.length > 0
    readonly property bool firstLoad: homeRecommendations.state.isLoading && homeRecommendations.state.isInitialLoad
    // The sections the page shows as cards. Sections that come while the
    // page is not on screen (a conversation over it, another tab) wait and
    // are made into cards once it shows again, not under what is shown.
    readonly property var sectionsToShow: root.firstLoad ? [] : homeRecommendations.tabSections
    property var shownSections: []
    property bool sectionsWaiting: false
    // The page a recommended canvas opens in, once one was opened; the
    // tutorial's slide show and the popup for sharing without a canvas,
    // once asked for.
    property Component canvasPage: null
    property Popup tutorialModal: null
    property Popup noCanvasPopup: null
    onSectionsToShowChanged: {
        if (root.visible)
            root.shownSections = root.sectionsToShow;
        else
            root.sectionsWaiting = true;
    }
    onVisibleChanged: {
        if (root.visible && root.sectionsWaiting) {
            root.sectionsWaiting = false;
            root.shownSections = root.sectionsToShow;
        }
    }

    signal conversationRequested(string conversationId, string title)
    signal chatStarted()
    signal knowledgeRequested(bool upload)
    // Files to upload into the drive, the picker started at once.
    signal knowledgePickRequested()
    signal settingsRequested(string page)
    // A recommended file's card: the file's preview is asked for (the item
    // as the recommendations hold it).
    signal previewRequested(var item)

    objectName: "homeContent"
    clip: true

    // The entrance: the greeting, the prompt, the getting-started section and
    // the recommendations fade in and slide up one after the other over 800 ms.
    property real entrance
    NumberAnimation on entrance { from: 0; to: 1; duration: 800 }
    function fadeOf(from: real, to: real): real {
        const t = Math.max(0, Math.min(1, (root.entrance - from) / (to - from)));
        return 1 - (1 - t) * (1 - t);
    }
    function slideOf(from: real, to: real, share: real): real {
        const t = Math.max(0, Math.min(1, (root.entrance - from) / (to - from)));
        return (1 - t) * (1 - t) * (1 - t) * share;
    }
    // Each block's offset as a share of its height.
    readonly property real greetingLift: root.slideOf(0, 0.5, 0.08)
    readonly property real promptLift: root.slideOf(0.1, 0.6, 0.1)
    readonly property real tutorialLift: root.slideOf(0.25, 0.75, 0.1)
    readonly property real contentLift: root.slideOf(0.4, 1, 0.1)

    ComposerState {
        id: homeComposer
        objectName: "homeContentComposer"
        canUseAi: homeContentState.aiAllowed
    }
    RecommendationsNotifier {
        id: homeRecommendations
        objectName: "homeContentRecommendations"
        autoLoad: false
    }
    HomeContentState {
        id: homeContentState
        objectName: "homeContentState"
        composer: homeComposer
        recommendations: homeRecommendations
        onConversationRequested: (conversationId, title) => root.conversationRequested(conversationId, title)
        onChatStarted: root.chatStarted()
        onKnowledgeRequested: upload => root.knowledgeRequested(upload)
        onSettingsRequested: page => root.settingsRequested(page)
        onCanvasRequested: (canvasId, title) => root.openCanvas(canvasId, title, false)
        onCanvasShareRequested: (canvasId, title) => root.openCanvas(canvasId, title, true)
        onNoCanvasToShare: root.openNoCanvasPopup()
        onPreviewRequested: item => root.previewRequested(item)
        onNewConversationRequested: root.focusPrompt()
        onPromptFocusRequested: root.focusPrompt()
    }
    Component.onCompleted: {
        root.shownSections = root.sectionsToShow;
        homeContentState.loadAfterFirstFrame();
        homeContentState.takeSharedContent();
    }

    // Coming back to the chat tab from another tab brings fresh progress and
    // recommendations of the chosen tab.
    readonly property int shownTab: PageIndexProvider.state.currentPageIndex
    onShownTabChanged: if (root.shownTab === PageIndexProvider.Chat) homeContentState.loadAfterFirstFrame()

    function focusPrompt() {
        page.contentY = 0;
        promptBlock.focusPrompt();
    }

    // A tab chosen: the page keeps at least the height that shows what it
    // shows now, so that a tab with fewer cards leaves the tabs under the
    // finger; the room below gives way as the page goes back up.
    function chooseTab(tab: string) {
        page.heldHeight = page.contentY + page.height;
        homeContentState.selectTab(tab);
    }

    Flickable {
        id: page
        objectName: "homeContentPage"
        property real heldHeight: 0
        anchors.fill: parent
        contentHeight: Math.max(column.height + 64 * Theme.hUnit, page.heldHeight)
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: {
            page.heldHeight = Math.min(page.heldHeight, page.contentY + page.height);
            if (!promptBlock.fieldFocused || page.moving)
                promptBlock.unfocusPrompt();
            homeContentState.tabsMoved(inlineTabs.mapToItem(page, 0, 0).y);
        }

        Column {
            id: column
            x: 16 * Theme.wUnit
            y: 24 * Theme.hUnit
            width: page.width - 32 * Theme.wUnit
            spacing: 16 * Theme.hUnit

            AppText {
                id: greeting
                objectName: "homeContentGreeting"
                opacity: root.fadeOf(0, 0.5)
                transform: Translate { y: root.greetingLift * greeting.height }
                width: parent.width
                text: qsTrId("text_welcome_user").arg(homeContentState.greetingName)
                textStyle: Theme.text24SemiBold
                color: Theme.colors.gray900
                wrapMode: Text.Wrap
            }

            MobileHomeInputPrompt {
                id: promptBlock
                objectName: "homeContentInput"
                opacity: root.fadeOf(0.1, 0.6)
                transform: Translate { y: root.promptLift * promptBlock.height }
                width: parent.width
                composer: homeComposer
                onSendRequested: homeContentState.send()
                onCreateAgentRequested: PageIndexProvider.navigateToPage(PageIndexProvider.Agents)
            }

            AppText {
                objectName: "homeContentAiNotice"
                visible: !homeContentState.aiAllowed
                width: parent.width
                text: qsTrId("home_screen_ai_access_invitation_only")
                textStyle: Theme.text12Regular
                color: Theme.colors.red700
                wrapMode: Text.Wrap
            }

            HomeTutorialSection {
                id: tutorialBlock
                opacity: root.fadeOf(0.25, 0.75)
                transform: Translate { y: root.tutorialLift * tutorialBlock.height }
                width: parent.width
                contentState: homeContentState
                showSkip: !(root.firstLoad && !root.hasItems)
                showClose: !(root.firstLoad && !root.hasItems) && !(homeContentState.selectedTab === "All" && !root.hasItems)
                onNextStepChosen: step => {
                    if (step === "chat") {
                        root.focusPrompt();
                        return;
                    }
                    promptBlock.unfocusPrompt();
                    if (step === "knowledge")
                        root.knowledgeRequested(false);
                    else
                        root.settingsRequested("members");
                }
            }

            Column {
                id: contentBlock
                opacity: root.fadeOf(0.4, 1)
                transform: Translate { y: root.contentLift * contentBlock.height }
                width: parent.width
                spacing: 16 * Theme.hUnit
                visible: root.hasItems || homeContentState.selectedTab !== "All" || root.firstLoad

                HomeContentTabs {
                    id: inlineTabs
                    width: parent.width
                    selectedTab: homeContentState.selectedTab
                    onTabSelected: tab => root.chooseTab(tab)
                }

                Column {
                    objectName: "homeContentSkeleton"
                    visible: root.firstLoad
                    width: parent.width
                    spacing: 8 * Theme.hUnit
                    Repeater {
                        model: root.firstLoad ? 5 : 0
                        delegate: Rectangle {
                            width: parent.width
                            height: 72 * Theme.hUnit
                            radius: 12 * Theme.wUnit
                            color: Theme.colors.gray100
                        }
                    }
                }

                Repeater {
                    model: root.shownSections
                    delegate: Column {
                        id: section
                        required property var modelData
                        objectName: "homeContentSection"
                        width: parent.width
                        spacing: 8 * Theme.hUnit
                        Row {
                            spacing: 6 * Theme.wUnit
                            AppText {
                                objectName: "homeContentSectionTitle"
                                text: section.modelData.title === "Recent" ? qsTrId("label_recent")
                                    : section.modelData.title === "Related" ? qsTrId("label_related")
                                    : section.modelData.title === "Shared" ? qsTrId("label_shared") : qsTrId("label_popular")
                                textStyle: Theme.text16SemiBold
                                color: Theme.colors.gray900
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            AppText {
                                text: String(section.modelData.count)
                                textStyle: Theme.text16SemiBold
                                color: Theme.colors.gray500
                            }
                        }
                        AppText {
                            visible: section.modelData.count === 0
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTrId("text_no_items_found")
                            textStyle: Theme.text14Regular
                            color: Theme.colors.gray500
                        }
                        Repeater {
                            model: section.modelData.items
                            delegate: HomeRecommendationCard {
                                required property var modelData
                                width: section.width
                                item: modelData
                                contentState: homeContentState
                                aiAllowed: homeContentState.aiAllowed
                                onClicked: homeContentState.openItem(modelData)
                                onQuickPrompt: prompt => homeContentState.quickPrompt(modelData, prompt)
                            }
                        }
                    }
                }
            }
        }
    }

    // The tabs' copy over the top of the page while the in-list ones are
    // scrolled away.
    Rectangle {
        objectName: "homeStickyTabs"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: stickyTabs.height + 8 * Theme.hUnit + 6 * Theme.hUnit
        color: Theme.colors.white
        visible: root.hasItems && opacity > 0
        enabled: homeContentState.stickyTabs
        opacity: homeContentState.stickyTabs ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        // Made when the in-list tabs first scroll away, then kept: the
        // first screen does not show the copy.
        Loader {
            id: stickyTabs
            readonly property bool wanted: homeContentState.stickyTabs
            x: 16 * Theme.wUnit
            y: 8 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            onWantedChanged: {
                if (stickyTabs.wanted && !stickyTabs.item)
                    stickyTabs.setSource(Qt.resolvedUrl("HomeContentTabs.qml"), {
                        "namePrefix": "homeStickyTab",
                        "selectedTab": homeContentState.selectedTab
                    });
            }
        }
        Binding {
            target: stickyTabs.item
            property: "selectedTab"
            value: homeContentState.selectedTab
            when: stickyTabs.status === Loader.Ready
        }
        Connections {
            target: stickyTabs.item
            function onTabSelected(tab: string) {
                root.chooseTab(tab);
            }
        }
        Rectangle {
            anchors.top: stickyTabs.bottom
            width: parent.width
            height: 6 * Theme.hUnit
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.colors.cardShadow }
                GradientStop { position: 1; color: Theme.colors.transparent }
            }
        }
    }

    // A tutorial's slide show, made by address when one is first asked for
    // (so that its views stay out of memory until then); it then follows
    // the state itself.
    Connections {
        target: homeContentState
        enabled: !root.tutorialModal
        function onStateChanged() {
            if (homeContentState.openModal < 0)
                return;
            root.tutorialModal = Qt.createComponent("HomeTutorialModal.qml").createObject(root, {
                "contentState": homeContentState
            }) as Popup;
            root.tutorialModal.open();
        }
    }

    // A recommended canvas opens over the whole window; back closes it.
    // Opened to be shared, its share sheet comes once the editor has started.
    // The canvas page is made by address with the first canvas opened, so
    // that the editor's views stay out of memory until then.
    function openCanvas(canvasId: string, title: string, share: bool) {
        if (!root.canvasPage)
            root.canvasPage = Qt.createComponent("../../canvas/CanvasPage.qml");
        canvasLayer.open();
        canvasStack.push(root.canvasPage, {canvasId: canvasId, canvasTitle: title, openShareOnStart: share},
                         () => canvasLayer.close());
    }

    // Sharing asked for in a workspace without a canvas: the popup is made
    // by address when first asked for, then kept.
    function openNoCanvasPopup() {
        if (!root.noCanvasPopup)
            root.noCanvasPopup = Qt.createComponent("HomeNoCanvasPopup.qml").createObject(root) as Popup;
        root.noCanvasPopup.open();
    }
    Connections {
        target: root.noCanvasPopup
        function onCreateCanvas() {
            root.focusPrompt();
        }
        function onUpload() {
            root.knowledgePickRequested();
        }
    }
    Popup {
        id: canvasLayer
        objectName: "homeContentCanvasLayer"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        focus: true
        padding: 0
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: Theme.colors.white }
        HandheldPageStack {
            id: canvasStack
            anchors.fill: parent
            focus: true
            initialItem: Item {}
        }
    }
}
