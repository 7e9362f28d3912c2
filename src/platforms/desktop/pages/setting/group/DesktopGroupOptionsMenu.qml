pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The menu of a group row: "Edit", "Add Members" and "Remove". Opened beside
// the row's options icon; a click outside closes it without a choice.
Popup {
    id: root
    property string accessibleName: qsTrId("a11y_more_actions")
    objectName: "groupOptionsMenu"

    property string groupId

    signal editChosen(string groupId)
    signal membersChosen(string groupId)
    signal removeChosen(string groupId)

    // Opens for a group at the place the page worked out.
    function openFor(groupId: string, place: rect) {
        root.groupId = groupId;
        root.x = place.x;
        root.y = place.y;
        root.open();
    }

    component Entry: Rectangle {
        id: entry
        required property string label
        required property string iconPath
        required property color tint
        signal chosen
        width: parent ? parent.width : 0
        height: 38
        color: hover.hovered ? Theme.colors.gray50 : Theme.colors.white
        Row {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                path: entry.iconPath
                color: entry.tint
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.label
                textStyle: Theme.text14Medium
                color: entry.tint
            }
        }
        // The shared pressable, read as a menu's entry: the arrows move
        // between the entries, Return and Space choose.
        Clickable {
            id: hover
            anchors.fill: parent
            text: entry.label
            accessibleRole: Accessible.MenuItem
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.close();
                entry.chosen();
            }
        }
    }

    parent: Overlay.overlay
    width: 240
    padding: 0
    topPadding: 4
    bottomPadding: 4
    modal: true
    dim: false
    // It takes the keyboard while open, on its first entry.
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: Rectangle {
        radius: 8
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }
    contentItem: Column {
        Entry {
            objectName: "groupOptionsEdit"
            label: "Edit"
            iconPath: AppAssets.editTagIcon.path
            tint: Theme.colors.gray800
            onChosen: root.editChosen(root.groupId)
        }
        Entry {
            objectName: "groupOptionsMembers"
            label: "Add Members"
            iconPath: AppAssets.userGroupIcon.path
            tint: Theme.colors.gray800
            onChosen: root.membersChosen(root.groupId)
        }
        Entry {
            objectName: "groupOptionsRemove"
            label: "Remove"
            iconPath: AppAssets.trashIcon.path
            tint: Theme.colors.red600
            onChosen: root.removeChosen(root.groupId)
        }
    }
}
