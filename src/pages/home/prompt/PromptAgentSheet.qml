pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Select Agent": the service's agents, then the custom ones, each row with
// its avatar, name and description, the chosen one checked. A tap chooses
// it (remembered for the workspace) and closes the sheet. A workspace
// without agents offers "New Agent" instead.
BottomSheet {
    id: root

    required property ComposerState composer
    required property PromptInputState inputState
    // Read once as the sheet opens.
    property var sections: ({ "system": [], "custom": [] })
    readonly property bool empty: root.sections.system.length === 0 && root.sections.custom.length === 0

    signal createAgentRequested()

    objectName: "promptAgentSheet"
    accessibleName: qsTrId("text_select_agent")
    maximumHeightFraction: 0.65
    onAboutToShow: root.sections = ComposerMenus.agentSections(root.composer.agents)

    Flickable {
        width: root.availableWidth
        implicitHeight: rows.implicitHeight
        height: Math.min(rows.implicitHeight, root.availableHeight)
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: rows
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            bottomPadding: 8 * Theme.hUnit
            spacing: 2 * Theme.hUnit

            AppText {
                objectName: "promptAgentSheetTitle"
                width: parent.width
                bottomPadding: 10 * Theme.hUnit
                text: qsTrId("text_select_agent")
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray500
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // No agent at all: the way to make one.
            Clickable {
                objectName: "promptNewAgent"
                visible: root.empty
                width: parent.width
                height: 96 * Theme.hUnit
                text: qsTrId("agent_item_new_agent")
                focusRingRadius: 12 * Theme.wUnit
                onClicked: {
                    root.close();
                    root.createAgentRequested();
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 12 * Theme.wUnit
                    color: Theme.colors.gray50
                    border.width: 1
                    border.color: Theme.colors.gray300
                }
                Column {
                    anchors.centerIn: parent
                    spacing: 8 * Theme.hUnit
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 44 * Theme.wUnit
                        height: 44 * Theme.wUnit
                        radius: width / 2
                        color: Theme.colors.gray200
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: "assets/app/svg/plus_icon.svg"
                        }
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("agent_item_new_agent")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray700
                    }
                }
            }

            PromptSectionLabel {
                visible: root.sections.system.length > 0
                text: qsTrId("agent_section_varnhold")
            }
            Repeater {
                model: root.sections.system
                delegate: PromptAgentRow {
                    width: rows.width
                    chosenId: root.composer.agentId
                    onChosen: agent => {
                        root.inputState.chooseAgent(agent.id, agent.name, agent.isSystem);
                        root.close();
                    }
                }
            }
            Rectangle {
                visible: root.sections.system.length > 0 && root.sections.custom.length > 0
                width: parent.width
                height: 1
                color: Theme.colors.gray100
            }
            PromptSectionLabel {
                visible: !root.empty
                text: qsTrId("agent_section_custom")
            }
            Repeater {
                model: root.sections.custom
                delegate: PromptAgentRow {
                    width: rows.width
                    chosenId: root.composer.agentId
                    onChosen: agent => {
                        root.inputState.chooseAgent(agent.id, agent.name, agent.isSystem);
                        root.close();
                    }
                }
            }
            AppText {
                objectName: "promptNoCustomAgents"
                visible: !root.empty && root.sections.custom.length === 0
                width: parent.width
                topPadding: 8 * Theme.hUnit
                bottomPadding: 8 * Theme.hUnit
                text: qsTrId("agent_section_custom_empty")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
        }
    }
}
