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

    // The duplicate review is the opener's ("goToReview").
    // The held build of an upload batch may go on (the report stays).
    signal continueBuildingRequested()

    property bool reviewing: false
    property bool continuing: false
    readonly property bool showsBottomBar: report.showsResults && (report.showsApproveAll || report.showsDriveBanner)

    // The approve-all dialog opened or closed (approved: rescan).
    function approveOpened() {
        report.setApproveOpen(true);
    }
    function approveClosed(approved: bool) {
        report.setApproveOpen(false);
        if (approved)
            report.rescan();
    }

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
        onContinueBuildingRequested: root.continueBuildingRequested()
    }

    AnalyzeApproveAllDialog {
        id: approveDialog
        onOpened: root.approveOpened()
        onClosed: root.approveClosed(false)
        onApproved: root.approveClosed(true)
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
        anchors.bottom: root.showsBottomBar ? bottomBar.top : parent.bottom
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

    // What to do with the groups shown: review them (the drive), approve
    // every suggestion (a folder or an upload batch) or, for new uploads,
    // build them anyway.
    Rectangle {
        id: bottomBar
        objectName: "analyzeReportBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: bottomColumn.implicitHeight + 24 * Theme.hUnit
        visible: root.showsBottomBar
        color: Theme.colors.white
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Column {
            id: bottomColumn
            x: 16 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 8 * Theme.hUnit
            HandheldText {
                objectName: "analyzeReportBottomHint"
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: report.showsDriveBanner ? qsTrId("analyze_report_drive_hint_mobile")
                                              : qsTrId("analyze_approve_subtitle").arg(report.exactOpenCount >= 1 ? report.exactOpenCount
                                                                                                                   : report.openCount)
                color: Theme.colors.gray600
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppButton {
                id: primary
                objectName: report.showsDriveBanner ? "analyzeReportReview" : "analyzeReportApproveAll"
                width: parent.width
                height: 48 * Theme.hUnit
                readonly property bool usable: report.showsDriveBanner ? !root.reviewing : report.canApproveAll
                kind: primary.usable ? AppButtons.Primary : AppButtons.Disabled
                text: report.showsDriveBanner ? qsTrId("analyze_report_review_duplicates") : qsTrId("analyze_report_approve_all")
                onClicked: {
                    if (report.showsDriveBanner) {
                        root.reviewing = true;
                        report.close();
                        root.finish("goToReview");
                    } else {
                        approveDialog.ask(report.analysisId, report.exactOpenCount, report.openCount);
                    }
                }
            }
            AppButton {
                objectName: "analyzeReportContinueBuilding"
                width: parent.width
                height: 44 * Theme.hUnit
                visible: report.showsContinueBuilding
                kind: root.continuing ? AppButtons.Disabled : AppButtons.Ghost
                text: qsTrId("analyze_report_continue_building")
                onClicked: {
                    root.continuing = true;
                    root.continueBuildingRequested();
                    root.leave();
                }
            }
        }
    }
}
