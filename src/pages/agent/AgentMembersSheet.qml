pragma ComponentBehavior: Bound
// The sheet's content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import Kestrum

// The read-only list of the people, groups and workspace an agent is
// shared with, opened from a card of the handheld list.
BottomSheet {
    id: root

    function openFor(agentId: string) {
        share.agentId = agentId;
        share.opened();
        root.open();
    }

    objectName: "agentMembersSheet"
    accessibleName: qsTrId("agent_share_members_title")
    maximumHeightFraction: 0.7

    AgentShareState {
        id: share
    }

    contentItem: Column {
        objectName: "agentMembersSheetBody"
        spacing: 12 * Theme.hUnit
        bottomPadding: 24 * Theme.hUnit

        AppText {
            x: 16 * Theme.wUnit
            text: qsTrId("agent_share_members_title")
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }

        LoadingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: share.membersLoading
            running: visible
        }

        AppText {
            objectName: "agentMembersEmpty"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !share.membersLoading && memberRows.count === 0
            text: qsTrId("agent_share_members_empty")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }

        Repeater {
            id: memberRows
            model: share.membersLoading ? null : share.members

            delegate: AgentMemberRow {
                required property string name
                required property string email
                required property string avatar
                required property string initial
                required property string roleLabel

                x: 16 * Theme.wUnit
                width: root.width - 32 * Theme.wUnit
                memberName: name
                subtitle: email
                avatarUrl: avatar
                letter: initial
                roleText: roleLabel
            }
        }
    }
}
