pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The report of one duplicate analysis on the phone, pushed over the
// knowledge tab: the scan, then its figures and the groups to resolve in
// place. It runs its own analysis while shown and ends it when it leaves.
PushedPage {
    id: root

    property alias scopeType: report.scopeType
    property alias folderId: report.folderId
    property alias batchId: report.batchId

    objectName: "analyzeReportPage"
    focus: true

    Keys.onBackPressed: event => {
        event.accepted = true;
        root.leave();
    }
    Keys.onEscapePressed: event => {
        event.accepted = true;
        root.leave();
    }

    function leave() {
        report.close();
        root.finish(null);
    }

    AnalyzeReportState {
        id: report
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56 * Theme.hUnit
        Clickable {
            id: back
            objectName: "analyzeReportBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 44 * Theme.wUnit
            height: 44 * Theme.hUnit
            text: qsTrId("label_back")
            onClicked: root.leave()
            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.chevronLeftIcon.path
                color: Theme.colors.gray800
            }
        }
        HandheldText {
            anchors.centerIn: parent
            width: parent.width - 100 * Theme.wUnit
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTrId("analyze_report_title")
            color: Theme.colors.gray800
            textStyle: Theme.text16SemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
    }

    Flickable {
        id: scroller
        objectName: "analyzeReportScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight + 32 * Theme.hUnit
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: 16 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: scroller.width - 32 * Theme.wUnit
            spacing: 12 * Theme.hUnit
            opacity: report.isRescanning ? 0.4 : 1

            HandheldText {
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: report.subtitle
                color: Theme.colors.gray600
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Column {
                objectName: "analyzeReportScanning"
                width: parent.width
                visible: report.showsScanning
                spacing: 8 * Theme.hUnit
                LoadingIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 24 * Theme.wUnit
                }
                HandheldText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("analyze_report_scanning")
                    color: Theme.colors.gray600
                    textStyle: Theme.text14Regular
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            HandheldText {
                objectName: "analyzeReportError"
                width: parent.width
                visible: report.showsError
                wrapMode: Text.Wrap
                text: qsTrId("analyze_report_error_title_mobile") + (report.errorDetail !== "" ? "\n" + report.errorDetail : "")
                color: Theme.colors.red600
                textStyle: Theme.text14Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Grid {
                columns: 2
                spacing: 8 * Theme.wUnit
                visible: report.showsResults
                Repeater {
                    model: [{caption: qsTrId("analyze_report_files_scanned"), value: report.filesScannedValue, danger: false},
                        {caption: qsTrId("analyze_report_duplicate_groups"), value: report.groupsValue, danger: report.groupsHighlighted},
                        {caption: qsTrId("analyze_report_redundant_files"), value: report.redundantValue, danger: report.redundantHighlighted},
                        {caption: qsTrId("analyze_report_wasted_storage"), value: report.wastedValue, danger: false}]
                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        width: (body.width - 8 * Theme.wUnit) / 2
                        height: 68 * Theme.hUnit
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.gray50
                        Accessible.role: Accessible.StaticText
                        Accessible.name: tile.modelData.caption + ", " + tile.modelData.value
                        Column {
                            x: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            HandheldText {
                                text: tile.modelData.caption
                                color: Theme.colors.gray600
                                textStyle: Theme.text12Regular
                            }
                            HandheldText {
                                text: tile.modelData.value
                                color: tile.modelData.danger ? Theme.colors.red600 : Theme.colors.gray800
                                textStyle: Theme.text20Bold
                            }
                        }
                    }
                }
            }

            HandheldText {
                objectName: "analyzeReportClean"
                width: parent.width
                visible: report.showsNoDuplicates
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: report.noDuplicatesTitle
                color: Theme.colors.gray800
                textStyle: Theme.text16SemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Repeater {
                model: report.rows
                delegate: AnalyzeClusterCard {
                    required property string clusterId
                    objectName: "analyzeClusterCard"
                    width: body.width
                    justUploaded: report.focusIds
                    onChanged: report.rescan()
                }
            }
        }
    }
}
