pragma ComponentBehavior: Bound
// The dialog's parts name each other, so they are made at once rather than
// deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The report of one duplicate analysis of the drive or a folder: a skeleton
// while it scans, then the figures and either the way to the review (the
// drive), the groups to resolve in place (a folder) or the all-clear.
// Closing ends this report's own run only.
Popup {
    id: root
    objectName: "analyzeReportDialog"

    required property string scopeType
    property string folderId: ""
    // An upload batch's check: its held build can go on from here.
    property string batchId: ""

    // "Review duplicates": the report has closed; the review opens.
    signal goToReview()
    // The held build of the upload batch may go on.
    signal continueBuilding()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 768
    modal: true
    // The keyboard comes to the report as it opens; Escape closes it.
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha40 }
    background: Rectangle {
        radius: 16
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: reportTitle.text
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }
    onClosed: report.close()

    AnalyzeReportState {
        id: report
        objectName: "analyzeReportState"
        scopeType: root.scopeType
        folderId: root.folderId
        batchId: root.batchId
        onContinueBuildingRequested: root.continueBuilding()
    }

    DesktopApproveSuggestionsDialog {
        id: approve
        onApproved: report.rescan()
        onClosed: report.setApproveOpen(false)
    }

    contentItem: Column {
        width: root.width

        Item {
            width: parent.width
            height: 76

            Rectangle {
                id: tile
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                radius: 10
                color: Theme.colors.blue50

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    path: AppAssets.searchIcon.path
                    color: Theme.colors.blue600
                }
            }
            Column {
                anchors.left: tile.right
                anchors.leftMargin: 12
                anchors.right: headerActions.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                AppText {
                    id: reportTitle
                    width: parent.width
                    text: qsTrId("analyze_report_title")
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    width: parent.width
                    text: report.subtitle
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                }
            }
            Row {
                id: headerActions
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                AppButton {
                    objectName: "reportApproveAllButton"
                    visible: report.showsResults && report.showsApproveAll
                    kind: report.canApproveAll ? AppButtons.Primary : AppButtons.Disabled
                    size: AppButtons.Sm
                    text: qsTrId("analyze_report_approve_all")
                    onClicked: {
                        report.setApproveOpen(true);
                        approve.show(report.analysisId, report.exactOpenCount, report.openCount);
                    }
                }
                Rectangle {
                    objectName: "reportCloseButton"
                    width: 32
                    height: 32
                    radius: 8
                    color: closeHover.hovered ? Theme.colors.gray100 : Theme.colors.white

                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.gray500
                    }
                    Clickable {
                        id: closeHover
                        anchors.fill: parent
                        accessibleName: qsTrId("analyze_report_close")
                        focusRingRadius: parent.radius
                        onClicked: root.close()
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }

        Flickable {
            id: body
            objectName: "reportBody"
            width: parent.width
            height: Math.min(bodyColumn.implicitHeight + 32, (root.parent ? root.parent.height : 768) * 0.6)
            contentHeight: bodyColumn.implicitHeight + 32
            clip: true

            Column {
                id: bodyColumn
                x: 24
                y: 16
                width: body.width - 48
                spacing: 16

                // Scanning
                Column {
                    objectName: "reportScanning"
                    visible: report.showsScanning
                    width: parent.width
                    spacing: 16

                    Row {
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: 4
                            delegate: DesktopAnalyzePulseBox {
                                width: (bodyColumn.width - 36) / 4
                                height: 72
                                running: report.showsScanning
                            }
                        }
                    }
                    Repeater {
                        model: 2
                        delegate: DesktopAnalyzePulseBox {
                            width: bodyColumn.width
                            height: 112
                            running: report.showsScanning
                        }
                    }
                    AppText {
                        width: parent.width
                        topPadding: 8
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("analyze_report_scanning")
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray500
                    }
                }

                // Error
                Column {
                    objectName: "reportError"
                    visible: report.showsError
                    width: parent.width
                    topPadding: 24
                    bottomPadding: 24
                    spacing: 8

                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("analyze_report_error")
                        textStyle: Theme.text16Medium
                        color: Theme.colors.gray900
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        objectName: "reportErrorDetail"
                        width: parent.width
                        visible: report.errorDetail !== ""
                        horizontalAlignment: Text.AlignHCenter
                        text: report.errorDetail
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                        wrapMode: Text.WordWrap
                    }
                }

                // Results
                Item {
                    objectName: "reportResults"
                    visible: report.showsResults
                    width: parent.width
                    height: results.implicitHeight

                    Column {
                        id: results
                        width: parent.width
                        spacing: 16
                        opacity: report.isRescanning ? 0.4 : 1
                        enabled: !report.isRescanning

                        Row {
                            id: figures
                            width: parent.width
                            spacing: 12

                            DesktopAnalyzeFigure {
                                width: (figures.width - 36) / 4
                                label: qsTrId("analyze_report_files_scanned")
                                tip: qsTrId("analyze_report_files_scanned_tip")
                                value: report.filesScannedValue
                            }
                            DesktopAnalyzeFigure {
                                objectName: "reportFigureGroups"
                                width: (figures.width - 36) / 4
                                label: qsTrId("analyze_report_duplicate_groups")
                                tip: report.groupsTip
                                value: report.groupsValue
                                valueColor: report.groupsHighlighted ? Theme.colors.red600 : Theme.colors.gray900
                            }
                            DesktopAnalyzeFigure {
                                width: (figures.width - 36) / 4
                                label: qsTrId("analyze_report_redundant_files")
                                tip: qsTrId("analyze_report_redundant_files_tip")
                                value: report.redundantValue
                                valueColor: report.redundantHighlighted ? Theme.colors.red600 : Theme.colors.gray900
                            }
                            DesktopAnalyzeFigure {
                                width: (figures.width - 36) / 4
                                label: qsTrId("analyze_report_wasted_storage")
                                tip: qsTrId("analyze_report_wasted_storage_tip")
                                value: report.wastedValue
                            }
                        }

                        AppText {
                            visible: report.cappedText !== ""
                            width: parent.width
                            text: report.cappedText
                            textStyle: Theme.text12Regular
                            color: Theme.colors.amber800
                        }

                        Column {
                            objectName: "reportDriveBanner"
                            visible: report.showsDriveBanner
                            width: parent.width
                            spacing: 12

                            AssetBuilder {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 28
                                height: 28
                                path: AppAssets.inforIcon.path
                                color: Theme.colors.blue600
                            }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(448, parent.width)
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTrId("analyze_report_drive_banner")
                                textStyle: Theme.text14Regular
                                color: Theme.colors.gray700
                                wrapMode: Text.WordWrap
                            }
                            AppButton {
                                objectName: "reportReviewDuplicatesButton"
                                anchors.horizontalCenter: parent.horizontalCenter
                                size: AppButtons.Sm
                                text: qsTrId("analyze_report_review_duplicates")
                                onClicked: {
                                    root.close();
                                    root.goToReview();
                                }
                            }
                        }

                        Column {
                            objectName: "reportFolderResults"
                            visible: report.showsFolderResults
                            width: parent.width
                            spacing: 12

                            Rectangle {
                                width: parent.width
                                height: banner.implicitHeight + 24
                                radius: 10
                                color: Theme.colors.blue50

                                Column {
                                    id: banner
                                    x: 12
                                    y: 12
                                    width: parent.width - 24
                                    spacing: 8

                                    AppText {
                                        width: parent.width
                                        text: qsTrId("analyze_report_folder_banner")
                                        textStyle: Theme.text12Regular
                                        color: Theme.colors.gray700
                                        wrapMode: Text.WordWrap
                                    }
                                    AppText {
                                        width: parent.width
                                        text: report.folderTtlText
                                        textStyle: Theme.text12SemiBold
                                        color: Theme.colors.gray900
                                        wrapMode: Text.WordWrap
                                    }
                                    AppText {
                                        width: parent.width
                                        text: qsTrId("analyze_report_folder_scan_note")
                                        textStyle: Theme.text12Regular
                                        color: Theme.colors.gray700
                                        wrapMode: Text.WordWrap
                                    }
                                }
                            }
                            Repeater {
                                model: report.rows

                                delegate: ReviewClusterCard {
                                    required property string clusterId
                                    objectName: "reportClusterCard"
                                    width: bodyColumn.width
                                    justUploaded: report.focusIds
                                    onChanged: report.rescan()
                                }
                            }
                        }

                        Column {
                            objectName: "reportNoDuplicates"
                            visible: report.showsNoDuplicates
                            width: parent.width
                            topPadding: 40
                            bottomPadding: 40
                            spacing: 8

                            AssetBuilder {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 40
                                height: 40
                                path: AppAssets.checkSuccessIcon.path
                            }
                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: report.noDuplicatesTitle
                                textStyle: Theme.text16SemiBold
                                color: Theme.colors.gray900
                            }
                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTrId("analyze_report_clean")
                                textStyle: Theme.text14Regular
                                color: Theme.colors.gray500
                            }
                        }
                    }

                    LoadingIndicator {
                        anchors.centerIn: parent
                        visible: report.isRescanning
                        size: 28
                    }
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: Theme.colors.gray200 }
        Item {
            width: parent.width
            height: 64

            AppButton {
                objectName: "reportContinueBuildingButton"
                anchors.right: closeFooter.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: report.showsContinueBuilding
                kind: AppButtons.Secondary
                size: AppButtons.Sm
                text: qsTrId("analyze_report_continue_building")
                onClicked: root.close()
            }
            AppButton {
                id: closeFooter
                objectName: "reportCloseFooterButton"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                kind: AppButtons.Secondary
                size: AppButtons.Sm
                text: qsTrId("analyze_report_close")
                onClicked: root.close()
            }
        }
    }
}
