pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// An agent's square picture: its image (vector or not) over the letter
// tile, which shows while the image loads, when it fails and when there is none.
Rectangle {
    id: root

    property real size: 38
    property string name
    property string avatar
    property bool isSvgAvatar: false
    property string initial
    property color tileColor: Theme.colors.gray100
    property color letterColor: Theme.colors.gray500

    width: root.size
    height: root.size
    radius: 4
    color: root.tileColor
    clip: true

    // The agent's initial only draws its tile; the agent's name is read
    // where the tile stands.
    Text {
        anchors.centerIn: parent
        Accessible.ignored: true
        text: root.initial
        font.pixelSize: Theme.fontSizes.px18
        font.weight: Font.DemiBold
        color: root.letterColor
    }
    BaseCachedNetworkImage {
        anchors.fill: parent
        visible: root.avatar.length > 0
        imageUrl: root.avatar
        cornerRadius: root.radius
    }
}
