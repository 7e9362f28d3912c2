pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One agent of the handheld list: its tile, name, model badge, status
// (with the switch for its owner), description and the row of actions.
// A tap anywhere the inner controls do not take opens the agent.
Clickable {
    id: root

    required property string agentId
    required property string name
    required property string modelName
    required property color dotColor
    required property bool isActive
    required property string statusText
    required property string description
    required property bool isToggling
    required property bool canEdit
    required property bool isOwner
    required property bool showsMembers
    required property string avatar
    required property bool isSvgAvatar
    required property string initial

    signal opened()
    signal editTapped()
    signal copyTapped()
    signal deleteTapped()
    signal membersTapped()
    signal statusToggled(bool value)

    objectName: "agentCard"
    text: root.name
    implicitHeight: body.implicitHeight + 32 * Theme.hUnit
    onClicked: root.opened()

    Rectangle {
        anchors.fill: parent
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }

    Column {
        id: body
        x: 16 * Theme.wUnit
        y: 16 * Theme.hUnit
        width: parent.width - 32 * Theme.wUnit
        spacing: 12 * Theme.hUnit

        Item {
            width: parent.width
            height: Math.max(44 * Theme.wUnit, statusColumn.height)

            AgentTile {
                id: tile
                size: 44 * Theme.wUnit
                radius: 10 * Theme.wUnit
                avatar: root.avatar
                initial: root.initial
                isActive: root.isActive
                letterStyle: Theme.text18SemiBold
            }

            Column {
                anchors.left: tile.right
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.right: statusColumn.left
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * Theme.hUnit

                AppText {
                    objectName: "agentCardName"
                    width: parent.width
                    text: root.name
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Rectangle {
                    objectName: "agentModelBadge"
                    width: modelRow.width + 12 * Theme.wUnit
                    height: 22 * Theme.hUnit
                    radius: height / 2
                    color: Theme.colors.gray100

                    Row {
                        id: modelRow
                        anchors.centerIn: parent
                        spacing: 4 * Theme.wUnit
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6 * Theme.wUnit
                            height: 6 * Theme.wUnit
                            radius: width / 2
                            color: root.dotColor
                        }
                        AppText {
                            objectName: "agentModelLabel"
                            text: root.modelName
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray700
                        }
                    }
                }
            }

            Column {
                id: statusColumn
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * Theme.hUnit

                AgentActivityBadge {
                    anchors.right: parent.right
                    isActive: root.isActive
                    text: root.statusText
                }

                ToggleSwitch {
                    objectName: "agentStatusSwitch"
                    anchors.right: parent.right
                    visible: root.isOwner
                    value: root.isActive
                    interactive: !root.isToggling
                    switchStyle: ToggleSwitches.Success
                    Accessible.name: Tr.format(qsTrId("a11y_agent_active_switch"), [root.name])
                    onToggled: newValue => root.statusToggled(newValue)
                }
            }
        }

        AppText {
            objectName: "agentCardDescription"
            width: parent.width
            text: root.description
            textStyle: Theme.text14Regular
            color: Theme.colors.gray600
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Item {
            width: parent.width
            height: 28 * Theme.hUnit

            AgentIconButton {
                objectName: "agentMembersButton"
                accessibleDescription: root.name
                visible: root.showsMembers
                icon: AppAssets.userGroupBoldIcon.path
                text: qsTrId("agent_share_members_title")
                onClicked: root.membersTapped()
            }

            Row {
                anchors.right: parent.right
                spacing: 12 * Theme.wUnit

                AgentIconButton {
                    objectName: "agentEditButton"
                    accessibleDescription: root.name
                    icon: AppAssets.squarePenIcon.path
                    text: qsTrId("agent_detail_btn_edit")
                    enabled: root.canEdit
                    onClicked: root.editTapped()
                }
                AgentIconButton {
                    objectName: "agentCopyButton"
                    accessibleDescription: root.name
                    icon: AppAssets.copyIcon.path
                    text: qsTrId("profile_coming_soon")
                    onClicked: root.copyTapped()
                }
                AgentIconButton {
                    objectName: "agentDeleteButton"
                    accessibleDescription: root.name
                    icon: AppAssets.trashIcon.path
                    text: qsTrId("btn_delete")
                    enabled: root.isOwner
                    onClicked: root.deleteTapped()
                }
            }
        }
    }
}
