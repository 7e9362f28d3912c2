pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The daily credit chart card: title, grouping switch, the painted stacked
// bars with their tooltip, and the legend.
Rectangle {
    id: root

    required property DesktopStatsUsageState pageState
    // The hovered day: date, rows (label, color, value) and total.
    readonly property var tip: root.pageState.tooltip

    implicitHeight: content.implicitHeight + 40
    radius: 12
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    Column {
        id: content
        x: 20
        y: 20
        width: root.width - 40
        Item {
            width: parent.width
            height: Math.max(titles.implicitHeight, grouping.implicitHeight)
            Column {
                id: titles
                spacing: 2
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("statsUsageCreditUsageOverTime")
                    font.pixelSize: Theme.fontSizes.px15
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "statsChartSubtitle"
                    text: root.pageState.chartSubtitle
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
            DesktopStatsSegmentedControl {
                id: grouping
                anchors.right: parent.right
                namePrefix: "statsGroupBy_"
                options: [
                    {
                        value: "model",
                        label: qsTrId("statsUsageModel")
                    },
                    {
                        value: "activity",
                        label: "Activity"
                    },
                    {
                        value: "user",
                        label: "User"
                    }
                ]
                selected: root.pageState.groupBy
                onActivated: value => root.pageState.setGroupBy(value)
            }
        }
        Item {
            visible: root.pageState.truncated
            width: parent.width
            height: visible ? truncation.height + 12 : 0
            Rectangle {
                id: truncation
                y: 12
                width: parent.width
                height: truncationText.implicitHeight + 12
                radius: height / 2
                color: Theme.colors.gray50
                Text {
                    id: truncationText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("statsUsageTruncated")
                    font.pixelSize: Theme.fontSizes.px11
                    color: Theme.colors.gray600
                }
            }
        }
        Item {
            width: parent.width
            height: 20
        }
        // Loading placeholder
        Item {
            objectName: "statsChartSkeleton"
            visible: root.pageState.chartStatus === "loading"
            width: parent.width
            height: visible ? 330 : 0
            Row {
                x: 48
                width: parent.width - 48
                height: parent.height
                spacing: 2
                Repeater {
                    model: [38, 62, 45, 80, 55, 34, 70, 48, 90, 41, 66, 52, 75, 36, 58, 84, 44, 69, 50, 78, 40, 61, 47, 72]
                    delegate: Rectangle {
                        id: skeletonBar
                        required property int modelData
                        anchors.bottom: parent.bottom
                        width: (parent.width - 46) / 24
                        height: parent.height * skeletonBar.modelData / 100
                        radius: 2
                        color: Theme.colors.gray100
                    }
                }
            }
        }
        DesktopStatsSectionError {
            objectName: "statsChartError"
            visible: root.pageState.chartStatus === "error"
            width: parent.width
            height: visible ? 370 : 0
            title: qsTrId("stats_usage_chart_error_title")
            retryName: "statsChartRetry"
            onRetry: root.pageState.retry()
        }
        Item {
            objectName: "statsChartEmpty"
            visible: root.pageState.chartStatus === "empty"
            width: parent.width
            height: visible ? 370 : 0
            Column {
                anchors.centerIn: parent
                spacing: 8
                AssetBuilder {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40
                    height: 40
                    path: AppAssets.chartColumnIcon.path
                    color: Theme.colors.gray200
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("statsUsageNoUsage")
                    font.pixelSize: Theme.fontSizes.px13
                    color: Theme.colors.gray400
                }
            }
        }
        Item {
            visible: root.pageState.chartStatus === "chart"
            width: parent.width
            height: visible ? chart.height : 0
            UsageChartItem {
                id: chart
                objectName: "statsUsageChart"
                width: parent.width
                height: implicitHeight
                chartData: root.pageState.chartData
                hoveredIndex: root.pageState.hoveredDay
                dimming: root.pageState.hoveredDay >= 0 ? 1 : 0
                onPointedAt: index => root.pageState.hoverDay(index)
                Behavior on dimming {
                    NumberAnimation {
                        duration: Theme.durations.hoverDim
                    }
                }
            }
            Rectangle {
                id: tooltip
                objectName: "statsChartTooltip"
                visible: root.pageState.hoveredDay >= 0
                x: chart.tooltipX
                width: 192
                height: tooltipColumn.implicitHeight + 20
                radius: 8
                color: Theme.colors.white
                border.width: 1
                border.color: Theme.colors.gray200
                Column {
                    id: tooltipColumn
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 3
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        objectName: "statsChartTooltipDate"
                        text: root.tip.date ?? ""
                        font.pixelSize: Theme.fontSizes.px11
                        font.weight: Font.Medium
                        color: Theme.colors.gray900
                        bottomPadding: 3
                    }
                    Repeater {
                        model: root.tip.rows ?? []
                        delegate: Item {
                            id: tipRow
                            required property var modelData
                            width: tooltipColumn.width
                            height: 16
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 6
                                height: 6
                                radius: 3
                                color: tipRow.modelData.color
                            }
                            Text {
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                x: 12
                                width: parent.width - 12 - tipValue.implicitWidth - 6
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                text: tipRow.modelData.label
                                font.pixelSize: Theme.fontSizes.px11
                                color: Theme.colors.gray500
                            }
                            Text {
                                id: tipValue
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: tipRow.modelData.value
                                font.pixelSize: Theme.fontSizes.px11
                                color: Theme.colors.gray900
                            }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray200
                    }
                    Item {
                        width: parent.width
                        height: 16
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Total"
                            font.pixelSize: Theme.fontSizes.px11
                            color: Theme.colors.gray500
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            objectName: "statsChartTooltipTotal"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.tip.total ?? ""
                            font.pixelSize: Theme.fontSizes.px11
                            font.weight: Font.DemiBold
                            color: Theme.colors.gray900
                        }
                    }
                }
            }
        }
        Item {
            visible: root.pageState.chartStatus === "chart"
            width: parent.width
            height: visible ? 16 : 0
        }
        Flow {
            objectName: "statsChartLegend"
            visible: root.pageState.chartStatus === "chart"
            width: parent.width
            spacing: 20
            Repeater {
                model: root.pageState.legend
                delegate: Row {
                    id: entry
                    required property var modelData
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: entry.modelData.color
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: entry.modelData.label
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray500
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        leftPadding: -2
                        text: entry.modelData.total
                        font.pixelSize: Theme.fontSizes.px12
                        font.weight: Font.Medium
                        color: Theme.colors.gray900
                    }
                }
            }
        }
    }
}
