pragma ComponentBehavior: Bound
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// One handheld line of a member table: avatar, name and e-mail, the
// AI-access switch, the groups (left out when `compact`) and the role, as a
// picker where it may change, with a menu holding Remove where the row may
// go. It changes nothing itself; its choices go out as signals. In the
// add-members sheet (`compact`) a close mark in front drops the entry.
Item {
    id: root

    required property var row
    property bool compact: false

    signal toggledAi(bool value)
    signal roleChosen(string label)

    // The role button takes the keyboard (back from its menu once the
    // change it asked for has been made).
    function takeKeyboard() {
        FocusTools.handBack(picker);
    }
    signal removeTapped
    // A group of the member's was chosen: its page is asked for.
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
                        objectName: "memberRowInitial"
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
                    text: root.row.emailShown
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    maximumLineCount: root.row.emailLines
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
                Accessible.name: Tr.format(qsTrId("a11y_using_ai_for"), [root.row.showsName ? root.row.nameLine : root.row.emailLine])
                onToggled: value => root.toggledAi(value)
            }
        }

        Item {
            width: 58 * Theme.wUnit
            height: parent.height
            visible: !root.compact
            AppText {
                objectName: "memberRowGroups"
                anchors.fill: parent
                visible: !root.row.opensGroups
                verticalAlignment: Text.AlignVCenter
                text: root.row.handheldGroupsLabel
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: root.row.groups.length > 0 ? Theme.colors.gray700 : Theme.colors.gray400
                elide: Text.ElideRight
            }
            Clickable {
                id: groupOpener
                objectName: "memberRowGroups"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 32 * Theme.hUnit
                visible: root.row.opensGroups
                text: root.row.handheldGroupsLabel
                accessibleDescription: root.row.showsName ? root.row.nameLine : root.row.emailLine
                accessibleRole: Accessible.ButtonMenu
                hasMenu: true
                onClicked: groupMenu.open()
                onMenuRequested: groupMenu.open()

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 2 * Theme.wUnit
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - groupArrow.width - parent.spacing)
                        text: root.row.handheldGroupsLabel
                        textStyle: Theme.text12Regular
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray700
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AssetBuilder {
                        id: groupArrow
                        objectName: "memberRowGroupsArrow"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12 * Theme.wUnit
                        height: 12 * Theme.wUnit
                        path: AppAssets.arrowDownIcon.path
                        color: Theme.colors.gray500
                    }
                }

                // The member's groups under a title nobody chooses; a group
                // leads to its page once the menu has gone.
                Menu {
                    id: groupMenu
                    property string accessibleName: qsTrId("setting_groups")
                    x: groupOpener.width - groupMenu.width
                    y: groupOpener.height
                    width: 240 * Theme.wUnit
                    margins: 8 * Theme.wUnit
                    // Its first entry has the keyboard as it opens, where the menu
                    // itself held it, read as nothing.
                    onOpened: FocusTools.focusInto(groupMenu.contentItem, Qt.TabFocusReason)
                    AppText {
                        objectName: "memberRowGroupMenuTitle"
                        width: groupMenu.availableWidth
                        leftPadding: 12 * Theme.wUnit
                        topPadding: 8 * Theme.hUnit
                        bottomPadding: 8 * Theme.hUnit
                        text: qsTrId("member_row_assigned_groups")
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                    Rectangle {
                        width: groupMenu.availableWidth
                        height: 1
                        color: Theme.colors.gray200
                    }
                    Repeater {
                        model: root.row.groups
                        delegate: AppMenuItem {
                            id: groupEntry
                            required property var modelData
                            objectName: "memberRowGroupEntry"
                            width: groupMenu.availableWidth
                            height: 48 * Theme.hUnit
                            text: groupEntry.modelData.spoken
                            Accessible.description: groupEntry.modelData.description
                            onTriggered: Qt.callLater(root.groupChosen, groupEntry.modelData.id, groupEntry.modelData.name)
                            contentItem: Item {
                                Rectangle {
                                    id: badge
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 28 * Theme.wUnit
                                    height: 28 * Theme.wUnit
                                    radius: width / 2
                                    color: Theme.colors.gray100
                                    AppText {
                                        objectName: "memberRowGroupBadge_" + groupEntry.modelData.id
                                        anchors.centerIn: parent
                                        text: groupEntry.modelData.badge
                                        textStyle: Theme.text12Bold
                                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                        color: Theme.colors.gray700
                                        Accessible.ignored: true
                                    }
                                }
                                Column {
                                    anchors.left: badge.right
                                    anchors.leftMargin: 10 * Theme.wUnit
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    AppText {
                                        width: parent.width
                                        visible: text !== ""
                                        text: groupEntry.modelData.name
                                        textStyle: Theme.text14Medium
                                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                        color: Theme.colors.gray900
                                        Accessible.ignored: true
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
                                        Accessible.ignored: true
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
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
                // Whose role it is: the member's name, or the address of one not signed up yet.
                accessibleDescription: root.row.showsName ? root.row.nameLine : root.row.emailLine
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
                    property string accessibleName: qsTrId("setting_members_table_header_role")
                    objectName: "memberRowRoleMenu"
                    y: picker.height
                    // Kept clear of the window's edges.
                    margins: 8 * Theme.wUnit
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
                    property string accessibleName: qsTrId("a11y_more_actions")
                    // Under the button, its right edge at the button's.
                    x: more.width - moreMenu.width
                    y: more.height
                    margins: 8 * Theme.wUnit
                    // Its entry has the keyboard as it opens, where the menu
                    // itself held it, read as nothing.
                    onOpened: removeEntry.forceActiveFocus(Qt.TabFocusReason)
                    AppMenuItem {
                        id: removeEntry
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
