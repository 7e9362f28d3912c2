pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A tag's options on the handheld layout: its name over "Edit Tag" and
// "Delete". Each closes the sheet and asks for what follows: the tag sheet,
// or the page's confirmation of the deletion (which would otherwise show
// under the sheet; called off, it brings the options back).
BottomSheet {
    id: root

    property string tagId
    property string tagName

    signal editRequested(string tagId, string tagName)
    signal deleteRequested(string tagId)

    objectName: "tagOptionsSheet"
    accessibleName: root.tagName

    onOpened: editRow.forceActiveFocus(Qt.TabFocusReason)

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
        objectName: "tagOptionsSheetContent"
        width: root.availableWidth
        bottomPadding: 16 * Theme.hUnit

        HandheldText {
            objectName: "tagOptionsName"
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            bottomPadding: 12 * Theme.hUnit
            text: root.tagName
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
            id: editRow
            objectName: "tagOptionEdit"
            text: qsTrId("tag_options_edit")
            iconPath: AppAssets.editTagIcon.path
            onClicked: {
                root.close();
                root.editRequested(root.tagId, root.tagName);
            }
        }
        OptionRow {
            objectName: "tagOptionDelete"
            text: qsTrId("tag_options_delete")
            iconPath: AppAssets.trashIcon.path
            tint: Theme.colors.red600
            onClicked: {
                root.close();
                root.deleteRequested(root.tagId);
            }
        }
    }
}
