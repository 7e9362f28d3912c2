import QtQuick
import QtQuick.Controls
import Kestrum

// A picture fitted into the body on light grey; the wheel with Ctrl, or a
// pinch, zooms up to five times, and a zoomed picture pans.
Rectangle {
    id: root
    objectName: "filePreviewImage"

    required property url source
    required property string fileName
    property real zoom: 1

    color: Theme.colors.gray100

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, width * root.zoom)
        contentHeight: Math.max(height, height * root.zoom)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Image {
            width: flick.contentWidth
            height: flick.contentHeight
            source: root.source
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 4096
            asynchronous: true
            smooth: true
            Accessible.role: Accessible.Graphic
            Accessible.name: root.fileName
        }
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}
    }
    WheelHandler {
        acceptedModifiers: Qt.ControlModifier
        onWheel: event => root.zoom = Math.max(1, Math.min(5, root.zoom * (event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)))
    }
    PinchHandler {
        target: null
        onActiveScaleChanged: root.zoom = Math.max(1, Math.min(5, root.zoom * activeScale))
    }
}
