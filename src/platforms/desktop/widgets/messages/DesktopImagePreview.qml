pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A message picture at full size over a dark layer: fitted, zoomable with
// the wheel between half and four times, closed by a click on it or the
// close button, its name along the bottom. It takes the keyboard as it
// opens, on the close button; Escape closes it too, and the keyboard goes
// back to the picture that opened it.
Popup {
    id: root

    // The picture's bytes (an empty buffer until one opens).
    property var bytes: new ArrayBuffer(0)
    property string url
    property string fileName

    function openWith(bytes, url, fileName) {
        root.bytes = bytes;
        root.url = url;
        root.fileName = fileName;
        root.open();
    }

    objectName: "imagePreview"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    onOpened: closeButton.forceActiveFocus(Qt.TabFocusReason)
    background: null
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha80 }

    Item {
        id: stage
        anchors.fill: parent
        property real zoom: 1
        Accessible.role: Accessible.Dialog
        Accessible.name: root.fileName

        BubbleLocalImage {
            id: local
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.8
            cover: false
            scale: stage.zoom
            visible: root.url.length === 0
            bytes: root.bytes
        }

        Image {
            id: remote
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.8
            fillMode: Image.PreserveAspectFit
            scale: stage.zoom
            visible: !local.visible
            source: local.visible ? "" : NetworkImages.shapedSource(root.url, false, 0)
            asynchronous: true
        }

        Text {
            anchors.centerIn: parent
            visible: local.failed || remote.status === Image.Error
            text: "Failed to load image"
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.white
        }

        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: root.close()
            onWheel: wheel => stage.zoom = Math.max(0.5, Math.min(4, stage.zoom * (wheel.angleDelta.y > 0 ? 1.1 : 0.9)))
        }

        Clickable {
            id: closeButton
            objectName: "imagePreviewClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            width: 40
            height: 40
            accessibleName: qsTrId("button_close")
            focusRingRadius: 20
            onClicked: root.close()
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: Theme.colors.blackAlpha40
            }
            AssetBuilder {
                anchors.centerIn: parent
                width: 20
                height: 20
                path: "assets/app/svg/close_icon.svg"
                color: Theme.colors.white
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 72
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.colors.transparent }
                GradientStop { position: 1; color: Theme.colors.barrierDark }
            }
            Text {
                anchors.centerIn: parent
                text: root.fileName
                font.family: "Pretendard"
                font.pixelSize: Theme.fontSizes.px14
                color: Theme.colors.white
            }
        }
    }
}
