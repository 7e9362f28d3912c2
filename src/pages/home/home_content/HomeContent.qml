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

    signal conversationRequested(string conversationId, string title)
    signal chatStarted()
    signal knowledgeRequested(bool upload)
    signal settingsRequested(string page)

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
        onNewConversationRequested: root.focusPrompt()
        onPromptFocusRequested: root.focusPrompt()
    }
    Component.onCompleted: {
        homeContentState.loadAfterFirstFrame();
        homeContentState.takeSharedContent();
    }

    // Coming back to the chat tab from another tab brings fresh progress and
    // recommendations of the chosen tab.
    readonly property int shownTab: PageIndexProvider.state.currentPageIndex
    onShownTabChanged: if (root.shownTab === PageIndexProvider.Chat) homeContentState.loadAfterFirstFrame()

    function focusPrompt() {
        page.contentY = 0;
        promptField.forceActiveFocus();
    }

    Flickable {
        id: page
        objectName: "homeContentPage"
        anchors.fill: parent
        contentHeight: column.height + 64 * Theme.hUnit
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: {
            if (!promptField.activeFocus || page.moving)
                promptField.focus = false;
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

            Rectangle {
                id: promptBlock
                opacity: root.fadeOf(0.1, 0.6)
                transform: Translate { y: root.promptLift * promptBlock.height }
                width: parent.width
                height: promptColumn.implicitHeight + 24 * Theme.hUnit
                radius: 16 * Theme.wUnit
                color: Theme.colors.white
                border.width: 1
                border.color: Theme.colors.gray200

                Column {
                    id: promptColumn
                    x: 12 * Theme.wUnit
                    y: 12 * Theme.hUnit
                    width: parent.width - 24 * Theme.wUnit
                    spacing: 8 * Theme.hUnit

                    AppText {
                        objectName: "homeContentTarget"
                        visible: homeComposer.targetConversationName.length > 0
                        width: parent.width
                        text: homeComposer.targetConversationName
                        textStyle: Theme.text12Medium
                        color: Theme.colors.blue600
                        elide: Text.ElideRight
                    }
                    AppText {
                        objectName: "homeContentAttachments"
                        visible: homeComposer.attachmentCount > 0
                        width: parent.width
                        text: homeComposer.attachmentCount > 0 ? String(homeComposer.attachmentCount) : ""
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray600
                        elide: Text.ElideRight
                    }
                    Item {
                        width: parent.width
                        height: Math.max(promptField.implicitHeight, 36 * Theme.wUnit)
                        TextArea {
                            id: promptField
                            objectName: "homeContentPrompt"
                            anchors.left: parent.left
                            anchors.right: sendButton.left
                            anchors.rightMargin: 8 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            text: homeComposer.text
                            wrapMode: TextEdit.Wrap
                            placeholderText: qsTrId("hint_ask_ai").arg("AI")
                            placeholderTextColor: Theme.colors.gray400
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                            color: Theme.colors.gray900
                            background: null
                            Accessible.name: qsTrId("hint_ask_ai").arg("AI")
                            onTextChanged: if (homeComposer.text !== text) homeComposer.text = text
                            // The prompt offers no completion, so Tab never types:
                            // Tab and Shift+Tab move on, as in any form.
                            Keys.onPressed: event => {
                                if (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab)
                                    return;
                                const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier);
                                const next = promptField.nextItemInFocusChain(forward);
                                if (next)
                                    next.forceActiveFocus(Qt.TabFocusReason);
                                event.accepted = true;
                            }
                        }
                        Clickable {
                            id: sendButton
                            objectName: "homeContentSend"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 36 * Theme.wUnit
                            height: 36 * Theme.wUnit
                            enabled: homeContentState.aiAllowed
                            text: "Send"
                            focusRingRadius: 18 * Theme.wUnit
                            onClicked: homeContentState.send()
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: promptField.text.trim().length > 0 ? Theme.colors.gray900 : Theme.colors.gray200
                            }
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 18 * Theme.wUnit
                                height: 18 * Theme.wUnit
                                path: AppAssets.sendIcon.path
                                color: Theme.colors.white
                            }
                        }
                    }
                }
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
                    onTabSelected: tab => homeContentState.selectTab(tab)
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
                    model: root.firstLoad ? [] : homeRecommendations.tabSections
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

        HomeContentTabs {
            id: stickyTabs
            namePrefix: "homeStickyTab"
            x: 16 * Theme.wUnit
            y: 8 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            selectedTab: homeContentState.selectedTab
            onTabSelected: tab => homeContentState.selectTab(tab)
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

    HomeTutorialModal {
        contentState: homeContentState
    }
}
