pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A section that could not load: what failed and a Retry button.
Item {
    id: root

    required property string title
    // The Retry button's objectName.
    property string retryName: "statsRetry"

    signal retry

    implicitHeight: column.implicitHeight + 32

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 8
        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            path: AppAssets.alertCircleIcon.path
            color: Theme.colors.red600
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            font.pixelSize: Theme.fontSizes.px13
            font.weight: Font.Medium
            color: Theme.colors.gray900
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("stats_usage_log_error_body")
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.gray500
        }
        Rectangle {
            objectName: root.retryName
            anchors.horizontalCenter: parent.horizontalCenter
            width: retryRow.implicitWidth + 24
            height: 30
            radius: 8
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray300
            Row {
                id: retryRow
                anchors.centerIn: parent
                spacing: 6
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    path: AppAssets.refreshCwIcon.path
                    color: Theme.colors.gray700
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("stats_usage_chart_retry")
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: Theme.colors.gray700
                }
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: root.retry()
            }
        }
    }
}
