pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A part of a list row that only some rows show (a badge, a button): made
// from `part` with `properties` when `shown` turns true, let go when it
// turns false, so a row scrolled in without it costs nothing for it. A
// reused row keeps the part while it still shows it. Takes the part's size.
Loader {
    id: root

    required property bool shown
    required property url part
    required property var properties

    visible: root.shown
    onShownChanged: root.follow()
    Component.onCompleted: root.follow()

    function follow() {
        if (!root.shown)
            root.source = "";
        else if (!root.item)
            root.setSource(root.part, root.properties);
    }
}
