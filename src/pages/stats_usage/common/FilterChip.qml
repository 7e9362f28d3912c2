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
    // A picture before the text (the period's calendar); none when empty.
    property string icon

    accessibleName: root.prefix + root.value
    enabled: root.ready || root.failed
    readonly property real lead: root.icon !== "" ? 20 * Theme.wUnit : 0
    width: Math.min(label.implicitWidth + root.lead + 36 * Theme.wUnit, 350 * Theme.wUnit)
    height: 36 * Theme.hUnit

    Rectangle {
        anchors.fill: parent
        radius: 18 * Theme.wUnit
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
    }
    AssetBuilder {
        visible: root.icon !== ""
        x: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 14 * Theme.wUnit
        height: 14 * Theme.wUnit
        path: root.icon !== "" ? root.icon : "assets/app/svg/calendar_icon.svg"
        color: Theme.colors.gray500
    }
    AppText {
        id: label
        objectName: "filterChipText"
        x: 12 * Theme.wUnit + root.lead
        width: parent.width - 36 * Theme.wUnit - root.lead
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
