import QtQuick
import Kestrum

// The cached picture, centred and scaled to fit, to pinch and drag between
// half and five times its size; the sheet's zoom buttons set `scale` (the
// centre stays, a pan made by hand goes). A picture that cannot be read
// shows a broken-picture icon.
Item {
    id: root
    objectName: "previewImage"

    required property url source
    required property FilePreviewSheetState sheetState
    property real zoom: 1
    // Where the zoom goes (the zoom itself moves there over 280 ms).
    property real targetZoom: 1

    clip: true

    function zoomTo(target) {
        pan.x = 0;
        pan.y = 0;
        root.targetZoom = target;
        root.zoom = target;
    }

    Behavior on zoom {
        enabled: !pinch.active
        NumberAnimation {
            duration: 280
            easing.type: Easing.OutCubic
        }
    }

    Image {
        id: picture
        objectName: "previewImagePicture"
        anchors.fill: parent
        source: root.source
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        Accessible.role: Accessible.Graphic
        Accessible.name: root.sheetState.state.fileName
        transform: [
            Scale {
                origin.x: picture.width / 2
                origin.y: picture.height / 2
                xScale: root.zoom
                yScale: root.zoom
            },
            Translate {
                id: pan
            }
        ]
    }

    AssetBuilder {
        objectName: "previewImageBroken"
        anchors.centerIn: parent
        visible: picture.status === Image.Error
        width: 40 * Theme.wUnit
        height: 40 * Theme.wUnit
        path: "assets/app/svg/preview_image_off_icon.svg"
        color: Theme.colors.gray400
    }

    PinchHandler {
        id: pinch
        target: null
        property real startZoom: 1
        onActiveChanged: pinch.startZoom = root.zoom
        onActiveScaleChanged: {
            root.targetZoom = root.sheetState.zoomed(pinch.startZoom * pinch.activeScale, 0);
            root.zoom = root.targetZoom;
        }
    }
    DragHandler {
        target: null
        enabled: root.zoom > 1
        property real startX: 0
        property real startY: 0
        onActiveChanged: {
            startX = pan.x;
            startY = pan.y;
        }
        onTranslationChanged: {
            pan.x = startX + translation.x;
            pan.y = startY + translation.y;
        }
    }
}
