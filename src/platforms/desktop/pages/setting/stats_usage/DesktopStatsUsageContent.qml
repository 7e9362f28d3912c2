pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The usage page of the desktop settings: the filter bar over the key
// figures, the daily chart beside the allocation and top consumers, and
// the usage log. Every section reads the shared filters, so a change in the
// bar reaches them all.
Flickable {
    id: root
    objectName: "desktopStatsUsageContent"

    // The page's state, for the sections and for tests.
    readonly property alias pageState: usageState

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    DesktopStatsUsageState {
        id: usageState
        objectName: "desktopStatsUsageState"
    }

    Column {
        id: column
        x: 40
        y: 24
        width: root.width - 80

        Rectangle {
            objectName: "statsFilterBar"
            width: parent.width
            height: 52
            radius: 12
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                DesktopStatsMultiSelectFilter {
                    objectName: "statsModelFilter"
                    label: qsTrId("statsUsageModel")
                    searchHint: qsTrId("statsUsageSearchModels")
                    countLabel: qsTrId("statsUsageModelsCount")
                    options: usageState.modelOptions
                    selected: usageState.selectedModels
                    loading: usageState.modelsLoading
                    showColorDot: true
                    onApplied: values => usageState.setModels(values)
                }
                DesktopStatsMultiSelectFilter {
                    objectName: "statsMemberFilter"
                    label: qsTrId("statsUsageMember")
                    searchHint: qsTrId("statsUsageSearchMembers")
                    countLabel: qsTrId("statsUsageMembersCount")
                    options: usageState.memberOptions
                    selected: usageState.selectedMembers
                    loading: usageState.membersLoading
                    showColorDot: false
                    onApplied: values => usageState.setMembers(values)
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                DesktopStatsSegmentedControl {
                    anchors.verticalCenter: parent.verticalCenter
                    namePrefix: "statsPeriodSegment_"
                    options: [
                        {
                            value: "last_7_days",
                            label: "7D"
                        },
                        {
                            value: "last_30_days",
                            label: "30D"
                        },
                        {
                            value: "last_90_days",
                            label: "90D"
                        }
                    ]
                    selected: usageState.periodSegment
                    onActivated: value => usageState.selectSegment(value)
                }
                DesktopStatsPeriodPicker {
                    objectName: "statsPeriodPicker"
                    timeRange: usageState.periodTimeRange
                    startDate: usageState.periodStart
                    onApplied: (timeRange, startDate, endDate) => usageState.applyPeriod(timeRange, startDate, endDate)
                }
            }
        }
        Item {
            width: 1
            height: 24
        }
        DesktopStatsKpiRow {
            width: parent.width
            pageState: usageState
        }
        Item {
            width: 1
            height: 32
        }
        Row {
            width: parent.width
            spacing: 24
            readonly property real share: (width - 24) / 27
            DesktopUsageChart {
                width: parent.share * 17
                pageState: usageState
            }
            Column {
                width: parent.share * 10
                spacing: 16
                DesktopStatsAllocationPanel {
                    width: parent.width
                    pageState: usageState
                }
                DesktopStatsTopConsumers {
                    width: parent.width
                    pageState: usageState
                }
            }
        }
        Item {
            width: 1
            height: 32
        }
        DesktopStatsUsageLog {
            width: parent.width
            pageState: usageState
        }
    }
}
