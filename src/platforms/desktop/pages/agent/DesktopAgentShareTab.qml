pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The Share tab of an agent's details: who the agent is shared with, and
// the way into the share dialog for those who may share it (a lock for a
// viewer).
Item {
    id: root

    required property DesktopAgentScreenState screenState
    property bool canShare: false

    Column {
        id: column
        width: parent.width
        spacing: 14

        Item {
            width: parent.width
            height: 24
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("agent_share_settings_title")
                font.pixelSize: Theme.fontSizes.px16
                font.weight: Font.DemiBold
                color: Theme.colors.gray900
            }
            AssetBuilder {
                objectName: "agentShareLocked"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.canShare
                width: 22
                height: 22
                path: "assets/app/svg/lock_icon.svg"
                color: Theme.colors.gray700
            }
            DesktopAgentIconButton {
                objectName: "agentShareAddPeople"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.canShare
                icon: "assets/app/svg/user_plus_icon.svg"
                iconSize: 22
                accessibleName: qsTrId("addMembersTitle")
                onTapped: root.screenState.openShareDialog()
            }
        }
        Row {
            spacing: 6
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: qsTrId("agent_share_access_label")
                font.pixelSize: Theme.fontSizes.px14
                color: Theme.colors.gray500
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: qsTrId("agent_share_restricted")
                font.pixelSize: Theme.fontSizes.px14
                font.weight: Font.DemiBold
                color: Theme.colors.gray800
            }
        }
        LoadingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.screenState.shareTabLoading
            running: root.screenState.shareTabLoading
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            objectName: "agentShareTabEmpty"
            visible: root.screenState.shareTabEmpty
            text: qsTrId("agent_share_members_empty")
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray400
        }
        Repeater {
            model: root.screenState.shareTabRows
            delegate: DesktopAgentMemberRow {
                required property string name
                required property string email
                required property string avatar
                required property string initial
                required roleText
                objectName: "agentShareTabRow"
                width: column.width
                memberName: name
                memberEmail: email
                memberAvatar: avatar
                memberInitial: initial
            }
        }
    }
}
