pragma ComponentBehavior: Bound
// The pop-up's content is referred to by id, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The upload panel: an overall ring, a title, counts and the time left, and
// a row per file with its own ring or result. It only shows the uploads' state.
Rectangle {
    id: root
    objectName: "uploadProgressPanel"

    width: 384
    height: column.height
    radius: 12
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    visible: UploadPanelNotifier.shown

    component IconAction: Rectangle {
        id: action
        required property string iconPath
        required property string tooltip
        property int iconSize: 22
        property int boxSize: 34
        signal clicked()
        width: action.boxSize
        height: action.boxSize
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

    component Ring: Canvas {
        id: ring
        required property real blueSweep
        property real redSweep: 0
        property real strokeWidth: 4
        property real inset: 2
        property color track: Theme.colors.blue50
        readonly property color blue: Theme.colors.blue500
        readonly property color red: Theme.colors.red500
        onBlueSweepChanged: requestPaint()
        onRedSweepChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.lineWidth = ring.strokeWidth;
            ctx.lineCap = "round";
            const r = width / 2 - ring.inset - ring.strokeWidth / 2;
            const start = -Math.PI / 2;
            const arc = (from, sweep, colour) => {
                ctx.beginPath();
                ctx.strokeStyle = colour;
                ctx.arc(width / 2, height / 2, r, from, from + sweep);
                ctx.stroke();
            };
            arc(0, 2 * Math.PI, ring.track);
            if (ring.blueSweep > 0)
                arc(start, 2 * Math.PI * ring.blueSweep, ring.blue);
            if (ring.redSweep > 0)
                arc(start + 2 * Math.PI * ring.blueSweep, 2 * Math.PI * ring.redSweep, ring.red);
        }
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: 68

            Item {
                id: ring
                objectName: "uploadRing"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 42
                height: 42

                Ring {
                    anchors.fill: parent
                    blueSweep: UploadPanelNotifier.ringBlueSweep
                    redSweep: UploadPanelNotifier.ringRedSweep
                }
                AppText {
                    objectName: "uploadRingText"
                    anchors.centerIn: parent
                    text: UploadPanelNotifier.ringText
                    textStyle: Theme.text12SemiBold
                    color: Theme.colors.gray800
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    visible: UploadPanelNotifier.ringText.length === 0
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
                    objectName: "uploadTitle"
                    width: parent.width
                    text: UploadPanelNotifier.title
                    textStyle: Theme.text14SemiBold
                    color: UploadPanelNotifier.failedText.length > 0 ? Theme.colors.red600 : Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "uploadSubtitle"
                    width: parent.width
                    visible: text.length > 0
                    text: UploadPanelNotifier.subtitle
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    objectName: "uploadTimeLeft"
                    width: parent.width
                    visible: text.length > 0
                    text: UploadPanelNotifier.timeLeftText
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Row {
                    visible: UploadPanelNotifier.failedText.length > 0
                    AppText {
                        objectName: "uploadCompletedText"
                        text: UploadPanelNotifier.completedText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.green600
                    }
                    AppText {
                        text: "  ·  "
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray400
                    }
                    AppText {
                        objectName: "uploadFailedText"
                        text: UploadPanelNotifier.failedText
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
                    objectName: "uploadToggle"
                    iconPath: UploadPanelNotifier.expanded ? AppAssets.arrowDownIcon.path : AppAssets.arrowUpKnowledgeIcon.path
                    tooltip: UploadPanelNotifier.expanded ? "Collapse" : "Expand"
                    iconSize: 24
                    onClicked: UploadPanelNotifier.toggleExpanded()
                }
                IconAction {
                    objectName: "uploadClose"
                    iconPath: AppAssets.closeIcon.path
                    tooltip: "Close"
                    onClicked: UploadPanelNotifier.close()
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
            objectName: "uploadFileList"
            width: parent.width
            height: Math.min(contentHeight, 342)
            visible: UploadPanelNotifier.expanded && count > 0
            clip: true
            interactive: contentHeight > height
            model: UploadPanelNotifier.rows
            delegate: Item {
                id: row
                objectName: "uploadFileRow"
                required property int rowId
                required property string displayName
                required property string fileIcon
                required property real progress
                required property bool isRunning
                required property bool isDone
                required property bool hasLocation
                required property bool isFailed
                required property string errorMessage
                required property string locationLabel
                width: files.width
                height: 52
                AssetBuilder {
                    id: icon
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    path: row.fileIcon
                }
                Column {
                    anchors.left: icon.right
                    anchors.leftMargin: 10
                    anchors.right: trailing.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        objectName: "uploadFileName"
                        width: parent.width
                        text: row.displayName
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Row {
                        width: parent.width
                        spacing: 4
                        visible: row.errorMessage.length > 0
                        AssetBuilder {
                            width: 12
                            height: 12
                            anchors.verticalCenter: parent.verticalCenter
                            path: AppAssets.warningIcon.path
                            color: Theme.colors.red500
                        }
                        AppText {
                            objectName: "uploadFileError"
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
                Row {
                    id: trailing
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Ring {
                        objectName: "uploadFileRing"
                        width: 22
                        height: 22
                        visible: row.isRunning
                        blueSweep: row.progress
                        strokeWidth: 3
                        inset: 1
                        track: Theme.colors.gray200
                    }
                    AssetBuilder {
                        width: 22
                        height: 22
                        visible: row.isDone && !row.hasLocation
                        path: AppAssets.statusDoneUploadIcon.path
                    }
                    Item {
                        objectName: "uploadGoToLocation"
                        width: 22
                        height: 22
                        visible: row.hasLocation
                        AssetBuilder {
                            anchors.fill: parent
                            path: locationHover.hovered ? AppAssets.folderIcon.path : AppAssets.statusDoneUploadIcon.path
                        }
                        HoverHandler {
                            id: locationHover
                            cursorShape: Qt.PointingHandCursor
                            onHoveredChanged: {
                                if (hovered)
                                    UploadPanelNotifier.ensureLocationLabel(row.rowId);
                            }
                        }
                        TapHandler {
                            onTapped: UploadPanelNotifier.goToLocation(row.rowId)
                        }
                        ToolTip.visible: locationHover.hovered
                        ToolTip.text: row.locationLabel
                    }
                    AssetBuilder {
                        width: 22
                        height: 22
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.isFailed
                        path: AppAssets.statusFailUploadIcon.path
                    }
                    IconAction {
                        objectName: "uploadRemoveRow"
                        visible: row.isFailed
                        iconPath: AppAssets.closeIcon.path
                        tooltip: "Remove"
                        iconSize: 15
                        boxSize: 22
                        onClicked: UploadPanelNotifier.removeRow(row.rowId)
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

    Popup {
        objectName: "uploadCancellingDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        visible: UploadPanelNotifier.cancelling
        closePolicy: Popup.NoAutoClose
        padding: 24
        background: Rectangle {
            radius: 12
            color: Theme.colors.white
            Accessible.role: Accessible.Dialog
            Accessible.name: cancellingText.text
        }
        contentItem: Column {
            spacing: 12
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: UploadPanelNotifier.cancelling
            }
            AppText {
                id: cancellingText
                text: "Cancelling upload..."
                textStyle: Theme.text14Medium
                color: Theme.colors.gray800
            }
        }
    }
}
