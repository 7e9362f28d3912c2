// The picture's placeholder and error views are components that another
// file's Loader creates: they are not bound (Qt 6.4 refuses bound
// components made elsewhere) and reach this file's ids through the context.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Kestrum

// The card under the sidebar's workspace header: the current workspace and
// its member count, Settings and Invite members, the person's address, their
// workspaces and invitations, "Create new workspace" and "Log out". Made
// anew at every opening, which fetches the lists again. Every entry is
// reachable with Tab; Escape closes the card.
FocusScope {
    id: root
    objectName: "desktopWorkspacePopup"

    property real maxHeight: 600
    readonly property bool hovered: hover.hovered

    signal settings()
    signal inviteMembers()
    signal close()
    signal logout()

    width: 300
    height: Math.min(content.implicitHeight + 2 * 12, root.maxHeight)

    Keys.onEscapePressed: root.close()

    DesktopWorkspacePopupState {
        id: popupState
        objectName: "workspacePopupState"
        onCloseRequested: root.close()
    }

    // A soft shadow under the card.
    Rectangle {
        x: 0
        y: 4
        width: parent.width
        height: parent.height
        radius: 12
        color: Theme.colors.shadow
        opacity: 0.5
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
    }

    HoverHandler {
        id: hover
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            Item {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36

                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: Theme.colors.gray200
                    visible: Avatars.showsInitial(popupState.currentLogoContent, logo.view)

                    AppText {
                        objectName: "popupWorkspaceInitial"
                        anchors.centerIn: parent
                        text: popupState.currentInitial
                        textStyle: Theme.text18SemiBold
                        color: Theme.colors.gray600
                    }
                }

                BaseCachedNetworkImage {
                    id: logo
                    anchors.fill: parent
                    cornerRadius: 4
                    visible: popupState.currentLogoContent === Avatars.Picture
                    imageUrl: popupState.currentLogo
                    placeholder: Component {
                        Rectangle {
                            radius: 4
                            color: Theme.colors.gray200
                        }
                    }
                    errorView: Component {
                        Item {}
                    }
                }
            }

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                AppText {
                    objectName: "popupWorkspaceName"
                    Layout.fillWidth: true
                    text: popupState.currentName
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "popupMembersLabel"
                    Layout.fillWidth: true
                    text: popupState.membersLabel
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
            }
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            DesktopWorkspacePopupButton {
                objectName: "popupSettingsButton"
                // Keyboard users land on the card's first entry.
                focus: true
                Layout.fillWidth: true
                iconPath: "assets/app/svg/setting_icon.svg"
                text: qsTrId("btn_settings")
                // Asked before closing: a closed card's handlers no longer run.
                onTapped: {
                    root.settings();
                    root.close();
                }
            }
            DesktopWorkspacePopupButton {
                objectName: "popupInviteButton"
                Layout.fillWidth: true
                iconPath: AppAssets.userPlusIcon.path
                text: qsTrId("btn_invite_members")
                // Asked before closing: a closed card's handlers no longer run.
                onTapped: {
                    root.inviteMembers();
                    root.close();
                }
            }
        }

        DesktopPopupDivider {
            Layout.fillWidth: true
        }

        AppText {
            objectName: "popupEmail"
            Layout.fillWidth: true
            text: popupState.email
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            elide: Text.ElideRight
        }

        Column {
            objectName: "popupSkeleton"
            visible: popupState.showsSkeleton
            spacing: 6
            Layout.fillWidth: true

            Repeater {
                model: popupState.skeletonRows

                Row {
                    spacing: 8
                    height: 28

                    BaseShimmerLoading {
                        width: 24
                        height: 24
                    }
                    Rectangle {
                        width: 240
                        height: 14
                        radius: 4
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.colors.gray100
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "popupWorkspaceList"
            visible: !popupState.showsSkeleton
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: list.contentHeight
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: false
            activeFocusOnTab: false
            model: popupState.workspaces

            delegate: Column {
                id: row
                required property int index
                required property string orgId
                required property string name
                required property string userRole
                required property bool invited
                required property bool firstInvited

                width: ListView.view.width
                spacing: 4

                AppText {
                    objectName: "popupInvitedTitle"
                    visible: row.firstInvited
                    topPadding: 6
                    text: qsTrId("workspace_bottom_sheet_invited_section")
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }

                DesktopWorkspacePopupItem {
                    objectName: "popupWorkspaceRow_" + row.index
                    width: parent.width
                    name: row.name
                    current: popupState.isCurrent(row.orgId)
                    showsRoleTag: popupState.showsRoleTag(row.userRole, row.invited)
                    roleText: popupState.roleTagText(row.userRole)
                    roleBackground: popupState.roleTagBackground(row.userRole)
                    roleForeground: popupState.roleTagForeground(row.userRole)
                    invited: row.invited
                    onTapped: popupState.choose(row.index)
                }
            }
        }

        DesktopPopupDivider {
            Layout.fillWidth: true
        }

        DesktopPopupMenuItem {
            objectName: "popupCreateWorkspace"
            Layout.fillWidth: true
            text: qsTrId("workspace_bottom_sheet_create_new")
            available: popupState.canCreateWorkspace
            onTapped: popupState.createWorkspace()
        }

        DesktopPopupDivider {
            Layout.fillWidth: true
        }

        DesktopPopupMenuItem {
            objectName: "popupLogOut"
            Layout.fillWidth: true
            text: qsTrId("workspace_bottom_sheet_log_out")
            onTapped: root.logout()
        }
    }

    LoadingIndicator {
        objectName: "popupBusy"
        anchors.centerIn: parent
        visible: JoinWorkspaceProvider.appLoading
        running: JoinWorkspaceProvider.appLoading
    }
}
