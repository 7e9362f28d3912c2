pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld stack of pages over the first page (`initialItem`). A
// caller pushes a PushedPage component with properties and hears its result
// once: through `onResult` (a function) or the returned PendingResult
// (`completed`, or `completion()` for a C++ waiter). The value is the one
// the page finishes with, or null when it is popped: by Escape, the system
// back key, Alt+Left, `back()` or a pop from elsewhere.
FocusScope {
    id: root

    property alias initialItem: view.initialItem
    readonly property alias depth: view.depth
    readonly property alias currentItem: view.currentItem

    function push(page: Component, properties: var, onResult: var): PendingResult {
        const result = results.open(view.depth + 1, onResult ?? null);
        view.push(page, results.pageProperties(properties ?? {}, result));
        return result;
    }
    function back(): bool {
        return results.back();
    }

    objectName: "handheldPageStack"
    Keys.onPressed: event => {
        event.accepted = results.backKey(event.key, event.modifiers);
    }

    PageResults {
        id: results
        depth: view.depth
        onPopRequested: depth => view.pop(view.get(depth - 1, StackView.DontLoad))
    }

    StackView {
        id: view
        objectName: "handheldPageStackView"
        anchors.fill: parent
        focus: true
    }
}
