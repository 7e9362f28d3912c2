pragma ComponentBehavior: Bound
// The pop-ups' content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// One row of the members table or of the invite list: avatar, name and
// e-mail, groups, the AI-access switch and the role. It changes nothing
// itself; its choices go out as signals.
Item {
    id: root

    required property var row
    readonly property var sizes: DesktopSettingLooks.memberRowSizes(root.row)

    signal toggledAi(bool value)
    signal roleChosen(string label)
    // The role button takes the keyboard (when a chosen role made the row
    // anew or hid it while busy, its list gives it back this way).
    property bool roleMenuFromKeyboard: false
    function takeKeyboard() {
        roleOpener.forceActiveFocus(Qt.OtherFocusReason);
    }
    signal removeTapped
    signal groupsTapped

    objectName: "memberRow_" + root.row.key
    height: 52

    Rectangle {
        visible: root.row.showTopBorder
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }

    Row {
        id: cells
        anchors.fill: parent
        readonly property real fixed: (root.row.showsGroups ? 120 : 0) + 120 + root.sizes.roleWidth

        Item {
            id: memberCell
            width: cells.width - cells.fixed
            height: parent.height

            Row {
                id: lead
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                AssetBuilder {
                    objectName: "memberRowRemove_" + root.row.key
                    visible: root.row.showRemoveIcon
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray500
                    Clickable {
                        anchors.fill: parent
                        text: qsTrId("member_row_remove")
                        accessibleDescription: root.row.showsName ? root.row.nameLine : root.row.emailLine
                        onClicked: root.removeTapped()
                    }
                }
                Rectangle {
                    id: avatar
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.colors.gray100
                    AppText {
                        objectName: "memberRowInitial"
                        anchors.centerIn: parent
                        visible: root.row.showsInitial || (root.row.showsPicture && picture.failed)
                        text: root.row.initial
                        textStyle: Theme.text12Bold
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
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "memberRowName"
                    width: parent.width
                    visible: root.row.showsName
                    text: root.row.nameLine
                    textStyle: Theme.text14Medium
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
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    maximumLineCount: root.row.emailLines
                }
                AppText {
                    objectName: "memberRowProblem"
                    width: parent.width
                    visible: text !== ""
                    text: root.row.problem
                    textStyle: Theme.text12Regular
                    color: Theme.colors.red600
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        Item {
            width: 120
            height: parent.height
            visible: root.row.showsGroups
            Row {
                id: groupTrigger
                objectName: "memberRowGroups_" + root.row.key
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                AppText {
                    objectName: "memberRowGroupsLabel_" + root.row.key
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 96)
                    text: root.row.groupsLabel
                    textStyle: Theme.text14Regular
                    color: root.row.hasGroupButton ? Theme.colors.gray900 : Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AssetBuilder {
                    visible: root.row.hasGroupButton
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    path: AppAssets.arrowDownIcon.path
                    color: Theme.colors.gray500
                }
            }
            Clickable {
                id: groupOpener
                objectName: "memberRowGroupsButton"
                anchors.fill: groupTrigger
                visible: root.row.showsGroups
                enabled: root.row.hasGroupButton
                text: root.row.groupsLabel
                accessibleDescription: root.row.showsName ? root.row.nameLine : root.row.emailLine
                accessibleRole: Accessible.ButtonMenu
                onClicked: groupPopup.opened ? groupPopup.close() : groupPopup.open()
            }
            Popup {
                id: groupPopup
                property string accessibleName: qsTrId("setting_groups")
                objectName: "memberRowGroupPopup"
                x: groupTrigger.width - width
                y: groupTrigger.y + groupTrigger.height + 20
                width: 320
                padding: 0
                closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                // It takes the keyboard while open and gives it back to its button.
                focus: true
                onClosed: groupOpener.forceActiveFocus()
                background: Rectangle {
                    color: Theme.colors.white
                    radius: 8
                    border.color: Theme.colors.gray200
                }
                contentItem: Flickable {
                    implicitHeight: Math.min(groupColumn.height, 300)
                    contentHeight: groupColumn.height
                    clip: true
                    Column {
                        id: groupColumn
                        width: parent.width
                        padding: 12
                        spacing: 4
                        AppText {
                            text: qsTrId("member_row_assigned_groups")
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        Repeater {
                            model: root.row.groups
                            delegate: Item {
                                id: groupEntry
                                required property var modelData
                                required property int index
                                objectName: "memberRowGroupEntry_" + groupEntry.index
                                // The desktop lists the named groups only.
                                visible: groupEntry.modelData.named
                                width: groupColumn.width - 24
                                height: 52
                                Rectangle {
                                    id: groupIcon
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 32
                                    height: 32
                                    radius: 16
                                    color: Theme.colors.gray400
                                    AssetBuilder {
                                        anchors.centerIn: parent
                                        width: 16
                                        height: 16
                                        path: AppAssets.groupIcon.path
                                        color: Theme.colors.white
                                    }
                                }
                                Column {
                                    anchors.left: groupIcon.right
                                    anchors.leftMargin: 10
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    AppText {
                                        width: parent.width
                                        text: groupEntry.modelData.name
                                        textStyle: Theme.text14Medium
                                        color: Theme.colors.gray900
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
                                    AppText {
                                        width: parent.width
                                        visible: text !== ""
                                        text: groupEntry.modelData.description
                                        textStyle: Theme.text12Regular
                                        color: Theme.colors.gray500
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
                                }
                                Clickable {
                                    anchors.fill: parent
                                    text: groupEntry.modelData.name
                                    accessibleDescription: groupEntry.modelData.description
                                    accessibleRole: Accessible.MenuItem
                                    onClicked: {
                                        groupPopup.close();
                                        root.groupsTapped();
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: 120
            height: parent.height
            ToggleSwitch {
                objectName: "memberRowAi_" + root.row.key
                anchors.verticalCenter: parent.verticalCenter
                scale: 0.7
                transformOrigin: Item.Left
                value: root.row.usingAi
                Accessible.name: Tr.format(qsTrId("a11y_using_ai_for"), [root.row.showsName ? root.row.nameLine : root.row.emailLine])
                switchStyle: ToggleSwitches.Blue
                interactive: root.row.aiEnabled
                onToggled: value => root.toggledAi(value)
            }
        }

        Item {
            width: root.sizes.roleWidth
            height: parent.height
            AppText {
                objectName: "memberRowRoleText_" + root.row.key
                visible: !root.row.hasRoleMenu
                anchors.verticalCenter: parent.verticalCenter
                text: root.row.roleText
                textStyle: Theme.text14Regular
                color: Theme.colors.gray900
            }
            Row {
                id: roleButton
                objectName: "memberRowRole_" + root.row.key
                visible: root.row.hasRoleMenu
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.row.roleText
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray900
                }
                AssetBuilder {
                    visible: root.row.showsArrow
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    path: AppAssets.arrowDownIcon.path
                    color: Theme.colors.gray700
                }
            }
            Clickable {
                id: roleOpener
                objectName: "memberRowRoleButton_" + root.row.key
                anchors.fill: roleButton
                visible: root.row.hasRoleMenu
                text: root.row.roleText
                accessibleDescription: root.row.showsName ? root.row.nameLine : root.row.emailLine
                accessibleRole: Accessible.ButtonMenu
                onClicked: roleMenu.open()
            }
            Popup {
                id: roleMenu
                property string accessibleName: qsTrId("setting_members_table_header_role")
                objectName: "memberRowRoleMenu"
                x: root.sizes.menuShift
                y: roleButton.y + roleButton.height + 4
                width: root.sizes.menuWidth
                padding: 4
                closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                // It takes the keyboard while open and, opened from the
                // keyboard, gives it back to its button.
                focus: true
                onAboutToShow: root.roleMenuFromKeyboard = roleOpener.activeFocus
                onClosed: {
                    if (root.roleMenuFromKeyboard)
                        roleOpener.forceActiveFocus(Qt.OtherFocusReason);
                }
                background: Rectangle {
                    color: Theme.colors.white
                    radius: 8
                    border.color: Theme.colors.gray200
                }
                contentItem: ListView {
                    focus: true
                    implicitHeight: Math.min(contentHeight, 210)
                    clip: true
                    model: root.row.menuItems
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                    }
                    // The chosen role is the current one: the menu opens on it,
                    // the arrows move from it, Return takes one.
                    currentIndex: root.row.menuItems.indexOf(root.row.selectedLabel)
                    delegate: Clickable {
                        id: menuItem
                        required property string modelData
                        required property int index
                        objectName: "memberRowRoleItem_" + menuItem.index
                        width: ListView.view.width
                        height: 36
                        text: menuItem.modelData
                        accessibleRole: Accessible.MenuItem
                        selected: menuItem.modelData === root.row.selectedLabel
                        focusRingRadius: 6
                        onClicked: {
                            roleMenu.close();
                            root.roleChosen(menuItem.modelData);
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: menuItem.selected ? Theme.colors.gray100 : Theme.colors.transparent
                        }
                        AssetBuilder {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            visible: menuItem.selected
                            path: AppAssets.checkGrayIcon.path
                        }
                        AppText {
                            x: 30
                            anchors.verticalCenter: parent.verticalCenter
                            text: menuItem.modelData
                            textStyle: Theme.text14Regular
                            color: menuItem.modelData === root.row.removeLabel ? Theme.colors.red600 : Theme.colors.gray900
                        }
                    }
                }
            }
        }
    }
}
