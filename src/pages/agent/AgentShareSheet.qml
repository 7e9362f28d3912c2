pragma ComponentBehavior: Bound
// The sheet's content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld share settings of one agent: people and groups searched and
// added (as viewers), roles changed and members removed, the general
// access, and the share link, which is made only when Copy link asks.
BottomSheet {
    id: root

    function openFor(agentId: string, name: string, canEdit: bool, isOwner: bool) {
        share.agentId = agentId;
        share.agentName = name;
        share.canEdit = canEdit;
        share.isOwner = isOwner;
        share.opened();
        searchField.clear();
        root.open();
    }

    objectName: "agentShareSheet"
    accessibleName: qsTrId("agent_share_settings_title")
    maximumHeightFraction: 0.9

    AgentShareState {
        id: share
    }

    contentItem: Column {
        objectName: "agentShareSheetBody"
        spacing: 12 * Theme.hUnit

        AppText {
            x: 16 * Theme.wUnit
            text: qsTrId("agent_share_settings_title")
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }

        Rectangle {
            x: 16 * Theme.wUnit
            width: root.width - 32 * Theme.wUnit
            height: 44 * Theme.hUnit
            radius: 10 * Theme.wUnit
            color: Theme.colors.gray50
            border.color: searchField.activeFocus ? Theme.colors.gray300 : Theme.colors.gray200

            AssetBuilder {
                x: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.searchIcon.path
            }
            TextField {
                id: searchField
                objectName: "agentShareSearch"
                x: 36 * Theme.wUnit
                width: parent.width - 44 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTrId("agent_share_search_hint")
                placeholderTextColor: Theme.colors.gray400
                color: Theme.colors.gray900
                font.pixelSize: 14 * Theme.spUnit
                background: null
                Accessible.name: qsTrId("agent_share_search_hint")
                onTextChanged: share.setSearchText(text)
                onActiveFocusChanged: share.searchFocusChanged(activeFocus)
            }
        }

        // What the search found, right under the field.
        Rectangle {
            objectName: "agentShareResults"
            x: 16 * Theme.wUnit
            width: root.width - 32 * Theme.wUnit
            height: resultColumn.height + 8 * Theme.hUnit
            visible: share.resultsOpen
            radius: 10 * Theme.wUnit
            border.color: Theme.colors.gray200

            Column {
                id: resultColumn
                y: 4 * Theme.hUnit
                width: parent.width

                LoadingIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: share.isSearching
                    running: visible
                }
                Repeater {
                    model: share.results
                    delegate: Clickable {
                        id: result
                        required property var model

                        objectName: "agentShareResult"
                        width: resultColumn.width
                        height: 48 * Theme.hUnit
                        text: result.model.name
                        enabled: !result.model.added
                        opacity: result.model.added ? 0.5 : 1
                        onClicked: share.pickResult(result.model.entityId, result.model.kind)

                        AgentMemberRow {
                            x: 12 * Theme.wUnit
                            width: parent.width - 24 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            memberName: result.model.name
                            subtitle: result.model.email
                            avatarUrl: result.model.avatar
                            letter: result.model.initial
                            roleText: result.model.added ? qsTrId("label_added") : ""
                        }
                    }
                }
            }
        }

        AppText {
            x: 16 * Theme.wUnit
            text: qsTrId("label_shared")
            textStyle: Theme.text14SemiBold
            color: Theme.colors.gray700
        }

        Column {
            x: 16 * Theme.wUnit
            width: root.width - 32 * Theme.wUnit
            spacing: 4 * Theme.hUnit

            LoadingIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: share.membersLoading
                running: visible
            }
            AgentMemberRow {
                objectName: "agentShareSelf"
                width: parent.width
                visible: share.showsSelfRow
                memberName: share.selfName
                subtitle: share.selfEmail
                avatarUrl: share.selfAvatar
                letter: share.selfInitial
                roleText: qsTrId("user_role_owner")
            }
            Repeater {
                model: share.membersLoading ? null : share.members
                delegate: AgentMemberRow {
                    id: member
                    required property var model

                    objectName: "agentShareMember"
                    width: parent.width
                    memberName: member.model.name
                    subtitle: member.model.email
                    avatarUrl: member.model.avatar
                    letter: member.model.initial
                    roleText: member.model.roleLabel
                    showsRole: !member.model.showsMenu && !member.model.busy

                    LoadingIndicator {
                        visible: member.model.busy
                        size: 16
                        running: visible
                    }
                    Clickable {
                        id: roleButton
                        objectName: "agentShareRoleButton"
                        visible: member.model.showsMenu
                        width: roleRow.width + 12 * Theme.wUnit
                        height: 32 * Theme.hUnit
                        text: member.model.roleLabel
                        onClicked: roleMenu.popup(roleButton, 0, roleButton.height)

                        Row {
                            id: roleRow
                            anchors.centerIn: parent
                            spacing: 4 * Theme.wUnit
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: member.model.roleLabel
                                textStyle: Theme.text12Medium
                                color: Theme.colors.gray700
                            }
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14 * Theme.wUnit
                                height: 14 * Theme.wUnit
                                path: AppAssets.arrowDownIcon.path
                            }
                        }

                        Menu {
                            id: roleMenu
                            property string accessibleName: qsTrId("label_permissions")
                            objectName: "agentShareRoleMenu"
                            // The current choice has the keyboard as it opens, where the menu
                            // itself held it, read as nothing.
                            onOpened: (FocusTools.rowWhere(roleMenu, "checked", true) ?? roleMenu.itemAt(0))?.forceActiveFocus(Qt.TabFocusReason)
                            AppMenuItem {
                                objectName: "agentShareRoleViewer"
                                text: qsTrId("permission_viewer")
                                onTriggered: share.chooseRole(member.model.memberId, "viewer")
                            }
                            AppMenuItem {
                                objectName: "agentShareRoleEditor"
                                text: qsTrId("permission_editor")
                                onTriggered: share.chooseRole(member.model.memberId, "editor")
                            }
                            AppMenuItem {
                                objectName: "agentShareRoleRemove"
                                text: qsTrId("member_row_remove")
                                onTriggered: share.chooseRole(member.model.memberId, "remove")
                            }
                        }
                    }
                }
            }
        }

        AppText {
            x: 16 * Theme.wUnit
            text: qsTrId("label_general_access")
            textStyle: Theme.text14SemiBold
            color: Theme.colors.gray700
        }

        Row {
            x: 16 * Theme.wUnit
            spacing: 10 * Theme.wUnit

            Rectangle {
                width: 30 * Theme.wUnit
                height: 30 * Theme.wUnit
                radius: 8 * Theme.wUnit
                color: Theme.colors.gray100
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 14 * Theme.wUnit
                    height: 14 * Theme.wUnit
                    path: AppAssets.lockIcon.path
                }
            }
            Clickable {
                id: accessButton
                objectName: "agentShareAccessButton"
                width: accessRow.width + 12 * Theme.wUnit
                height: 30 * Theme.hUnit
                text: share.generalAccessLabel
                onClicked: accessMenu.popup(accessButton, 0, accessButton.height + 4 * Theme.hUnit)

                Row {
                    id: accessRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * Theme.wUnit
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: share.generalAccessLabel
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray800
                    }
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14 * Theme.wUnit
                        height: 14 * Theme.wUnit
                        path: AppAssets.arrowDownIcon.path
                    }
                }

                Menu {
                    id: accessMenu
                    property string accessibleName: qsTrId("label_general_access")
                    // The current choice has the keyboard as it opens, where the menu
                    // itself held it, read as nothing.
                    onOpened: (FocusTools.rowWhere(accessMenu, "checked", true) ?? accessMenu.itemAt(0))?.forceActiveFocus(Qt.TabFocusReason)
                    AppMenuItem {
                        objectName: "agentShareAccessInvited"
                        text: qsTrId("share_only_people_invited")
                        checkable: true
                        checked: !share.everyoneShared
                        onTriggered: share.chooseGeneralAccess("invited")
                    }
                    AppMenuItem {
                        objectName: "agentShareAccessEveryone"
                        text: qsTrId("share_everyone_in_workspace")
                        checkable: true
                        checked: share.everyoneShared
                        onTriggered: share.chooseGeneralAccess("everyone")
                    }
                }
            }
        }

        Rectangle {
            width: root.width
            height: 1
            color: Theme.colors.gray200
        }

        Column {
            x: 16 * Theme.wUnit
            width: root.width - 32 * Theme.wUnit
            spacing: 8 * Theme.hUnit
            bottomPadding: 16 * Theme.hUnit

            AppButton {
                objectName: "agentShareCopyLink"
                width: parent.width
                fullWidth: true
                kind: AppButtons.Secondary
                text: qsTrId("agent_share_copy_link")
                enabled: share.canCopyLink && !share.linkLoading
                loading: share.linkLoading
                onClicked: share.copyLink()
            }
            AppButton {
                objectName: "agentShareRevokeLink"
                width: parent.width
                fullWidth: true
                visible: share.canRevokeLink
                kind: AppButtons.Ghost
                labelColor: Theme.colors.red500
                text: qsTrId("agent_share_revoke_link")
                onClicked: share.revokeLink()
            }
        }
    }
}
