pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One entry of the audit log's menu: its icon in a square, the title over
// a smaller grey subtitle, and a chevron; the whole row is one target. A
// row that is not the first has a line above it, the last one below it.
Clickable {
    id: root

    required property string icon
    required property string title
    required property string subtitle
    property bool first: false
    property bool last: false

    height: 68 * Theme.hUnit
    text: root.title
    accessibleDescription: root.subtitle
    focusRingRadius: 12 * Theme.wUnit

    Item {
        id: tile
        anchors.left: parent.left
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 40 * Theme.wUnit
        height: 40 * Theme.wUnit

        AssetBuilder {
            anchors.centerIn: parent
            width: 24 * Theme.wUnit
            height: 24 * Theme.wUnit
            path: root.icon
        }
    }

    Column {
        anchors.left: tile.right
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.right: chevron.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.hUnit

        AppText {
            width: parent.width
            text: root.title
            textStyle: Theme.text14SemiBold
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            text: root.subtitle
            textStyle: Theme.text12Regular
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    AssetBuilder {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 20 * Theme.wUnit
        height: 20 * Theme.wUnit
        path: AppAssets.chevronRightIcon.path
        color: Theme.colors.gray400
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        visible: !root.first
        color: Theme.colors.gray200
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: root.last
        color: Theme.colors.gray200
    }
}
