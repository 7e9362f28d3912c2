pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld stack of pages over the first page (`initialItem`). A
// caller pushes a PushedPage component with properties and hears its result
// once: through `onResult` (a function) or the returned PendingResult
// (`completed`, or `completion()` for a C++ waiter). The value is the one
// the page finishes with, or null when it is popped: by Escape, the system
// back key, Alt+Left, `back()` or a pop from elsewhere. A caller may push
// its next page from `onResult`: it lands once the finished page has left.
FocusScope {
    id: root

    property alias initialItem: view.initialItem
    readonly property alias depth: view.depth
    readonly property alias currentItem: view.currentItem

    function push(page: Component, properties: var, onResult: var): PendingResult {
        return results.push(page, properties ?? {}, onResult ?? null);
    }
    function back(): bool {
        return results.back();
    }

    objectName: "handheldPageStack"

    BackStep {
        enabled: view.depth > 1
        onTaken: results.back()
    }

    PageResults {
        id: results
        depth: view.depth
        onPushRequested: (page, properties) => {
            view.pushLanding = true;
            view.push(page, properties);
            view.land();
        }
        onPopRequested: depth => view.pop(view.get(depth - 1, StackView.DontLoad))
    }

    StackView {
        id: view
        objectName: "handheldPageStackView"
        anchors.fill: parent
        focus: true
        // A page pushed takes the keyboard on its first stop once it has
        // come in, so the keyboard never stays behind on the page it covers.
        property bool pushLanding: false
        function land() {
            if (view.busy || !view.pushLanding)
                return;
            view.pushLanding = false;
            FocusTools.landOn(view.currentItem);
        }
        onBusyChanged: view.land()
    }
}
