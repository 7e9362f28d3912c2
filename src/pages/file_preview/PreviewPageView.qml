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
        onLoaded: {
            root.sheetState.attachPage(item);
            // A page laid out wider than the sheet (the slides) is zoomed
            // to fit it.
            item.zoomFactor = Qt.binding(() => root.sheetState.state.pageWidth > 0
                                         ? Math.max(0.25, root.width / root.sheetState.state.pageWidth) : 1);
        }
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
