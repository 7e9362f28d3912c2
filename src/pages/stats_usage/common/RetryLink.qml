import QtQuick
import Kestrum

// The outlined "Retry" button of a usage card that failed to load.
Clickable {
    id: root

    accessibleName: qsTrId("stats_usage_filter_retry")
    width: 120 * Theme.wUnit
    height: 44 * Theme.hUnit

    Rectangle {
        anchors.fill: parent
        radius: 8 * Theme.wUnit
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray300
    }
    AppText {
        anchors.centerIn: parent
        text: qsTrId("stats_usage_filter_retry")
        textStyle: Theme.text14Medium
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray700
    }
}
