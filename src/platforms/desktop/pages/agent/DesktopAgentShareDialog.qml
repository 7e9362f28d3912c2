pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Sharing one agent: members and groups are searched and added as viewers,
// roles changed or taken back (with edit rights), and the general access
// switched between the people invited and everyone in the workspace. A tap
// outside closes it.
Popup {
    id: root

    property string agentId
    property string agentName
    property bool canEdit: false
    property bool isOwner: false

    parent: Overlay.overlay
    modal: true
    dim: true
    padding: 0
    // The keyboard comes to the dialog as it opens: Tab reaches its
    // field, members and menus, Escape closes it.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(400, (parent ? parent.width : 400) - 160)
    height: Math.min(640, (parent ? parent.height : 640) - 120)
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    onOpened: shareState.opened()

    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha35 }

    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: shareState.title
    }

    AgentShareState {
        id: shareState
        objectName: "desktopAgentShareState"
        agentId: root.agentId
        agentName: root.agentName
        canEdit: root.canEdit
        isOwner: root.isOwner
    }

    Item {
        id: frame
        anchors.fill: parent

        Item {
            id: header
            width: parent.width
            height: 60
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                objectName: "agentShareTitle"
                x: 20
                width: parent.width - 76
                anchors.verticalCenter: parent.verticalCenter
                text: shareState.title
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSizes.px16
                font.weight: Font.DemiBold
                color: Theme.colors.gray900
            }
            DesktopAgentIconButton {
                objectName: "agentShareClose"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                iconSize: 16
                onTapped: root.close()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
        }

        Flickable {
            id: body
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            contentHeight: column.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                x: 20
                y: 16
                width: body.width - 40

                Rectangle {
                    id: searchBox
                    width: parent.width
                    height: 36
                    radius: 8
                    color: Theme.colors.gray50
                    border.color: Theme.colors.gray200
                    AssetBuilder {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.searchIcon.path
                    }
                    TextField {
                        id: searchField
                        objectName: "agentShareSearchField"
                        x: 36
                        width: parent.width - 72
                        anchors.verticalCenter: parent.verticalCenter
                        text: shareState.searchText
                        placeholderText: qsTrId("agent_share_search_hint")
                        Accessible.name: searchField.placeholderText
                        font.pixelSize: Theme.fontSizes.px14
                        background: null
                        onTextEdited: shareState.setSearchText(text)
                        onActiveFocusChanged: shareState.searchFocusChanged(activeFocus)
                    }
                    DesktopAgentActionIcon {
                        objectName: "agentShareSearchClear"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: shareState.hasSearchText
                        icon: "assets/app/svg/close_icon.svg"
                        label: qsTrId("a11y_clear_text")
                        onTapped: shareState.setSearchText("")
                    }
                }

                Item { width: 1; height: 16 }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("label_shared")
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray700
                }
                Item { width: 1; height: 12 }

                Column {
                    objectName: "agentShareSkeleton"
                    visible: shareState.membersLoading
                    spacing: 14
                    Repeater {
                        model: 3
                        delegate: Row {
                            spacing: 10
                            Rectangle { width: 32; height: 32; radius: 16; color: Theme.colors.skeleton }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 5
                                Rectangle { width: 100; height: 12; radius: 4; color: Theme.colors.skeleton }
                                Rectangle { width: 150; height: 10; radius: 4; color: Theme.colors.skeleton }
                            }
                        }
                    }
                }
                DesktopAgentMemberRow {
                    objectName: "agentShareSelfRow"
                    width: parent.width
                    visible: shareState.showsSelfRow
                    memberName: shareState.selfName
                    memberEmail: shareState.selfEmail
                    memberAvatar: shareState.selfAvatar
                    memberInitial: shareState.selfInitial
                    roleText: qsTrId("user_role_owner")
                }
                Repeater {
                    model: shareState.members
                    delegate: DesktopAgentMemberRow {
                        id: memberRow
                        required property string memberId
                        required property string name
                        required property string email
                        required property string avatar
                        required property string initial
                        required property string roleLabel
                        required property bool showsMenu
                        required property bool busy
                        objectName: "agentShareMemberRow"
                        width: column.width
                        memberName: memberRow.name
                        memberEmail: memberRow.email
                        memberAvatar: memberRow.avatar
                        memberInitial: memberRow.initial
                        roleText: memberRow.roleLabel
                        showsRole: !memberRow.busy && !memberRow.showsMenu

                        LoadingIndicator {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: memberRow.busy
                            running: memberRow.busy
                            size: 16
                        }
                        Rectangle {
                            objectName: "agentRoleMenuButton"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: memberRow.showsMenu
                            width: roleRow.implicitWidth + 16
                            height: 28
                            radius: 6
                            color: roleHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                            Row {
                                id: roleRow
                                anchors.centerIn: parent
                                spacing: 6
                                Text {
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    text: memberRow.roleLabel
                                    font.pixelSize: Theme.fontSizes.px13
                                    font.weight: Font.Medium
                                    color: Theme.colors.gray700
                                }
                                AssetBuilder {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 8
                                    height: 8
                                    path: "assets/app/svg/arrow_down_icon.svg"
                                    color: Theme.colors.gray500
                                }
                            }
                            HoverHandler {
                                id: roleHover
                                cursorShape: Qt.PointingHandCursor
                            }
                            Clickable {
                                anchors.fill: parent
                                text: memberRow.roleLabel
                                accessibleDescription: memberRow.name
                                accessibleRole: Accessible.ButtonMenu
                                focusRingRadius: parent.radius
                                onClicked: roleMenu.popup(parent, 0, parent.height + 4)
                            }
                            Menu {
                                id: roleMenu
                                property string accessibleName: qsTrId("label_permissions")
                                objectName: "agentRoleMenu"
                                background: Rectangle {
                                    implicitWidth: 140
                                    radius: 8
                                    color: Theme.colors.white
                                    border.color: Theme.colors.gray200
                                }
                                DesktopAgentMenuEntry {
                                    objectName: "agentRoleViewer"
                                    text: qsTrId("permission_viewer")
                                    onTriggered: shareState.chooseRole(memberRow.memberId, "viewer")
                                }
                                DesktopAgentMenuEntry {
                                    objectName: "agentRoleEditor"
                                    text: qsTrId("permission_editor")
                                    onTriggered: shareState.chooseRole(memberRow.memberId, "editor")
                                }
                                MenuSeparator {}
                                DesktopAgentMenuEntry {
                                    objectName: "agentRoleRemove"
                                    text: qsTrId("member_row_remove")
                                    danger: true
                                    onTriggered: shareState.chooseRole(memberRow.memberId, "remove")
                                }
                            }
                        }
                    }
                }

                Item { width: 1; height: 20 }
                Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
                Item { width: 1; height: 16 }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("label_general_access")
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray700
                }
                Item { width: 1; height: 10 }
                Row {
                    spacing: 10
                    Rectangle {
                        width: 30
                        height: 30
                        radius: 6
                        color: Theme.colors.gray100
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            path: "assets/app/svg/lock_icon.svg"
                            color: Theme.colors.gray500
                        }
                    }
                    Rectangle {
                        objectName: "agentGeneralAccessButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: accessRow.implicitWidth + 16
                        height: 30
                        radius: 6
                        color: accessHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                        Row {
                            id: accessRow
                            anchors.centerIn: parent
                            spacing: 6
                            Text {
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                objectName: "agentGeneralAccessLabel"
                                text: shareState.generalAccessLabel
                                font.pixelSize: Theme.fontSizes.px14
                                font.weight: Font.Medium
                                color: Theme.colors.gray800
                            }
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                path: "assets/app/svg/arrow_down_icon.svg"
                                color: Theme.colors.gray500
                            }
                        }
                        HoverHandler {
                            id: accessHover
                            cursorShape: Qt.PointingHandCursor
                        }
                        Clickable {
                            anchors.fill: parent
                            text: shareState.generalAccessLabel
                            accessibleRole: Accessible.ButtonMenu
                            focusRingRadius: parent.radius
                            onClicked: accessMenu.popup(parent, 0, parent.height + 4)
                        }
                        Menu {
                            id: accessMenu
                            property string accessibleName: qsTrId("label_general_access")
                            objectName: "agentGeneralAccessMenu"
                            background: Rectangle {
                                implicitWidth: 220
                                radius: 8
                                color: Theme.colors.white
                                border.color: Theme.colors.gray200
                            }
                            DesktopAgentMenuEntry {
                                objectName: "agentAccessInvited"
                                text: qsTrId("share_only_people_invited")
                                checkedMark: !shareState.everyoneShared
                                onTriggered: shareState.chooseGeneralAccess("invited")
                            }
                            DesktopAgentMenuEntry {
                                objectName: "agentAccessEveryone"
                                text: qsTrId("share_everyone_in_workspace")
                                checkedMark: shareState.everyoneShared
                                onTriggered: shareState.chooseGeneralAccess("everyone")
                            }
                        }
                    }
                }
            }
        }

        // The search results, under the field and as wide as it, on the
        // card of the other dropdowns, so that the list under them does
        // not show through.
        Item {
            id: results
            objectName: "agentShareResults"
            x: 20
            y: header.height + 16 + searchBox.height + 6 - body.contentY
            z: 10
            width: searchBox.width
            height: Math.min(220, resultsColumn.implicitHeight + 8)
            visible: shareState.resultsOpen

            DesktopPopupBackground {
                objectName: "agentShareResultsBackground"
                anchors.fill: parent
            }

            Column {
                id: resultsColumn
                x: 1
                y: 4
                width: parent.width - 2
                height: Math.min(implicitHeight, parent.height - 8)
                clip: true
                Item {
                    width: parent.width
                    height: 60
                    visible: shareState.isSearching
                    LoadingIndicator {
                        anchors.centerIn: parent
                        running: shareState.isSearching
                        size: 20
                    }
                }
                Item {
                    width: parent.width
                    height: 56
                    visible: shareState.resultsEmpty
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "agentShareNoResults"
                        anchors.centerIn: parent
                        text: qsTrId("label_no_results")
                        font.pixelSize: Theme.fontSizes.px14
                        color: Theme.colors.gray500
                    }
                }
                Repeater {
                    model: shareState.results
                    delegate: Rectangle {
                        id: result
                        required property string entityId
                        required property string kind
                        required property string name
                        required property string email
                        required property string avatar
                        required property string initial
                        required property bool added
                        objectName: "agentShareResult"
                        visible: !shareState.isSearching
                        width: resultsColumn.width
                        height: 48
                        opacity: result.added ? 0.5 : 1
                        color: resultHover.hovered && !result.added ? Theme.colors.gray50 : Theme.colors.white
                        Rectangle {
                            id: resultPicture
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            height: 32
                            radius: 16
                            color: Theme.colors.gray200
                            Text {
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                anchors.centerIn: parent
                                visible: result.kind === "user"
                                text: result.initial
                                font.pixelSize: Theme.fontSizes.px13
                                font.weight: Font.DemiBold
                                color: Theme.colors.gray600
                            }
                            AssetBuilder {
                                anchors.centerIn: parent
                                visible: result.kind === "group"
                                width: 16
                                height: 16
                                path: "assets/app/svg/group_icon.svg"
                                color: Theme.colors.gray600
                            }
                            BaseCachedNetworkImage {
                                anchors.fill: parent
                                visible: result.kind === "user" && result.avatar.length > 0
                                imageUrl: result.avatar
                                circle: true
                            }
                        }
                        Column {
                            anchors.left: resultPicture.right
                            anchors.leftMargin: 10
                            anchors.right: addedLabel.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                width: parent.width
                                visible: result.name.length > 0
                                text: result.name
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontSizes.px14
                                font.weight: Font.Medium
                                color: Theme.colors.gray800
                            }
                            Text {
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                width: parent.width
                                visible: result.email.length > 0
                                text: result.email
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontSizes.px12
                                color: Theme.colors.gray500
                            }
                        }
                        Text {
                            id: addedLabel
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            visible: result.added
                            text: "Added"
                            font.pixelSize: Theme.fontSizes.px13
                            font.weight: Font.Medium
                            color: Theme.colors.blue600
                        }
                        HoverHandler {
                            id: resultHover
                            enabled: !result.added
                            cursorShape: Qt.PointingHandCursor
                        }
                        Clickable {
                            anchors.fill: parent
                            enabled: !result.added
                            text: result.name.length > 0 ? result.name : result.email
                            accessibleDescription: result.email
                            onClicked: shareState.pickResult(result.entityId, result.kind)
                        }
                    }
                }
            }
        }
    }
}
