pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld usage statistics: the filter bar, the key figures, the daily
// chart, the plan's allocation, the top consumers and the usage log, in one
// scrolling page. A filter sheet edits a copy and hands it over with Apply;
// a workspace switch closes an open sheet and starts the figures again.
Rectangle {
    id: root

    objectName: "statsUsageDashboardPage"
    color: Theme.colors.gray50

    property var openSheet: null

    StatsUsageDashboardState {
        id: usage
        objectName: "statsUsageDashboardState"
        onWorkspaceReset: {
            if (root.openSheet)
                root.openSheet.close();
            page.contentY = 0;
        }
    }

    // Opens a sheet made for one use; it is dropped once it has closed.
    function showSheet(sheet: var) {
        root.openSheet = sheet;
        sheet.closed.connect(() => {
            if (root && root.openSheet === sheet)
                root.openSheet = null;
            Qt.callLater(() => {
                if (sheet)
                    sheet.destroy();
            });
        });
        sheet.open();
    }
    function openModels() {
        const sheet = multiSheet.createObject(root, { dimension: "model", options: usage.modelOptions, selected: usage.selectedModels }) as MultiSelectFilterSheet;
        sheet.applyRequested.connect(ids => usage.setModels(ids));
        root.showSheet(sheet);
    }
    function openMembers() {
        const sheet = multiSheet.createObject(root, { dimension: "member", options: usage.memberOptions, selected: usage.selectedMembers }) as MultiSelectFilterSheet;
        sheet.applyRequested.connect(ids => usage.setMembers(ids));
        root.showSheet(sheet);
    }
    function openTypes() {
        const sheet = multiSheet.createObject(root, { dimension: "activityType", options: usage.typeOptions, selected: usage.selectedTypes }) as MultiSelectFilterSheet;
        sheet.applyRequested.connect(ids => usage.setActivityTypes(ids));
        root.showSheet(sheet);
    }
    function openPeriod() {
        const sheet = periodSheet.createObject(root, { preset: usage.preset, startDate: usage.startDate }) as PeriodSelectorSheet;
        sheet.applyRequested.connect((preset, start, end) => usage.selectPeriod(preset, start, end));
        root.showSheet(sheet);
    }
    function chipValue(selected, options) {
        if (selected.length === 0)
            return qsTrId("stats_usage_filter_value_all");
        if (selected.length === 1) {
            const found = options.find(option => option.id === selected[0]);
            return found ? found.label : selected[0];
        }
        return Tr.format(qsTrId("stats_usage_filter_value_n_selected"), [selected.length]);
    }

    Component {
        id: multiSheet
        MultiSelectFilterSheet {
            dashboard: usage
        }
    }
    Component {
        id: periodSheet
        PeriodSelectorSheet {
            dashboard: usage
        }
    }

    Flickable {
        id: page
        objectName: "statsUsageScroll"
        anchors.fill: parent
        contentHeight: column.height + 44 * Theme.hUnit
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentYChanged: {
            if (page.contentY + page.height >= page.contentHeight - 200 * Theme.hUnit && usage.canLoadMore && usage.moreError === "")
                usage.loadMore();
        }

        // A tap on the page's plain parts closes what is open for a moment:
        // a retry line, the key figures' hints, the chart's day, the
        // allocation's note.
        MouseArea {
            objectName: "statsUsageBackground"
            Accessible.ignored: true
            width: page.width
            height: Math.max(page.height, page.contentHeight)
            onClicked: {
                logCard.typeRetryShown = false;
                kpiRow.expanded = [];
                usage.dismissTooltip();
                allocationCard.infoOpen = false;
            }
        }

        Column {
            id: column
            x: 20 * Theme.wUnit
            y: 20 * Theme.hUnit
            width: page.width - 40 * Theme.wUnit
            spacing: 16 * Theme.hUnit

            // No workspace was known in time: nothing was asked for.
            Rectangle {
                objectName: "statsUsageNoWorkspace"
                visible: usage.noWorkspace
                width: column.width
                height: noWorkspaceColumn.height + 24 * Theme.hUnit
                radius: 12 * Theme.wUnit
                color: Theme.colors.red50
                Column {
                    id: noWorkspaceColumn
                    x: 12 * Theme.wUnit
                    y: 12 * Theme.hUnit
                    width: parent.width - 24 * Theme.wUnit
                    spacing: 8 * Theme.hUnit
                    AppText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTrId("stats_usage_chart_error_title") + " — " + qsTrId("stats_usage_log_error_body")
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.red700
                    }
                    RetryLink {
                        objectName: "statsUsageNoWorkspaceRetry"
                        onClicked: usage.retry()
                    }
                }
            }

            // The filter bar.
            Flow {
                id: filterBar
                objectName: "statsUsageFilterBar"
                width: column.width
                spacing: 8 * Theme.wUnit
                FilterChip {
                    objectName: "statsUsagePeriodChip"
                    accessibleName: qsTrId("stats_usage_filter_period_chip_calendar_label")
                    icon: "assets/app/svg/calendar_icon.svg"
                    value: usage.periodLabel
                    onClicked: root.openPeriod()
                }
                FilterChip {
                    objectName: "statsUsageModelChip"
                    prefix: qsTrId("stats_usage_filter_model_prefix")
                    value: usage.isLoadingOptions && usage.modelOptions.length === 0 ? qsTrId("stats_usage_filter_loading_models")
                                                                                   : root.chipValue(usage.selectedModels, usage.modelOptions)
                    ready: usage.modelOptions.length > 0
                    failed: usage.modelOptions.length === 0 && usage.modelOptionsError !== ""
                    onClicked: root.openModels()
                }
                FilterChip {
                    objectName: "statsUsageMemberChip"
                    prefix: qsTrId("stats_usage_filter_member_prefix")
                    value: usage.isLoadingOptions && usage.memberOptions.length === 0 ? qsTrId("stats_usage_filter_loading_members")
                                                                                    : root.chipValue(usage.selectedMembers, usage.memberOptions)
                    ready: usage.memberOptions.length > 0
                    failed: usage.memberOptions.length === 0 && usage.memberOptionsError !== ""
                    onClicked: root.openMembers()
                }
            }
            Clickable {
                objectName: "statsUsageOptionsRetry"
                visible: (usage.modelOptions.length === 0 && usage.modelOptionsError !== "")
                         || (usage.memberOptions.length === 0 && usage.memberOptionsError !== "")
                accessibleName: qsTrId("stats_usage_filter_retry")
                width: column.width
                height: 24 * Theme.hUnit
                onClicked: usage.retry()
                AppText {
                    anchors.right: parent.right
                    text: (usage.modelOptionsError !== "" ? qsTrId("stats_usage_filter_load_error_models")
                                                          : qsTrId("stats_usage_filter_load_error_members")) + " · " + qsTrId("stats_usage_filter_retry")
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.red600
                }
            }

            UsageAllocationCard {
                id: allocationCard
                width: column.width
                dashboard: usage
            }
            Column {
                width: column.width
                UsageKpiRow {
                    id: kpiRow
                    width: column.width
                    dashboard: usage
                }
                UsageChart {
                    width: column.width
                    dashboard: usage
                }
            }
            UsageTopConsumersCard {
                width: column.width
                dashboard: usage
            }
            UsageLogCard {
                id: logCard
                width: column.width
                dashboard: usage
                onTypeChipClicked: root.openTypes()
            }
        }
    }
}
