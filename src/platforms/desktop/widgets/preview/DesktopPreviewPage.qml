import QtQuick
import QtQuick.Controls
import Kestrum

// A document page in the locked web view: no scripts, no files, nothing
// remote; a white cover with a spinner until it has loaded.
Rectangle {
    id: root
    objectName: "filePreviewPage"

    required property FilePreviewDialogState dialogState

    color: Theme.colors.white

    // One stop for Tab, named by the file: the page's own tree lies under
    // it, and its keys (arrows, Page Down) go to the page.
    FocusScope {
        objectName: "filePreviewPageDocument"
        anchors.fill: parent
        activeFocusOnTab: true
        Accessible.role: Accessible.Document
        Accessible.name: root.dialogState.state.fileName
        Loader {
            objectName: "filePreviewPageLoader"
            anchors.fill: parent
            focus: true
            active: root.visible
            sourceComponent: root.dialogState.page.browser
            onLoaded: root.dialogState.page.attach(item)
        }
    }
    Rectangle {
        objectName: "filePreviewPageCover"
        anchors.fill: parent
        visible: root.dialogState.state.pageCovered
        color: Theme.colors.white
        // The spinner is made while the cover shows. One stopped after the
        // closing preview has hidden it would fade out on an item no longer
        // drawn, and that fade never ends: the window's clock would tick on.
        Loader {
            anchors.centerIn: parent
            active: parent.visible
            sourceComponent: BusyIndicator {}
        }
    }
}
