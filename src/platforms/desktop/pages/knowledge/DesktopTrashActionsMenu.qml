pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The menu of a trash row: "Restore" and "Permanently delete", enabled only
// for the entry's owner. One at a time; a tap outside closes it.
Popup {
    id: root
    property string accessibleName: qsTrId("a11y_more_actions")
    objectName: "trashActionsMenu"

    property string itemId
    property string itemName
    property bool canPerformActions: false

    signal restoreChosen(string itemId, string name)
    signal deleteChosen(string itemId)

    // Opens at `at` (window coordinates) for one entry.
    function openAt(at: point, itemId: string, name: string, canAct: bool) {
        root.close();
        root.itemId = itemId;
        root.itemName = name;
        root.canPerformActions = canAct;
        root.x = at.x;
        root.y = at.y;
        root.open();
    }

    parent: Overlay.overlay
    width: 200
    padding: 0
    topPadding: 8
    bottomPadding: 8
    modal: true
    dim: false
    // It takes the keyboard while open, on its first entry.
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    transformOrigin: Item.TopRight
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }

    contentItem: Column {
        DesktopTrashMenuEntry {
            objectName: "trashMenuRestore"
            width: root.availableWidth
            label: "Restore"
            iconPath: AppAssets.restoreIcon.path
            active: root.canPerformActions
            onTapped: {
                root.close();
                root.restoreChosen(root.itemId, root.itemName);
            }
        }
        DesktopTrashMenuEntry {
            objectName: "trashMenuDelete"
            width: root.availableWidth
            label: "Permanently delete"
            iconPath: AppAssets.trashIcon.path
            danger: true
            active: root.canPerformActions
            onTapped: {
                root.close();
                root.deleteChosen(root.itemId);
            }
        }
    }
}
