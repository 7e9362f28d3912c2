import QtQuick
import QtQuick.Controls
import Kestrum

// The bodies are components the body's Loader makes; they read the dialog's
// state through the dialog's id.
// qmllint disable unqualified

// The modal preview of one file: the header names it and offers refresh,
// "Add to Chat" and close; the body shows the viewer the state chose for
// the file, its loading placeholder, an error with "Try again" or the
// unsupported view with "Download". The texts are fixed English texts.
Popup {
    id: root
    objectName: "filePreviewDialog"

    readonly property FilePreviewDialogState dialogState: dialogState

    // Add to chat was chosen; the dialog has closed.
    signal addToChat(string documentId, string fileName, string fileUrl)

    // The item that had the keyboard before the preview took it: it gets it
    // back when the preview closes (Qt would leave it with the window).
    property Item keyboardOwner: null

    // `request`: fileName, fileUrl, documentId, documentStatus, ragFlag,
    // addsToChat, slides (see FilePreviewDialogState.open).
    function show(request) {
        if (!root.visible)
            root.keyboardOwner = root.parent ? root.parent.Window.activeFocusItem : null;
        root.open();
        root.dialogState.open(request);
    }

    parent: Overlay.overlay
    // Centred on whole pixels of the screen, and whole pixels in size: a page
    // of the web view drawn by OpenGL is a texture of whole pixels, which a
    // part-pixel offset or size resamples, doubling some rows and dropping
    // others (the bottoms of g and y, the tops of T). A popup's own centring
    // does not round as an item's does.
    readonly property real pixelRatio: Screen.devicePixelRatio
    x: parent ? Math.round((parent.width - width) / 2 * pixelRatio) / pixelRatio : 0
    y: parent ? Math.round((parent.height - height) / 2 * pixelRatio) / pixelRatio : 0
    width: parent ? Math.round(parent.width * 0.7 * pixelRatio) / pixelRatio : 0
    height: parent ? Math.round(parent.height * 0.85 * pixelRatio) / pixelRatio : 0
    modal: true
    // The keyboard comes to the open preview: Escape closes it, and no key
    // reaches the list behind it (Delete there would ask to trash its
    // selection). Closed, the focus goes back where it was.
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle {
        color: Theme.colors.gray800Alpha30
    }
    background: Rectangle {
        objectName: "filePreviewDialogPanel"
        radius: 12
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        Accessible.role: Accessible.Dialog
        Accessible.name: root.dialogState.state.fileName
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    onClosed: {
        root.dialogState.close();
        const owner = root.keyboardOwner;
        root.keyboardOwner = null;
        if (owner)
            owner.forceActiveFocus();
    }

    FilePreviewDialogState {
        id: dialogState
        objectName: "filePreviewState"
        onCloseRequested: root.close()
        onAddToChat: (documentId, fileName, fileUrl) => root.addToChat(documentId, fileName, fileUrl)
    }

    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: header
            width: parent.width
            height: 48

            AssetBuilder {
                id: kindIcon
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                path: FileTypeIcons.ofFileName(root.dialogState.state.fileName).path
            }
            AppText {
                objectName: "filePreviewTitle"
                anchors.left: kindIcon.right
                anchors.leftMargin: 8
                anchors.right: actions.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: root.dialogState.state.fileName
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray900
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                DesktopPreviewIconButton {
                    objectName: "filePreviewRefresh"
                    iconPath: "assets/app/svg/refresh_cw_icon.svg"
                    tooltip: "Refresh"
                    onTapped: root.dialogState.reload()
                }
                Rectangle {
                    objectName: "filePreviewAddToChat"
                    visible: root.dialogState.state.showAddToChat
                    anchors.verticalCenter: parent.verticalCenter
                    width: addLabel.implicitWidth + 24
                    height: 32
                    radius: 8
                    color: addTap.hovered ? Theme.colors.gray100 : Theme.colors.white
                    border.color: Theme.colors.gray300
                    Behavior on color { ColorAnimation { duration: 150 } }
                    AppText {
                        id: addLabel
                        anchors.centerIn: parent
                        text: qsTrId("button_add_to_chat")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray800
                    }
                    Clickable {
                        id: addTap
                        anchors.fill: parent
                        text: addLabel.text
                        focusRingRadius: 8
                        onClicked: root.dialogState.chooseAddToChat()
                    }
                }
                DesktopPreviewIconButton {
                    objectName: "filePreviewClose"
                    iconPath: "assets/app/svg/close_icon.svg"
                    name: qsTrId("button_close")
                    onTapped: root.close()
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
        }

        Loader {
            id: body
            objectName: "filePreviewBody"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            sourceComponent: {
                switch (root.dialogState.state.body) {
                case "error": return errorView;
                case "unsupported": return unsupportedView;
                case "sheet": return sheetView;
                case "slides": return pagerView;
                case "video": return videoView;
                case "audio": return audioView;
                case "deck": return deckView;
                case "outline": return outlineView;
                case "image": return imageView;
                case "markdown": return markdownView;
                case "text": return textView;
                case "pdf": return pdfView;
                case "page": return pageView;
                default: return loadingView;
                }
            }
        }

        Component {
            id: loadingView
            DesktopFilePreviewLoading {
                progress: root.dialogState.state.downloadProgress
                progressText: root.dialogState.progressText
                placeholder: root.dialogState.placeholder
            }
        }
        Component {
            id: errorView
            DesktopFilePreviewStatus {
                objectName: "filePreviewError"
                iconPath: "assets/app/svg/preview_cloud_off_icon.svg"
                iconColor: Theme.colors.red500
                iconBackground: Theme.colors.transparent
                title: "Preview unavailable"
                message: root.dialogState.state.errorMessage
                actionLabel: "Try again"
                actionIcon: "assets/app/svg/refresh_cw_icon.svg"
                actionName: "filePreviewRetry"
                onAction: root.dialogState.reload()
            }
        }
        Component {
            id: unsupportedView
            DesktopFilePreviewStatus {
                objectName: "filePreviewUnsupported"
                iconPath: "assets/app/svg/warning_icon.svg"
                iconColor: Theme.colors.amber800
                iconBackground: Theme.colors.amber50
                title: root.dialogState.unsupportedTitle
                message: root.dialogState.unsupportedMessage
                detail: root.dialogState.unsupportedFileText
                actionLabel: "Download"
                actionIcon: "assets/app/svg/download_icon.svg"
                actionName: "filePreviewDownload"
                onAction: root.dialogState.saveToDownloads()
            }
        }
        Component {
            id: sheetView
            DesktopSheetWorkbookView {
                workbook: root.dialogState.workbook
                fileName: root.dialogState.state.fileName
            }
        }
        Component {
            id: pagerView
            DesktopSlidePager {
                pager: root.dialogState.pager
            }
        }
        Component {
            id: deckView
            DesktopPptxDeckView {
                deck: root.dialogState.deck
                fileName: root.dialogState.state.fileName
            }
        }
        Component {
            id: outlineView
            DesktopSlideOutline {
                outline: root.dialogState.outline
            }
        }
        // The player comes by its address, so Qt Multimedia's QML module
        // loads with the first clip or recording previewed, not with every
        // dialog (the chat's source drawer holds one).
        Component {
            id: videoView
            DesktopPreviewMediaLoader {
                dialogState: root.dialogState
                isVideo: true
            }
        }
        Component {
            id: audioView
            DesktopPreviewMediaLoader {
                dialogState: root.dialogState
                isVideo: false
            }
        }
        Component {
            id: imageView
            DesktopPreviewImage {
                source: root.dialogState.state.localFileUrl
                fileName: root.dialogState.state.fileName
            }
        }
        Component {
            id: markdownView
            DesktopPreviewMarkdown {
                html: root.dialogState.view.markdownHtml
                dialogState: root.dialogState
                fileName: root.dialogState.state.fileName
            }
        }
        Component {
            id: textView
            DesktopPreviewCode {
                code: root.dialogState.view.textContent
                language: root.dialogState.view.codeLanguage
                lineNumbers: root.dialogState.view.lineNumbers
                fileName: root.dialogState.state.fileName
            }
        }
        Component {
            id: pdfView
            PreviewPdfView {
                source: root.dialogState.state.localFileUrl
                fileName: root.dialogState.state.fileName
            }
        }
        Component {
            id: pageView
            DesktopPreviewPage {
                dialogState: root.dialogState
            }
        }
    }
}
