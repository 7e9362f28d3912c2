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
    property alias scopeLabel: report.scopeLabel

    // The duplicate review is the opener's ("goToReview").
    // The held build of an upload batch may go on (the report stays).
    signal continueBuildingRequested()

    property bool reviewing: false
    property bool continuing: false
    readonly property bool showsBottomBar: report.showsResults && (report.showsApproveAll || report.showsDriveBanner)
    readonly property bool showsCentredState: report.showsError || (report.showsResults && report.showsNoDuplicates)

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

    BackStep {
        onTaken: root.leave()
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
        height: Theme.touchHeight(56 * Theme.hUnit)
        Clickable {
            id: back
            objectName: "analyzeReportBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 44 * Theme.wUnit
            height: Theme.touchHeight(44 * Theme.hUnit)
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

    // What was scanned: the drive, a folder with its subfolders (the
    // folder's name is cut when long, never the suffix), or new uploads.
    Item {
        id: scopeLine
        objectName: "analyzeReportScope"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.max(28 * Theme.hUnit, scopeRow.implicitHeight + 12 * Theme.hUnit)
        Accessible.role: Accessible.StaticText
        Accessible.name: report.scopeAccessibleName
        Row {
            id: scopeRow
            x: 20 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 * Theme.wUnit
            HandheldText {
                id: scopeName
                objectName: "analyzeReportScopeText"
                width: Math.min(implicitWidth, scopeRow.width - scopeSuffix.implicitWidth)
                wrapMode: report.scopeSuffix === "" ? Text.Wrap : Text.NoWrap
                maximumLineCount: report.scopeSuffix === "" ? 2 : 1
                elide: Text.ElideRight
                text: report.scopeText
                color: Theme.colors.gray500
                textStyle: Theme.text12Regular
                Accessible.ignored: true
            }
            HandheldText {
                id: scopeSuffix
                objectName: "analyzeReportScopeSuffix"
                visible: text !== ""
                text: report.scopeSuffix
                color: Theme.colors.gray500
                textStyle: Theme.text12Regular
                Accessible.ignored: true
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
    }

    Item {
        id: region
        anchors.top: scopeLine.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: root.showsBottomBar ? bottomBar.top : parent.bottom

        Flickable {
            id: scroller
            objectName: "analyzeReportScroll"
            anchors.fill: parent
            contentHeight: body.implicitHeight + 32 * Theme.hUnit
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            visible: !root.showsCentredState
            // While the groups are scanned again the report stays, dimmed
            // and out of reach.
            enabled: !report.isRescanning

            Column {
                id: body
                x: 20 * Theme.wUnit
                y: 16 * Theme.hUnit
                width: scroller.width - 40 * Theme.wUnit
                spacing: 12 * Theme.hUnit
                opacity: report.isRescanning ? 0.4 : 1

                // The scan's placeholder: the tiles and two groups, then
                // what is going on.
                Column {
                    objectName: "analyzeReportScanning"
                    width: parent.width
                    visible: report.showsScanning
                    spacing: 12 * Theme.hUnit
                    Grid {
                        columns: 2
                        columnSpacing: 12 * Theme.wUnit
                        rowSpacing: 12 * Theme.hUnit
                        Accessible.ignored: true
                        Repeater {
                            model: 4
                            delegate: BaseShimmerLoading {
                                width: 169 * Theme.wUnit
                                height: 68 * Theme.hUnit
                                radius: 8 * Theme.wUnit
                            }
                        }
                    }
                    Repeater {
                        model: 2
                        delegate: BaseShimmerLoading {
                            width: 350 * Theme.wUnit
                            height: 96 * Theme.hUnit
                            radius: 8 * Theme.wUnit
                            Accessible.ignored: true
                        }
                    }
                    HandheldText {
                        width: parent.width
                        topPadding: 4 * Theme.hUnit
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("analyze_report_scanning")
                        color: Theme.colors.gray600
                        textStyle: Theme.text14Regular
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    HandheldText {
                        objectName: "analyzeReportStillScanning"
                        width: parent.width
                        visible: report.showsSlowHint
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: qsTrId("analyze_report_still_scanning")
                        color: Theme.colors.gray500
                        textStyle: Theme.text12Regular
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                Grid {
                    objectName: "analyzeReportTiles"
                    columns: 2
                    columnSpacing: 12 * Theme.wUnit
                    rowSpacing: 12 * Theme.hUnit
                    visible: report.showsResults && !report.showsNoDuplicates
                    Repeater {
                        model: [{caption: qsTrId("analyze_report_files_scanned"), value: report.filesScannedValue, danger: false},
                            {caption: qsTrId("analyze_report_duplicate_groups"), value: report.groupsValue, danger: report.groupsHighlighted},
                            {caption: qsTrId("analyze_report_redundant_files"), value: report.redundantValue, danger: report.redundantHighlighted},
                            {caption: qsTrId("analyze_report_wasted_storage"), value: report.wastedValue, danger: false}]
                        delegate: Rectangle {
                            id: tile
                            required property var modelData
                            objectName: "analyzeReportTile"
                            width: 169 * Theme.wUnit
                            height: Math.max(68 * Theme.hUnit, tileColumn.implicitHeight + 16 * Theme.hUnit)
                            radius: 8 * Theme.wUnit
                            color: Theme.colors.gray50
                            Accessible.role: Accessible.StaticText
                            Accessible.name: tile.modelData.caption + ", " + tile.modelData.value
                            Column {
                                id: tileColumn
                                x: 12 * Theme.wUnit
                                width: parent.width - 24 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                HandheldText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: tile.modelData.caption
                                    color: Theme.colors.gray600
                                    textStyle: Theme.text12Regular
                                    Accessible.ignored: true
                                }
                                HandheldText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: tile.modelData.value
                                    color: tile.modelData.danger ? Theme.colors.red600 : Theme.colors.gray800
                                    textStyle: Theme.text20Bold
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }

                HandheldText {
                    objectName: "analyzeReportCapped"
                    width: parent.width
                    visible: report.showsResults && !report.showsNoDuplicates && report.cappedText !== ""
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: report.cappedText
                    color: Theme.colors.gray500
                    textStyle: Theme.text12Regular
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                // A folder's results: nothing goes by itself, they do not last,
                // and the duplicate review does not count them.
                Rectangle {
                    objectName: "analyzeReportFolderBanner"
                    width: parent.width
                    height: bannerColumn.implicitHeight + 24 * Theme.hUnit
                    visible: report.showsFolderResults
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.blue50
                    AssetBuilder {
                        id: bannerIcon
                        x: 12 * Theme.wUnit
                        y: 14 * Theme.hUnit
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: AppAssets.inforIcon.path
                        color: Theme.colors.blue600
                    }
                    Column {
                        id: bannerColumn
                        anchors.left: bannerIcon.right
                        anchors.leftMargin: 8 * Theme.wUnit
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * Theme.wUnit
                        y: 12 * Theme.hUnit
                        spacing: 4 * Theme.hUnit
                        Repeater {
                            model: [{text: qsTrId("analyze_report_no_auto_delete"), medium: false},
                                {text: report.folderTtlShortText, medium: true},
                                {text: qsTrId("analyze_report_scan_only_mobile"), medium: false}]
                            delegate: HandheldText {
                                required property var modelData
                                width: bannerColumn.width
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                text: modelData.text
                                color: Theme.colors.blue700
                                textStyle: modelData.medium ? Theme.text12Medium : Theme.text12Regular
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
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

        LoadingIndicator {
            objectName: "analyzeReportRescanning"
            anchors.centerIn: parent
            visible: report.isRescanning
            size: 20 * Theme.wUnit
            Accessible.role: Accessible.Indicator
            Accessible.name: qsTrId("analyze_report_scanning")
            Accessible.description: qsTrId("analyze_report_scanning")
        }

        // The first scan failed: why, and another try.
        AnalyzeEmptyState {
            objectName: "analyzeReportError"
            anchors.centerIn: parent
            width: parent.width - 48 * Theme.wUnit
            visible: report.showsError
            iconPath: AppAssets.alertTriangleIcon.path
            iconColor: Theme.colors.red500
            iconSize: 40 * Theme.wUnit
            title: qsTrId("analyze_report_error_title_mobile")
            body: report.shortErrorText
            bodyLines: 3
            actionText: qsTrId("btn_retry")
            onAction: report.rescan()
        }

        // No group to show: none found, or every one resolved.
        AnalyzeEmptyState {
            objectName: "analyzeReportClean"
            anchors.centerIn: parent
            width: parent.width - 48 * Theme.wUnit
            visible: report.showsResults && report.showsNoDuplicates
            iconPath: AppAssets.checkSuccessIcon.path
            iconColor: Theme.colors.green500
            iconSize: 40 * Theme.wUnit
            title: report.emptyTitle
            body: report.emptyBody
            bodyLines: 3
            note: report.filesScannedLine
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
