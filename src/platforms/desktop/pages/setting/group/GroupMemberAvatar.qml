import QtQuick
import Kestrum

// A member's round avatar: the picture when there is one, else the letter
// the state gives.
Rectangle {
    id: root

    required property string initial
    required property string avatar

    radius: width / 2
    color: Theme.colors.gray200

    AppText {
        anchors.centerIn: parent
        visible: root.avatar === "" || picture.status !== Image.Ready
        text: root.initial
        textStyle: Theme.text14Medium
        color: Theme.colors.gray600
    }
    BaseCachedNetworkImage {
        id: picture
        anchors.fill: parent
        circle: true
        visible: root.avatar !== ""
        imageUrl: root.avatar
    }
}
