// The inline component is not bound: Qt 6.4's Loader refuses bound
// components made in another context.
import QtQuick
import Kestrum

// Draws the share dialog while one is asked for (ShareDialogController),
// for the item it names.
Item {
    id: root
    objectName: "desktopShareDialogHost"

    Loader {
        objectName: "desktopShareDialogLoader"
        active: ShareDialogController.isOpen
        sourceComponent: dialog
    }

    Component {
        id: dialog
        DesktopShareDialog {
            knowledgeIds: ShareDialogController.knowledgeIds
            itemTitle: ShareDialogController.title
            onDismissed: ShareDialogController.close()
            Component.onCompleted: open()
        }
    }
}
