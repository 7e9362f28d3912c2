pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The footer of a paged list while its next page loads: a blue spinner,
// centred, with space above and below.
Item {
    id: root

    readonly property real spacing: Loaders.loadMoreSpacing(Theme.hUnit)

    implicitWidth: spinner.implicitWidth
    implicitHeight: spinner.implicitHeight + 2 * root.spacing

    LoadingIndicator {
        id: spinner
        objectName: "loadMoreSpinner"
        anchors.centerIn: parent
        size: 24
        strokeWidth: 2
    }
}
