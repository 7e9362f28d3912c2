pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Kestrum

// The rich-text editor of one canvas: the blocks of its document in a
// virtualised list (a delegate per block kind, a table as one grid) under
// the floating toolbar, with the slash menu, the colour palette and the link
// dialog. The host gives the stored canvas text and reads the text to save
// through `controller` (markdownContent, insertFromAIChat).
Rectangle {
    id: root

    property string content: ""
    property bool isEditable: true
    readonly property CanvasEditorController controller: editorController
    // Each change of the document (twice per change), once the editor is ready.
    signal documentChanged()
    // The refine button was tapped: where the menu opens, in the window.
    signal refineRequested(point anchor)

    objectName: "desktopCanvasEditor"
    color: Theme.colors.white

    CanvasEditorController {
        id: editorController
        content: root.content
        editable: root.isEditable
        onContentChanged: root.documentChanged()
        onScrollRequested: row => blockList.positionViewAtIndex(row, ListView.Contain)
        onToast: (message, withCheck) => ToastHelper.showSuccess(message, withCheck ? "assets/app/svg/check_icon.svg" : "")
    }

    ListView {
        id: blockList
        objectName: "canvasBlockList"
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        clip: true
        spacing: 2
        cacheBuffer: 400
        boundsBehavior: Flickable.StopAtBounds
        model: editorController.blocks
        topMargin: 66
        bottomMargin: 16

        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "text"
                CanvasTextBlock {
                    required property var model
                    width: blockList.width
                    controller: editorController
                    blockId: model.blockId
                    depth: model.depth
                    textSize: model.textSize
                    textWeight: model.textWeight
                    marker: model.marker
                    checkable: model.checkable
                    checked: model.checked
                    quote: model.quote
                    textAlignment: model.textAlignment
                    background: model.background
                    placeholder: model.placeholder
                }
            }
            DelegateChoice {
                roleValue: "code"
                CanvasCodeBlock {
                    required property var model
                    width: blockList.width
                    codeText: model.codeText
                    codeLanguage: model.codeLanguage
                    codeLineNumbers: model.codeLineNumbers
                    codeLineCount: model.codeLineCount
                    background: model.background
                }
            }
            DelegateChoice {
                roleValue: "table"
                CanvasTableBlock {
                    required property var model
                    width: blockList.width
                    controller: editorController
                    tableCells: model.tableCells
                    tableColumns: model.tableColumns
                }
            }
            DelegateChoice {
                roleValue: "divider"
                Item {
                    objectName: "canvasDivider"
                    width: blockList.width
                    height: 17
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray200
                    }
                }
            }
            DelegateChoice {
                roleValue: "image"
                Image {
                    required property var model
                    objectName: "canvasImage"
                    width: blockList.width
                    height: 200
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    source: model.imageUrl
                }
            }
        }
    }

    CanvasEditorToolbar {
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        controller: editorController
        onRefineRequested: anchor => root.refineRequested(anchor)
    }

    CanvasSlashMenu {
        // Under the caret of the block being typed in.
        readonly property TextEdit caretEditor: root.Window.activeFocusItem as TextEdit
        readonly property point caret: caretEditor
            ? caretEditor.mapToItem(root, caretEditor.cursorRectangle.x, caretEditor.cursorRectangle.y + caretEditor.cursorRectangle.height)
            : Qt.point(0, 0)
        x: Math.min(caret.x, root.width - width - 8)
        y: Math.min(caret.y + 4, root.height - height - 8)
        z: 2
        controller: editorController
    }

    CanvasLinkDialog {
        controller: editorController
    }
}
