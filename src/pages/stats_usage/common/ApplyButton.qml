import QtQuick
import Kestrum

// The dark Apply button of the usage filter sheets.
Clickable {
    id: root

    accessibleName: qsTrId("stats_usage_filter_apply")
    width: 84 * Theme.wUnit
    height: 36 * Theme.hUnit

    Rectangle {
        anchors.fill: parent
        radius: 8 * Theme.wUnit
        color: Theme.colors.gray800
    }
    AppText {
        anchors.centerIn: parent
        text: qsTrId("stats_usage_filter_apply")
        textStyle: Theme.text14Medium
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.white
    }
}
