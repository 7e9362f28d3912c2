import QtQuick
import Kestrum

// The shell's file preview: made by the shell with the first request it
// shows, it then follows every later request of FilePreviewLauncher.
DesktopFilePreviewDialog {
    id: root
    objectName: "shellFilePreviewDialog"

    required property var firstRequest

    Component.onCompleted: root.show(root.firstRequest)

    Connections {
        target: FilePreviewLauncher
        function onPreviewRequested(request) {
            root.show(request);
        }
    }
}
