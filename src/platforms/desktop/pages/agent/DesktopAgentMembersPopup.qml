pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Who a shared agent is shared with, under the card's members icon: the
// whole workspace, or each person and group with their role.
Rectangle {
    id: root

    property bool loading: false
    property bool empty: false
    property var rows: null

    width: 268
    height: Math.min(300, column.implicitHeight + 24)
    radius: 10
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    clip: true

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Text {
            text: qsTrId("agent_share_members_title")
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.gray800
        }
        LoadingIndicator {
            visible: root.loading
            running: root.loading
            size: 18
        }
        Text {
            objectName: "agentMembersPopupEmpty"
            visible: root.empty
            text: qsTrId("agent_share_members_empty")
            font.pixelSize: Theme.fontSizes.px13
            color: Theme.colors.gray500
        }
        Repeater {
            model: root.rows
            delegate: Row {
                id: member
                objectName: "agentMembersPopupRow"
                required property bool isWorkspace
                required property string name
                required property bool isYou
                required property string email
                required property string roleLabel
                required property string avatar
                required property string initial
                width: column.width
                spacing: 8
                Rectangle {
                    width: 32
                    height: 32
                    radius: 16
                    color: Theme.colors.gray200
                    Text {
                        anchors.centerIn: parent
                        visible: !member.isWorkspace
                        text: member.initial
                        font.pixelSize: Theme.fontSizes.px13
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray600
                    }
                    AssetBuilder {
                        anchors.centerIn: parent
                        visible: member.isWorkspace
                        width: 16
                        height: 16
                        path: "assets/app/svg/users_group_icon.svg"
                        color: Theme.colors.gray600
                    }
                    BaseCachedNetworkImage {
                        anchors.fill: parent
                        visible: !member.isWorkspace && member.avatar.length > 0
                        imageUrl: member.avatar
                        circle: true
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: member.width - 40 - role.width - 8
                    Text {
                        visible: member.isWorkspace
                        text: qsTrId("share_everyone_in_workspace")
                        font.pixelSize: Theme.fontSizes.px13
                        font.weight: Font.Medium
                        color: Theme.colors.gray800
                    }
                    Row {
                        visible: !member.isWorkspace && member.name.length > 0
                        Text {
                            text: member.name
                            font.pixelSize: Theme.fontSizes.px13
                            font.weight: Font.Medium
                            color: Theme.colors.gray800
                        }
                        Text {
                            objectName: "agentMembersPopupYou"
                            visible: member.isYou
                            text: " (you)"
                            font.pixelSize: Theme.fontSizes.px13
                            color: Theme.colors.gray400
                        }
                    }
                    Text {
                        width: parent.width
                        visible: !member.isWorkspace && member.email.length > 0
                        text: member.email
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray500
                    }
                }
                Text {
                    id: role
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !member.isWorkspace
                    text: member.roleLabel
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
        }
    }
}
