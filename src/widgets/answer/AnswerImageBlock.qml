pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A picture of an answer, loaded over http or https through the image cache.
Item {
    id: root

    required property string url
    required property string plain

    implicitHeight: 240

    BaseCachedNetworkImage {
        objectName: "answerPicture"
        width: Math.min(root.width, 480)
        height: root.height
        imageUrl: root.url
        cornerRadius: 8
        fillMode: Image.PreserveAspectFit
    }
}
