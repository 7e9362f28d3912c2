import QtQuick
import QtQuick.Pdf
import Kestrum

// The pages of a PDF file, scrolling, on both layouts. The phone's sheet
// makes it by its address when it shows a PDF, so the PDF module loads with
// the first one. With `fitsWidth` (the phone) the pages open as wide as the
// view, and follow its width until a pinch gives them a size of the
// person's own; then a drag pans them both ways. There the zoom, from the
// fit (1) to five times it, also goes by half steps from the sheet's zoom
// buttons, and a double tap zooms a fitted page to
// twice its width about the point tapped, or a zoomed one back to the fit.
Rectangle {
    id: root
    objectName: "filePreviewPdf"

    required property url source
    property bool fitsWidth: false
    // The file's name: what a screen reader calls the document.
    property string fileName
    readonly property int pageCount: document.pageCount
    // The scale the last fit set; another one is the person's.
    property real fittedScale: -1
    // How far the pages are zoomed from the fit.
    readonly property real zoom: root.fittedScale > 0 ? view.renderScale / root.fittedScale : 1
    readonly property real maximumZoom: 5

    // The pages drawn at `factor` times the fit (held within 1 and five
    // times), the point (`atX`, `atY`) of the view staying where it is; the
    // middle of the view when no point is given.
    function zoomTo(factor, atX, atY) {
        const f = root.pages;
        if (!root.byHand || root.fittedScale <= 0)
            return;
        const wanted = root.fittedScale * Math.max(1, Math.min(root.maximumZoom, factor));
        const px = atX === undefined ? f.width / 2 : atX;
        const py = atY === undefined ? f.height / 2 : atY;
        const ratio = wanted / view.renderScale;
        const x = (f.contentX - f.originX + px) * ratio - px;
        const y = (f.contentY - f.originY + py) * ratio - py;
        f.cancelFlick();
        view.renderScale = wanted;
        f.forceLayout();
        f.contentX = f.originX + (Math.abs(wanted - root.fittedScale) < 0.001
                                  ? Math.max(0, (f.contentWidth - f.width) / 2)
                                  : Math.max(0, Math.min(x, f.contentWidth - f.width)));
        f.contentY = f.originY + Math.max(0, Math.min(y, f.contentHeight - f.height));
    }
    // `steps` half steps of the zoom.
    function zoomBy(steps, atX, atY) {
        root.zoomTo(Math.round((root.zoom + 0.5 * steps) * 2) / 2, atX, atY);
    }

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
        // One stop for Tab: the document, named by its file, its pages told.
        activeFocusOnTab: true
        Accessible.role: Accessible.Document
        Accessible.name: document.title !== "" ? document.title : root.fileName
        Accessible.description: Tr.format(qsTrId("a11y_page_count"), [document.pageCount])
        // Its arrows, pages, Home and End move the pages, zoomed or not.
        Keys.onPressed: event => event.accepted = FocusTools.scrollByKey(root.pages, event.key, event.modifiers)
        transform: Scale {
            id: zoomPreview
        }
    }

    DocumentFocusFrame {
        objectName: "filePreviewPdfFocusFrame"
        target: view
        anchors.fill: view
    }

    // On the phone the pages are moved and zoomed by hand here, over the
    // view: the view's own flicking takes a second finger from its pinch,
    // and its pinch remakes the page it runs in. A finger or a held mouse
    // pans the pages (and flicks them on lifting); two fingers zoom them
    // about the point between them, the view scaled as they spread and the
    // pages drawn again at that size when they lift.
    readonly property Flickable pages: HandheldControls.pdfPages(view) as Flickable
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

        // Ctrl and the wheel zoom by the zoom buttons' steps, a notch a
        // step, about the pointer.
        WheelHandler {
            objectName: "filePreviewPdfWheelZoom"
            target: null
            acceptedModifiers: Qt.ControlModifier
            onWheel: event => {
                const notches = Math.round(event.angleDelta.y / 120);
                if (notches !== 0)
                    root.zoomBy(notches, event.x, event.y);
            }
        }
        // A plain wheel scrolls them, as the view's own flicking would were
        // it not handed to the fingers here.
        WheelHandler {
            objectName: "filePreviewPdfWheelScroll"
            target: null
            acceptedModifiers: Qt.NoModifier
            onWheel: event => {
                const f = root.pages;
                const lines = Qt.styleHints.wheelScrollLines * 20;
                const dx = event.pixelDelta.x !== 0 ? event.pixelDelta.x : event.angleDelta.x / 120 * lines;
                const dy = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * lines;
                f.cancelFlick();
                f.contentX = Math.max(f.originX, Math.min(f.originX + Math.max(0, f.contentWidth - f.width), f.contentX - dx));
                f.contentY = Math.max(f.originY, Math.min(f.originY + Math.max(0, f.contentHeight - f.height), f.contentY - dy));
            }
        }

        TapHandler {
            objectName: "filePreviewPdfDoubleTap"
            // A shortcut to the zoom buttons, which the reader and the
            // keyboard reach.
            readonly property bool ignoredByReader: true
            onDoubleTapped: eventPoint => root.zoomTo(root.zoom > 1.001 ? 1 : 2, eventPoint.position.x, eventPoint.position.y)
        }

        DragHandler {
            id: pan
            objectName: "filePreviewPdfPan"
            target: null
            // A finger, or a mouse or touchpad held down, as the picture
            // preview pans.
            acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Mouse | PointerDevice.TouchPad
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
