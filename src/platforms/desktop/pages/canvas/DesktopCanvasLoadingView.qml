pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The canvas card's shape while a canvas loads: a header bar and the lines
// of a page, shimmering.
Rectangle {
    id: root

    radius: 24
    color: Theme.colors.white
    border.width: 1.4
    border.color: Theme.colors.gray200
    clip: true

    Item {
        id: head
        width: parent.width
        height: 52
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            BaseShimmerLoading { width: 20; height: 20; baseColor: Theme.colors.gray200; highlightColor: Theme.colors.gray50 }
            BaseShimmerLoading { width: 180; height: 16; baseColor: Theme.colors.gray200; highlightColor: Theme.colors.gray50 }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            BaseShimmerLoading { width: 100; height: 26; baseColor: Theme.colors.gray200; highlightColor: Theme.colors.gray50 }
            BaseShimmerLoading { width: 28; height: 28; baseColor: Theme.colors.gray200; highlightColor: Theme.colors.gray50 }
            BaseShimmerLoading { width: 28; height: 28; baseColor: Theme.colors.gray200; highlightColor: Theme.colors.gray50 }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
    }

    Column {
        id: page
        x: 48
        anchors.top: head.bottom
        anchors.topMargin: 32
        width: parent.width - 96
        spacing: 10
        BaseShimmerLoading { width: Math.min(320, page.width); height: 32; baseColor: Theme.colors.gray200; highlightColor: Theme.colors.gray50 }
        Repeater {
            model: [1.0, 0.95, 0.88, 0.70, 0, 0.92, 0.85, 0.78, 0.55, 0, 0.88, 0.92, 0.65, 0, 0.75, 0.68, 0.82, 0, 0.95, 0.82, 0.90, 0.45]
            delegate: BaseShimmerLoading {
                required property real modelData
                width: page.width * modelData
                height: modelData > 0 ? 16 : 6
                opacity: modelData > 0 ? 1 : 0
                baseColor: Theme.colors.gray200
                highlightColor: Theme.colors.gray50
            }
        }
    }
}
