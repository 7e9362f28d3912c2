pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A popover under an anchor item: left edges aligned, a few units below
// the anchor's bottom, kept inside the window. It fades in sliding down
// over a transparent barrier. `show(anchor)` opens it and gives its
// PendingResult; the content calls `choose(value)`. A tap outside or
// Escape closes it with null. `finished` tells the value once.
Popup {
    id: root

    property Item anchor: null
    // The anchor's box in the window's coordinates, taken when shown.
    property rect anchorBox
    property PendingResult result: null
    // The slide down as it appears: from a few units up to 0.
    property real slide: 0
    readonly property point place: HandheldControls.popoverPosition(
        root.anchorBox, Qt.size(root.width, root.height),
        Qt.rect(0, 0, root.parent ? root.parent.width : 0, root.parent ? root.parent.height : 0),
        4 * Theme.hUnit)

    signal finished(var value)

    function show(anchorItem: Item): PendingResult {
        root.anchor = anchorItem;
        root.anchorBox = anchorItem.mapToItem(root.parent, 0, 0, anchorItem.width, anchorItem.height);
        root.result?.dismiss();
        root.result = popoverResult.createObject(root) as PendingResult;
        root.open();
        return root.result;
    }
    function choose(value: var) {
        root.result?.complete(value);
        root.close();
    }

    objectName: "anchoredPopover"
    parent: Overlay.overlay
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: root.place.x
    y: root.place.y + root.slide
    padding: 8 * Theme.wUnit
    onClosed: root.result?.dismiss()

    Overlay.modal: Item {
        objectName: "anchoredPopoverBarrier"
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.durations.popoverFade
            }
            NumberAnimation {
                property: "slide"
                from: -8 * Theme.hUnit
                to: 0
                duration: Theme.durations.popoverFade
                easing.type: Easing.OutCubic
            }
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            to: 0
            duration: Theme.durations.popoverFade
        }
    }

    background: Rectangle {
        objectName: "anchoredPopoverPanel"
        radius: 8 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        border.width: 1
    }

    Component {
        id: popoverResult
        PendingResult {
            onCompleted: value => root.finished(value)
        }
    }
}
