pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The Settings tab of the handheld agent page: model, status and
// instructions, then the advanced settings that apply (guardrails, tools,
// memory), read-only.
Flickable {
    id: root

    property var summary: ({})

    contentHeight: column.height + 32 * Theme.hUnit
    clip: true

    Column {
        id: column
        x: 16 * Theme.wUnit
        y: 16 * Theme.hUnit
        width: root.width - 32 * Theme.wUnit
        spacing: 16 * Theme.hUnit

        AppText {
            text: qsTrId("agent_detail_settings_general")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }

        Item {
            width: parent.width
            height: 28 * Theme.hUnit
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("agent_detail_label_ai_model")
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            Rectangle {
                anchors.right: parent.right
                width: modelChip.width + 20 * Theme.wUnit
                height: parent.height
                radius: height / 2
                color: Theme.colors.gray100
                AppText {
                    id: modelChip
                    objectName: "agentSettingsModel"
                    anchors.centerIn: parent
                    text: root.summary.modelName ?? ""
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                }
            }
        }

        Item {
            width: parent.width
            height: 24 * Theme.hUnit
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("agent_detail_label_status")
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
            }
            AgentActivityBadge {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                isActive: root.summary.isActive ?? false
                text: root.summary.statusText ?? ""
                inactiveText: Theme.colors.blue600
                inactiveFill: Theme.colors.blue50
            }
        }

        Column {
            width: parent.width
            spacing: 8 * Theme.hUnit
            AppText {
                text: qsTrId("agent_detail_label_role_instruction")
                textStyle: Theme.text12Medium
                color: Theme.colors.gray600
            }
            Rectangle {
                width: parent.width
                height: Math.min(160 * Theme.hUnit, instruction.implicitHeight + 24 * Theme.hUnit)
                radius: 10 * Theme.wUnit
                border.color: Theme.colors.gray200
                clip: true
                Flickable {
                    id: instructionBox
                    anchors.fill: parent
                    anchors.margins: 12 * Theme.wUnit
                    contentHeight: instruction.implicitHeight
                    clip: true
                    // The handle stays for instructions longer than the box;
                    // those that fit have nothing to scroll and show none.
                    ScrollBar.vertical: ScrollBar {
                        policy: (root.summary.instruction ?? "").trim() !== "" && instructionBox.contentHeight > instructionBox.height + 1
                                ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }
                    AppText {
                        id: instruction
                        objectName: "agentSettingsInstruction"
                        width: parent.width
                        readonly property string trimmed: (root.summary.instruction ?? "").trim()
                        text: trimmed !== "" ? trimmed : qsTrId("agent_detail_value_role_instruction_empty")
                        textStyle: Theme.text14Regular
                        color: trimmed !== "" ? Theme.colors.gray700 : Theme.colors.gray400
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        AppText {
            text: qsTrId("agent_detail_settings_advanced")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }

        AppText {
            objectName: "agentAdvancedEmpty"
            visible: root.summary.advancedEmpty ?? true
            text: qsTrId("agent_detail_advanced_empty")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray400
        }

        AppText {
            objectName: "agentSettingsOverride"
            visible: root.summary.injectionProtection ?? false
            text: qsTrId("agent_detail_label_override_protection")
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
        }

        PillGroup {
            objectName: "agentSettingsBlockedWords"
            title: qsTrId("agent_detail_label_blocked_words")
            pills: root.summary.blockedWords ?? []
        }
        PillGroup {
            objectName: "agentSettingsDeniedTopics"
            title: qsTrId("agent_detail_label_denied_topics")
            pills: root.summary.deniedTopics ?? []
        }
        PillGroup {
            objectName: "agentSettingsTools"
            title: qsTrId("agent_detail_label_available_tools")
            pills: (root.summary.tools ?? []).map(tool => tool.label)
        }

        AppText {
            objectName: "agentSettingsMemory"
            visible: root.summary.memory ?? false
            text: qsTrId("agent_detail_label_memory_personalization")
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
        }
    }

    component PillGroup: Column {
        id: group

        property string title
        property var pills: []

        width: column.width
        visible: group.pills.length > 0
        spacing: 8 * Theme.hUnit

        AppText {
            text: group.title
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
        }
        Flow {
            width: parent.width
            spacing: 8 * Theme.wUnit
            Repeater {
                model: group.pills
                delegate: Rectangle {
                    id: pill
                    required property string modelData
                    objectName: "agentSettingsPill"
                    width: pillText.width + 24 * Theme.wUnit
                    height: 30 * Theme.hUnit
                    radius: height / 2
                    border.color: Theme.colors.gray200
                    AppText {
                        id: pillText
                        anchors.centerIn: parent
                        text: pill.modelData
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray700
                    }
                }
            }
        }
    }
}
