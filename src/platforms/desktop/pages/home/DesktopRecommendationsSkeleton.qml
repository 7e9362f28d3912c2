pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The placeholder of the recommendations' first load: two sections of
// three and two cards under a shimmer, each card rising into place a
// little after the one before.
Column {
    id: root

    property bool running: true

    spacing: 16
    opacity: 0
    Component.onCompleted: appear.start()
    NumberAnimation {
        id: appear
        target: root
        property: "opacity"
        to: 1
        duration: 300
        easing.type: Easing.OutCubic
    }

    Repeater {
        model: [3, 2]
        delegate: Column {
            id: placeholderSection
            required property int modelData
            width: root.width
            spacing: 8
            Row {
                topPadding: 24
                bottomPadding: 4
                spacing: 8
                BaseShimmerLoading { width: 60; height: 19; radius: 4; running: root.running }
                BaseShimmerLoading { width: 20; height: 19; radius: 4; running: root.running }
            }
            Repeater {
                model: placeholderSection.modelData
                delegate: Rectangle {
                    id: placeholder
                    required property int index
                    width: placeholderSection.width
                    height: 96
                    radius: 14
                    border.color: Theme.colors.gray200
                    opacity: 0
                    transform: Translate { id: rise; y: 10 }
                    Component.onCompleted: riseIn.start()
                    ParallelAnimation {
                        id: riseIn
                        NumberAnimation { target: placeholder; property: "opacity"; to: 1; duration: 200 + 50 * placeholder.index; easing.type: Easing.OutQuad }
                        NumberAnimation { target: rise; property: "y"; to: 0; duration: 200 + 50 * placeholder.index; easing.type: Easing.OutQuad }
                    }
                    Row {
                        x: 16
                        y: 16
                        spacing: 12
                        BaseShimmerLoading { width: 32; height: 32; radius: 6; running: root.running }
                        Column {
                            spacing: 8
                            Row {
                                spacing: 8
                                BaseShimmerLoading { width: 200; height: 19; radius: 4; running: root.running }
                                BaseShimmerLoading { width: 60; height: 17; radius: 4; running: root.running }
                            }
                            Row {
                                spacing: 8
                                BaseShimmerLoading { width: 80; height: 25; radius: 6; running: root.running }
                                BaseShimmerLoading { width: 60; height: 25; radius: 6; running: root.running }
                            }
                        }
                    }
                }
            }
        }
    }
}
