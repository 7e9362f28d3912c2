pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The menu of a tag row: "Change name" and "Delete". One at a time; a tap
// outside closes it without running anything.
Popup {
    id: root
    property string accessibleName: qsTrId("a11y_more_actions")
    objectName: "tagActionsMenu"

    property string tagId
    property string tagName
    property string colorCode

    signal changeNameChosen(string tagId, string name, string colorCode)
    signal deleteChosen(string tagId)

    // Opens at `at` (window coordinates) for one tag.
    function openAt(at: point, tagId: string, name: string, colorCode: string) {
        root.close();
        root.tagId = tagId;
        root.tagName = name;
        root.colorCode = colorCode;
        root.x = at.x;
        root.y = at.y;
        root.open();
    }

    parent: Overlay.overlay
    width: 190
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
        DesktopTrashMenuEntry {
            objectName: "tagMenuChangeName"
            width: root.availableWidth
            label: "Change name"
            iconPath: AppAssets.editTagIcon.path
            onTapped: {
                root.close();
                root.changeNameChosen(root.tagId, root.tagName, root.colorCode);
            }
        }
        DesktopTrashMenuEntry {
            objectName: "tagMenuDelete"
            width: root.availableWidth
            label: "Delete"
            iconPath: AppAssets.trashIcon.path
            danger: true
            onTapped: {
                root.close();
                root.deleteChosen(root.tagId);
            }
        }
    }
}
