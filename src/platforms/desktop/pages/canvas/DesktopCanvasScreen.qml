pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The canvas destination of the desktop shell: the canvas panel (list,
// search, "New") at the left and the chosen canvas at the right. Each visit
// starts afresh with the entrance fade and scale.
Rectangle {
    id: root
    objectName: "desktopCanvasScreen"

    color: Theme.colors.white
    opacity: 0
    scale: 0.98

    DesktopCanvasScreenProvider {
        id: screenState
        objectName: "desktopCanvasScreenProvider"
    }

    Component.onCompleted: entrance.start()

    ParallelAnimation {
        id: entrance
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 400; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 400; easing.type: Easing.OutQuad }
    }

    CanvasPanel {
        id: panel
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 240
        visible: !screenState.fullscreen
        screenState: screenState
    }

    Rectangle {
        id: divider
        anchors.left: panel.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: screenState.fullscreen ? 0 : 1
        visible: !screenState.fullscreen
        color: Theme.colors.gray200
    }

    DesktopCanvasContent {
        anchors.left: screenState.fullscreen ? parent.left : divider.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        canvasId: screenState.selectedCanvasId
        fullscreen: screenState.fullscreen
        onToggleFullscreen: screenState.toggleFullscreen()
        onCanvasDeleted: id => screenState.canvasDeleted(id)
    }
}
