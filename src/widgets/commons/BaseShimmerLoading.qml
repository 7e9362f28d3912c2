pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A skeleton shape in the base colour with a band of the highlight colour
// sweeping across it without end.
Rectangle {
    id: root

    property color baseColor: Loaders.shimmerBase
    property color highlightColor: Loaders.shimmerHighlight
    property bool running: true

    color: root.baseColor
    clip: true

    // The band is as wide as the shape and half as high, centred on it, its
    // colours running across; drawn upright (a turned gradient is painted
    // path by path by the software renderer, an upright one span by span).
    Rectangle {
        id: band
        objectName: "shimmerBand"
        width: root.width
        height: root.width / 2
        x: -band.width * 3 / 4
        y: (root.height - band.height) / 2
        radius: root.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: root.baseColor
            }
            GradientStop {
                position: 0.5
                color: root.highlightColor
            }
            GradientStop {
                position: 1
                color: root.baseColor
            }
        }

        NumberAnimation on x {
            from: -band.width * 3 / 4
            to: root.width + band.width / 4
            duration: Loaders.shimmerSweepMs
            loops: Animation.Infinite
            running: root.running && root.visible && root.width > 0
        }
    }
}
