pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The agent list: the service's agents, then the workspace's own, and the
// "Create new agent" button. Locked, only the chosen agent can be picked.
Popup {
    id: root

    required property ComposerState composer
    // Agents as maps with "id", "name", "description", "scope", "avatar".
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
        objectName: "agentRow_" + agentRow.modelData.id
        width: 300
        verticalInset: 8
        showsAgentAvatar: true
        agentIsSystem: agentRow.modelData.isSystem
        agentAvatar: agentRow.modelData.avatar ?? ""
        agentAvatarKind: agentRow.modelData.avatarKind
        title: agentRow.modelData.name
        subtitle: agentRow.modelData.description ? agentRow.modelData.description : qsTrId("agent_item_no_description")
        selected: agentRow.chosen
        enabled: !root.composer.isModeLocked || agentRow.chosen
        onTapped: {
            root.close()
            root.composer.selectAgent(agentRow.modelData.id, agentRow.modelData.name, agentRow.modelData.isSystem)
        }
        AssetBuilder {
            objectName: "agentCheck"
            visible: agentRow.chosen
            width: 16
            height: 16
            path: "assets/app/svg/check_icon.svg"
        }
    }

    Item {
        anchors.fill: parent
        Flickable {
            anchors.fill: parent
            anchors.bottomMargin: 56
            contentHeight: listColumn.implicitHeight
            clip: true
            Column {
                id: listColumn
                width: 300
                topPadding: 4

                AppText {
                    visible: root.agents.length === 0
                    padding: 16
                    text: qsTrId("agent_item_no_description")
                    textStyle: Theme.text14Regular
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
                AppText {
                    visible: root.agents.length > 0 && root.sections.custom.length === 0
                    leftPadding: 16
                    bottomPadding: 8
                    text: qsTrId("agent_section_custom_empty")
                    textStyle: Theme.text14Regular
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
            Row {
                anchors.centerIn: parent
                spacing: 6
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: "assets/app/svg/plus_icon.svg"
                    color: Theme.colors.gray800
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("agent_selector_create_new")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: { root.close(); root.createAgent() }
            }
        }
    }
}
