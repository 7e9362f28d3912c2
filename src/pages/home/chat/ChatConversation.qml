pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld chat tab's open conversation, under the page's header: the
// credits banner once an answer was refused for want of credits; the
// messages through the page's chat content state, with a button back to
// the end once the person scrolled up; and the phone's prompt input under
// them. The page makes it when a conversation first shows, by address, so
// that the views of messages stay out of memory while the home shows.
Item {
    id: root

    required property ChatContentState contentState
    required property ComposerState composer
    // The home screen's state: which conversation is open.
    required property HomeScreenState homeState

    function focusPrompt() {
        input.focusPrompt();
    }
    function unfocusPrompt() {
        input.unfocusPrompt();
    }
    // The list goes to its end and stays there.
    function follow() {
        follower.follow();
    }

    Rectangle {
        id: creditsBanner
        objectName: "chatCreditsBanner"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: root.contentState.creditsInsufficient
        height: visible ? creditsText.implicitHeight + 24 * Theme.hUnit : 0
        color: Theme.colors.amber200

        AppText {
            id: creditsText
            anchors.centerIn: parent
            width: parent.width - 32 * Theme.wUnit
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("message_update_plan_credits_insufficient")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray800
            wrapMode: Text.Wrap
        }
    }

    Item {
        id: messageArea
        objectName: "chatMessageArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: creditsBanner.bottom
        anchors.bottom: inputBox.top

        // A classic conversation's messages.
        ListView {
            id: classicList
            objectName: "chatMessages"
            // Left to the end: more than this below what shows.
            readonly property real hiddenBelow: classicList.originY + classicList.contentHeight + classicList.bottomMargin
                                                - classicList.contentY - classicList.height
            anchors.fill: parent
            anchors.leftMargin: 16 * Theme.wUnit
            anchors.rightMargin: 16 * Theme.wUnit
            visible: root.contentState.isClassic
            topMargin: 10 * Theme.hUnit
            bottomMargin: 10 * Theme.hUnit
            clip: true
            spacing: 12 * Theme.hUnit
            model: root.contentState.isClassic ? root.contentState.classicMessages : null
            onContentYChanged: {
                if (classicList.moving && classicList.contentY - classicList.originY < 200 * Theme.hUnit)
                    root.contentState.loadOlder();
            }

            delegate: ChatPageMessage {
                width: ListView.view.width
                isLastMessage: index === classicList.count - 1
                isLoading: root.contentState.isBusy
                onFollowUpTapped: question => root.contentState.askFollowUp(question)
                onCanvasRequested: (canvasId, title) => root.contentState.openCanvasAttachment(canvasId, title)
                onReferencedConversationTapped: id => root.homeState.selectConversation(id, "")
            }
        }

        StreamFollower {
            id: follower
            target: classicList
        }

        // While older messages load.
        Rectangle {
            objectName: "chatLoadingOlder"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.contentState.isClassic && root.contentState.isLoadingOlder
            width: olderRow.implicitWidth + 32 * Theme.wUnit
            height: olderRow.implicitHeight + 32 * Theme.hUnit
            color: Theme.colors.white

            Row {
                id: olderRow
                anchors.centerIn: parent
                spacing: 8 * Theme.wUnit
                LoadingIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 16
                    strokeWidth: 2 * Theme.wUnit
                    color: Theme.colors.gray500
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("label_loading_more_messages")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
            }
        }

        // An agent conversation: its answers with all their blocks.
        AgentChatMessages {
            id: agentList
            anchors.fill: parent
            visible: !root.contentState.isClassic
            contentState: root.contentState
            onFilePreviewRequested: (fileName, address, slides) => FilePreviewLauncher.showFile(fileName, address, slides)
        }

        // A stored conversation that holds no message yet: the home's
        // greeting over the input, not an empty page.
        AppText {
            objectName: "chatEmptyConversation"
            anchors.centerIn: parent
            width: parent.width - 32 * Theme.wUnit
            visible: root.homeState.selectedConversationId.length > 0 && !root.contentState.isResolving && !root.contentState.isBusy
                     && !root.contentState.showsHistoryError
                     && (root.contentState.isClassic ? classicList.count === 0
                                                : !root.contentState.conversation || root.contentState.conversation.count === 0)
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("text_welcome_user").arg(root.contentState.greetingName)
            textStyle: Theme.text24SemiBold
            color: Theme.colors.gray900
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // While the conversation loads: placeholder messages, the
        // prompts' at the right and the answers' at the left, each a
        // box of three bars of falling length over a short bar.
        Rectangle {
            objectName: "chatLoadingPlaceholder"
            anchors.fill: parent
            visible: root.contentState.isResolving
            color: Theme.colors.white

            ListView {
                x: 16 * Theme.wUnit
                y: 10 * Theme.hUnit
                width: parent.width - 32 * Theme.wUnit
                height: parent.height - 10 * Theme.hUnit
                spacing: 16 * Theme.hUnit
                interactive: false
                model: [0.55, 0.75, 0.45, 0.85, 0.6]
                delegate: Item {
                    id: placeholderRow
                    required property real modelData
                    required property int index
                    readonly property bool fromPrompt: placeholderRow.index % 2 === 0
                    objectName: "chatPlaceholderRow"
                    width: ListView.view.width
                    height: placeholderColumn.height

                    Column {
                        id: placeholderColumn
                        anchors.right: placeholderRow.fromPrompt ? parent.right : undefined
                        anchors.left: placeholderRow.fromPrompt ? undefined : parent.left
                        spacing: 6 * Theme.hUnit

                        BaseShimmerLoading {
                            id: placeholderBox
                            objectName: "chatPlaceholderBox"
                            anchors.right: placeholderRow.fromPrompt ? parent.right : undefined
                            width: Math.max(100 * Theme.wUnit, Math.min(280 * Theme.wUnit, placeholderRow.width * placeholderRow.modelData))
                            height: placeholderBars.height + 24 * Theme.hUnit
                            radius: 12 * Theme.wUnit

                            Column {
                                id: placeholderBars
                                x: 12 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 24 * Theme.wUnit
                                spacing: 8 * Theme.hUnit
                                Repeater {
                                    model: [1, 0.75, 0.45]
                                    delegate: Rectangle {
                                        required property real modelData
                                        objectName: "chatPlaceholderBar"
                                        width: placeholderBars.width * modelData
                                        height: 8 * Theme.hUnit
                                        radius: 4 * Theme.hUnit
                                        color: Theme.colors.whiteAlpha60
                                    }
                                }
                            }
                        }
                        BaseShimmerLoading {
                            objectName: "chatPlaceholderUnder"
                            anchors.right: placeholderRow.fromPrompt ? parent.right : undefined
                            width: 56 * Theme.wUnit
                            height: 8 * Theme.hUnit
                            radius: 4 * Theme.hUnit
                        }
                    }
                }
            }
        }

        Clickable {
            id: scrollButton
            objectName: "chatScrollToEnd"
            readonly property bool shown: root.contentState.isClassic && classicList.hiddenBelow > 200
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * Theme.hUnit
            width: 36 * Theme.wUnit
            height: 36 * Theme.wUnit
            enabled: scrollButton.shown
            opacity: scrollButton.shown ? 1 : 0
            scale: scrollButton.shown ? 1 : 0
            text: qsTrId("label_scroll_to_end")
            focusRingRadius: 18 * Theme.wUnit
            onClicked: follower.follow()

            Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            // What lies behind the circle, blurred within it: taken as
            // the button comes and again as the messages move under it.
            BlurredBackdrop {
                id: scrollButtonBlur
                objectName: "chatScrollToEndBlur"
                anchors.fill: parent
                visible: scrollButton.opacity > 0
                source: classicList
                sigma: 10
                radius: width / 2
                fill: Theme.colors.white
            }
            Connections {
                target: classicList
                function onContentYChanged() { scrollButtonBlur.refresh(); }
                function onContentHeightChanged() { scrollButtonBlur.refresh(); }
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.colors.blackAlpha16
                border.color: Theme.colors.whiteAlpha12
                border.width: 1
            }
            AssetBuilder {
                anchors.centerIn: parent
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit
                path: AppAssets.arrowDownSortIcon.path
                color: Theme.colors.white
            }
        }
    }

    Item {
        id: inputBox
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: input.implicitHeight + 40 * Theme.hUnit

        MobileHomeInputPrompt {
            id: input
            objectName: "chatPageInput"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 16 * Theme.wUnit
            anchors.rightMargin: 16 * Theme.wUnit
            height: implicitHeight
            composer: root.composer
            onSendRequested: root.contentState.send()
            onStopRequested: root.contentState.cancel()
            onCreateAgentRequested: PageIndexProvider.navigateToPage(PageIndexProvider.Agents)
        }
    }
}
