pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The agent list: the service's agents, then the workspace's own, and the
// "Create new agent" button. Locked, only the chosen agent can be picked.
Popup {
    id: root

    required property ComposerState composer
    // Agents as maps with "id", "name", "description", "scope".
    property var agents: []
    readonly property var sections: ComposerMenus.agentSections(root.agents)

    signal createAgent()

    width: 300
    height: Math.min(360, listColumn.implicitHeight + 56)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }

    component AgentRow: ComposerMenuRow {
        id: agentRow
        required property var modelData
        readonly property bool chosen: root.composer.agentId === agentRow.modelData.id
        width: 300
        verticalInset: 8
        mark: agentRow.modelData.scope === "system" ? "▣" : "☺"
        title: agentRow.modelData.name
        subtitle: agentRow.modelData.description ? agentRow.modelData.description : qsTrId("agent_item_no_description")
        selected: agentRow.chosen
        enabled: !root.composer.isModeLocked || agentRow.chosen
        onTapped: {
            root.close()
            root.composer.selectAgent(agentRow.modelData.id, agentRow.modelData.name, agentRow.modelData.scope === "system")
        }
        Text {
            visible: agentRow.chosen
            text: "✓"
            font.pixelSize: Theme.fontSizes.px15
            color: Theme.colors.gray800
        }
    }

    Item {
        Flickable {
            anchors.fill: parent
            anchors.bottomMargin: 56
            contentHeight: listColumn.implicitHeight
            clip: true
            Column {
                id: listColumn
                width: 300
                topPadding: 4

                Text {
                    visible: root.agents.length === 0
                    padding: 16
                    text: qsTrId("agent_item_no_description")
                    font.pixelSize: Theme.fontSizes.px13
                    color: Theme.colors.gray500
                }
                ComposerSectionLabel {
                    visible: root.sections.system.length > 0
                    text: qsTrId("agent_section_varnhold")
                    font.weight: Font.DemiBold
                }
                Repeater {
                    model: root.sections.system
                    delegate: AgentRow {}
                }
                Rectangle {
                    visible: root.sections.system.length > 0 && root.sections.custom.length > 0
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray200
                }
                ComposerSectionLabel {
                    visible: root.agents.length > 0
                    text: qsTrId("agent_section_custom")
                    font.weight: Font.DemiBold
                }
                Text {
                    visible: root.agents.length > 0 && root.sections.custom.length === 0
                    leftPadding: 16
                    bottomPadding: 8
                    text: qsTrId("agent_section_custom_empty")
                    font.pixelSize: Theme.fontSizes.px13
                    color: Theme.colors.gray400
                }
                Repeater {
                    model: root.sections.custom
                    delegate: AgentRow {}
                }
            }
        }
        Rectangle {
            objectName: "createAgent"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8
            height: 40
            radius: 8
            border.color: Theme.colors.gray300
            Text {
                anchors.centerIn: parent
                text: "+  " + qsTrId("agent_selector_create_new")
                font.pixelSize: Theme.fontSizes.px14
                font.weight: Font.Medium
                color: Theme.colors.gray800
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: { root.close(); root.createAgent() }
            }
        }
    }
}
