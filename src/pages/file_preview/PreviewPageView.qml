import QtQuick
import QtQuick.Controls
import Kestrum

// A page built from the file, in the locked web view (no scripts, no files,
// nothing remote), with a white cover and a spinner until it has loaded.
Rectangle {
    id: root
    objectName: "previewPage"

    required property FilePreviewSheetState sheetState

    color: Theme.colors.white

    Loader {
        objectName: "previewPageLoader"
        anchors.fill: parent
        active: root.visible
        sourceComponent: root.sheetState.pageBrowser
        onLoaded: root.sheetState.attachPage(item)
    }
    Rectangle {
        objectName: "previewPageCover"
        anchors.fill: parent
        visible: root.sheetState.state.pageCovered
        color: Theme.colors.white
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }
}
