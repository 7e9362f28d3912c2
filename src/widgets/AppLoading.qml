pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The full-window loading overlay: while `loading` it shows the looping
// loading animation on a translucent black layer and takes every click;
// otherwise it lets clicks through, also while it still fades out. Changes
// fade over 300 ms.
Rectangle {
    id: root

    property bool loading: false

    readonly property size animationSize: Loaders.overlayAnimationSize(Theme.wUnit, Theme.hUnit)

    color: Loaders.overlayColor
    opacity: root.loading ? 1 : 0
    visible: root.opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: Loaders.overlayFadeMs
        }
    }

    MouseArea {
        objectName: "appLoadingBlocker"
        anchors.fill: parent
        // It only keeps presses from what loads under it: no control.
        Accessible.ignored: true
        enabled: Loaders.overlayBlocksInput(root.loading)
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    AssetBuilder {
        objectName: "appLoadingAnimation"
        anchors.centerIn: parent
        width: root.animationSize.width
        height: root.animationSize.height
        path: AppAssets.appLoadingNew.path
        repeat: true
    }
}
