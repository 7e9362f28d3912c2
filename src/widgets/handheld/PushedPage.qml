pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A page a HandheldPageStack pushes for a result: the page calls
// `finish(value)` when it is done and the stack pops it; popped any other
// way it gives null. Only the first value counts.
FocusScope {
    id: root

    // Set by the stack.
    property PendingResult pageResult: null

    function finish(value: var) {
        root.pageResult?.complete(value);
    }

    objectName: "pushedPage"
}
