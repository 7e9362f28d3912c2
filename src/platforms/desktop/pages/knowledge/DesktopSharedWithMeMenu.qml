pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The menu of a shared-with-me row: "Change name", "Move to", "Edit tags"
// and "Share" for an editor or owner, "Download" for everyone, and "Remove
// from list" where the item allows it.
// One at a time; a tap outside closes it.
Popup {
    id: root
    objectName: "sharedWithMeMenu"
    property string accessibleName: qsTrId("a11y_more_actions")

    property string itemId
    property var abilities: ({})
    property string removeLabel

    signal renameChosen(string itemId)
    signal moveChosen(string itemId)
    signal tagChosen(string itemId)
    signal shareChosen(string itemId)
    signal downloadChosen(string itemId)
    signal removeChosen(string itemId)

    function openAt(at: point, itemId: string, abilities: var) {
        root.close();
        root.itemId = itemId;
        root.abilities = abilities;
        root.x = at.x;
        root.y = at.y;
        root.open();
    }

    parent: Overlay.overlay
    width: 185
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
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    background: Item {
        // A soft shadow, 4 px down.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -6
            anchors.leftMargin: -3
            anchors.rightMargin: -3
            radius: 15
            color: Theme.colors.blackAlpha8
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
    }

    contentItem: Column {
        DesktopTrashMenuEntry {
            objectName: "sharedWithMeMenuRename"
            width: root.availableWidth
            label: "Change name"
            iconPath: AppAssets.renameIcon.path
            active: root.abilities.canRename === true
            onTapped: {
                root.close();
                root.renameChosen(root.itemId);
            }
        }
        DesktopTrashMenuEntry {
            objectName: "sharedWithMeMenuMove"
            width: root.availableWidth
            label: "Move to"
            iconPath: AppAssets.moveFileIcon.path
            active: root.abilities.canMove === true
            onTapped: {
                root.close();
                root.moveChosen(root.itemId);
            }
        }
        DesktopTrashMenuEntry {
            objectName: "sharedWithMeMenuTags"
            width: root.availableWidth
            label: "Edit tags"
            iconPath: AppAssets.tagTitleIcon.path
            active: root.abilities.canTag === true
            onTapped: {
                root.close();
                root.tagChosen(root.itemId);
            }
        }
        DesktopTrashMenuEntry {
            objectName: "sharedWithMeMenuShare"
            width: root.availableWidth
            label: "Share"
            iconPath: AppAssets.shareIcon.path
            active: root.abilities.canShare === true
            onTapped: {
                root.close();
                root.shareChosen(root.itemId);
            }
        }
        DesktopTrashMenuEntry {
            objectName: "sharedWithMeMenuDownload"
            width: root.availableWidth
            label: "Download"
            iconPath: AppAssets.downloadIcon.path
            active: root.abilities.canDownload === true
            onTapped: {
                root.close();
                root.downloadChosen(root.itemId);
            }
        }
        DesktopTrashMenuEntry {
            objectName: "sharedWithMeMenuRemove"
            width: root.availableWidth
            label: root.removeLabel
            iconPath: AppAssets.deleteIcon.path
            danger: true
            active: root.abilities.canRemove === true
            onTapped: {
                root.close();
                root.removeChosen(root.itemId);
            }
        }
    }
}
