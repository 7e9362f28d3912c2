pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kestrum

// The "AI Chat" side panel of a desktop canvas: earlier messages of the
// canvas's conversation, the answers as they stream, each finished answer
// insertable into the canvas, and the shared prompt composer at the bottom
// (attachments, sources, the agent or model; no templates). The host
// gives a new panel for another canvas:
//   DesktopCanvasChatPanel { editor: canvasEditor.controller; canvasId: id; onClose: chatOpen = false }
Rectangle {
    id: root

    required property CanvasEditorController editor
    property string canvasId: ""
    property string canvasConversationId: ""
    readonly property CanvasChatPanelState panel: panelState
    // The bubble whose sources the drawer shows.
    property DesktopChatBubble sourcesAskedBy: null

    signal close()
    signal conversationCreated(string conversationId)

    function focusPrompt() {
        prompt.focusPrompt();
    }

    objectName: "canvasChatPanel"
    color: Theme.colors.white

    CanvasChatPanelState {
        id: panelState
        canvasId: root.canvasId
        canvasConversationId: root.canvasConversationId
        editor: root.editor
        composer: prompt.composer
        onConversationCreated: id => root.conversationCreated(id)
    }

    Item {
        id: header
        width: parent.width
        height: 52
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AssetBuilder { anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; path: "assets/app/svg/ic_ai_chat.svg" }
            Text { anchors.verticalCenter: parent.verticalCenter; text: "AI Chat"; font.pixelSize: Theme.fontSizes.px15; font.weight: Font.DemiBold; color: Theme.colors.gray850 }
        }
        RefineIconButton {
            objectName: "canvasChatClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "assets/app/svg/close_icon.svg"
            accessibleName: qsTrId("button_close")
            onTapped: root.close()
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.colors.gray100 }
    }

    // While the history loads: two answers and two prompts, shimmering.
    Column {
        id: skeleton
        objectName: "canvasChatSkeleton"
        anchors.top: header.bottom
        x: 16
        width: parent.width - 32
        visible: panelState.isLoadingHistory
        Repeater {
            model: panelState.skeletonBubbles
            delegate: Item {
                id: skeletonBubble
                required property var modelData
                objectName: skeletonBubble.modelData.isUser ? "canvasChatSkeletonUser" : "canvasChatSkeletonAnswer"
                width: skeleton.width
                height: bubbleBox.height + 20
                Rectangle {
                    id: bubbleBox
                    y: 10
                    anchors.right: skeletonBubble.modelData.isUser ? parent.right : undefined
                    width: bars.width + (skeletonBubble.modelData.isUser ? 32 : 0)
                    height: bars.height + (skeletonBubble.modelData.isUser ? 24 : 0)
                    radius: 12
                    color: skeletonBubble.modelData.isUser ? Theme.colors.gray100 : Theme.colors.transparent
                    Column {
                        id: bars
                        x: skeletonBubble.modelData.isUser ? 16 : 0
                        y: skeletonBubble.modelData.isUser ? 12 : 0
                        spacing: 6
                        Repeater {
                            model: skeletonBubble.modelData.lineWidths
                            delegate: BaseShimmerLoading {
                                required property real modelData
                                objectName: "canvasChatSkeletonLine"
                                width: modelData * 0.65 * skeleton.width
                                height: 14
                                radius: 4
                                baseColor: Theme.colors.gray200
                                highlightColor: Theme.colors.gray50
                            }
                        }
                    }
                }
            }
        }
    }

    Column {
        objectName: "canvasChatEmpty"
        anchors.centerIn: messageList
        width: messageList.width - 48
        spacing: 10
        visible: panelState.showsEmpty
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: Theme.colors.blue50
            AssetBuilder { anchors.centerIn: parent; width: 28; height: 28; path: "assets/app/svg/ic_ai_chat.svg" }
        }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: "Ask anything about your canvas"; font.pixelSize: Theme.fontSizes.px16; font.weight: Font.DemiBold; color: Theme.colors.gray850 }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: "I can help you understand, summarize, or expand on your content."; font.pixelSize: Theme.fontSizes.px13; color: Theme.colors.gray500 }
    }

    ListView {
        id: messageList
        objectName: "canvasChatMessages"
        anchors.top: header.bottom
        anchors.bottom: prompt.top
        anchors.bottomMargin: 8
        width: parent.width
        visible: !panelState.isLoadingHistory
        clip: true
        spacing: 12
        topMargin: 12
        bottomMargin: 12
        boundsBehavior: Flickable.StopAtBounds
        model: panelState.messages
        onCountChanged: messageList.positionViewAtEnd()
        delegate: Item {
            id: row
            required property string content
            required property bool isUser
            required property bool isStreaming
            required property bool isLoading
            required property var files
            required property var metadata
            width: messageList.width
            height: bubble.implicitHeight
            DesktopChatBubble {
                id: bubble
                x: 16
                width: row.width - 32
                content: row.content
                isUser: row.isUser
                isStreaming: row.isStreaming
                isThinking: row.isLoading
                fileAttachments: row.files
                dataDocs: row.metadata
                conversationId: panelState.conversationId
                insertsToCanvas: !row.isUser
                onInsertToCanvas: text => panelState.insertToCanvas(text)
                onSourcesRequested: (sources, docId, number) => root.showSources(bubble, sources, docId, number)
            }
        }
    }

    // The sources of an answer, from the window's right edge.
    function showSources(bubble: DesktopChatBubble, sources: var, docId: string, number: int) {
        root.sourcesAskedBy = bubble;
        sourceDrawer.show(sources, docId, number);
    }
    DesktopSourceListDrawer {
        id: sourceDrawer
        isCanvasMode: false
        onClosed: {
            if (root.sourcesAskedBy)
                root.sourcesAskedBy.sourcesClosed();
            root.sourcesAskedBy = null;
        }
    }

    DesktopInputPrompt {
        id: prompt
        objectName: "canvasChatPrompt"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        x: 12
        width: parent.width - 24
        offersTemplates: false
    }
}
