pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The head of a handheld form sheet: an icon on a light blue square, the
// title over the subtitle, and a close control at the end.
Item {
    id: root

    property string iconPath
    property string title
    property string subtitle
    property string closeName: "Close"

    signal closeRequested()

    implicitHeight: Math.max(badge.height, texts.implicitHeight)

    Rectangle {
        id: badge
        width: 40 * Theme.wUnit
        height: 40 * Theme.wUnit
        radius: 8 * Theme.wUnit
        color: Theme.colors.blue50
        AssetBuilder {
            anchors.centerIn: parent
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            path: root.iconPath
            color: Theme.colors.blue600
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.right: close.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.hUnit
        HandheldText {
            objectName: "sheetTitle"
            width: parent.width
            text: root.title
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
            elide: Text.ElideRight
        }
        HandheldText {
            width: parent.width
            text: root.subtitle
            visible: root.subtitle !== ""
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            wrapMode: Text.Wrap
        }
    }
    Clickable {
        id: close
        objectName: "sheetClose"
        anchors.right: parent.right
        anchors.top: parent.top
        width: 32 * Theme.wUnit
        height: 32 * Theme.wUnit
        text: root.closeName
        focusRingRadius: 16 * Theme.wUnit
        onClicked: root.closeRequested()
        AssetBuilder {
            anchors.centerIn: parent
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            path: AppAssets.closeIcon.path
            color: Theme.colors.gray500
        }
    }
}
