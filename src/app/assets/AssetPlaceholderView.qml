import QtQuick
import Kestrum

// AssetBuilder's view of an empty path: a white box.
Rectangle {
    objectName: "assetPlaceholder"
    color: Theme.colors.white
}
