pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A placeholder row of the handheld canvas list while its first page loads.
Item {
    id: root

    objectName: "canvasItemSkeleton"
    height: 70 * Theme.hUnit

    Rectangle {
        x: 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * Theme.wUnit
        height: 24 * Theme.wUnit
        radius: 4 * Theme.wUnit
        color: Theme.colors.skeleton
    }
    Column {
        x: 50 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * Theme.hUnit
        Rectangle {
            width: 0.5 * root.width
            height: 12 * Theme.hUnit
            radius: 4 * Theme.wUnit
            color: Theme.colors.skeleton
        }
        Rectangle {
            width: 0.3 * root.width
            height: 10 * Theme.hUnit
            radius: 4 * Theme.wUnit
            color: Theme.colors.skeleton
        }
    }
    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: 16 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * Theme.wUnit
        height: 16 * Theme.wUnit
        radius: 4 * Theme.wUnit
        color: Theme.colors.skeleton
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
}
