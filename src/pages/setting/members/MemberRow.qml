pragma ComponentBehavior: Bound
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// One handheld line of a member table: avatar, name and e-mail, the
// AI-access switch, the groups (left out when `compact`) and the role, as a
// picker where it may change, with a menu holding Remove where the row may
// go. For an owner or admin the groups cell opens the member's groups. It changes nothing itself; its choices go out as signals. In the
// add-members sheet (`compact`) a close mark in front drops the entry.
Item {
    id: root

    required property var row
    property bool compact: false

    signal toggledAi(bool value)
    signal roleChosen(string label)
    signal removeTapped
    // A group of the member's was chosen in the cell's list.
    signal groupChosen(string groupId, string name)

    objectName: "memberRow_" + root.row.key
    height: 56 * Theme.hUnit

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }

    Row {
        id: cells
        anchors.fill: parent
        readonly property real fixed: 60 * Theme.wUnit + (root.compact ? 0 : 58 * Theme.wUnit) + 100 * Theme.wUnit

        Item {
            id: memberCell
            width: cells.width - cells.fixed
            height: parent.height
            opacity: root.row.isPendingInvite && !root.compact ? 0.5 : 1

            Row {
                id: lead
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * Theme.wUnit
                Clickable {
                    objectName: "memberRowRemoveEntry"
                    visible: root.row.showRemoveIcon
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    text: qsTrId("member_row_remove")
                    accessibleDescription: root.row.emailLine
                    onClicked: root.removeTapped()
                    AssetBuilder {
                        anchors.fill: parent
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.gray500
                    }
                }
                Rectangle {
                    width: 26 * Theme.wUnit
                    height: 26 * Theme.wUnit
                    radius: width / 2
                    color: Theme.colors.gray100
                    clip: true
                    AppText {
                        anchors.centerIn: parent
                        visible: root.row.showsInitial || (root.row.showsPicture && picture.failed)
                        text: root.row.initial
                        textStyle: Theme.text12Bold
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                    AssetBuilder {
                        anchors.fill: parent
                        visible: root.row.showsPendingIcon || root.row.showsNonUser
                        path: root.row.showsPendingIcon ? AppAssets.pendingInviteIcon.path : AppAssets.avatarNonUserIcon.path
                    }
                    BaseCachedNetworkImage {
                        id: picture
                        readonly property bool failed: picture.view === NetworkImages.Failure
                        anchors.fill: parent
                        circle: true
                        visible: root.row.showsPicture
                        imageUrl: root.row.avatarUrl
                    }
                }
            }
            Column {
                anchors.left: lead.right
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.right: parent.right
                anchors.rightMargin: 4 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "memberRowName"
                    width: parent.width
                    visible: root.row.showsName
                    text: root.row.nameLine
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "memberRowEmail"
                    width: parent.width
                    visible: text !== ""
                    text: root.row.emailLine
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        Item {
            width: 60 * Theme.wUnit
            height: parent.height
            opacity: root.row.isPendingInvite && !root.compact ? 0.5 : 1
            ToggleSwitch {
                objectName: "memberRowAi"
                anchors.centerIn: parent
                value: root.row.usingAi
                interactive: root.row.aiEnabled
                switchStyle: ToggleSwitches.Blue
                opacity: root.row.aiEnabled ? 1 : 0.5
                Accessible.name: qsTrId("setting_members_table_header_using_ai")
                onToggled: value => root.toggledAi(value)
            }
        }

        Item {
            width: 58 * Theme.wUnit
            height: parent.height
            visible: !root.compact
            Row {
                id: groupTrigger
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2 * Theme.wUnit
                AppText {
                    objectName: "memberRowGroups"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, groupTrigger.width - (groupArrow.visible ? groupArrow.width + groupTrigger.spacing : 0))
                    text: root.row.groupsLabel
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: root.row.hasGroupButton ? Theme.colors.gray700 : Theme.colors.gray400
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AssetBuilder {
                    id: groupArrow
                    visible: root.row.opensGroups
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12 * Theme.wUnit
                    height: 12 * Theme.wUnit
                    path: AppAssets.arrowDownIcon.path
                    color: Theme.colors.gray500
                }
            }
            Clickable {
                id: groupOpener
                objectName: "memberRowGroupsButton"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 40 * Theme.hUnit
                visible: root.row.opensGroups
                text: root.row.groupsLabel
                accessibleDescription: root.row.emailLine
                hasMenu: true
                onClicked: groupMenu.open()
                onMenuRequested: groupMenu.open()
            }
            Menu {
                id: groupMenu
                objectName: "memberRowGroupMenu"
                y: groupOpener.y + groupOpener.height
                width: 220 * Theme.wUnit
                // Kept clear of the window's edges.
                margins: 16 * Theme.wUnit
                // The first group has the keyboard as the menu opens.
                onOpened: FocusTools.rowWhere(groupMenu, "isGroup", true)?.forceActiveFocus(Qt.TabFocusReason)
                MenuItem {
                    enabled: false
                    height: 32 * Theme.hUnit
                    contentItem: AppText {
                        text: qsTrId("member_row_assigned_groups")
                        textStyle: Theme.text12SemiBold
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: null
                }
                MenuSeparator {
                    contentItem: Rectangle {
                        implicitHeight: 1
                        color: Theme.colors.gray200
                    }
                }
                Repeater {
                    model: root.row.groups
                    delegate: MenuItem {
                        id: groupEntry
                        required property var modelData
                        required property int index
                        readonly property bool isGroup: true
                        objectName: "memberRowGroupEntry_" + groupEntry.index
                        text: groupEntry.modelData.name
                        height: 48 * Theme.hUnit
                        Accessible.name: groupEntry.modelData.name !== "" ? groupEntry.modelData.name : "?"
                        Accessible.description: groupEntry.modelData.description
                        onTriggered: root.groupChosen(groupEntry.modelData.id, groupEntry.modelData.name)
                        contentItem: Row {
                            spacing: 8 * Theme.wUnit
                            Rectangle {
                                objectName: "memberRowGroupBadge"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24 * Theme.wUnit
                                height: 24 * Theme.wUnit
                                radius: width / 2
                                color: Theme.colors.gray100
                                AppText {
                                    anchors.centerIn: parent
                                    text: groupEntry.modelData.badge
                                    textStyle: Theme.text12SemiBold
                                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                    color: Theme.colors.gray700
                                }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: groupMenu.width - 24 * Theme.wUnit - 8 * Theme.wUnit - groupEntry.leftPadding - groupEntry.rightPadding
                                AppText {
                                    width: parent.width
                                    text: groupEntry.modelData.name
                                    textStyle: Theme.text14Medium
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                    color: Theme.colors.gray900
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                AppText {
                                    width: parent.width
                                    visible: text !== ""
                                    text: groupEntry.modelData.description
                                    textStyle: Theme.text12Regular
                                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                    color: Theme.colors.gray500
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: 100 * Theme.wUnit
            height: parent.height

            Clickable {
                id: picker
                objectName: "memberRowRolePicker"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: root.row.showsRolePicker
                width: pickerRow.width
                height: 32 * Theme.hUnit
                text: root.row.roleLabel
                accessibleDescription: qsTrId("setting_members_table_header_role")
                hasMenu: true
                onClicked: roleMenu.open()
                onMenuRequested: roleMenu.open()

                Row {
                    id: pickerRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * Theme.wUnit
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.row.roleLabel
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14 * Theme.wUnit
                        height: 14 * Theme.wUnit
                        path: AppAssets.arrowDownIcon.path
                        color: Theme.colors.gray500
                    }
                }

                Menu {
                    id: roleMenu
                    objectName: "memberRowRoleMenu"
                    y: picker.height
                    // The current role has the keyboard as the menu opens;
                    // the arrows go from there.
                    onOpened: FocusTools.rowWhere(roleMenu, "checked", true)?.forceActiveFocus(Qt.TabFocusReason)
                    Repeater {
                        model: root.row.pickerItems
                        delegate: AppMenuItem {
                            required property string modelData
                            objectName: "memberRoleOption_" + modelData
                            text: modelData
                            checkable: true
                            checked: modelData === root.row.roleLabel
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            onTriggered: root.roleChosen(modelData)
                        }
                    }
                }
            }
            AppText {
                objectName: "memberRowRole"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.row.showsRolePicker
                // A pending invitation shows the role it was sent with.
                text: root.row.roleLabel
                textStyle: Theme.text12Medium
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray700
            }
            Clickable {
                id: more
                objectName: "memberRowMore"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * Theme.wUnit
                height: 24 * Theme.wUnit
                visible: root.row.removable && !root.compact
                text: qsTrId("member_row_remove")
                accessibleDescription: root.row.emailLine
                onClicked: moreMenu.open()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: AppAssets.threeDotIcon.path
                    color: Theme.colors.gray500
                }
                Menu {
                    id: moreMenu
                    y: more.height
                    AppMenuItem {
                        objectName: "memberRowRemove"
                        text: qsTrId("member_row_remove")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        onTriggered: root.removeTapped()
                    }
                }
            }
        }
    }
}
