pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The full-window loading overlay: while `loading` it shows the looping
// loading animation on a translucent black layer and takes every click;
// otherwise it is transparent and lets clicks through. Changes fade over
// 300 ms.
Rectangle {
    id: root

    property bool loading: false

    color: "#66000000"
    opacity: root.loading ? 1 : 0
    visible: root.opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: 300
        }
    }

    MouseArea {
        objectName: "appLoadingBlocker"
        anchors.fill: parent
        enabled: root.loading
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    AssetBuilder {
        objectName: "appLoadingAnimation"
        anchors.centerIn: parent
        width: 120
        height: 120
        path: AppAssets.appLoadingNew.path
        repeat: true
    }
}
