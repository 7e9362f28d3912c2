import QtQuick
import Kestrum

// A chip of the usage filter bar: "Model: All" with a chevron, or a red dot
// when its options failed to load.
Clickable {
    id: root

    property string prefix
    property string value
    property bool ready: true
    property bool failed: false

    accessibleName: root.prefix + root.value
    enabled: root.ready
    width: Math.min(label.implicitWidth + 36 * Theme.wUnit, 350 * Theme.wUnit)
    height: 36 * Theme.hUnit

    Rectangle {
        anchors.fill: parent
        radius: 18 * Theme.wUnit
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
    }
    AppText {
        id: label
        objectName: "filterChipText"
        x: 12 * Theme.wUnit
        width: parent.width - 36 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.StyledText
        text: "<font color=\"" + Theme.colors.gray400 + "\">" + root.prefix + "</font>" + root.value
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: root.ready ? Theme.colors.gray900 : Theme.colors.gray400
    }
    Rectangle {
        visible: root.failed
        anchors.right: parent.right
        anchors.rightMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 6 * Theme.wUnit
        height: 6 * Theme.wUnit
        radius: 3 * Theme.wUnit
        color: Theme.colors.red500
    }
    AppText {
        visible: !root.failed
        anchors.right: parent.right
        anchors.rightMargin: 10 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        text: "⌄"
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray400
    }
}
