pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Three key-figure cards: credits used, activities and average credits per
// activity, each with its change against the previous period and a
// sparkline of the period's days.
Item {
    id: root

    required property DesktopStatsUsageState pageState

    implicitHeight: root.pageState.kpiStatus === "error" ? error.implicitHeight : 118

    Rectangle {
        visible: root.pageState.kpiStatus === "error"
        width: parent.width
        height: error.implicitHeight
        radius: 12
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
        DesktopStatsSectionError {
            id: error
            objectName: "statsKpiError"
            width: parent.width
            height: parent.height
            title: qsTrId("stats_usage_chart_error_title")
            retryName: "statsKpiRetry"
            onRetry: root.pageState.retry()
        }
    }

    Row {
        visible: root.pageState.kpiStatus !== "error"
        width: parent.width
        spacing: 16
        Repeater {
            model: root.pageState.kpiStatus === "ready" ? root.pageState.kpis : [{}, {}, {}]
            delegate: Rectangle {
                id: card
                required property var modelData
                readonly property bool ready: root.pageState.kpiStatus === "ready"
                objectName: "statsKpi_" + (card.modelData.name ?? "")
                width: (root.width - 32) / 3
                height: 118
                radius: 12
                color: Theme.colors.white
                border.width: 1
                border.color: Theme.colors.gray200
                Column {
                    visible: !card.ready
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    Rectangle {
                        width: 96
                        height: 14
                        radius: 4
                        color: Theme.colors.gray100
                    }
                    Rectangle {
                        width: 80
                        height: 22
                        radius: 4
                        color: Theme.colors.gray100
                    }
                    Rectangle {
                        width: parent.width
                        height: 24
                        radius: 4
                        color: Theme.colors.gray100
                    }
                }
                Column {
                    visible: card.ready
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    Item {
                        width: parent.width
                        height: 20
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Text {
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.modelData.label ?? ""
                                font.pixelSize: Theme.fontSizes.px12
                                color: Theme.colors.gray500
                            }
                            InfoTooltip {
                                objectName: card.objectName + "Info"
                                anchors.verticalCenter: parent.verticalCenter
                                message: card.modelData.tooltip ?? ""
                                AssetBuilder {
                                    width: 12
                                    height: 12
                                    path: AppAssets.inforIcon.path
                                    color: Theme.colors.gray400
                                }
                            }
                        }
                        Rectangle {
                            objectName: card.objectName + "Trend"
                            visible: card.modelData.hasTrend ?? false
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: trendText.implicitWidth + 16
                            height: trendText.implicitHeight + 4
                            radius: height / 2
                            color: card.modelData.trendDirection > 0 ? Theme.colors.red50
                                 : card.modelData.trendDirection < 0 ? Theme.colors.green50 : Theme.colors.gray100
                            Text {
                                id: trendText
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                anchors.centerIn: parent
                                text: card.modelData.trendText ?? ""
                                font.pixelSize: Theme.fontSizes.px11
                                font.weight: Font.Medium
                                color: card.modelData.trendDirection > 0 ? Theme.colors.red600
                                     : card.modelData.trendDirection < 0 ? Theme.colors.green700 : Theme.colors.gray600
                            }
                        }
                    }
                    Row {
                        spacing: 4
                        Text {
                            id: valueText
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            objectName: card.objectName + "Value"
                            text: card.modelData.value ?? ""
                            font.pixelSize: Theme.fontSizes.px22
                            font.weight: Font.DemiBold
                            font.letterSpacing: -0.5
                            color: Theme.colors.gray900
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.baseline: valueText.baseline
                            text: card.modelData.unit ?? ""
                            font.pixelSize: Theme.fontSizes.px12
                            color: Theme.colors.gray400
                        }
                    }
                    UsageSparklineItem {
                        width: parent.width
                        height: 24
                        values: card.modelData.bars ?? []
                        color: card.modelData.color ?? Theme.colors.transparent
                    }
                }
            }
        }
    }
}
