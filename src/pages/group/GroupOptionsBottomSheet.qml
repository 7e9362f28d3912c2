pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A group's options on the handheld layout: its name over "Member", "Edit
// group" and "Delete". Each closes the sheet and asks for what follows: the
// members or edit sheet, or the page's confirmation of the deletion (which
// would otherwise show under the sheet; called off, it brings the options
// back).
BottomSheet {
    id: root

    property string groupId
    property string groupName

    signal membersRequested(string groupId)
    signal editRequested(string groupId)
    signal deleteRequested(string groupId)

    objectName: "groupOptionsSheet"
    accessibleName: root.groupName

    onOpened: firstRow.forceActiveFocus(Qt.TabFocusReason)

    component OptionRow: Clickable {
        id: row
        property string iconPath
        property color tint: Theme.colors.gray800
        width: parent ? parent.width : 0
        height: 48 * Theme.hUnit
        AssetBuilder {
            id: icon
            x: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            path: row.iconPath
            color: row.tint
        }
        HandheldText {
            anchors.left: icon.right
            anchors.leftMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            textStyle: Theme.text14Medium
            color: row.tint
        }
    }

    Column {
        objectName: "groupOptionsSheetContent"
        width: root.availableWidth
        bottomPadding: 16 * Theme.hUnit

        HandheldText {
            objectName: "groupOptionsName"
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            bottomPadding: 12 * Theme.hUnit
            text: root.groupName
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
            elide: Text.ElideRight
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        OptionRow {
            id: firstRow
            objectName: "groupOptionMember"
            text: qsTrId("group_options_menu_member")
            iconPath: AppAssets.userGroupIcon.path
            onClicked: {
                root.close();
                root.membersRequested(root.groupId);
            }
        }
        OptionRow {
            objectName: "groupOptionEdit"
            text: qsTrId("group_options_menu_edit")
            iconPath: AppAssets.editTagIcon.path
            onClicked: {
                root.close();
                root.editRequested(root.groupId);
            }
        }
        OptionRow {
            objectName: "groupOptionDelete"
            text: qsTrId("group_options_menu_delete")
            iconPath: AppAssets.deleteIcon.path
            tint: Theme.colors.red600
            onClicked: {
                root.close();
                root.deleteRequested(root.groupId);
            }
        }
    }
}
