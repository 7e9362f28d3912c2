pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The download panel: an overall ring, a title and counts, and the list of
// downloaded files. It only shows the downloads' state.
Rectangle {
    id: root
    objectName: "downloadProgressOverlay"

    width: 384
    height: column.height
    radius: 12
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    visible: DownloadNotifier.overlayShown

    component IconAction: Rectangle {
        id: action
        required property string iconPath
        required property string tooltip
        property int iconSize: 22
        signal clicked()
        width: 34
        height: 34
        radius: 6
        color: actionHover.hovered ? Theme.colors.gray100 : Theme.colors.transparent
        AssetBuilder {
            anchors.centerIn: parent
            width: action.iconSize
            height: action.iconSize
            path: action.iconPath
            color: Theme.colors.gray500
        }
        HoverHandler {
            id: actionHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: action.clicked()
        }
        ToolTip.visible: actionHover.hovered
        ToolTip.text: action.tooltip
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: 68

            Item {
                id: ring
                objectName: "downloadRing"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 42
                height: 42

                Canvas {
                    id: ringCanvas
                    anchors.fill: parent
                    readonly property real blueSweep: DownloadNotifier.ringBlueSweep
                    readonly property real redSweep: DownloadNotifier.ringRedSweep
                    readonly property color track: Theme.colors.blue50
                    readonly property color blue: Theme.colors.blue500
                    readonly property color red: Theme.colors.red500
                    onBlueSweepChanged: requestPaint()
                    onRedSweepChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d");
                        ctx.reset();
                        ctx.lineWidth = 4;
                        ctx.lineCap = "round";
                        const r = width / 2 - 4;
                        const start = -Math.PI / 2;
                        const arc = (from, sweep, colour) => {
                            ctx.beginPath();
                            ctx.strokeStyle = colour;
                            ctx.arc(width / 2, height / 2, r, from, from + sweep);
                            ctx.stroke();
                        };
                        arc(0, 2 * Math.PI, track);
                        if (blueSweep > 0)
                            arc(start, 2 * Math.PI * blueSweep, blue);
                        if (redSweep > 0)
                            arc(start + 2 * Math.PI * blueSweep, 2 * Math.PI * redSweep, red);
                    }
                }
                AppText {
                    objectName: "downloadRingText"
                    anchors.centerIn: parent
                    text: DownloadNotifier.ringText
                    textStyle: Theme.text12SemiBold
                    color: Theme.colors.gray800
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    visible: DownloadNotifier.ringText.length === 0
                    path: AppAssets.checkIcon.path
                    color: Theme.colors.blue500
                }
            }

            Column {
                anchors.left: ring.right
                anchors.leftMargin: 12
                anchors.right: actions.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "downloadTitle"
                    width: parent.width
                    text: DownloadNotifier.title
                    textStyle: Theme.text14SemiBold
                    color: DownloadNotifier.failedText.length > 0 ? Theme.colors.red600 : Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "downloadSubtitle"
                    width: parent.width
                    visible: text.length > 0
                    text: DownloadNotifier.subtitle
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Row {
                    visible: DownloadNotifier.failedText.length > 0
                    AppText {
                        objectName: "downloadCompletedText"
                        text: DownloadNotifier.completedText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.green600
                    }
                    AppText {
                        text: "  ·  "
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray400
                    }
                    AppText {
                        objectName: "downloadFailedText"
                        text: DownloadNotifier.failedText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.red600
                    }
                }
            }

            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                IconAction {
                    objectName: "downloadToggle"
                    iconPath: DownloadNotifier.expanded ? AppAssets.arrowDownIcon.path : AppAssets.arrowUpKnowledgeIcon.path
                    tooltip: DownloadNotifier.expanded ? "Collapse" : "Expand"
                    iconSize: 24
                    onClicked: DownloadNotifier.toggleExpanded()
                }
                IconAction {
                    objectName: "downloadClose"
                    iconPath: AppAssets.closeIcon.path
                    tooltip: "Close"
                    onClicked: DownloadNotifier.closeOverlay()
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            visible: files.visible
            color: Theme.colors.gray200
        }

        ListView {
            id: files
            objectName: "downloadFileList"
            width: parent.width
            height: Math.min(contentHeight, 342)
            visible: DownloadNotifier.expanded && count > 0
            clip: true
            interactive: contentHeight > height
            model: DownloadNotifier.rows
            delegate: Item {
                id: row
                objectName: "downloadFileRow"
                required property string displayName
                required property real progress
                required property bool isActive
                required property bool isIndeterminate
                required property bool isComplete
                required property bool isFailed
                required property string errorMessage
                width: files.width
                height: 52
                AssetBuilder {
                    id: icon
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    path: AppAssets.downloadIcon.path
                    color: Theme.colors.blue500
                }
                Column {
                    anchors.left: icon.right
                    anchors.leftMargin: 10
                    anchors.right: trailing.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        objectName: "downloadFileName"
                        width: parent.width
                        text: row.displayName
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray900
                        maximumLineCount: 1
                    }
                    Row {
                        width: parent.width
                        spacing: 4
                        visible: row.errorMessage.length > 0
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            path: AppAssets.warningIcon.path
                            color: Theme.colors.red600
                        }
                        AppText {
                            objectName: "downloadFileError"
                            width: parent.width - 16
                            text: row.errorMessage
                            textStyle: Theme.text12Regular
                            color: Theme.colors.red600
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            HoverHandler {
                                id: errorHover
                            }
                            ToolTip.visible: errorHover.hovered
                            ToolTip.text: row.errorMessage
                        }
                    }
                }
                Item {
                    id: trailing
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    AssetBuilder {
                        anchors.fill: parent
                        visible: row.isComplete || row.isFailed
                        path: row.isComplete ? AppAssets.checkSuccessIcon.path : AppAssets.refreshFailIcon.path
                        color: row.isComplete ? Theme.colors.blue500 : Theme.colors.red500
                    }
                    BusyIndicator {
                        objectName: "downloadSpinner"
                        anchors.fill: parent
                        visible: row.isIndeterminate
                        running: visible
                    }
                    ProgressBar {
                        anchors.centerIn: parent
                        width: 22
                        visible: row.isActive && !row.isIndeterminate
                        value: row.progress
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    anchors.bottom: parent.bottom
                    color: Theme.colors.gray100
                }
            }
        }
    }
}
