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

    // Before the blocks in the Tab order, as it reads; drawn over them.
    CanvasEditorToolbar {
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        z: 1
        controller: editorController
        onRefineRequested: anchor => root.refineRequested(anchor)
    }

    // The keyboard's way in and out of the text: Tab stops on the list,
    // Return goes into the block last typed in (the first one at first),
    // and Escape in a block comes back here, from where Tab and Shift+Tab
    // go on to the rest of the page. In a block, Tab indents.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem;
            if (!item || editorController.linkDialogOpen)
                return;
            root.lastFocus = item;
            if (item instanceof TextEdit && FocusTools.isAncestorOf(blockList, item))
                blockList.lastEditor = item;
        }
    }
    // What had the keyboard when the link dialog opened: it has it again
    // once the dialog closes.
    property Item lastFocus: null
    property Item focusBeforeDialog: null
    readonly property bool linkDialogOpen: editorController.linkDialogOpen
    onLinkDialogOpenChanged: {
        if (root.linkDialogOpen)
            root.focusBeforeDialog = root.lastFocus;
    }

    ListView {
        id: blockList
        objectName: "canvasBlockList"
        property Item lastEditor: null

        activeFocusOnTab: true
        // No current block: the list itself holds the keyboard between the
        // blocks (a current item would take it), and the arrows stay with
        // the text.
        currentIndex: -1
        keyNavigationEnabled: false
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("a11y_canvas_content")
        Accessible.focusable: true
        Accessible.focused: blockList.activeFocus

        function enterText() {
            const target = FocusTools.isAncestorOf(blockList, blockList.lastEditor)
                ? blockList.lastEditor : (FocusTools.rowWith(blockList, "editor") as CanvasTextBlock)?.editor;
            target?.forceActiveFocus(Qt.OtherFocusReason);
        }

        Keys.onPressed: event => {
            const inText = root.Window.activeFocusItem !== blockList;
            if (event.key === Qt.Key_Escape && inText) {
                const editor = root.Window.activeFocusItem;
                blockList.lastEditor = editor;
                editor.focus = false;
                // Left by a key: the list's frame shows.
                blockList.forceActiveFocus(Qt.ShortcutFocusReason);
                event.accepted = true;
            } else if (!inText && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                blockList.enterText();
                event.accepted = true;
            }
        }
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
                // Through the picture rule: a picture of another host waits behind
                // the placeholder that loads it when clicked.
                AnswerImageBlock {
                    required property var model
                    objectName: "canvasImage"
                    width: blockList.width
                    url: model.imageUrl
                    plain: ""
                }
            }
        }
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

    // Closed, it gives the keyboard back to what had it: the block, or the
    // toolbar's link button.
    CanvasLinkDialog {
        controller: editorController
        onClosed: {
            FocusTools.handBack(root.focusBeforeDialog);
            root.focusBeforeDialog = null;
        }
    }

    KeyboardFocus {
        id: listKeyboard
        target: blockList
    }
    Rectangle {
        objectName: "canvasBlockListFocusRing"
        anchors.fill: blockList
        z: 3
        // The keyboard's alone (a click, or the canvas opened again, leaves
        // the list holding the keyboard without it), and drawn round the
        // text's margin, clear of the list numbers.
        anchors.leftMargin: -20
        anchors.rightMargin: -20
        visible: blockList.activeFocus && root.Window.activeFocusItem === blockList && listKeyboard.shown
        color: Theme.colors.transparent
        radius: 4
        border.width: 2
        border.color: Theme.colors.blue500
    }
}
