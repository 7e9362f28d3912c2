pragma ComponentBehavior: Bound
import QtQuick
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
    }

    // Each made from its file with the actions as its one input (a bound
    // inline component cannot be made by the Loader here).
    Loader {
        id: menuLoader
        active: itemActions.menuOpen
        Component.onCompleted: menuLoader.setSource("DesktopFileContextMenu.qml", { actions: itemActions })
    }
    Loader {
        id: moveLoader
        active: itemActions.moveDialogOpen
        Component.onCompleted: moveLoader.setSource("DesktopMoveDialog.qml", { actions: itemActions })
    }
    Loader {
        id: tagsLoader
        active: itemActions.tagsDialogOpen
        Component.onCompleted: tagsLoader.setSource("DesktopEditTagsDialog.qml", { actions: itemActions })
    }
    // Last: over the move dialog when it asks for a new folder.
    Loader {
        id: nameLoader
        active: itemActions.nameDialogOpen
        Component.onCompleted: nameLoader.setSource("qrc:/Kestrum/platforms/desktop/widgets/DesktopFolderNameDialog.qml", { actions: itemActions })
    }
}
