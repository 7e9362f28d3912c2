pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The two key figures of the period, credits and activities, each with its
// change against the previous period, a hint and a sparkline of its days.
Row {
    id: root

    required property var dashboard
    property var expanded: []

    objectName: "statsUsageKpiRow"
    spacing: 8 * Theme.wUnit

    Connections {
        target: root.dashboard
        function onViewChanged() {
            if (root.lastGroupBy !== root.dashboard.groupBy) {
                root.lastGroupBy = root.dashboard.groupBy;
                root.expanded = [];
            }
        }
    }
    property string lastGroupBy: "model"

    Repeater {
        model: root.dashboard.kpis
        delegate: UsageCard {
            id: card
            required property var modelData
            required property int index
            readonly property bool open: root.expanded.indexOf(card.index) >= 0
            objectName: "statsUsageKpi_" + card.index
            width: (root.width - root.spacing) / 2
            spacing: 6 * Theme.hUnit

            AppText {
                width: parent.width
                visible: root.dashboard.kpiStatus !== "ready"
                objectName: "statsUsageKpiStatus"
                text: root.dashboard.kpiStatus === "error" ? qsTrId("stats_usage_kpi_error_inline") : ""
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray700
            }
            RetryLink {
                visible: root.dashboard.kpiStatus === "error"
                width: parent.width
                onClicked: root.dashboard.retry()
            }
            AppText {
                width: parent.width
                visible: root.dashboard.kpiStatus === "ready"
                text: card.modelData.label
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray500
            }
            Item {
                width: parent.width
                height: 20 * Theme.hUnit
                visible: root.dashboard.kpiStatus === "ready"
                Clickable {
                    objectName: "statsUsageKpiHint_" + card.index
                    accessibleName: card.modelData.hint
                    width: 26 * Theme.wUnit
                    height: 20 * Theme.hUnit
                    onClicked: {
                        const next = root.expanded.slice();
                        const at = next.indexOf(card.index);
                        if (at >= 0)
                            next.splice(at, 1);
                        else
                            next.push(card.index);
                        root.expanded = next;
                    }
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12 * Theme.wUnit
                        height: 12 * Theme.wUnit
                        path: "assets/app/svg/infor_icon.svg"
                        color: Theme.colors.gray400
                    }
                }
                Rectangle {
                    objectName: "statsUsageKpiChip_" + card.index
                    visible: !!card.modelData.chip.text
                    anchors.right: parent.right
                    width: chipText.implicitWidth + 12 * Theme.wUnit
                    height: 20 * Theme.hUnit
                    radius: height / 2
                    color: card.modelData.chip.tone === "negative" ? Theme.colors.red50
                         : card.modelData.chip.tone === "positive" ? Theme.colors.green50 : Theme.colors.gray100
                    AppText {
                        id: chipText
                        anchors.centerIn: parent
                        text: card.modelData.chip.text ?? ""
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: card.modelData.chip.tone === "negative" ? Theme.colors.red600
                             : card.modelData.chip.tone === "positive" ? Theme.colors.green700 : Theme.colors.gray600
                    }
                }
            }
            Rectangle {
                visible: card.open
                width: parent.width
                height: hintText.height + 16 * Theme.hUnit
                color: Theme.colors.gray50
                AppText {
                    id: hintText
                    x: 8 * Theme.wUnit
                    y: 8 * Theme.hUnit
                    width: parent.width - 16 * Theme.wUnit
                    wrapMode: Text.Wrap
                    text: card.modelData.hint
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray600
                }
            }
            AppText {
                objectName: "statsUsageKpiValue_" + card.index
                visible: root.dashboard.kpiStatus === "ready"
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10 * Theme.spUnit
                text: card.modelData.value + (card.modelData.unit !== "" ? " <font color=\"" + Theme.colors.gray400 + "\">" + card.modelData.unit + "</font>" : "")
                textFormat: Text.StyledText
                textStyle: Theme.text18SemiBold
                font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
                color: Theme.colors.gray900
            }
            Row {
                id: sparkRow
                width: parent.width
                height: 24 * Theme.hUnit
                spacing: 1 * Theme.wUnit
                visible: root.dashboard.kpiStatus === "ready"
                Repeater {
                    model: card.modelData.bars
                    delegate: Item {
                        id: bar
                        required property var modelData
                        width: (sparkRow.width - (card.modelData.bars.length - 1) * 1 * Theme.wUnit) / Math.max(1, card.modelData.bars.length)
                        height: 24 * Theme.hUnit
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.height * bar.modelData / 100
                            color: card.modelData.color
                        }
                    }
                }
            }
        }
    }
}
