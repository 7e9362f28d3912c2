pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The phone's file preview: a tall sheet with the file's name, "Add to
// Chat", the zoom buttons of a picture or a PDF and the close button over the
// file's viewer, its download's progress, its error with "Retry", or the
// unsupported view. Each viewer is made by its address when it shows, so
// the web, PDF and multimedia modules load only with a file that needs them.
BottomSheet {
    id: root

    readonly property alias sheetState: sheetState
    readonly property string bodyKind: sheetState.state.body

    objectName: "filePreviewSheet"
    accessibleName: sheetState.state.fileName
    maximumHeightFraction: 0.95
    // Only the close button, "Add to Chat", a tap outside and Escape close
    // it: a drag down inside a page or a picture is the viewer's.
    draggable: false
    onClosed: sheetState.close()

    function show(request) {
        sheetState.open(request);
        if (!root.visible)
            root.open();
    }

    function zoomBy(steps) {
        const viewer = body.item as PreviewImageViewer;
        if (viewer)
            viewer.zoomTo(sheetState.zoomed(viewer.targetZoom, steps));
        const pdf = body.item as PreviewPdfView;
        if (pdf)
            pdf.zoomBy(steps);
    }

    function resetZoom() {
        const viewer = body.item as PreviewImageViewer;
        if (viewer)
            viewer.zoomTo(1);
        const pdf = body.item as PreviewPdfView;
        if (pdf)
            pdf.zoomTo(1);
    }

    function showViewer() {
        const s = sheetState.state;
        switch (root.bodyKind) {
        case "image":
            body.setSource(Qt.resolvedUrl("PreviewImageViewer.qml"), { source: s.localFileUrl, sheetState: sheetState });
            break;
        case "video":
        case "audio":
            body.setSource(Qt.resolvedUrl("PreviewMediaPlayer.qml"),
                           { source: s.localFileUrl, fileName: s.fileName, isVideo: root.bodyKind === "video", sheetState: sheetState });
            break;
        case "code":
            body.setSource(Qt.resolvedUrl("CodePreviewWidget.qml"), {
                lines: sheetState.view.codeLines, language: sheetState.view.codeLanguage, blank: sheetState.view.codeIsBlank,
                longestLine: sheetState.view.codeLongestLine, fileName: s.fileName
            });
            break;
        case "pdf":
            body.setSource(Qt.resolvedUrl("PreviewPdfView.qml"), { source: s.localFileUrl, fileName: s.fileName, color: Theme.colors.gray600, fitsWidth: true });
            break;
        case "page":
            body.setSource(Qt.resolvedUrl("PreviewPageView.qml"), { sheetState: sheetState });
            break;
        case "unsupported":
            body.setSource(Qt.resolvedUrl("UnsupportedPreviewWidget.qml"),
                           { fileName: s.fileName, iconPath: sheetState.unsupportedIcon, message: sheetState.unsupportedMessage });
            break;
        default:
            body.setSource("");
        }
    }

    onBodyKindChanged: root.showViewer()

    FilePreviewSheetState {
        id: sheetState
        objectName: "filePreviewState"
        onCloseRequested: root.close()
    }

    Column {
        width: root.availableWidth
        height: (root.parent ? root.parent.height * 0.95 : 0) - root.topPadding
        spacing: 0

        Item {
            id: header
            width: parent.width
            height: 48 * Theme.hUnit

            AppText {
                objectName: "filePreviewSheetTitle"
                anchors.left: parent.left
                anchors.leftMargin: 16 * Theme.wUnit
                anchors.right: actions.left
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: sheetState.state.fileName
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray900
            }

            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * Theme.wUnit

                Clickable {
                    objectName: "filePreviewSheetAddToChat"
                    visible: sheetState.state.showAddToChat
                    anchors.verticalCenter: parent.verticalCenter
                    width: addLabel.implicitWidth + 24 * Theme.wUnit
                    height: 32 * Theme.hUnit
                    // Drawn 32 high; a finger's target of 40.
                    touchHeight: 40 * Theme.hUnit
                    text: qsTrId("button_add_to_chat")
                    focusRingRadius: 8 * Theme.wUnit
                    onClicked: sheetState.chooseAddToChat()
                    Rectangle {
                        anchors.fill: parent
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.white
                        border.width: 1
                        border.color: Theme.colors.gray300
                    }
                    AppText {
                        id: addLabel
                        anchors.centerIn: parent
                        text: qsTrId("button_add_to_chat")
                        textStyle: Theme.text14Medium
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                }

                // The zoom buttons of a picture or a PDF. Each is drawn as a
                // 28 square and takes a finger over 40 by 40 around it: the
                // squares stand 40 apart, and the outer targets reach over
                // the row's spacing to its neighbours.
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: zoomButtons.count > 0
                    width: 3 * 28 * Theme.wUnit + 2 * 12 * Theme.wUnit
                    height: 40 * Theme.wUnit

                    Repeater {
                        id: zoomButtons
                        model: (sheetState.state.body === "image" && sheetState.view.zoomable) || sheetState.state.body === "pdf"
                               ? [{ key: "zoomOut", icon: "assets/app/svg/editor_divider_icon.svg", name: "Zoom out", step: -1 },
                                  { key: "zoomReset", icon: "assets/app/svg/search_icon.svg", name: "Reset zoom", step: 0 },
                                  { key: "zoomIn", icon: "assets/app/svg/plus_icon.svg", name: "Zoom in", step: 1 }]
                               : []
                        delegate: Clickable {
                            id: zoomButton
                            required property var modelData
                            required property int index
                            objectName: "filePreviewSheet_" + zoomButton.modelData.key
                            x: zoomButton.index * 40 * Theme.wUnit - 6 * Theme.wUnit
                            width: 40 * Theme.wUnit
                            height: 40 * Theme.wUnit
                            text: zoomButton.modelData.name
                            focusRingRadius: 6 * Theme.wUnit
                            onClicked: zoomButton.modelData.step === 0 ? root.resetZoom() : root.zoomBy(zoomButton.modelData.step)
                            Rectangle {
                                anchors.centerIn: parent
                                width: 28 * Theme.wUnit
                                height: 28 * Theme.wUnit
                                radius: 6 * Theme.wUnit
                                color: Theme.colors.gray100
                            }
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 20 * Theme.wUnit
                                height: 20 * Theme.wUnit
                                path: zoomButton.modelData.icon
                            }
                        }
                    }
                }

                Clickable {
                    objectName: "filePreviewSheetClose"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * Theme.wUnit
                    height: 32 * Theme.wUnit
                    text: "Close"
                    focusRingRadius: 16 * Theme.wUnit
                    onClicked: root.close()
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 24 * Theme.wUnit
                        height: 24 * Theme.wUnit
                        path: "assets/app/svg/close_icon.svg"
                    }
                    // Drawn 32 square, it takes a finger over 40 by 40: the
                    // target reaches into the sheet's margin on the right, and
                    // leaves the row's gap on the left to the zoom buttons.
                    MouseArea {
                        objectName: "filePreviewSheetCloseTarget"
                        // Only the button's wider tap area: the reader and
                        // the keyboard reach the button itself.
                        Accessible.ignored: true
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40 * Theme.wUnit
                        height: 40 * Theme.wUnit
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.close()
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Item {
            width: parent.width
            height: parent.height - header.height - 1

            PreviewLoadingView {
                anchors.fill: parent
                visible: sheetState.state.body === "loading"
                progress: sheetState.state.downloadProgress
                progressLabel: qsTrId("text_downloading")
                message: qsTrId("text_preparing_file")
            }

            PreviewErrorView {
                anchors.fill: parent
                visible: sheetState.state.body === "error"
                iconPath: "assets/app/svg/preview_cloud_off_icon.svg"
                iconSize: 80 * Theme.hUnit
                iconColor: Theme.colors.red500
                title: qsTrId("text_cannot_open_file")
                message: sheetState.state.errorMessage
                retries: true
                onRetry: sheetState.reload()
            }

            Loader {
                id: body
                objectName: "filePreviewSheetBody"
                anchors.fill: parent
            }
        }
    }
}
