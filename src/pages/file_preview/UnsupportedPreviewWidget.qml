import QtQuick
import Kestrum

// A file no viewer shows: its kind's icon, its name and the notice (the
// state's: too large to preview, or of a type without preview).
PreviewErrorView {
    id: root
    objectName: "previewUnsupported"

    required property string fileName

    iconSize: 80 * Theme.hUnit
    title: root.fileName
}
