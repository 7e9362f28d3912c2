pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The daily credits of the period, one stacked bar per day, grouped by
// model, activity or member. Periods of 24 days or more scroll at a fixed
// pitch and open at their latest days; a tap on a day shows its breakdown.
UsageCard {
    id: root

    required property var dashboard
    readonly property int dayCount: root.dashboard.days.length
    readonly property bool scrolls: root.dayCount >= 24
    readonly property real plotHeight: 180 * Theme.hUnit
    readonly property real labelHeight: 18 * Theme.hUnit
    readonly property real plotWidth: 280 * Theme.wUnit
    readonly property real pitch: root.scrolls ? 12 * Theme.wUnit : root.plotWidth / Math.max(1, root.dayCount)

    objectName: "statsUsageChart"

    function groupLabel(key: string): string {
        return key === "model" ? qsTrId("stats_usage_chart_group_by_model")
             : key === "activity" ? qsTrId("stats_usage_chart_group_by_activity") : qsTrId("stats_usage_chart_group_by_user");
    }

    AppText {
        text: qsTrId("stats_usage_chart_title")
        textStyle: Theme.text14SemiBold
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray900
    }
    AppText {
        objectName: "statsUsageChartSubtitle"
        width: parent.width
        wrapMode: Text.Wrap
        text: Tr.format(qsTrId("stats_usage_chart_subtitle"), [root.groupLabel(root.dashboard.groupBy).toLowerCase()])
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        color: Theme.colors.gray500
    }
    Rectangle {
        width: parent.width
        height: 40 * Theme.hUnit
        radius: 8 * Theme.wUnit
        color: Theme.colors.gray100
        Row {
            anchors.fill: parent
            anchors.margins: 3 * Theme.wUnit
            Repeater {
                model: ["model", "activity", "user"]
                delegate: Clickable {
                    id: segment
                    required property string modelData
                    objectName: "statsUsageGroupBy_" + segment.modelData
                    accessibleName: root.groupLabel(segment.modelData)
                    checkable: true
                    checked: root.dashboard.groupBy === segment.modelData
                    width: parent.width / 3
                    height: parent.height
                    onClicked: {
                        if (root.dashboard.chartStatus === "loading")
                            return;
                        root.dashboard.dismissTooltip();
                        root.dashboard.setGroupBy(segment.modelData);
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 6 * Theme.wUnit
                        color: segment.checked ? Theme.colors.white : Theme.colors.transparent
                    }
                    AppText {
                        anchors.centerIn: parent
                        text: root.groupLabel(segment.modelData)
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: segment.checked ? Theme.colors.gray900 : Theme.colors.gray500
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "statsUsageChartTruncated"
        visible: root.dashboard.truncated
        width: parent.width
        height: truncatedText.height + 12 * Theme.hUnit
        color: Theme.colors.gray50
        AppText {
            id: truncatedText
            x: 8 * Theme.wUnit
            y: 6 * Theme.hUnit
            width: parent.width - 16 * Theme.wUnit
            wrapMode: Text.Wrap
            text: qsTrId("stats_usage_chart_truncated")
            font.pixelSize: 11.5 * Theme.spUnit
            color: Theme.colors.gray600
        }
    }
    Item {
        objectName: "statsUsageChartStatus"
        visible: root.dashboard.chartStatus !== "chart"
        width: parent.width
        height: root.plotHeight
        Rectangle {
            anchors.fill: parent
            visible: root.dashboard.chartStatus === "loading"
            radius: 8 * Theme.wUnit
            color: Theme.colors.gray100
        }
        Column {
            anchors.centerIn: parent
            spacing: 8 * Theme.hUnit
            visible: root.dashboard.chartStatus !== "loading"
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.dashboard.chartStatus === "error" ? qsTrId("stats_usage_chart_error_title") : qsTrId("stats_usage_chart_empty_title")
                textStyle: Theme.text14Medium
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray700
            }
            RetryLink {
                objectName: "statsUsageChartRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.dashboard.chartStatus === "error"
                onClicked: root.dashboard.retry()
            }
        }
    }
    Item {
        id: plotRow
        visible: root.dashboard.chartStatus === "chart"
        width: parent.width
        height: root.plotHeight + root.labelHeight
        z: 2

        Item {
            id: axis
            width: 32 * Theme.wUnit
            height: root.plotHeight
            Repeater {
                model: root.dashboard.yLabels
                delegate: AppText {
                    required property string modelData
                    required property int index
                    width: axis.width
                    horizontalAlignment: Text.AlignRight
                    y: index * (root.plotHeight - 12 * Theme.hUnit) / 4
                    height: 12 * Theme.hUnit
                    text: modelData
                    font.pixelSize: Theme.fontSizes.px10 * Theme.spUnit
                    color: Theme.colors.gray400
                }
            }
        }
        Flickable {
            id: plot
            objectName: "statsUsageChartPlot"
            x: axis.width + 8 * Theme.wUnit
            width: plotRow.width - x
            height: plotRow.height
            contentWidth: bars.width
            interactive: root.scrolls
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Open at the latest days whenever the day count changes.
            onContentWidthChanged: plot.contentX = Math.max(0, plot.contentWidth - plot.width)
            onWidthChanged: plot.contentX = Math.max(0, plot.contentWidth - plot.width)

            Item {
                id: bars
                width: root.scrolls ? root.dayCount * root.pitch : root.plotWidth
                height: plotRow.height
                Repeater {
                    model: 5
                    delegate: Rectangle {
                        required property int index
                        y: index * (root.plotHeight - 1) / 4
                        width: bars.width
                        height: 1
                        color: Theme.colors.gray100
                    }
                }
                Repeater {
                    model: root.dashboard.days
                    delegate: Item {
                        id: day
                        required property var modelData
                        required property int index
                        objectName: "statsUsageChartDay_" + day.index
                        x: day.index * root.pitch
                        width: root.pitch > 4 * Theme.wUnit ? root.pitch - 4 * Theme.wUnit : root.pitch
                        height: root.plotHeight
                        opacity: root.dashboard.selectedDay < 0 || root.dashboard.selectedDay === day.index ? 1 : 0.42
                        Column {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            Repeater {
                                model: day.modelData.segments
                                delegate: Rectangle {
                                    required property var modelData
                                    width: day.width
                                    height: day.modelData.total > 0 ? modelData.value / day.modelData.total * day.modelData.height * root.plotHeight : 0
                                    color: modelData.color
                                }
                            }
                        }
                        AppText {
                            visible: day.index % (root.dayCount <= 7 ? 1 : (root.dayCount <= 31 ? 5 : 15)) === 0
                            y: root.plotHeight + 6 * Theme.hUnit
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Qt.formatDate(Date.fromLocaleString(Qt.locale("C"), day.modelData.date, "yyyy-MM-dd"), "MMM dd")
                            font.pixelSize: Theme.fontSizes.px10 * Theme.spUnit
                            color: Theme.colors.gray400
                        }
                    }
                }
                TapHandler {
                    objectName: "statsUsageChartTap"
                    onTapped: point => root.dashboard.tapDay(Math.min(root.dayCount - 1, Math.floor(point.position.x / root.pitch)))
                }
            }
        }
        Rectangle {
            id: tip
            objectName: "statsUsageChartTooltip"
            readonly property var info: root.dashboard.tooltip
            visible: tip.info.date !== undefined
            width: 160 * Theme.wUnit
            height: tipColumn.height + 16 * Theme.hUnit
            x: plot.x + Math.max(8 * Theme.wUnit, Math.min(root.plotWidth - 168 * Theme.wUnit,
                                 ((tip.info.index ?? 0) + 0.5) * root.pitch - (root.scrolls ? plot.contentX : 0)))
            y: -tip.height - 8 * Theme.hUnit
            radius: 8 * Theme.wUnit
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
            Column {
                id: tipColumn
                x: 8 * Theme.wUnit
                y: 8 * Theme.hUnit
                width: parent.width - 16 * Theme.wUnit
                spacing: 2 * Theme.hUnit
                AppText {
                    objectName: "statsUsageTooltipDate"
                    text: tip.info.date ?? ""
                    textStyle: Theme.text12Medium
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray900
                }
                Repeater {
                    model: tip.info.rows ?? []
                    delegate: Row {
                        id: tipRow
                        required property var modelData
                        width: tipColumn.width
                        height: 16 * Theme.hUnit
                        spacing: 4 * Theme.wUnit
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8 * Theme.wUnit
                            height: 8 * Theme.wUnit
                            radius: 4 * Theme.wUnit
                            color: tipRow.modelData.color
                        }
                        AppText {
                            width: tipColumn.width - 60 * Theme.wUnit
                            elide: Text.ElideRight
                            text: tipRow.modelData.label
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray600
                        }
                        AppText {
                            text: tipRow.modelData.valueText
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray900
                        }
                    }
                }
                Rectangle {
                    width: tipColumn.width
                    height: 1
                    color: Theme.colors.gray200
                }
                Item {
                    width: tipColumn.width
                    height: 16 * Theme.hUnit
                    AppText {
                        text: qsTrId("stats_usage_chart_tooltip_total")
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray900
                    }
                    AppText {
                        objectName: "statsUsageTooltipTotal"
                        anchors.right: parent.right
                        text: tip.info.total ?? ""
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray900
                    }
                }
            }
        }
    }
    Rectangle {
        visible: root.dashboard.chartStatus === "chart"
        width: parent.width
        height: 1
        color: Theme.colors.gray100
    }
    Flow {
        objectName: "statsUsageChartLegend"
        visible: root.dashboard.chartStatus === "chart"
        width: parent.width
        spacing: 12 * Theme.wUnit
        Repeater {
            model: root.dashboard.series
            delegate: Row {
                id: entry
                required property var modelData
                objectName: "statsUsageLegend_" + entry.modelData.key
                spacing: 4 * Theme.wUnit
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8 * Theme.wUnit
                    height: 8 * Theme.wUnit
                    radius: 4 * Theme.wUnit
                    color: entry.modelData.color
                }
                AppText {
                    text: entry.modelData.label
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray600
                }
                AppText {
                    objectName: "statsUsageLegendTotal"
                    text: entry.modelData.total
                    textStyle: Theme.text12Medium
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray900
                }
            }
        }
    }
}
