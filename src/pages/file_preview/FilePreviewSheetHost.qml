import QtQuick
import Kestrum

// Where the phone's file sheets live: a screen places one, and the preview
// sheet opens over the whole window for every request of
// FilePreviewLauncher, the download progress sheet while a drive download
// shows its progress. Each sheet is made when it first shows (a session
// that previews or downloads nothing never makes them); of several hosts in
// a window, the first to claim a preview request shows it.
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

    Loader {
        id: downloads
        objectName: "downloadProgressSheetLoader"
        readonly property bool wanted: DownloadNotifier.overlayShown
        onWantedChanged: {
            if (wanted && !downloads.item)
                downloads.setSource(Qt.resolvedUrl("DownloadProgressBottomSheet.qml"));
            else if (downloads.item)
                downloads.showOrHide();
        }
        onLoaded: downloads.showOrHide()
        function showOrHide() {
            const sheet = downloads.item as DownloadProgressBottomSheet;
            if (downloads.wanted)
                sheet.open();
            else
                sheet.close();
        }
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
