import QtQuick
import Kestrum

// AssetBuilder's view of a vector or raster picture drawn in the builder's
// colour. Made in the builder's Loader, it reads the builder (`root`)
// through the Loader's context, which qmllint cannot follow.
// qmllint disable unqualified
TintedPicture {
    objectName: "assetTintedPicture"
    source: AppAssets.urlOf(root.path)
    color: root.color
    fillMode: AppAssets.fillModeOf(root.fit)
}
