pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The timeline of an answer under one header that opens and closes it: the
// tool calls, the reasoning text, the code runs and, when the work is over,
// "Done". The header pulses while the answer is produced.
Column {
    id: root

    required property AgentBubbleState bubble

    objectName: "reasoningBlock"
    spacing: 0
    bottomPadding: 8 * Theme.hUnit

    Clickable {
        id: header
        objectName: "reasoningHeader"
        width: root.width
        height: 26 * Theme.wUnit
        text: root.bubble.timelineLabel
        checkable: true
        checked: root.bubble.timelineExpanded
        focusRingRadius: 6 * Theme.wUnit
        onClicked: root.bubble.toggleTimeline()

        Rectangle {
            id: iconCircle
            width: 26 * Theme.wUnit
            height: 26 * Theme.wUnit
            radius: width / 2
            color: root.bubble.timelineActive ? Theme.colors.gray100 : Theme.colors.transparent
            AgentIcon { anchors.centerIn: parent; width: 18 * Theme.wUnit; height: 18 * Theme.wUnit; path: "assets/app/svg/brain.svg" }
        }
        AgentPulse { target: iconCircle; active: root.bubble.timelineActive }
        AppText {
            id: headerText
            objectName: "reasoningTitle"
            x: 34 * Theme.wUnit
            width: parent.width - x - 24 * Theme.wUnit
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            text: root.bubble.timelineLabel
            textStyle: Theme.text14Medium
            color: Theme.colors.gray700
        }
        AgentPulse { target: headerText; active: root.bubble.timelineActive }
        AgentIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: "assets/app/svg/arrow_down_knowledge_icon.svg"
            rotation: root.bubble.timelineExpanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
    }

    Column {
        id: body
        objectName: "reasoningBody"
        visible: root.bubble.timelineExpanded
        width: root.width
        topPadding: 6 * Theme.hUnit
        spacing: 0

        Repeater {
            model: root.bubble.toolRows
            AgentToolCallBlock {
                required property var modelData
                width: body.width
                row: modelData
                bubble: root.bubble
            }
        }

        Item {
            visible: root.bubble.reasoningText !== ""
            width: body.width
            height: visible ? reasoningBox.height + 12 * Theme.hUnit : 0
            Rectangle {
                id: reasoningBox
                objectName: "reasoningText"
                x: 26 * Theme.wUnit
                y: 4 * Theme.hUnit
                width: parent.width - 26 * Theme.wUnit
                height: reasoningText.implicitHeight + 16 * Theme.hUnit
                radius: 6 * Theme.wUnit
                color: Theme.colors.gray50
                border.color: Theme.colors.gray200
                Text {
                    id: reasoningText
                    x: 8 * Theme.wUnit
                    y: 8 * Theme.hUnit
                    width: parent.width - 16 * Theme.wUnit
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: root.bubble.reasoningText
                    font.family: "JetBrainsMono"
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray600
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Repeater {
            model: root.bubble.codeRows
            Item {
                id: codeItem
                required property var modelData
                objectName: "codeTimelineRow"
                width: body.width
                height: codeRun.implicitHeight + 12 * Theme.hUnit
                Rectangle {
                    visible: codeItem.modelData.showLine
                    x: 12 * Theme.wUnit
                    y: 24 * Theme.wUnit
                    width: 1
                    height: codeItem.height - 24 * Theme.wUnit
                    color: Theme.colors.gray200
                }
                Rectangle {
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    radius: width / 2
                    color: Theme.colors.gray100
                    AgentIcon { anchors.centerIn: parent; width: 14 * Theme.wUnit; height: 14 * Theme.wUnit; path: "assets/app/svg/square_terminal_icon.svg" }
                }
                AgentCodeRunBlock {
                    id: codeRun
                    x: 34 * Theme.wUnit
                    width: codeItem.width - 34 * Theme.wUnit
                    run: codeItem.modelData
                    bubble: root.bubble
                }
            }
        }

        Row {
            objectName: "reasoningDone"
            visible: root.bubble.showDone
            x: 4 * Theme.wUnit
            spacing: 8 * Theme.wUnit
            AgentIcon { width: 18 * Theme.wUnit; height: 18 * Theme.wUnit; path: "assets/app/svg/check_success_icon.svg" }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("agent_reasoning_done")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray700
            }
        }
    }
}
