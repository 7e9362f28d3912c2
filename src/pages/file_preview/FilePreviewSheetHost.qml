import QtQuick
import Kestrum

// Where the phone's file preview sheet lives: a screen places one, and the
// sheet opens over the whole window for every request of
// FilePreviewLauncher. The sheet is made with the first request (a session
// that previews nothing never makes it); of several hosts in a window, the
// first to claim a request shows it.
Item {
    id: root
    objectName: "filePreviewSheetHost"

    readonly property FilePreviewSheet sheet: loader.item as FilePreviewSheet

    Loader {
        id: loader
        objectName: "filePreviewSheetLoader"
        property var pending
        onLoaded: (loader.item as FilePreviewSheet).show(loader.pending)
    }

    Connections {
        target: FilePreviewLauncher
        function onPreviewRequested(request) {
            if (!FilePreviewLauncher.claim(request.requestId))
                return;
            if (root.sheet) {
                root.sheet.show(request);
                return;
            }
            loader.pending = request;
            loader.setSource(Qt.resolvedUrl("FilePreviewSheet.qml"));
        }
    }
}
