import QtQuick
import Kestrum

// AssetBuilder's view of a packaged or network picture as it is. Made in
// the builder's Loader, it reads the builder (`root`) through the Loader's
// context, which qmllint cannot follow.
// qmllint disable unqualified
Image {
    objectName: "assetPicture"
    source: AppAssets.urlOf(root.path)
    fillMode: AppAssets.fillModeOf(root.fit)
    sourceSize.width: root.width
    sourceSize.height: root.height
}
