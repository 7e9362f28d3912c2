import QtQuick
import Kestrum

// The player of a clip or a recording in the preview, made by its address
// when the preview shows one: the QML module of Qt Multimedia, which the
// player imports, loads with it and not with the dialog that may show it.
Loader {
    id: root

    required property FilePreviewDialogState dialogState
    required property bool isVideo

    Component.onCompleted: root.setSource(Qt.resolvedUrl("DesktopPreviewMedia.qml"), {
        source: root.dialogState.state.localFileUrl,
        fileName: root.dialogState.state.fileName,
        isVideo: root.isVideo,
        dialogState: root.dialogState
    })
    onLoaded: {
        root.item.source = Qt.binding(() => root.dialogState.state.localFileUrl);
        root.item.fileName = Qt.binding(() => root.dialogState.state.fileName);
    }
}
