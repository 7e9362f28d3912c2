pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The period sheet: the presets, then a year with its twelve months. It
// edits a pending period; only Apply hands it back, once.
BottomSheet {
    id: root

    required property var dashboard
    property string preset: "last_90_days"
    property string startDate: ""
    property string draftPreset: ""
    property string draftStart: ""
    property string draftEnd: ""
    property int year: 2025
    property bool applied: false

    signal applyRequested(string preset, string startDate, string endDate)

    objectName: "periodSheetPopup"
    accessibleName: qsTrId("stats_usage_filter_period_sheet_title")
    maximumHeightFraction: 0.9
    onAboutToShow: {
        root.draftPreset = root.preset;
        root.draftStart = root.preset === "custom" ? root.startDate : "";
        root.draftEnd = "";
        root.applied = false;
        root.year = root.preset === "custom" && root.startDate.length >= 4 ? Number(root.startDate.substring(0, 4))
                                                                           : root.dashboard.currentYear();
    }

    readonly property var presets: [
        { id: "last_7_days", label: qsTrId("stats_usage_filter_period_last_7_days") },
        { id: "last_30_days", label: qsTrId("stats_usage_filter_period_last_30_days") },
        { id: "last_90_days", label: qsTrId("stats_usage_filter_period_last_90_days") },
        { id: "this_month", label: qsTrId("stats_usage_filter_period_this_month") },
        { id: "last_month", label: qsTrId("stats_usage_filter_period_last_month") },
        { id: "this_year", label: qsTrId("stats_usage_filter_period_year_to_date") }
    ]
    readonly property var months: [
        qsTrId("stats_usage_filter_month_jan"), qsTrId("stats_usage_filter_month_feb"), qsTrId("stats_usage_filter_month_mar"),
        qsTrId("stats_usage_filter_month_apr"), qsTrId("stats_usage_filter_month_may"), qsTrId("stats_usage_filter_month_jun"),
        qsTrId("stats_usage_filter_month_jul"), qsTrId("stats_usage_filter_month_aug"), qsTrId("stats_usage_filter_month_sep"),
        qsTrId("stats_usage_filter_month_oct"), qsTrId("stats_usage_filter_month_nov"), qsTrId("stats_usage_filter_month_dec")
    ]

    function apply() {
        if (root.applied)
            return;
        root.applied = true;
        root.applyRequested(root.draftPreset, root.draftStart, root.draftEnd);
        root.close();
    }

    Flickable {
        id: scroller
        objectName: "periodSheet"
        width: parent ? parent.width : 0
        implicitHeight: Math.min(body.height, (root.parent ? root.parent.height : 844 * Theme.hUnit) * 0.9 - 24 * Theme.hUnit)
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: scroller.width

            Item {
                width: body.width
                height: 44 * Theme.hUnit
                AppText {
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("stats_usage_filter_period_sheet_title")
                    textStyle: Theme.text18SemiBold
                    font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
                    color: Theme.colors.gray800
                }
                Clickable {
                    objectName: "periodSheetClose"
                    accessibleName: qsTrId("button_close")
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * Theme.wUnit
                    width: 44 * Theme.wUnit
                    height: 44 * Theme.hUnit
                    onClicked: root.close()
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 24 * Theme.wUnit
                        height: 24 * Theme.wUnit
                        path: "assets/app/svg/close_icon.svg"
                        color: Theme.colors.gray500
                    }
                }
            }
            Rectangle {
                width: body.width
                height: 1
                color: Theme.colors.gray200
            }
            Repeater {
                model: root.presets
                delegate: Clickable {
                    id: presetRow
                    required property var modelData
                    readonly property bool chosen: root.draftPreset === presetRow.modelData.id
                    objectName: "periodPreset_" + presetRow.modelData.id
                    accessibleName: presetRow.modelData.label
                    checkable: true
                    checked: presetRow.chosen
                    width: body.width
                    height: 44 * Theme.hUnit
                    onClicked: {
                        root.draftPreset = presetRow.modelData.id;
                        root.draftStart = "";
                        root.draftEnd = "";
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: presetRow.chosen ? Theme.colors.blue50 : Theme.colors.transparent
                    }
                    AppText {
                        x: 20 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        text: presetRow.modelData.label
                        textStyle: presetRow.chosen ? Theme.text14Medium : Theme.text14Regular
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: presetRow.chosen ? Theme.colors.blue600 : Theme.colors.gray700
                    }
                    AssetBuilder {
                        visible: presetRow.chosen
                        anchors.right: parent.right
                        anchors.rightMargin: 20 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: "assets/app/svg/check_icon.svg"
                        color: Theme.colors.blue600
                    }
                }
            }
            Rectangle {
                width: body.width
                height: 1
                color: Theme.colors.gray200
            }
            Item {
                width: body.width
                height: 44 * Theme.hUnit
                Clickable {
                    objectName: "periodYearPrevious"
                    accessibleName: qsTrId("stats_usage_filter_year_nav_previous")
                    x: 10 * Theme.wUnit
                    width: 44 * Theme.wUnit
                    height: 44 * Theme.hUnit
                    onClicked: root.year = root.year - 1
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: "assets/app/svg/chevron_left_icon.svg"
                        color: Theme.colors.gray400
                    }
                }
                AppText {
                    objectName: "periodYear"
                    anchors.centerIn: parent
                    text: String(root.year)
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray900
                }
                Clickable {
                    objectName: "periodYearNext"
                    accessibleName: qsTrId("stats_usage_filter_year_nav_next")
                    enabled: root.year < root.dashboard.currentYear()
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * Theme.wUnit
                    width: 44 * Theme.wUnit
                    height: 44 * Theme.hUnit
                    onClicked: root.year = root.year + 1
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: "assets/app/svg/chevron_right_icon.svg"
                        color: parent.enabled ? Theme.colors.gray400 : Theme.colors.gray200
                    }
                }
            }
            Grid {
                id: grid
                x: 20 * Theme.wUnit
                topPadding: 8 * Theme.hUnit
                bottomPadding: 8 * Theme.hUnit
                columns: 4
                spacing: 8 * Theme.wUnit
                readonly property real cellWidth: (body.width - 40 * Theme.wUnit - 3 * grid.spacing) / 4
                Repeater {
                    model: 12
                    delegate: Clickable {
                        id: cell
                        required property int index
                        readonly property bool future: root.year > root.dashboard.currentYear()
                            || (root.year === root.dashboard.currentYear() && cell.index > root.dashboard.currentMonth() - 1)
                        readonly property bool chosen: root.draftPreset === "custom" && root.draftStart.length >= 7
                            && Number(root.draftStart.substring(0, 4)) === root.year
                            && Number(root.draftStart.substring(5, 7)) === cell.index + 1
                        objectName: "periodMonth_" + cell.index
                        accessibleName: root.months[cell.index] + " " + root.year
                        enabled: !cell.future
                        checkable: true
                        checked: cell.chosen
                        width: grid.cellWidth
                        height: grid.cellWidth / 1.95
                        onClicked: {
                            const period = root.dashboard.monthPeriod(root.year, cell.index);
                            root.draftPreset = "custom";
                            root.draftStart = period.startDate;
                            root.draftEnd = period.endDate;
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 8 * Theme.wUnit
                            color: cell.chosen ? Theme.colors.gray900 : Theme.colors.transparent
                        }
                        AppText {
                            anchors.centerIn: parent
                            text: root.months[cell.index]
                            textStyle: Theme.text14Medium
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            color: cell.chosen ? Theme.colors.white : (cell.future ? Theme.colors.gray300 : Theme.colors.gray700)
                        }
                    }
                }
            }
            Rectangle {
                width: body.width
                height: 1
                color: Theme.colors.gray200
            }
            Item {
                width: body.width
                height: 56 * Theme.hUnit
                AppText {
                    objectName: "periodSheetSummary"
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.dashboard.periodLabelOf(root.draftPreset, root.draftStart)
                    textStyle: Theme.text12Regular
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray500
                }
                ApplyButton {
                    objectName: "periodSheetApply"
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.apply()
                }
            }
        }
    }
}
