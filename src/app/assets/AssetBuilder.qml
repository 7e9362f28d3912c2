import QtQuick
import Qt.labs.lottieqt
import Kestrum

// Draws one asset path: a vector picture (packaged or from the network), a
// packaged animation, a network picture or a packaged raster picture; an
// empty path gives a white box. The view is chosen by AppAssets.viewOf.
// Without a width and height the item takes the picture's own size.
// The view components are not bound (no ComponentBehavior pragma): Qt 6.4's
// Loader refuses to create bound components, so they reach `root` through
// the enclosing context, which qmllint cannot follow.
// qmllint disable unqualified
Item {
    id: root

    required property string path
    property int fit: AppAssets.Contain
    // When set, the picture takes this colour in its own shape.
    property color color
    // Animations play once unless they repeat.
    property bool repeat: false

    readonly property alias content: loader.item

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: [placeholder, picture, tintedPicture, animation, networkPicture][AppAssets.viewOf(root.path, root.color)]
    }

    Component {
        id: placeholder
        Rectangle {
            objectName: "assetPlaceholder"
            color: Theme.colors.white
        }
    }

    Component {
        id: picture
        Image {
            objectName: "assetPicture"
            source: AppAssets.urlOf(root.path)
            fillMode: AppAssets.fillModeOf(root.fit)
            sourceSize.width: root.width
            sourceSize.height: root.height
        }
    }

    Component {
        id: tintedPicture
        TintedPicture {
            objectName: "assetTintedPicture"
            source: AppAssets.urlOf(root.path)
            color: root.color
            fillMode: AppAssets.fillModeOf(root.fit)
        }
    }

    Component {
        id: animation
        // The player lays the animation out at its own frame size and is
        // stretched to fill the box; it paints into a buffer of the box's
        // size on screen (a splash logo of 1280 × 720 frames shown at half
        // that no longer keeps a full-frame buffer).
        Item {
            id: animationBox
            objectName: "assetAnimation"
            readonly property size frame: AppAssets.animationSizeOf(root.path)
            implicitWidth: animationBox.frame.width
            implicitHeight: animationBox.frame.height
            clip: true

            LottieAnimation {
                id: player
                objectName: "assetAnimationPlayer"
                width: animationBox.frame.width
                height: animationBox.frame.height
                source: AppAssets.packagedUrlOf(root.path)
                loops: AppAssets.animationLoops(root.repeat)
                // It plays while it shows: it starts once shown, stops while
                // hidden (a loading layer faded out, a screen under the one
                // on top, a closed popup) and goes on when shown again; a
                // hidden player that went on would draw a frame at each of
                // its own.
                autoPlay: player.visible
                onVisibleChanged: player.visible ? player.play() : player.pause()
                textureSize: AppAssets.animationBufferSize(Qt.size(animationBox.width, animationBox.height),
                                                           animationBox.frame, Screen.devicePixelRatio)
                transform: Scale {
                    xScale: AppAssets.fillScale(animationBox.width, animationBox.frame.width)
                    yScale: AppAssets.fillScale(animationBox.height, animationBox.frame.height)
                }
            }
        }
    }

    Component {
        id: networkPicture
        Item {
            objectName: "assetNetworkPicture"
            clip: true
            Image {
                anchors.fill: parent
                source: AppAssets.urlOf(root.path)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
    }
}
