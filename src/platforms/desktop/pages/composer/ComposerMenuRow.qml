pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One row of the composer's menus: a mark, a title (and subtitle), and
// whatever trailing control is put in `trailing`. Light grey under the
// pointer; `selected` rows grey.
Rectangle {
    id: root

    property string mark
    // An icon in place of the mark, drawn `iconSize` square.
    property string iconPath
    property int iconSize: 18
    property color iconColor
    property string title
    property string subtitle
    property bool selected: false
    property bool tappable: true
    property int verticalInset: 12
    default property alias trailing: trailingRow.data

    readonly property alias hovered: hover.hovered

    signal tapped()

    implicitWidth: 250
    implicitHeight: Math.max(column.implicitHeight, 22) + 2 * root.verticalInset
    color: root.selected ? Theme.colors.coolGray100 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.transparent)
    opacity: root.enabled ? 1 : 0.4

    HoverHandler {
        id: hover
        enabled: root.enabled
    }

    Text {
        id: markText
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconPath.length > 0 ? root.iconSize : 20
        text: root.iconPath.length > 0 ? "" : root.mark
        font.pixelSize: Theme.fontSizes.px15
        color: Theme.colors.gray700
        horizontalAlignment: Text.AlignHCenter
    }
    AssetBuilder {
        visible: root.iconPath.length > 0
        anchors.centerIn: markText
        width: root.iconSize
        height: root.iconSize
        path: root.iconPath
        color: root.iconColor
    }
    Column {
        id: column
        anchors.left: markText.right
        anchors.leftMargin: 10
        anchors.right: trailingRow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: root.title
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px14
            font.weight: root.selected ? Font.DemiBold : Font.Medium
            color: Theme.colors.gray850
        }
        Text {
            visible: root.subtitle.length > 0
            width: parent.width
            text: root.subtitle
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.gray500
        }
    }
    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
    MouseArea {
        anchors.fill: parent
        z: -1
        enabled: root.tappable && root.enabled
        cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
}
