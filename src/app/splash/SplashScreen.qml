pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The first screen of every run: the animated logo on white while the start
// routing decides where to go.
Rectangle {
    id: root
    objectName: "splashScreen"

    color: Theme.colors.white

    SplashScreenState {
        id: splashState
        objectName: "splashScreenState"
    }

    AssetBuilder {
        readonly property size logo: splashState.logoSize(Qt.size(root.width, root.height))
        objectName: "splashLogo"
        anchors.centerIn: parent
        width: logo.width
        height: logo.height
        path: AppAssets.varnholdLogoJson.path
        repeat: false
    }
}
