pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Pull to refresh over a list: laid over the `target` Flickable (a
// ListView most often). Pulled down at its top past the threshold, the
// list shows a spinner, and let go there it asks for a `refresh()`; let go
// before, nothing happens. The spinner stays while `refreshing` is true.
Item {
    id: root

    required property Flickable target
    property bool refreshing: false
    readonly property alias gesture: gesture

    signal refresh

    objectName: "pullToRefresh"

    PullRefresh {
        id: gesture
        overshoot: root.target.verticalOvershoot
        dragging: root.target.dragging
        unit: Theme.hUnit
        refreshing: root.refreshing
        onRefresh: root.refresh()
    }

    LoadingIndicator {
        objectName: "pullToRefreshSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16 * Theme.hUnit
        size: 24
        visible: gesture.spinnerShown
        running: gesture.spinnerShown
    }
}
