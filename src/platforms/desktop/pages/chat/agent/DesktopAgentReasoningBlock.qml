pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The timeline of an agent answer under one header that opens and closes
// it: the tool calls, the reasoning text, the code runs and, when the work
// is over, "Done". The header pulses while the answer is produced.
Column {
    id: root

    required property AgentBubbleState bubble

    objectName: "reasoningBlock"
    spacing: 0
    bottomPadding: 8

    Item {
        id: header
        objectName: "reasoningHeader"
        width: root.width
        height: 26

        Rectangle {
            id: iconCircle
            width: 26; height: 26
            radius: 13
            color: root.bubble.timelineActive ? Theme.colors.gray100 : Theme.colors.transparent
            AgentIcon { anchors.centerIn: parent; width: 18; height: 18; path: "assets/app/svg/brain.svg" }
        }
        AgentPulse { target: iconCircle; active: root.bubble.timelineActive }
        Text {
            id: headerText
            objectName: "reasoningTitle"
            x: 34
            anchors.verticalCenter: parent.verticalCenter
            text: root.bubble.timelineLabel
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.Medium
            color: Theme.colors.gray700
        }
        AgentPulse { target: headerText; active: root.bubble.timelineActive }
        AgentIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18; height: 18
            path: "assets/app/svg/arrow_down_knowledge_icon.svg"
            rotation: root.bubble.timelineExpanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.bubble.toggleTimeline()
        }
    }

    Column {
        id: body
        objectName: "reasoningBody"
        visible: root.bubble.timelineExpanded
        width: root.width
        topPadding: 4
        spacing: 0

        Repeater {
            model: root.bubble.toolRows
            AgentToolCallRow {
                required property var modelData
                width: body.width
                row: modelData
                bubble: root.bubble
            }
        }

        Item {
            visible: root.bubble.reasoningText !== ""
            width: body.width
            height: visible ? reasoningBox.height + 12 : 0
            Rectangle {
                id: reasoningBox
                objectName: "reasoningText"
                x: 28
                y: 4
                width: parent.width - 28
                height: reasoningText.implicitHeight + 16
                radius: 6
                color: Theme.colors.gray50
                border.color: Theme.colors.gray200
                TextEdit {
                    id: reasoningText
                    x: 8; y: 8
                    width: parent.width - 16
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    text: root.bubble.reasoningText
                    font.family: "JetBrainsMono"
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray600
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
                height: codeRun.implicitHeight + 12
                Rectangle {
                    objectName: "codeTimelineLine"
                    visible: codeItem.modelData.showLine
                    x: 12; y: 26
                    width: 1
                    height: codeItem.height - 26
                    color: Theme.colors.gray200
                }
                Rectangle {
                    width: 26; height: 26
                    radius: 13
                    color: Theme.colors.gray100
                    AgentIcon { anchors.centerIn: parent; width: 14; height: 14; path: "assets/app/svg/square_terminal_icon.svg" }
                }
                AgentCodeRun {
                    id: codeRun
                    x: 36
                    width: codeItem.width - 36
                    run: codeItem.modelData
                    bubble: root.bubble
                }
            }
        }

        Row {
            objectName: "reasoningDone"
            visible: root.bubble.showDone
            x: 4
            spacing: 8
            AgentIcon { width: 18; height: 18; path: "assets/app/svg/check_success_icon.svg" }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("agent_reasoning_done")
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px14
                color: Theme.colors.gray700
            }
        }
    }
}
