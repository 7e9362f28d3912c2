pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One choice row of the prompt's sheets: an icon, the title with an
// optional grey description, then what the row carries at its end (its
// children: a count, a switch, a connect label), a check mark when
// selected and a chevron when it leads to another sheet.
Clickable {
    id: root

    property string iconPath
    property color iconColor: Theme.colors.gray800
    property bool tinted: true
    property string title
    property string description
    property bool chevron: false
    default property alias trailing: trailingRow.data

    text: root.title
    accessibleDescription: root.description
    implicitHeight: Math.max(40 * Theme.hUnit, texts.implicitHeight + 16 * Theme.hUnit)
    focusRingRadius: 8 * Theme.wUnit

    Rectangle {
        anchors.fill: parent
        radius: 8 * Theme.wUnit
        color: root.selected ? Theme.colors.gray100 : (root.pressed ? Theme.colors.gray50 : Theme.colors.white)
    }
    Item {
        id: icon
        x: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 18 * Theme.wUnit
        height: 18 * Theme.wUnit
        AssetBuilder {
            visible: root.tinted
            anchors.fill: parent
            path: root.tinted ? root.iconPath : ""
            color: root.iconColor
        }
        // Logos keep their own colours.
        AssetBuilder {
            visible: !root.tinted
            anchors.fill: parent
            path: root.tinted ? "" : root.iconPath
        }
    }
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: 10 * Theme.wUnit
        anchors.right: trailingRow.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.hUnit
        AppText {
            width: parent.width
            text: root.title
            textStyle: Theme.text16Medium
            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
            color: Theme.colors.gray900
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            visible: root.description.length > 0
            width: parent.width
            text: root.description
            textStyle: Theme.text12Regular
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Row {
        id: trailingRow
        anchors.right: marks.left
        anchors.rightMargin: trailingRow.children.length > 0 ? 8 * Theme.wUnit : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * Theme.wUnit
    }
    Row {
        id: marks
        anchors.right: parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        AssetBuilder {
            visible: root.selected
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: "assets/app/svg/check_icon.svg"
            color: Theme.colors.blue600
        }
        AssetBuilder {
            visible: root.chevron
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: "assets/app/svg/chevron_right_icon.svg"
            color: Theme.colors.gray400
        }
    }
}
