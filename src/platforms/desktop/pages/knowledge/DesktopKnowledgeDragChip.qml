pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// What a dragged drive item shows under the pointer: its icon and name on a
// small card, or the number of items for a drag of a selection. The drag's
// hot spot is where the pointer went down; while the drag runs the chip
// lies over the whole window.
Item {
    id: root

    required property string name
    required property var payload
    required property bool dragging
    property int count: 1
    property bool isFolder: true
    property point pressPoint: Qt.point(0, 0)

    width: 1
    height: 1
    visible: root.dragging
    Drag.keys: ["knowledge_drag"]
    Drag.dragType: Drag.Internal
    Drag.hotSpot: root.pressPoint

    states: State {
        when: root.dragging
        ParentChange {
            target: root
            parent: root.Window.contentItem
        }
    }

    // The card under the pointer, made only while the drag runs: a chip of
    // a row that is only scrolled past holds nothing.
    DesktopRowPart {
        shown: root.dragging
        part: Qt.resolvedUrl("DesktopKnowledgeDragCard.qml")
        properties: ({"chip": root})
    }
}
