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

    Rectangle {
        id: band
        objectName: "shimmerBand"
        width: root.width / 2
        height: root.width
        x: -band.width
        y: (root.height - band.height) / 2
        rotation: 90
        radius: root.radius
        gradient: Gradient {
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
            from: -band.width
            to: root.width + band.width
            duration: Loaders.shimmerSweepMs
            loops: Animation.Infinite
            running: root.running && root.visible && root.width > 0
        }
    }
}
