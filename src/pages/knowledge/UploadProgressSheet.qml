pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The progress of an upload batch: its files with their progress or
// outcome and the time left, or, collapsed, the overall progress; the
// strip of the duplicate check while it runs. Neither a tap beside it nor a
// drag closes it: its close control, and the back keys as it, ask first
// while files still go.
BottomSheet {
    id: root

    required property KnowledgeUploadState uploadState

    objectName: "uploadProgressSheet"
    accessibleName: root.uploadState.title
    draggable: false
    closePolicy: Popup.NoAutoClose
    maximumHeightFraction: 0.8

    Connections {
        target: root.uploadState
        function onCancelConfirmRequested() {
            cancelDialog.open();
        }
    }

    // Over the sheet: a tap beside it goes on like "Continue upload".
    Popup {
        id: cancelDialog
        objectName: "uploadCancelDialog"
        parent: Overlay.overlay
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        x: 24 * Theme.wUnit
        y: (parent ? parent.height : 0) / 2 - height / 2
        width: (parent ? parent.width : 0) - 48 * Theme.wUnit
        padding: 20 * Theme.wUnit
        Overlay.modal: Rectangle {
            color: Theme.colors.barrier
        }
        background: Rectangle {
            radius: 12 * Theme.wUnit
            color: Theme.colors.white
            Accessible.role: Accessible.Dialog
            Accessible.name: qsTrId("dialog_confirm_cancel_upload")
        }
        Column {
            width: cancelDialog.availableWidth
            spacing: 12 * Theme.hUnit
            HandheldText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("dialog_confirm_cancel_upload")
                color: Theme.colors.gray800
                textStyle: Theme.text16SemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            HandheldText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("dialog_confirm_cancel_upload_message")
                color: Theme.colors.gray600
                textStyle: Theme.text14Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppButton {
                objectName: "uploadContinue"
                width: parent.width
                text: qsTrId("btn_continue_upload")
                focus: true
                onClicked: cancelDialog.close()
            }
            AppButton {
                objectName: "uploadCancel"
                width: parent.width
                kind: AppButtons.Secondary
                text: qsTrId("btn_cancel_upload")
                onClicked: {
                    cancelDialog.close();
                    root.uploadState.cancelUpload();
                }
            }
        }
    }

    Item {
        implicitWidth: root.availableWidth
        implicitHeight: body.implicitHeight

        // Back, Escape and Alt+Left do what the close control does; not
        // while the cancel waits for the service.
        BackStep {
            enabled: !root.uploadState.cancelling
            onTaken: root.uploadState.closeProgress()
        }

    Column {
        id: body
        width: root.availableWidth
        spacing: 8 * Theme.hUnit

        Item {
            width: parent.width
            height: 40 * Theme.hUnit
            HandheldText {
                objectName: "uploadProgressTitle"
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 120 * Theme.wUnit
                elide: Text.ElideRight
                text: root.uploadState.title
                color: Theme.colors.gray800
                textStyle: Theme.text16SemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Clickable {
                id: expand
                objectName: "uploadProgressExpand"
                anchors.right: close.left
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * Theme.wUnit
                height: 40 * Theme.hUnit
                text: root.uploadState.title
                onClicked: root.uploadState.toggleExpanded()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: root.uploadState.expanded ? AppAssets.arrowDownUploadIcon.path : AppAssets.arrowUpUploadIcon.path
                    color: Theme.colors.gray800
                }
            }
            Clickable {
                id: close
                objectName: "uploadProgressClose"
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * Theme.wUnit
                height: 40 * Theme.hUnit
                text: qsTrId("button_close")
                enabled: !root.uploadState.cancelling
                onClicked: root.uploadState.closeProgress()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.closeUploadIcon.path
                    color: Theme.colors.gray800
                }
            }
        }

        // The time left.
        Rectangle {
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: 32 * Theme.hUnit
            radius: 8 * Theme.wUnit
            color: Theme.colors.gray50
            visible: root.uploadState.expanded && root.uploadState.showsTimeLeft
            HandheldText {
                objectName: "uploadProgressTimeLeft"
                x: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: root.uploadState.timeLeft
                color: Theme.colors.gray600
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        ListView {
            id: list
            objectName: "uploadProgressList"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: Math.max(180 * Theme.hUnit, Math.min(400 * Theme.hUnit, list.contentHeight))
            visible: root.uploadState.expanded
            clip: true
            spacing: 6 * Theme.hUnit
            boundsBehavior: Flickable.StopAtBounds
            model: root.uploadState.rows
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "uploadProgressRow"
                property string fileName: row.modelData.fileName
                property string status: row.modelData.status
                width: list.width
                height: 44 * Theme.hUnit
                AssetBuilder {
                    id: kind
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    path: row.modelData.iconPath
                }
                HandheldText {
                    anchors.left: kind.right
                    anchors.leftMargin: 10 * Theme.wUnit
                    anchors.right: mark.left
                    anchors.rightMargin: 10 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: row.modelData.fileName
                    color: Theme.colors.gray800
                    textStyle: Theme.text14Regular
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Clickable {
                    id: mark
                    objectName: "uploadProgressMark"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * Theme.wUnit
                    height: 36 * Theme.hUnit
                    enabled: row.modelData.status === "failed"
                    text: row.modelData.status === "progress" ? row.modelData.percent + "%"
                                                              : (row.modelData.status === "done" ? qsTrId("status_upload_done")
                                                                                                   : qsTrId("error_storage_upload_failed"))
                    onClicked: root.uploadState.tapRowStatus(row.index)
                    // The file's progress: a blue arc from twelve o'clock
                    // over a grey track, its whole percent inside.
                    Item {
                        objectName: "uploadProgressRing"
                        property int percent: row.modelData.percent
                        anchors.centerIn: parent
                        width: 26 * Theme.wUnit
                        height: 26 * Theme.wUnit
                        visible: row.modelData.status === "progress"
                        SpinnerArc {
                            anchors.fill: parent
                            color: Theme.colors.gray200
                            strokeWidth: 2.5 * Theme.wUnit
                            span: 360
                        }
                        SpinnerArc {
                            anchors.fill: parent
                            color: Theme.colors.blue600
                            strokeWidth: 2.5 * Theme.wUnit
                            angle: -90
                            span: 3.6 * row.modelData.percent
                        }
                        HandheldText {
                            anchors.centerIn: parent
                            text: row.modelData.percent
                            color: Theme.colors.gray800
                            textStyle: Theme.text12Medium
                            font.pixelSize: 8 * Theme.spUnit
                        }
                    }
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 22 * Theme.wUnit
                        height: 22 * Theme.wUnit
                        visible: row.modelData.status !== "progress"
                        path: row.modelData.status === "done" ? AppAssets.statusDoneUploadIcon.path
                                                              : AppAssets.statusFailUploadIcon.path
                    }
                }
            }
        }

        // Collapsed: the overall progress.
        Row {
            x: 20 * Theme.wUnit
            visible: !root.uploadState.expanded
            spacing: 10 * Theme.wUnit
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: root.availableWidth - 100 * Theme.wUnit
                height: 6 * Theme.hUnit
                radius: height / 2
                color: Theme.colors.gray200
                Rectangle {
                    width: parent.width * root.uploadState.overallProgress
                    height: parent.height
                    radius: height / 2
                    color: Theme.colors.blue600
                }
            }
            HandheldText {
                objectName: "uploadProgressPercent"
                text: root.uploadState.percentText
                color: Theme.colors.gray800
                textStyle: Theme.text14Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        // The duplicate check of the finished batch.
        Item {
            objectName: "uploadCheckStrip"
            width: parent.width
            height: visible ? 40 * Theme.hUnit : 0
            visible: root.uploadState.checking
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId("analyze_upload_check_checking")
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray300
            }
            Row {
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * Theme.wUnit
                LoadingIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 16 * Theme.wUnit
                    color: Theme.colors.blue600
                }
                HandheldText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("analyze_upload_check_checking")
                    color: Theme.colors.gray600
                    textStyle: Theme.text12Regular
                }
            }
        }

        Item {
            width: parent.width
            height: 16 * Theme.hUnit
        }
    }

    // While the cancel waits for the service.
    Rectangle {
        objectName: "uploadCancelling"
        anchors.fill: parent
        visible: root.uploadState.cancelling
        color: Theme.colors.white
        opacity: 0.92
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
        Column {
            anchors.centerIn: parent
            spacing: 8 * Theme.hUnit
            LoadingIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 24 * Theme.wUnit
            }
            HandheldText {
                text: qsTrId("status_cancelling_upload")
                color: Theme.colors.gray800
                textStyle: Theme.text14Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
}
