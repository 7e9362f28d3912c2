pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A pill with a short label: a page or a file that a search found. A page
// opens in the browser; a file is only named.
Clickable {
    id: root

    required property string label
    property bool clickable: false

    objectName: "resultChip"
    text: root.label
    enabled: root.clickable
    accessibleRole: root.clickable ? Accessible.Link : Accessible.StaticText
    implicitWidth: Math.min(chipText.implicitWidth + 20 * Theme.wUnit, 260 * Theme.wUnit)
    implicitHeight: chipText.implicitHeight + 8 * Theme.hUnit
    focusRingRadius: height / 2

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.colors.gray100
        border.color: Theme.colors.gray200
    }
    AppText {
        id: chipText
        x: 10 * Theme.wUnit
        width: root.width - 20 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        elide: Text.ElideRight
        textStyle: Theme.text12Medium
        color: root.clickable ? Theme.colors.blue600 : Theme.colors.gray700
    }
}
