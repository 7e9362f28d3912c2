pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// An agent answer as a column of blocks in a fixed order: timeline,
// filename question, thinking row, answer text, canvas card, exported
// files, resolved source, actions and suggested follow-ups. Each block
// shows only when the bubble's state calls for it.
Column {
    id: root

    required property AgentBubbleState bubble

    objectName: "agentAssistantBubble"
    spacing: 0

    DesktopAgentReasoningBlock {
        visible: root.bubble.showTimeline
        width: root.width
        bubble: root.bubble
    }

    DesktopFilenameResolutionCard {
        visible: root.bubble.showFilenameCard
        width: root.width
        card: root.bubble.filenameCard
        bottomPadding: 12
    }

    Row {
        objectName: "thinkingRow"
        visible: root.bubble.showThinking
        spacing: 8
        AgentIcon { width: 18; height: 18; path: "assets/app/svg/brain.svg" }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("label_agent_thinking")
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray500
        }
        AgentThreeDots { anchors.verticalCenter: parent.verticalCenter; dotSize: 4; spacing: 5 }
    }

    AnswerView {
        id: answerText
        objectName: "agentAnswerText"
        visible: root.bubble.hasDisplayText
        width: root.width
        streaming: root.bubble.answerStreaming
        copyAction: false
        labelledCitations: true
        citationLabels: root.bubble.sourceLabels
        onCitationActivated: (number, docId, title) => root.bubble.activateCitation(number, "")
    }
    // The answer's text goes from the bubble's state to the view's.
    Binding {
        target: root.bubble
        property: "answerView"
        value: answerText.viewState
    }

    // An answer stopped halfway keeps what arrived and says it is cut short.
    Item { width: 1; height: incompleteMarker.visible ? 8 : 0 }
    Row {
        id: incompleteMarker
        objectName: "agentIncompleteMarker"
        visible: root.bubble.statusWord === "incomplete"
        spacing: 6
        AgentIcon { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; path: "assets/app/svg/infor_icon.svg" }
        Text {
            objectName: "agentIncompleteText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("label_answer_incomplete")
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            font.italic: true
            color: Theme.colors.gray500
        }
    }

    Item { width: 1; height: canvasCard.visible ? 8 : 0 }
    DesktopAgentCanvasCard {
        id: canvasCard
        visible: root.bubble.hasCanvas
        width: root.width
        bubble: root.bubble
    }

    Repeater {
        model: root.bubble.exportCards
        Item {
            id: exportItem
            required property var modelData
            width: root.width
            height: exportCard.implicitHeight + 8
            DesktopAgentFileExportCard {
                id: exportCard
                y: 8
                width: exportItem.width
                card: exportItem.modelData
                bubble: root.bubble
            }
        }
    }

    Item { width: 1; height: resolvedChip.visible ? 12 : 0 }
    Rectangle {
        id: resolvedChip
        objectName: "resolvedSourceChip"
        visible: root.bubble.resolvedSourceText !== ""
        width: Math.min(root.width, resolvedRow.implicitWidth + 20)
        height: 28
        radius: 14
        color: Theme.colors.green50
        border.color: Theme.colors.green200
        Row {
            id: resolvedRow
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            AgentIcon { width: 14; height: 14; path: "assets/app/svg/check_success_icon.svg" }
            Text {
                width: Math.min(implicitWidth, root.width - 44)
                text: root.bubble.resolvedSourceText
                elide: Text.ElideRight
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px12
                color: Theme.colors.green700
            }
        }
    }

    Item { width: 1; height: 20 }
    Row {
        objectName: "actionRow"
        spacing: 4
        Item {
            objectName: "agentCopy"
            visible: root.bubble.showCopy
            width: 22; height: 22
            AgentIcon { anchors.centerIn: parent; width: 18; height: 18; path: "assets/app/svg/new_copy_icon.svg" }
            Clickable {
                anchors.fill: parent
                text: qsTrId("canvas_button_copy")
                accessibleDescription: qsTrId("a11y_copy_of_answer")
                focusRingRadius: 6
                onClicked: root.bubble.copyAnswer()
            }
        }
        // The first cited sources' icons and "Sources": the answer's
        // sources in the drawer.
        AgentCitationWidget {
            objectName: "agentSources"
            anchors.verticalCenter: parent.verticalCenter
            line: root.bubble.citationLine
            accessibleName: root.bubble.sourcesText
            onClicked: root.bubble.openSources()
        }
    }

    Column {
        id: followUps
        objectName: "followUps"
        visible: root.bubble.showFollowUps
        width: root.width
        topPadding: 12
        spacing: 8
        opacity: root.bubble.followUpsVisible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuad } }
        onVisibleChanged: if (visible) root.bubble.markFollowUpsShown()
        Component.onCompleted: if (visible) root.bubble.markFollowUpsShown()

        Row {
            spacing: 6
            AgentIcon { width: 16; height: 16; path: "assets/app/svg/infor_icon.svg" }
            Text {
                text: qsTrId("label_suggested_follow_ups")
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px13
                font.weight: Font.Medium
                color: Theme.colors.gray600
            }
        }
        Repeater {
            model: root.bubble.followUps
            Rectangle {
                id: followUp
                required property string modelData
                objectName: "followUpTile"
                width: followUps.width
                height: Math.max(44, questionText.implicitHeight + 20)
                radius: 12
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                AgentIcon {
                    id: questionIcon
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16; height: 16
                    path: "assets/app/svg/message_circle_icon.svg"
                }
                Text {
                    id: questionText
                    x: 36
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    text: followUp.modelData
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: "Pretendard"
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray700
                }
                Clickable {
                    anchors.fill: parent
                    text: followUp.modelData
                    focusRingRadius: 12
                    onClicked: root.bubble.tapFollowUp(followUp.modelData)
                }
            }
        }
    }
}
