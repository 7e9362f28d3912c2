pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One entry with access in the share dialog: a person, a group (opened to
// show its members) or the workspace, with its role menu. The owner has no
// menu; a person whose removal is on its way is dimmed with a spinner.
Column {
    id: root

    required property ShareDialogState dialogState
    required property string permissionId
    required property string entityId
    required property string entityName
    required property string subtitle
    required property string avatar
    required property bool hasAvatar
    required property string initial
    required property bool isGroupRow
    required property bool isGroupKind
    required property bool isOrganization
    required property bool isOwner
    required property bool isEditor
    required property string roleLabel
    required property bool isRemoving
    required property bool isExpanded
    required property var members

    objectName: "sharePermissionRow_" + root.entityId
    opacity: root.isRemoving ? 0.5 : 1
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Item {
        width: root.width
        height: 48

        DesktopShareAvatar {
            anchors.verticalCenter: parent.verticalCenter
            avatar: root.avatar
            hasAvatar: root.hasAvatar
            initial: root.initial
            isGroup: root.isGroupKind
            isOrganization: root.isOrganization
        }
        Column {
            x: 40
            width: parent.width - 140
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                elide: Text.ElideRight
                text: root.entityName
                font.pixelSize: Theme.fontSizes.px14
                font.weight: Font.Medium
                color: Theme.colors.gray900
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                text: root.subtitle
                font.pixelSize: Theme.fontSizes.px12
                color: Theme.colors.gray500
            }
        }
        // A group opens to show its members, and closes again.
        Clickable {
            anchors.fill: parent
            z: -1
            visible: root.isGroupRow
            text: root.entityName
            accessibleDescription: root.subtitle
            cursorShape: Qt.PointingHandCursor
            onClicked: root.dialogState.toggleGroup(root.permissionId)
        }
        Text {
            objectName: "sharePermissionOwner"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isOwner
            text: root.roleLabel
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray500
        }
        LoadingIndicator {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            visible: root.isRemoving
        }
        Rectangle {
            id: roleButton
            objectName: "sharePermissionRole_" + root.entityId
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.isOwner && !root.isRemoving
            width: roleRow.width + 12
            height: 28
            radius: 6
            color: roleHover.hovered ? Theme.colors.gray100 : Theme.colors.white
            Row {
                id: roleRow
                anchors.centerIn: parent
                spacing: 4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.roleLabel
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
                id: roleHover
                anchors.fill: parent
                text: root.roleLabel
                accessibleDescription: root.entityName
                accessibleRole: Accessible.ButtonMenu
                focusRingRadius: 6
                cursorShape: Qt.PointingHandCursor
                onClicked: roleMenu.open()
            }
            DesktopShareChoiceMenu {
                id: roleMenu
                accessibleName: qsTrId("setting_members_table_header_role")
                y: roleButton.height + 4
                x: roleButton.width - roleMenu.width
                choices: [
                    { value: "viewer", label: root.dialogState.viewerLabel, checked: !root.isEditor, name: "shareRoleViewer" },
                    { value: "editor", label: root.dialogState.editorLabel, checked: root.isEditor, name: "shareRoleEditor" },
                    { value: "delete", label: root.dialogState.deleteLabel, danger: true, name: "shareRoleDelete" }
                ]
                onChosen: value => root.dialogState.chooseEntryAction(root.entityId, value)
            }
        }
    }

    Repeater {
        model: root.isExpanded ? root.members : []
        delegate: Item {
            id: member
            required property var modelData
            width: root.width
            height: 44
            DesktopShareAvatar {
                x: 26
                anchors.verticalCenter: parent.verticalCenter
                avatar: member.modelData.avatar
                hasAvatar: member.modelData.hasAvatar
                initial: member.modelData.initial
            }
            Column {
                x: 66
                width: parent.width - 66
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: member.modelData.name
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray900
                }
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: member.modelData.email
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
        }
    }
}
