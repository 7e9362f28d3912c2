pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The top of a leave or delete sheet: a red warning mark, the question and
// its explanation, centred.
Column {
    id: root

    required property string title
    required property string message

    spacing: 8 * Theme.hUnit

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40 * Theme.wUnit
        height: 40 * Theme.wUnit
        radius: width / 2
        color: Theme.colors.red50
        AssetBuilder {
            anchors.centerIn: parent
            width: 22 * Theme.wUnit
            height: 22 * Theme.wUnit
            path: AppAssets.alertCircleIcon.path
            color: Theme.colors.red600
        }
    }
    AppText {
        objectName: "sheetTitle"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.title
        textStyle: Theme.text16SemiBold
        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
        color: Theme.colors.gray900
    }
    AppText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.message
        textStyle: Theme.text14Regular
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray500
    }
}
