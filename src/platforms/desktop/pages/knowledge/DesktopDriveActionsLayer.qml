pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The item actions of the drive: their state, the item menu and the
// dialogs, each shown while the state says it is open.
Item {
    id: root
    objectName: "desktopDriveActionsLayer"

    required property DesktopKnowledgeScreenState screenState
    readonly property DriveItemActions actions: itemActions

    DriveItemActions {
        id: itemActions
        objectName: "driveItemActions"
        screen: root.screenState
        nameDialog: nameDialog
        moveDialog: moveDialog
        tagsDialog: tagsDialog
    }
    DesktopFolderNameDialogState {
        id: nameDialog
        objectName: "driveNameDialog"
    }
    DriveMoveDialogState {
        id: moveDialog
        objectName: "driveMoveDialog"
    }
    DriveTagsDialogState {
        id: tagsDialog
        objectName: "driveTagsDialog"
    }

    // The menu and the dialogs take the keyboard while they show; when the
    // last of them closes, it goes back to what had it before the menu
    // opened (the row or its menu button).
    readonly property bool anyOpen: itemActions.menuOpen || moveDialog.moveDialogOpen || tagsDialog.tagsDialogOpen
                                    || nameDialog.nameDialogOpen
    property Item focusBefore: null
    // What has the keyboard while none of them shows (the menu takes it as
    // it opens, before `anyOpen` tells).
    property Item lastFocus: null
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem;
            if (!root.anyOpen && item && !FocusTools.holds(root.Overlay.overlay, item))
                root.lastFocus = item;
        }
    }
    onAnyOpenChanged: {
        if (root.anyOpen) {
            root.focusBefore = root.lastFocus;
            return;
        }
        FocusTools.handBack(root.focusBefore);
        root.focusBefore = null;
    }

    // Each made from its file with its state as its one input (a bound
    // inline component cannot be made by the Loader here).
    Loader {
        id: menuLoader
        active: itemActions.menuOpen
        Component.onCompleted: menuLoader.setSource("DesktopFileContextMenu.qml", { actions: itemActions })
    }
    Loader {
        id: moveLoader
        active: moveDialog.moveDialogOpen
        Component.onCompleted: moveLoader.setSource("DesktopMoveDialog.qml", { dialog: moveDialog })
    }
    Loader {
        id: tagsLoader
        active: tagsDialog.tagsDialogOpen
        Component.onCompleted: tagsLoader.setSource("DesktopEditTagsDialog.qml", { dialog: tagsDialog })
    }
    // Last: over the move dialog when it asks for a new folder.
    Loader {
        id: nameLoader
        active: nameDialog.nameDialogOpen
        Component.onCompleted: nameLoader.setSource("qrc:/Kestrum/platforms/desktop/widgets/DesktopFolderNameDialog.qml", { dialog: nameDialog })
    }
}
