pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A placeholder shaped like a workspace row while the lists load: a logo
// square, a long and a short text line and a trailing square, shimmering.
Rectangle {
    id: root

    property real avatarSize: 36
    property real padding: 12

    implicitHeight: root.avatarSize + 2 * root.padding
    radius: 10
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    border.width: 1

    Row {
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 12

        BaseShimmerLoading {
            width: root.avatarSize
            height: root.avatarSize
            radius: 8
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * root.avatarSize - 2 * parent.spacing
            spacing: 8

            BaseShimmerLoading {
                width: parent.width * 0.7
                height: 14
                radius: 4
            }

            BaseShimmerLoading {
                width: parent.width * 0.35
                height: 12
                radius: 4
            }
        }

        BaseShimmerLoading {
            anchors.verticalCenter: parent.verticalCenter
            width: root.avatarSize * 0.6
            height: root.avatarSize * 0.6
            radius: 4
        }
    }
}
