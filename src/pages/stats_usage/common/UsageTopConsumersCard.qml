pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The model, activity and member that used the most credits in the period,
// as the service reports them.
UsageCard {
    id: root

    required property var dashboard

    objectName: "statsUsageTopConsumers"

    AppText {
        text: root.dashboard.topStatus === "error" ? qsTrId("stats_usage_top_consumers_error_title") : qsTrId("stats_usage_top_consumers_title")
        textStyle: Theme.text14SemiBold
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray900
    }
    RetryLink {
        objectName: "statsUsageTopRetry"
        visible: root.dashboard.topStatus === "error"
        onClicked: root.dashboard.retry()
    }
    Repeater {
        model: root.dashboard.topStatus === "ready" ? root.dashboard.topConsumers : (root.dashboard.topStatus === "loading" ? 3 : 0)
        delegate: Item {
            id: consumer
            required property var modelData
            required property int index
            readonly property bool ready: root.dashboard.topStatus === "ready"
            objectName: "statsUsageTop_" + consumer.index
            width: parent.width
            height: 44 * Theme.hUnit
            Rectangle {
                anchors.fill: parent
                visible: !consumer.ready
                radius: 8 * Theme.wUnit
                color: Theme.colors.gray100
            }
            Rectangle {
                id: tile
                visible: consumer.ready
                anchors.verticalCenter: parent.verticalCenter
                width: 32 * Theme.wUnit
                height: 32 * Theme.wUnit
                radius: 8 * Theme.wUnit
                color: consumer.ready && consumer.modelData.background ? consumer.modelData.background : Theme.colors.gray50
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    path: consumer.index === 0 ? "assets/app/svg/usage_model_icon.svg"
                        : (consumer.index === 1 ? "assets/app/svg/usage_activity_icon.svg" : "assets/app/svg/user_single_icon.svg")
                    color: consumer.ready && consumer.modelData.foreground ? consumer.modelData.foreground : Theme.colors.gray500
                }
            }
            Column {
                visible: consumer.ready
                anchors.left: tile.right
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.right: value.left
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    text: consumer.ready ? consumer.modelData.role : ""
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray400
                }
                AppText {
                    objectName: "statsUsageTopName"
                    width: parent.width
                    elide: Text.ElideRight
                    text: consumer.ready ? consumer.modelData.name : ""
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray900
                }
            }
            AppText {
                id: value
                objectName: "statsUsageTopValue"
                visible: consumer.ready
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: consumer.ready ? consumer.modelData.value : ""
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray900
            }
        }
    }
}
