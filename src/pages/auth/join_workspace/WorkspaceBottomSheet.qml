pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld workspace switcher: the current workspace with its member
// label, the create button and the signed-in address; the person's
// workspaces (the current one checked, each with its role), the
// invitations under "Invited", and "Log out". It reads the person's
// workspaces itself and asks for them again when it opens; whoever opens it
// only makes it and calls open(). A choice, an accepted invitation or a new
// workspace reopens the home in that workspace; a refused invitation is
// told and the sheet stays. "Log out" asks over the sheet.
BottomSheet {
    id: root

    objectName: "workspaceBottomSheet"
    maximumHeightFraction: 1
    accessibleName: qsTrId("label_workspaces")
    onAboutToShow: sheetState.refresh()
    onOpened: createButton.forceActiveFocus(Qt.TabFocusReason)

    WorkspaceSheetState {
        id: sheetState
        objectName: "workspaceSheetState"
        onCloseRequested: root.close()
    }

    // Made when asked, over the sheet, which stays open under it.
    Component {
        id: logoutQuestion
        LogoutConfirmDialog {}
    }

    Flickable {
        id: flick
        width: root.availableWidth
        implicitHeight: Math.min(content.implicitHeight, (root.parent ? root.parent.height : 0) - 92 * Theme.hUnit - root.topPadding)
        height: flick.implicitHeight
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 16 * Theme.wUnit
            width: flick.width - 32 * Theme.wUnit
            spacing: 8 * Theme.hUnit
            bottomPadding: 16 * Theme.hUnit

            // The current workspace.
            Item {
                id: sheetHeader
                objectName: "workspaceSheetHeader"
                width: content.width
                // The address takes the whole width under the name and the button.
                readonly property real topHeight: Math.max(headerText.implicitHeight, createButton.height)

                height: topHeight + 2 * Theme.hUnit + email.implicitHeight + 8 * Theme.hUnit

                Column {
                    id: headerText
                    anchors.left: parent.left
                    anchors.right: createButton.left
                    anchors.rightMargin: 8 * Theme.wUnit
                    spacing: 2 * Theme.hUnit

                    AppText {
                        objectName: "workspaceSheetName"
                        width: parent.width
                        text: sheetState.currentName
                        textStyle: Theme.text18SemiBold
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppText {
                        objectName: "workspaceSheetMembers"
                        text: sheetState.membersLabel
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray500
                    }
                }

                AppText {
                    id: email
                    objectName: "workspaceSheetEmail"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    y: sheetHeader.topHeight + 2 * Theme.hUnit
                    text: sheetState.email
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Button {
                    id: createButton
                    objectName: "workspaceSheetCreate"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 36 * Theme.hUnit
                    leftPadding: 12 * Theme.wUnit
                    rightPadding: 12 * Theme.wUnit
                    opacity: sheetState.createOpacity
                    enabled: !sheetState.busy
                    text: qsTrId("workspace_bottom_sheet_create_new")
                    Accessible.name: qsTrId("workspace_bottom_sheet_create_new")
                    onClicked: sheetState.createWorkspace()

                    contentItem: AppText {
                        text: createButton.text
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.white
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.gray900
                        border.width: (createButton.visualFocus && FocusTools.keyboardInUse) ? 2 * Theme.wUnit : 0
                        border.color: Theme.colors.focusRing
                    }
                }
            }

            Repeater {
                model: sheetState.skeletonRows

                delegate: WorkspaceItemSkeleton {
                    objectName: "workspaceSheetSkeleton"
                    width: content.width
                    avatarSize: 36 * Theme.wUnit
                }
            }

            Repeater {
                model: sheetState.skeletonRows > 0 ? null : sheetState.workspaces

                delegate: Column {
                    id: row

                    required property int index
                    required property string orgId
                    required property string name
                    required property string memberCount
                    required property string userRole
                    required property bool invited
                    required property bool firstInvited
                    required property workspaceItemData item
                    readonly property bool current: sheetState.isCurrent(row.orgId, row.invited)
                    readonly property string roleLabel: sheetState.roleLabel(row.userRole, row.invited)

                    width: content.width
                    spacing: 8 * Theme.hUnit

                    AppText {
                        objectName: "workspaceSheetInvitedLabel"
                        visible: row.firstInvited
                        topPadding: 8 * Theme.hUnit
                        text: qsTrId("workspace_bottom_sheet_invited_section")
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray600
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Clickable {
                        objectName: "workspaceSheetRow"
                        width: content.width
                        height: 36 * Theme.wUnit + 24 * Theme.hUnit
                        enabled: !sheetState.busy
                        text: row.name
                        accessibleDescription: row.memberCount
                        selected: row.current
                        focusRingRadius: 10 * Theme.wUnit
                        onClicked: sheetState.choose(row.index)

                        Rectangle {
                            anchors.fill: parent
                            radius: 10 * Theme.wUnit
                            color: Theme.colors.white
                            border.width: 1
                            border.color: Theme.colors.gray200
                        }

                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: 12 * Theme.wUnit
                            anchors.rightMargin: 12 * Theme.wUnit
                            spacing: 12 * Theme.wUnit

                            WorkspaceAvatar {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 36 * Theme.wUnit
                                height: 36 * Theme.wUnit
                                workspace: row.item
                            }

                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(180 * Theme.wUnit, parent.width - 36 * Theme.wUnit - 110 * Theme.wUnit)
                                spacing: 2 * Theme.hUnit

                                AppText {
                                    objectName: "workspaceSheetRowName"
                                    width: parent.width
                                    text: row.name
                                    textStyle: Theme.text16SemiBold
                                    color: Theme.colors.gray900
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                AppText {
                                    width: parent.width
                                    text: row.memberCount
                                    textStyle: Theme.text14Regular
                                    color: Theme.colors.gray500
                                    elide: Text.ElideRight
                                }
                            }
                        }

                        Row {
                            anchors.right: parent.right
                            anchors.rightMargin: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8 * Theme.wUnit

                            AssetBuilder {
                                objectName: "workspaceSheetCurrentMark"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: row.current
                                width: 20 * Theme.wUnit
                                height: 20 * Theme.wUnit
                                path: AppAssets.checkShareIcon.path
                            }
                            RoleTag {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: row.roleLabel.length > 0
                                role: Avatars.roleFromLabel(row.roleLabel)
                            }
                        }
                    }
                }
            }

            Button {
                id: logOut
                objectName: "workspaceSheetLogOut"
                width: content.width
                height: 48 * Theme.hUnit
                text: qsTrId("workspace_bottom_sheet_log_out")
                Accessible.name: qsTrId("workspace_bottom_sheet_log_out")
                // Return presses it as Space does, like the app's other buttons.
                Keys.onReturnPressed: logOut.clicked()
                Keys.onEnterPressed: logOut.clicked()
                onClicked: {
                    const question = logoutQuestion.createObject(logOut) as LogoutConfirmDialog;
                    question.finished.connect(answer => {
                        sheetState.answerSignOut(answer);
                        question.destroy();
                    });
                    question.open();
                }

                contentItem: AppText {
                    text: logOut.text
                    textStyle: Theme.text16Medium
                    color: Theme.colors.gray500
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.white
                    border.width: (logOut.visualFocus && FocusTools.keyboardInUse) ? 2 * Theme.wUnit : 0
                    border.color: Theme.colors.focusRing
                }
            }
        }
    }
}
