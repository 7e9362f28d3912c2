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

    // The preview sheet, once made. Its sheets are named by address (not
    // by type), so that their views stay out of memory until then.
    function sheet() {
        return loader.item;
    }

    Loader {
        id: loader
        objectName: "filePreviewSheetLoader"
        property var pending
        onLoaded: root.sheet().show(loader.pending)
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
        function progressSheet() {
            return downloads.item;
        }
        function showOrHide() {
            const sheet = downloads.progressSheet();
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
            if (root.sheet()) {
                root.sheet().show(request);
                return;
            }
            loader.pending = request;
            loader.setSource(Qt.resolvedUrl("FilePreviewSheet.qml"));
        }
    }
}
