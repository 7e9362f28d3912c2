pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The share dialog of one file or folder: who has access and at which
// role, the general access, and the search that leads to the add-members
// page. A tap on the barrier, the close control or a finished share close
// it.
Popup {
    id: root
    property string accessibleName: dialogState.headerTitle
    objectName: "shareDialog"

    required property var knowledgeIds
    required property string itemTitle

    signal dismissed()

    readonly property ShareDialogState dialogState: dialogState

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 400
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    onClosed: root.dismissed()
    background: Rectangle {
        radius: 10
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: dialogState.headerTitle
    }

    ShareDialogState {
        id: dialogState
        objectName: "shareDialogState"
        knowledgeIds: root.knowledgeIds
        title: root.itemTitle
        onCloseRequested: root.close()
    }

    Item {
        implicitWidth: 400
        implicitHeight: dialogState.isAddingMode ? addPage.implicitHeight : sharePage.implicitHeight
        clip: true

        // --- The share page
        Column {
            id: sharePage
            objectName: "sharePage"
            width: parent.width
            visible: !dialogState.isAddingMode

            Item {
                width: parent.width
                height: 56
                Text {
                    objectName: "shareDialogTitle"
                    anchors.centerIn: parent
                    width: parent.width - 64
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: dialogState.headerTitle
                    font.pixelSize: Theme.fontSizes.px16
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
                AssetBuilder {
                    objectName: "shareDialogClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    path: AppAssets.closeIcon.path
                    Clickable {
                        anchors.fill: parent
                        touchWidth: 28
                        touchHeight: 28
                        accessibleName: "Close"
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.close()
                    }
                }
            }

            Column {
                x: 24
                width: parent.width - 48
                bottomPadding: 20

                DesktopShareSearchField {
                    width: parent.width
                    onEdited: text => dialogState.setSearchText(text)
                }
                Item { width: 1; height: 20 }
                Text {
                    text: "Shared"
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
                Item {
                    width: parent.width
                    height: 240
                    Column {
                        anchors.fill: parent
                        visible: dialogState.isLoading
                        spacing: 12
                        topPadding: 8
                        Repeater {
                            model: 5
                            delegate: Row {
                                spacing: 10
                                Rectangle { width: 30; height: 30; radius: 15; color: Theme.colors.skeleton }
                                Column {
                                    spacing: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    Rectangle { width: 200; height: 10; radius: 4; color: Theme.colors.skeleton }
                                    Rectangle { width: 120; height: 10; radius: 4; color: Theme.colors.skeleton }
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "shareNoPermissions"
                        anchors.centerIn: parent
                        visible: dialogState.showsNoPermissions
                        text: "No permissions shared yet"
                        font.pixelSize: Theme.fontSizes.px14
                        color: Theme.colors.gray500
                    }
                    ListView {
                        objectName: "sharePermissionList"
                        anchors.fill: parent
                        visible: !dialogState.isLoading
                        clip: true
                        model: dialogState.permissionRows
                        boundsBehavior: Flickable.StopAtBounds
                        remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 200 } }
                        delegate: DesktopSharePermissionRow {
                            width: ListView.view.width
                            dialogState: root.dialogState
                        }
                    }
                }
                Item { width: 1; height: 32 }
                Text {
                    text: "General access"
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
                Item { width: 1; height: 12 }
                Item {
                    width: parent.width
                    height: 36
                    Rectangle {
                        id: accessIcon
                        width: 30
                        height: 30
                        radius: 6
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.colors.gray100
                        AssetBuilder {
                            anchors.centerIn: parent
                            visible: !dialogState.isOrganizationAccess
                            width: 14
                            height: 14
                            path: AppAssets.lockIcon.path
                        }
                        WorkspaceAvatar {
                            anchors.fill: parent
                            visible: dialogState.isOrganizationAccess
                            workspace: dialogState.workspace
                        }
                    }
                    Rectangle {
                        id: accessButton
                        objectName: "shareGeneralAccessButton"
                        anchors.left: accessIcon.right
                        anchors.leftMargin: 10
                        anchors.right: roleButton.visible ? roleButton.left : parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        height: 30
                        radius: 6
                        color: accessHover.hovered ? Theme.colors.gray100 : Theme.colors.white
                        Row {
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Text {
                                objectName: "shareGeneralAccessLabel"
                                width: Math.min(implicitWidth, accessButton.width - 30)
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                text: dialogState.generalAccessLabel
                                font.pixelSize: Theme.fontSizes.px14
                                font.weight: Font.Medium
                                color: Theme.colors.gray900
                            }
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                path: AppAssets.arrowDownIcon.path
                            }
                        }
                        Clickable {
                            id: accessHover
                            anchors.fill: parent
                            text: dialogState.generalAccessLabel
                            accessibleDescription: "General access"
                            accessibleRole: Accessible.ButtonMenu
                            focusRingRadius: 6
                            cursorShape: Qt.PointingHandCursor
                            onClicked: accessMenu.open()
                        }
                        DesktopShareChoiceMenu {
                            id: accessMenu
                            accessibleName: qsTrId("label_general_access")
                            y: accessButton.height + 4
                            width: 260
                            choices: [
                                { value: "restricted", label: dialogState.restrictedLabel,
                                  checked: !dialogState.isOrganizationAccess, name: "shareAccessRestricted" },
                                { value: "organization", label: dialogState.organizationLabel,
                                  checked: dialogState.isOrganizationAccess, name: "shareAccessOrganization" }
                            ]
                            onChosen: value => dialogState.chooseAccessLevel(value)
                        }
                    }
                    Rectangle {
                        id: roleButton
                        objectName: "shareWorkspaceRoleButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: dialogState.isOrganizationAccess
                        width: workspaceRoleRow.width + 12
                        height: 30
                        radius: 6
                        color: workspaceRoleHover.hovered ? Theme.colors.gray100 : Theme.colors.white
                        Row {
                            id: workspaceRoleRow
                            anchors.centerIn: parent
                            spacing: 4
                            Text {
                                objectName: "shareWorkspaceRoleLabel"
                                text: dialogState.workspaceRoleLabel
                                font.pixelSize: Theme.fontSizes.px14
                                color: Theme.colors.gray700
                            }
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                path: AppAssets.arrowDownIcon.path
                            }
                        }
                        Clickable {
                            id: workspaceRoleHover
                            anchors.fill: parent
                            text: dialogState.workspaceRoleLabel
                            accessibleDescription: dialogState.organizationLabel
                            accessibleRole: Accessible.ButtonMenu
                            focusRingRadius: 6
                            cursorShape: Qt.PointingHandCursor
                            onClicked: workspaceRoleMenu.open()
                        }
                        DesktopShareChoiceMenu {
                            id: workspaceRoleMenu
                            accessibleName: qsTrId("setting_members_table_header_role")
                            y: roleButton.height + 4
                            x: roleButton.width - workspaceRoleMenu.width
                            choices: [
                                { value: "viewer", label: dialogState.viewerLabel, checked: !dialogState.isWorkspaceEditor,
                                  name: "shareWorkspaceViewer" },
                                { value: "editor", label: dialogState.editorLabel, checked: dialogState.isWorkspaceEditor,
                                  name: "shareWorkspaceEditor" }
                            ]
                            onChosen: value => dialogState.chooseWorkspaceRole(value)
                        }
                    }
                }
            }
        }

        // --- The add-members page
        Column {
            id: addPage
            objectName: "shareAddPage"
            width: parent.width
            visible: dialogState.isAddingMode

            Item {
                width: parent.width
                height: 56
                AssetBuilder {
                    objectName: "shareAddBack"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    path: AppAssets.chevronLeftIcon.path
                    Clickable {
                        anchors.fill: parent
                        touchWidth: 28
                        touchHeight: 28
                        accessibleName: qsTrId("label_back")
                        cursorShape: Qt.PointingHandCursor
                        onClicked: dialogState.back()
                    }
                }
                Text {
                    anchors.centerIn: parent
                    text: dialogState.addMembersLabel
                    font.pixelSize: Theme.fontSizes.px16
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
            }
            Column {
                x: 24
                width: parent.width - 48
                DesktopShareSearchField {
                    width: parent.width
                    onEdited: text => dialogState.setSearchText(text)
                }
                Item { width: 1; height: 10 }
                ListView {
                    objectName: "sharePickedList"
                    width: parent.width
                    height: dialogState.pickedCount === 0 ? 0 : Math.max(200, Math.min(350, contentHeight))
                    Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
                    interactive: dialogState.pickedScrolls
                    clip: true
                    model: dialogState.pickedRows
                    delegate: Item {
                        id: picked
                        required property string entryId
                        required property string name
                        required property string subtitle
                        required property string avatar
                        required property bool hasAvatar
                        required property string initial
                        required property bool isGroup
                        required property bool isEditor
                        required property string roleLabel
                        objectName: "sharePicked_" + picked.entryId
                        width: ListView.view.width
                        height: 52
                        AssetBuilder {
                            objectName: "sharePickedRemove"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            path: AppAssets.closeIcon.path
                            Clickable {
                                anchors.fill: parent
                                touchWidth: 24
                                touchHeight: 24
                                accessibleName: Tr.format(qsTrId("a11y_remove_item"), [picked.name])
                                cursorShape: Qt.PointingHandCursor
                                onClicked: dialogState.removePicked(picked.entryId)
                            }
                        }
                        DesktopShareAvatar {
                            x: 26
                            anchors.verticalCenter: parent.verticalCenter
                            avatar: picked.avatar
                            hasAvatar: picked.hasAvatar
                            initial: picked.initial
                            isGroup: picked.isGroup
                        }
                        Column {
                            x: 66
                            width: parent.width - 170
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                text: picked.name
                                font.pixelSize: Theme.fontSizes.px14
                                font.weight: Font.Medium
                                color: Theme.colors.gray900
                            }
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                text: picked.subtitle
                                font.pixelSize: Theme.fontSizes.px12
                                color: Theme.colors.gray500
                            }
                        }
                        Rectangle {
                            id: pickedRole
                            objectName: "sharePickedRole_" + picked.entryId
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickedRoleRow.width + 12
                            height: 28
                            radius: 6
                            color: pickedRoleHover.hovered ? Theme.colors.gray100 : Theme.colors.white
                            Row {
                                id: pickedRoleRow
                                anchors.centerIn: parent
                                spacing: 4
                                Text {
                                    text: picked.roleLabel
                                    font.pixelSize: Theme.fontSizes.px14
                                    color: Theme.colors.gray700
                                }
                                AssetBuilder {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 12
                                    height: 12
                                    path: AppAssets.arrowDownIcon.path
                                }
                            }
                            Clickable {
                                id: pickedRoleHover
                                anchors.fill: parent
                                text: picked.roleLabel
                                accessibleDescription: picked.name
                                accessibleRole: Accessible.ButtonMenu
                                focusRingRadius: 6
                                cursorShape: Qt.PointingHandCursor
                                onClicked: pickedRoleMenu.open()
                            }
                            DesktopShareChoiceMenu {
                                id: pickedRoleMenu
                                accessibleName: qsTrId("setting_members_table_header_role")
                                y: pickedRole.height + 4
                                x: pickedRole.width - pickedRoleMenu.width
                                choices: [
                                    { value: "viewer", label: dialogState.viewerLabel, checked: !picked.isEditor,
                                      name: "sharePickedViewer" },
                                    { value: "editor", label: dialogState.editorLabel, checked: picked.isEditor,
                                      name: "sharePickedEditor" }
                                ]
                                onChosen: value => dialogState.setPickedRole(picked.entryId, value)
                            }
                        }
                    }
                }
                Item { width: 1; height: 10 }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            Item {
                width: parent.width
                height: 68
                Rectangle {
                    objectName: "shareAddMembersButton"
                    x: 24
                    width: parent.width - 48
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 8
                    color: dialogState.canShare ? Theme.colors.gray900 : Theme.colors.gray200
                    Text {
                        anchors.centerIn: parent
                        visible: !dialogState.isSharing
                        text: dialogState.addMembersLabel
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: dialogState.canShare ? Theme.colors.white : Theme.colors.gray500
                    }
                    LoadingIndicator {
                        anchors.centerIn: parent
                        size: 20
                        visible: dialogState.isSharing
                    }
                    Clickable {
                        anchors.fill: parent
                        text: dialogState.addMembersLabel
                        enabled: dialogState.canShare
                        focusRingRadius: 8
                        cursorShape: dialogState.canShare ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: dialogState.share()
                    }
                }
            }
        }

        // Behind the results, below the search: a tap here hides them.
        Item {
            objectName: "shareResultsBackdrop"
            anchors.fill: parent
            anchors.topMargin: 56 + 36
            visible: dialogState.resultsVisible
            TapHandler { onTapped: dialogState.hideResults() }
        }
        DesktopShareResultsPanel {
            x: 24
            y: 56 + 36 + 4
            width: parent.width - 48
            visible: dialogState.resultsVisible
            dialogState: root.dialogState
        }
    }
}
