import QtQuick
import Kestrum

// AssetBuilder's view of a network raster picture, cropped to cover its
// box. Made in the builder's Loader, it reads the builder (`root`) through
// the Loader's context, which qmllint cannot follow.
// qmllint disable unqualified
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
