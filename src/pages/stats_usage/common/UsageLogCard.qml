pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The single credit-consuming events of the period, newest first, with
// their own event-type filter. Further pages come while the page scrolls
// near the end; a page that failed shows its error with a retry of the
// same page.
UsageCard {
    id: root

    required property var dashboard
    // The event types' load error with its retry, unfolded from the chip.
    property bool typeRetryShown: false
    signal typeChipClicked()

    objectName: "statsUsageLog"

    Item {
        width: parent.width
        height: 36 * Theme.hUnit
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("stats_usage_log_card_title")
            textStyle: Theme.text14SemiBold
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
        }
        FilterChip {
            objectName: "statsUsageTypeChip"
            anchors.right: parent.right
            prefix: qsTrId("stats_usage_filter_type_prefix")
            value: root.dashboard.selectedTypes.length === 0 ? qsTrId("stats_usage_filter_value_all")
                 : root.dashboard.selectedTypes.length === 1
                   ? (root.dashboard.typeOptions.find(option => option.id === root.dashboard.selectedTypes[0])?.label ?? root.dashboard.selectedTypes[0])
                   : Tr.format(qsTrId("stats_usage_filter_value_n_selected"), [root.dashboard.selectedTypes.length])
            ready: root.dashboard.typeOptions.length > 0
            failed: root.dashboard.typeOptionsFailed
            onClicked: {
                if (ready)
                    root.typeChipClicked();
                else
                    root.typeRetryShown = true;
            }
        }
    }
    Clickable {
        objectName: "statsUsageTypeRetry"
        visible: root.typeRetryShown && root.dashboard.typeOptionsFailed
        accessibleName: qsTrId("stats_usage_filter_retry")
        width: parent.width
        height: 24 * Theme.hUnit
        onClicked: {
            root.typeRetryShown = false;
            root.dashboard.retryTypeOptions();
        }
        AppText {
            anchors.right: parent.right
            text: qsTrId("stats_usage_filter_load_error_activity_types") + " · " + qsTrId("stats_usage_filter_retry")
            textStyle: Theme.text12Regular
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            font.underline: true
            color: Theme.colors.red600
        }
    }
    AppText {
        width: parent.width
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: qsTrId("stats_usage_log_card_subtitle")
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        color: Theme.colors.gray500
    }
    AppText {
        objectName: "statsUsageLogCount"
        visible: root.dashboard.logStatus === "rows"
        text: root.dashboard.logCount
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        color: Theme.colors.gray400
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.colors.gray100
    }
    Repeater {
        model: root.dashboard.logStatus === "loading" ? 6 : 0
        delegate: Rectangle {
            width: root.width - 32 * Theme.wUnit
            height: 76 * Theme.hUnit
            color: Theme.colors.gray100
        }
    }
    Row {
        objectName: "statsUsageLogSlow"
        visible: root.dashboard.logStatus === "loading" && root.dashboard.isSlowLoad
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4 * Theme.wUnit
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("stats_usage_log_slow_load_message") + " ·"
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
        }
        Clickable {
            objectName: "statsUsageLogSlowRetry"
            accessibleName: qsTrId("stats_usage_filter_retry")
            width: slowRetry.implicitWidth + 8 * Theme.wUnit
            height: 32 * Theme.hUnit
            onClicked: root.dashboard.retryLog()
            AppText {
                id: slowRetry
                anchors.centerIn: parent
                text: qsTrId("stats_usage_filter_retry")
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                font.underline: true
                color: Theme.colors.gray900
            }
        }
    }
    Column {
        objectName: "statsUsageLogError"
        visible: root.dashboard.logStatus === "error"
        width: parent.width
        spacing: 6 * Theme.hUnit
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("stats_usage_log_error_title")
            textStyle: Theme.text14SemiBold
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("stats_usage_log_error_body")
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
        }
        RetryLink {
            objectName: "statsUsageLogRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.dashboard.noWorkspace ? root.dashboard.retry() : root.dashboard.retryLog()
        }
    }
    AppText {
        objectName: "statsUsageLogEmpty"
        visible: root.dashboard.logStatus === "empty"
        width: parent.width
        topPadding: 32 * Theme.hUnit
        bottomPadding: 32 * Theme.hUnit
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("stats_usage_log_empty")
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray500
    }
    Repeater {
        model: root.dashboard.logStatus === "rows" ? root.dashboard.logRows : []
        // A row whose resource is there and leads somewhere opens it.
        delegate: Clickable {
            id: logRow
            required property var modelData
            required property int index
            objectName: "statsUsageLogRow"
            width: root.width - 32 * Theme.wUnit
            height: Math.max(76 * Theme.hUnit, rowColumn.height + 16 * Theme.hUnit)
            enabled: logRow.modelData.openable
            accessibleRole: logRow.modelData.openable ? Accessible.Button : Accessible.ListItem
            accessibleName: logRow.modelData.label + ", " + logRow.modelData.resource + ", " + logRow.modelData.credits
            onClicked: root.dashboard.openRow(logRow.index)
            Rectangle {
                anchors.fill: parent
                color: logRow.modelData.unavailable ? Theme.colors.gray50
                     : (logRow.pressed ? Theme.colors.gray50 : Theme.colors.white)
            }
            Rectangle {
                id: tile
                y: 8 * Theme.hUnit
                width: 36 * Theme.wUnit
                height: 36 * Theme.wUnit
                radius: 8 * Theme.wUnit
                color: logRow.modelData.light
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: logRow.modelData.glyph
                    color: logRow.modelData.strong
                }
            }
            Column {
                id: rowColumn
                anchors.left: tile.right
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.right: creditsText.left
                anchors.rightMargin: 8 * Theme.wUnit
                y: 8 * Theme.hUnit
                spacing: 2 * Theme.hUnit
                AppText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: logRow.modelData.label
                    textStyle: Theme.text14Medium
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    color: Theme.colors.gray900
                }
                AppText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: logRow.modelData.subtitle
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray400
                }
                Row {
                    width: parent.width
                    spacing: 6 * Theme.wUnit
                    Rectangle {
                        id: badge
                        height: 18 * Theme.hUnit
                        width: badgeText.implicitWidth + 10 * Theme.wUnit
                        radius: 4 * Theme.wUnit
                        color: logRow.modelData.model !== "" ? logRow.modelData.badgeBackground : Theme.colors.transparent
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: logRow.modelData.model !== "" ? logRow.modelData.model : "—"
                            textStyle: Theme.text12Medium
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: logRow.modelData.model !== "" ? logRow.modelData.badgeText : Theme.colors.gray300
                        }
                    }
                    AppText {
                        width: parent.width - badge.width - 6 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: logRow.modelData.resource
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: logRow.modelData.unavailable ? Theme.colors.gray400 : Theme.colors.gray700
                    }
                }
                AppText {
                    visible: logRow.modelData.unavailable
                    width: parent.width
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    text: qsTrId("stats_usage_log_resource_unavailable_reason")
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray400
                }
            }
            AppText {
                id: creditsText
                anchors.right: parent.right
                y: 8 * Theme.hUnit
                text: logRow.modelData.credits
                textStyle: Theme.text14Medium
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray900
            }
            LoadingIndicator {
                objectName: "statsUsageLogRowResolving"
                visible: logRow.modelData.openable && root.dashboard.resolvingRow === logRow.index
                anchors.right: parent.right
                anchors.top: creditsText.bottom
                anchors.topMargin: 4 * Theme.hUnit
                size: 16
                strokeWidth: 2 * Theme.wUnit
                color: Theme.colors.gray400
                Accessible.role: Accessible.Indicator
                Accessible.name: qsTrId("stats_usage_log_resolving")
            }
            AssetBuilder {
                objectName: "statsUsageLogRowChevron"
                visible: logRow.modelData.openable && root.dashboard.resolvingRow !== logRow.index
                anchors.right: parent.right
                anchors.top: creditsText.bottom
                anchors.topMargin: 4 * Theme.hUnit
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: AppAssets.chevronRightIcon.path
                color: Theme.colors.gray300
            }
            Rectangle {
                visible: logRow.index < root.dashboard.logRows.length - 1
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray50
            }
        }
    }
    AppText {
        objectName: "statsUsageLogLoadingMore"
        visible: root.dashboard.isLoadingMore
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("stats_usage_log_loading_more")
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        color: Theme.colors.gray500
    }
    Column {
        objectName: "statsUsageLogMoreError"
        visible: root.dashboard.moreError !== "" && root.dashboard.logStatus === "rows"
        width: parent.width
        spacing: 6 * Theme.hUnit
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("stats_usage_log_error_title") + " — " + root.dashboard.moreError
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.red600
        }
        RetryLink {
            objectName: "statsUsageLogMoreRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.dashboard.loadMore()
        }
    }
}
