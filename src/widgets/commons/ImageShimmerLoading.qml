pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The placeholder of avatars and logos while their picture loads: a square
// of `size` height units, centred.
Item {
    id: root

    property real size: 30
    property real radius: 0

    BaseShimmerLoading {
        objectName: "imageShimmer"
        anchors.centerIn: parent
        width: root.size * Theme.hUnit
        height: root.size * Theme.hUnit
        radius: root.radius
        baseColor: Loaders.imageShimmerBase
        highlightColor: Loaders.imageShimmerHighlight
    }
}
