import QtQuick
import Kestrum

// A file no viewer shows: its kind's icon, its name and the notice.
PreviewErrorView {
    id: root
    objectName: "previewUnsupported"

    required property string fileName

    iconSize: 80 * Theme.hUnit
    title: root.fileName
    message: qsTrId("preview_not_supported")
}
