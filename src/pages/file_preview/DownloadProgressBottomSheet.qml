pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The phone's progress of a drive download: a card with the count of files
// and, one row a file, its name, size and state (a ring while it comes, a
// mark once it ended). It only shows the downloads' state: neither a tap
// beside it nor a drag closes it, and its close control, there once every
// file has ended, forgets the finished downloads. A tap on a saved file's
// mark tells where it went.
BottomSheet {
    id: root

    objectName: "downloadProgressSheet"
    accessibleName: header.text
    draggable: false
    closePolicy: DownloadNotifier.allDone ? Popup.CloseOnEscape : Popup.NoAutoClose
    maximumHeightFraction: 0.9
    topPadding: 0
    // Escape counts as the close control.
    onClosed: {
        if (DownloadNotifier.overlayShown)
            DownloadNotifier.closeOverlay();
    }

    background: Item {
        objectName: "downloadProgressPanel"
        Accessible.role: Accessible.Dialog
        Accessible.name: root.accessibleName
    }

    Item {
        implicitWidth: root.availableWidth
        implicitHeight: card.height

        Rectangle {
            x: card.x
            y: card.y + 4 * Theme.hUnit
            width: card.width
            height: card.height
            radius: card.radius
            color: Theme.colors.cardShadow
        }

        Rectangle {
            id: card
            objectName: "downloadProgressCard"
            width: parent.width
            height: content.implicitHeight + 21 * Theme.hUnit + 16 * Theme.hUnit
            radius: 8 * Theme.wUnit
            color: Theme.colors.white

            Column {
                id: content
                x: 16 * Theme.wUnit
                y: 21 * Theme.hUnit
                width: parent.width - 32 * Theme.wUnit
                spacing: 12 * Theme.hUnit

                Item {
                    width: parent.width
                    height: Math.max(header.implicitHeight, 24 * Theme.wUnit)

                    AppText {
                        id: header
                        objectName: "downloadProgressHeader"
                        anchors.left: parent.left
                        anchors.right: close.left
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: qsTrId("download_completed_count").arg(DownloadNotifier.totalFiles)
                        textStyle: Theme.text16SemiBold
                        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                        color: Theme.colors.gray900
                    }
                    Clickable {
                        id: close
                        objectName: "downloadProgressClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? 24 * Theme.wUnit : 0
                        height: 24 * Theme.wUnit
                        visible: DownloadNotifier.allDone
                        text: qsTrId("button_close")
                        focusRingRadius: 12 * Theme.wUnit
                        onClicked: DownloadNotifier.closeOverlay()
                        AssetBuilder {
                            anchors.fill: parent
                            path: AppAssets.closeUploadIcon.path
                        }
                    }
                }

                ListView {
                    id: files
                    objectName: "downloadProgressList"
                    width: parent.width
                    height: Math.max(180 * Theme.hUnit, Math.min(400 * Theme.hUnit, files.contentHeight))
                    clip: true
                    spacing: 12 * Theme.hUnit
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: files.contentHeight > files.height
                    model: DownloadNotifier.rows
                    delegate: Item {
                        id: row
                        objectName: "downloadProgressRow"
                        required property string fileName
                        required property string sizeText
                        required property real progress
                        required property bool isComplete
                        required property bool isFailed
                        required property string localPath
                        width: files.width
                        height: Math.max(name.implicitHeight + size.implicitHeight, 22 * Theme.wUnit) + 12 * Theme.hUnit

                        AssetBuilder {
                            id: icon
                            y: 2 * Theme.hUnit
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.downloadIcon.path
                            color: Theme.colors.blue500
                        }
                        Column {
                            anchors.left: icon.right
                            anchors.leftMargin: 12 * Theme.wUnit
                            anchors.right: mark.left
                            anchors.rightMargin: 12 * Theme.wUnit
                            AppText {
                                id: name
                                objectName: "downloadProgressName"
                                width: parent.width
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                text: row.fileName
                                textStyle: Theme.text14Medium
                                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                color: Theme.colors.gray900
                            }
                            AppText {
                                id: size
                                objectName: "downloadProgressSize"
                                text: row.sizeText
                                textStyle: Theme.text12Regular
                                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                color: Theme.colors.gray500
                            }
                        }
                        Clickable {
                            id: mark
                            objectName: "downloadProgressMark"
                            readonly property string kind: row.isComplete ? "done" : (row.isFailed ? "failed" : "running")
                            anchors.right: parent.right
                            width: 22 * Theme.wUnit
                            height: 22 * Theme.wUnit
                            enabled: row.isComplete
                            text: row.fileName
                            accessibleDescription: row.isComplete ? "" : (row.isFailed ? qsTrId("error_download_failed")
                                                                                      : Math.round(row.progress * 100) + "%")
                            focusRingRadius: 11 * Theme.wUnit
                            onClicked: DownloadNotifier.openDownloadedFile(row.localPath)
                            AssetBuilder {
                                anchors.fill: parent
                                visible: mark.kind !== "running"
                                path: row.isComplete ? AppAssets.statusDoneUploadIcon.path : AppAssets.statusFailUploadIcon.path
                            }
                            Canvas {
                                id: ring
                                objectName: "downloadProgressRing"
                                readonly property real filled: row.progress
                                readonly property color track: Theme.colors.gray200
                                readonly property color fill: Theme.colors.blue500
                                anchors.fill: parent
                                visible: mark.kind === "running"
                                onFilledChanged: requestPaint()
                                onPaint: {
                                    const ctx = getContext("2d");
                                    ctx.reset();
                                    ctx.lineWidth = 4;
                                    const r = width / 2 - 2;
                                    ctx.beginPath();
                                    ctx.strokeStyle = track;
                                    ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI);
                                    ctx.stroke();
                                    if (filled > 0) {
                                        ctx.beginPath();
                                        ctx.strokeStyle = fill;
                                        ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * filled);
                                        ctx.stroke();
                                    }
                                }
                            }
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.colors.gray100
                        }
                    }
                }
            }
        }
    }
}
