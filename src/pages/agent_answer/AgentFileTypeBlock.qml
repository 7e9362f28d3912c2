import QtQuick
import Kestrum

// The rounded square of an exported file's kind: the kind's colour with the
// kind's icon over it, drawn in a colour that stands out from the fill.
Rectangle {
    id: root

    required property var card
    property int iconSize: 20

    objectName: "fileExportTypeBlock"
    color: root.card.color

    Image {
        objectName: "fileExportTypeIcon"
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        source: root.card.iconSource
        sourceSize.width: root.iconSize * 2
        sourceSize.height: root.iconSize * 2
        fillMode: Image.PreserveAspectFit
    }
}
