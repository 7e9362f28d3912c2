pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// An answer as a column of blocks in a fixed order: the timeline, the
// filename question, the thinking row, the answer text, the canvas card,
// the exported files, the resolved source, the actions and the suggested
// follow-ups. Each shows only when the bubble's state calls for it.
Column {
    id: root

    required property AgentBubbleState bubble

    objectName: "agentAssistantBubble"
    spacing: 0

    AgentReasoningWidget {
        visible: root.bubble.showTimeline
        width: root.width
        bubble: root.bubble
    }

    FilenameResolutionCard {
        visible: root.bubble.showFilenameCard
        width: root.width
        card: root.bubble.filenameCard
        bottomPadding: 12 * Theme.hUnit
    }

    Row {
        objectName: "thinkingRow"
        visible: root.bubble.showThinking
        spacing: 8 * Theme.wUnit
        AgentIcon { width: 18 * Theme.wUnit; height: 18 * Theme.wUnit; path: "assets/app/svg/brain.svg" }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("label_agent_thinking")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        AgentThreeDots { anchors.verticalCenter: parent.verticalCenter; dotSize: 4 * Theme.wUnit; spacing: 5 * Theme.wUnit }
    }

    AnswerView {
        id: answerText
        objectName: "agentAnswerText"
        visible: root.bubble.hasDisplayText
        width: root.width
        selectsByLongPress: true
        streaming: root.bubble.answerStreaming
        copyAction: false
        showsHoverCard: false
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
    Item { width: 1; height: incompleteMarker.visible ? 8 * Theme.hUnit : 0 }
    Row {
        id: incompleteMarker
        objectName: "agentIncompleteMarker"
        visible: root.bubble.statusWord === "incomplete"
        spacing: 6 * Theme.wUnit
        AgentIcon { anchors.verticalCenter: parent.verticalCenter; width: 14 * Theme.wUnit; height: 14 * Theme.wUnit; path: "assets/app/svg/infor_icon.svg" }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("label_answer_incomplete")
            textStyle: Theme.text12Regular
            font.italic: true
            color: Theme.colors.gray500
        }
    }

    Item { width: 1; height: canvasCard.visible ? 8 * Theme.hUnit : 0 }
    AgentCanvasWidget {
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
            height: exportCard.implicitHeight + 8 * Theme.hUnit
            FileExportCard {
                id: exportCard
                y: 8 * Theme.hUnit
                width: exportItem.width
                card: exportItem.modelData
                bubble: root.bubble
            }
        }
    }

    Item { width: 1; height: resolvedChip.visible ? 12 * Theme.hUnit : 0 }
    Rectangle {
        id: resolvedChip
        objectName: "resolvedSourceChip"
        visible: root.bubble.resolvedSourceText !== ""
        width: Math.min(root.width, resolvedRow.implicitWidth + 20 * Theme.wUnit)
        height: 28 * Theme.hUnit
        radius: height / 2
        color: Theme.colors.green50
        border.color: Theme.colors.green200
        Row {
            id: resolvedRow
            x: 10 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6 * Theme.wUnit
            AgentIcon { anchors.verticalCenter: parent.verticalCenter; width: 14 * Theme.wUnit; height: 14 * Theme.wUnit; path: "assets/app/svg/check_success_icon.svg" }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 44 * Theme.wUnit)
                text: root.bubble.resolvedSourceText
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: Theme.text12Medium
                color: Theme.colors.green700
            }
        }
    }

    Item { width: 1; height: 20 * Theme.hUnit }
    Row {
        id: actionRow
        objectName: "actionRow"
        spacing: 4 * Theme.wUnit
        Clickable {
            objectName: "agentCopy"
            visible: root.bubble.showCopy
            width: 28 * Theme.wUnit
            height: 28 * Theme.wUnit
            text: qsTrId("canvas_button_copy")
            accessibleDescription: qsTrId("a11y_copy_of_answer")
            focusRingRadius: 6 * Theme.wUnit
            onClicked: root.bubble.copyAnswer()
            AgentIcon { anchors.centerIn: parent; width: 18 * Theme.wUnit; height: 18 * Theme.wUnit; path: "assets/app/svg/new_copy_icon.svg" }
            // Drawn 28 square, it takes a finger over 40 by 40: the target
            // ends where "Sources" begins and reaches past the bubble's
            // left edge instead.
            MouseArea {
                objectName: "agentCopyTarget"
                // Only the button's wider tap area: the reader and the
                // keyboard reach the button itself.
                Accessible.ignored: true
                anchors.right: parent.right
                anchors.rightMargin: -actionRow.spacing
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * Theme.wUnit
                height: 40 * Theme.wUnit
                cursorShape: Qt.PointingHandCursor
                onClicked: root.bubble.copyAnswer()
            }
        }
        // The first cited sources' icons and "Sources": the answer's sources
        // in the sheet.
        AgentCitationWidget {
            objectName: "agentSources"
            anchors.verticalCenter: parent.verticalCenter
            line: root.bubble.citationLine
            unit: Theme.wUnit
            // Drawn 28 high; a finger's target of 40.
            touchHeight: 40 * Theme.hUnit
            accessibleName: root.bubble.sourcesText
            onClicked: root.bubble.openSources()
        }
    }

    Column {
        id: followUps
        objectName: "followUps"
        visible: root.bubble.showFollowUps
        width: root.width
        topPadding: 12 * Theme.hUnit
        spacing: 8 * Theme.hUnit
        opacity: root.bubble.followUpsVisible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuad } }
        onVisibleChanged: if (visible) root.bubble.markFollowUpsShown()
        Component.onCompleted: if (visible) root.bubble.markFollowUpsShown()

        Row {
            spacing: 6 * Theme.wUnit
            AgentIcon { anchors.verticalCenter: parent.verticalCenter; width: 16 * Theme.wUnit; height: 16 * Theme.wUnit; path: "assets/app/svg/infor_icon.svg" }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("label_suggested_follow_ups")
                textStyle: Theme.text14Medium
                color: Theme.colors.gray600
            }
        }
        Repeater {
            model: root.bubble.followUps
            Clickable {
                id: followUp
                required property string modelData
                objectName: "followUpTile"
                width: followUps.width
                height: Math.max(44 * Theme.hUnit, questionText.implicitHeight + 20 * Theme.hUnit)
                text: followUp.modelData
                focusRingRadius: 12 * Theme.wUnit
                onClicked: root.bubble.tapFollowUp(followUp.modelData)
                Rectangle {
                    anchors.fill: parent
                    radius: 12 * Theme.wUnit
                    color: Theme.colors.white
                    border.color: Theme.colors.gray200
                }
                AgentIcon {
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    path: "assets/app/svg/message_circle_icon.svg"
                }
                AppText {
                    id: questionText
                    x: 36 * Theme.wUnit
                    width: parent.width - 48 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: followUp.modelData
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray700
                }
            }
        }
    }
}
