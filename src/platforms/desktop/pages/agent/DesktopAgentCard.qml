pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One agent of the grid: avatar, name, model, status (with the switch for
// the agent's creator), description, the members icon of a shared agent and
// the copy and delete icons. A tap anywhere else opens the agent's details.
// It decides nothing: the screen passes what it may offer.
Rectangle {
    id: root
    objectName: "desktopAgentCard"

    required property string agentId
    required property string name
    required property string modelName
    required property color dotColor
    required property bool isActive
    required property string statusText
    required property string description
    required property bool isCreator
    required property bool isToggling
    required property bool isOwner
    property bool canEdit: false
    required property bool showsMembers
    required property string avatar
    required property bool isSvgAvatar
    required property string initial

    signal tapped()
    signal toggleStatus(bool active)
    signal editTapped()
    signal copyTapped()
    signal deleteTapped()
    signal membersHovered(bool hovered, point at)
    signal membersTapped(point at)

    radius: 10
    border.color: Theme.colors.gray200
    color: cardHover.hovered ? Theme.colors.gray50 : Theme.colors.white
    Behavior on color { ColorAnimation { duration: 120 } }

    HoverHandler {
        id: cardHover
        cursorShape: Qt.PointingHandCursor
    }
    // Under the card's content: its switch and icons take their own presses.
    Clickable {
        objectName: "agentCardTap"
        anchors.fill: parent
        text: root.name
        accessibleDescription: root.description
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }

    Item {
        anchors.fill: parent
        anchors.margins: 16

        Row {
            id: top
            width: parent.width
            spacing: 10

            DesktopAgentAvatar {
                size: 38
                name: root.name
                avatar: root.avatar
                isSvgAvatar: root.isSvgAvatar
                initial: root.initial
            }
            Column {
                width: top.width - 48 - badges.width - 10
                spacing: 4
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "agentCardName"
                    width: parent.width
                    text: root.name
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSizes.px15
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray800
                }
                Rectangle {
                    width: Math.min(parent.width, modelRow.implicitWidth + 12)
                    height: 18
                    radius: 4
                    border.width: 0.5
                    border.color: Theme.colors.gray300
                    color: Theme.colors.transparent
                    Row {
                        id: modelRow
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: root.dotColor
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            width: Math.min(implicitWidth, top.width - 170)
                            text: root.modelName
                            elide: Text.ElideRight
                            font.pixelSize: Theme.fontSizes.px12
                            font.weight: Font.Medium
                            color: Theme.colors.gray500
                        }
                    }
                }
            }
            Column {
                id: badges
                spacing: 6
                Rectangle {
                    objectName: "agentStatusBadge"
                    anchors.right: parent.right
                    width: statusLabel.implicitWidth + 12
                    height: 18
                    radius: 4
                    color: root.isActive ? Theme.colors.blue100 : Theme.colors.gray200
                    Text {
                        id: statusLabel
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.centerIn: parent
                        text: root.statusText
                        font.pixelSize: Theme.fontSizes.px12
                        font.weight: Font.Medium
                        color: root.isActive ? Theme.colors.blue600 : Theme.colors.gray500
                    }
                }
                ToggleSwitch {
                    objectName: "agentStatusSwitch"
                    anchors.right: parent.right
                    visible: root.isCreator
                    value: root.isActive
                    switchStyle: ToggleSwitches.Blue
                    interactive: !root.isToggling
                    Accessible.name: Tr.format(qsTrId("a11y_agent_active_switch"), [root.name])
                    onToggled: newValue => root.toggleStatus(newValue)
                }
            }
        }

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            objectName: "agentCardDescription"
            y: 74
            width: parent.width
            text: root.description
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray500
        }

        Rectangle {
            y: parent.height - 33
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Item {
            y: parent.height - 24
            width: parent.width
            height: 24

            Item {
                id: membersIcon
                objectName: "agentMembersIcon"
                visible: root.showsMembers
                width: 24
                height: 24
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    opacity: membersHover.hovered ? 0.65 : 1
                    path: "assets/app/svg/user_group_icon.svg"
                    color: Theme.colors.gray500
                }
                HoverHandler {
                    id: membersHover
                    cursorShape: Qt.PointingHandCursor
                    onHoveredChanged: root.membersHovered(membersHover.hovered, membersIcon.mapToItem(null, 0, membersIcon.height))
                }
                Clickable {
                    anchors.fill: parent
                    accessibleName: qsTrId("label_members")
                    accessibleDescription: root.name
                    focusRingRadius: 4
                    onClicked: root.membersTapped(membersIcon.mapToItem(null, 0, membersIcon.height))
                }
            }

            Row {
                anchors.right: parent.right
                spacing: 4
                DesktopAgentActionIcon {
                    objectName: "agentEditIcon"
                    subject: root.name
                    label: qsTrId("agent_options_menu_edit")
                    icon: "assets/app/svg/square_pen_icon.svg"
                    disabled: !root.canEdit
                    onTapped: root.editTapped()
                }
                DesktopAgentActionIcon {
                    objectName: "agentCopyIcon"
                    subject: root.name
                    label: qsTrId("a11y_copy_agent")
                    icon: "assets/app/svg/copy_icon.svg"
                    onTapped: root.copyTapped()
                }
                DesktopAgentActionIcon {
                    objectName: "agentDeleteIcon"
                    subject: root.name
                    label: qsTrId("agent_options_menu_delete")
                    icon: "assets/app/svg/trash_icon.svg"
                    disabled: !root.isOwner
                    onTapped: root.deleteTapped()
                }
            }
        }
    }
}
