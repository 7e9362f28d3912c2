import QtQuick
import Qt.labs.lottieqt
import Kestrum

// AssetBuilder's view of a packaged animation. The player lays the
// animation out at its own frame size and is stretched to fill the box; it
// paints into a buffer of the box's size on screen (a splash logo of
// 1280 × 720 frames shown at half that no longer keeps a full-frame
// buffer). Made in the builder's Loader, it reads the builder (`root`)
// through the Loader's context, which qmllint cannot follow.
// qmllint disable unqualified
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
