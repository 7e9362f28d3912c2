import QtQuick
import QtQuick.Pdf
import Kestrum

// The pages of a PDF file, scrolling, on both layouts. The phone's sheet
// makes it by its address when it shows a PDF, so the PDF module loads with
// the first one. With `fitsWidth` (the phone) the pages open as wide as the
// view, and follow its width until a pinch gives them a size of the
// person's own; then a drag pans them both ways.
Rectangle {
    id: root
    objectName: "filePreviewPdf"

    required property url source
    property bool fitsWidth: false
    readonly property int pageCount: document.pageCount
    // The scale the last fit set; another one is the person's.
    property real fittedScale: -1

    color: Theme.colors.white

    function fit() {
        if (!root.fitsWidth || document.status !== PdfDocument.Ready || view.width <= 0)
            return;
        if (root.fittedScale > 0 && Math.abs(view.renderScale - root.fittedScale) > 0.001)
            return;
        // The view keeps a scroll bar's width and a few pixels beside the
        // page: the page is fitted inside what is left.
        view.scaleToWidth(view.width - 16, view.height);
        root.fittedScale = view.renderScale;
        // The view's column is a little wider than the view: the page
        // stands in the middle of what shows.
        if (root.pages) {
            root.pages.forceLayout();
            root.pages.contentX = root.pages.originX + Math.max(0, (root.pages.contentWidth - root.pages.width) / 2);
        }
    }

    PdfDocument {
        id: document
        source: root.source
        onStatusChanged: root.fit()
    }
    PdfMultiPageView {
        id: view
        objectName: "filePreviewPdfView"
        anchors.fill: parent
        document: document
        onWidthChanged: root.fit()
        transform: Scale {
            id: zoomPreview
        }
    }

    // On the phone the pages are moved and zoomed by hand here, over the
    // view: the view's own flicking takes a second finger from its pinch,
    // and its pinch remakes the page it runs in. A finger pans the pages
    // (and flicks them on lifting); two fingers zoom them about the point
    // between them, the view scaled as they spread and the pages drawn
    // again at that size when they lift.
    readonly property Flickable pages: {
        for (let i = 0; i < view.children.length; ++i) {
            if (view.children[i].columnWidthProvider !== undefined)
                return view.children[i] as Flickable;
        }
        return null;
    }
    readonly property bool byHand: root.fitsWidth && root.pages !== null

    clip: true

    Binding {
        target: root.pages
        when: root.byHand
        property: "interactive"
        value: false
    }

    Item {
        anchors.fill: view
        z: 1
        enabled: root.byHand

        PinchHandler {
            id: pinch
            objectName: "filePreviewPdfPinch"
            target: null
            acceptedDevices: PointerDevice.TouchScreen
            // Neither the view's flicking nor its pages' own pinch takes
            // the fingers from here.
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            property real startScale: 1
            readonly property real fitted: root.fittedScale > 0 ? root.fittedScale : 1
            function wanted() {
                return Math.max(pinch.fitted, Math.min(pinch.fitted * 5, pinch.startScale * pinch.activeScale));
            }
            onActiveChanged: {
                if (pinch.active) {
                    pinch.startScale = view.renderScale;
                    root.pages.cancelFlick();
                    zoomPreview.origin.x = pinch.centroid.position.x;
                    zoomPreview.origin.y = pinch.centroid.position.y;
                    return;
                }
                const f = root.pages;
                const ratio = pinch.wanted() / pinch.startScale;
                const x = (f.contentX - f.originX + zoomPreview.origin.x) * ratio - zoomPreview.origin.x;
                const y = (f.contentY - f.originY + zoomPreview.origin.y) * ratio - zoomPreview.origin.y;
                zoomPreview.xScale = 1;
                zoomPreview.yScale = 1;
                view.renderScale = pinch.wanted();
                f.forceLayout();
                f.contentX = f.originX + Math.max(0, Math.min(x, f.contentWidth - f.width));
                f.contentY = f.originY + Math.max(0, Math.min(y, f.contentHeight - f.height));
            }
            onActiveScaleChanged: {
                if (!pinch.active)
                    return;
                zoomPreview.xScale = pinch.wanted() / pinch.startScale;
                zoomPreview.yScale = zoomPreview.xScale;
            }
        }

        DragHandler {
            id: pan
            objectName: "filePreviewPdfPan"
            target: null
            acceptedDevices: PointerDevice.TouchScreen
            maximumPointCount: 1
            property point last: Qt.point(0, 0)
            onActiveChanged: {
                if (pan.active) {
                    pan.last = Qt.point(0, 0);
                    root.pages.cancelFlick();
                } else {
                    root.pages.flick(pan.centroid.velocity.x, pan.centroid.velocity.y);
                }
            }
            onTranslationChanged: {
                const f = root.pages;
                const dx = pan.translation.x - pan.last.x;
                const dy = pan.translation.y - pan.last.y;
                pan.last = Qt.point(pan.translation.x, pan.translation.y);
                const maxX = f.originX + Math.max(0, f.contentWidth - f.width);
                const maxY = f.originY + Math.max(0, f.contentHeight - f.height);
                f.contentX = Math.max(f.originX, Math.min(maxX, f.contentX - dx));
                f.contentY = Math.max(f.originY, Math.min(maxY, f.contentY - dy));
            }
        }
    }
}
