import QtQuick
import Kestrum

// One ready slide image through the image cache: a dark box while it loads,
// a broken-image icon when it fails.
Rectangle {
    id: root

    property string url
    property bool crop: false

    color: Theme.colors.gray800

    Image {
        id: picture
        anchors.fill: parent
        source: NetworkImages.source(root.url)
        fillMode: root.crop ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        asynchronous: true
        clip: root.crop
    }
    AssetBuilder {
        anchors.centerIn: parent
        visible: picture.status === Image.Error
        width: 32
        height: 32
        path: "assets/app/svg/preview_image_off_icon.svg"
        color: Theme.colors.gray400
    }
}
