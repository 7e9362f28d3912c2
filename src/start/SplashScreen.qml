pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.lottieqt
import Kestrum.Start

// The first screen of every run: the animated logo on white while the start
// routing decides where to go. It is drawn in the first frame, so it plays
// the logo itself, as AssetBuilder plays an animation, rather than through
// AssetBuilder, which would bring the App library's whole module into that
// frame.
Rectangle {
    id: root
    objectName: "splashScreen"

    color: Theme.colors.white

    SplashScreenState {
        id: splashState
        objectName: "splashScreenState"
    }

    // The player lays the animation out at its own frame size and is
    // stretched to fill the box; it paints into a buffer of the box's size
    // on screen.
    Item {
        id: logo
        readonly property size shown: splashState.logoSize(Qt.size(root.width, root.height))
        readonly property size frame: AppAssets.animationSizeOf(splashState.logoPath)
        objectName: "splashLogo"
        anchors.centerIn: parent
        width: logo.shown.width
        height: logo.shown.height
        clip: true

        LottieAnimation {
            objectName: "assetAnimationPlayer"
            width: logo.frame.width
            height: logo.frame.height
            source: AppAssets.packagedUrlOf(splashState.logoPath)
            loops: AppAssets.animationLoops(false)
            autoPlay: true
            textureSize: AppAssets.animationBufferSize(Qt.size(logo.width, logo.height), logo.frame,
                                                       Screen.devicePixelRatio)
            transform: Scale {
                xScale: AppAssets.fillScale(logo.width, logo.frame.width)
                yScale: AppAssets.fillScale(logo.height, logo.frame.height)
            }
        }
    }
}
