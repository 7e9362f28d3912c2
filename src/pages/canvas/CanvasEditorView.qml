pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Kestrum

// The handheld canvas editor: the blocks of the document in a virtualised
// list, and under it (unless read-only) the floating toolbar with the panel
// that takes the keyboard's place: block types or colours. A panel that
// opens takes the focus (the keyboard goes); when it closes the selection
// of before comes back with the keyboard.
Item {
    id: root

    property string content: ""
    property bool readOnly: false
    readonly property CanvasEditorController controller: editorController
    // The panel shown under the toolbar: "", "blockType" or "color".
    property string panel: ""
    property bool colorForBackground: false
    // The block-type panel waits under a colour panel opened over it.
    property bool blockTypeUnder: false
    // Shown while the blocks or the text have the keyboard, a panel is open
    // or the keyboard is on a tool (Tab from the blocks goes on to the tools).
    readonly property bool showToolbar: !root.readOnly && (editorScope.activeFocus || root.panel.length > 0 || toolbar.toolHasKeys)
    signal refineRequested()

    objectName: "canvasEditorView"

    function openBlockTypes() {
        root.panel = "blockType";
        panelArea.forceActiveFocus();
    }
    function openColors(background: bool) {
        root.blockTypeUnder = root.panel === "blockType";
        root.colorForBackground = background;
        root.panel = "color";
        panelArea.forceActiveFocus();
    }
    function closePanel() {
        const next = root.blockTypeUnder && root.panel === "color" ? "blockType" : "";
        root.blockTypeUnder = false;
        // The focus leaves the panel before it goes.
        if (next.length > 0)
            panelArea.forceActiveFocus();
        else
            editorScope.forceActiveFocus();
        root.panel = next;
        if (next.length === 0)
            editorController.restoreSelection();
    }
    function dismissKeyboard() {
        // Asked from the keyboard, on the tool: the keyboard goes back to
        // the blocks as a whole, out of the text.
        if (toolbar.toolHasKeys)
            blockList.forceActiveFocus(Qt.OtherFocusReason);
        else
            toolbar.forceActiveFocus();
    }

    CanvasEditorController {
        id: editorController
        objectName: "canvasEditorController"
        content: root.content
        editable: !root.readOnly
        onScrollRequested: row => blockList.positionViewAtIndex(row, ListView.Contain)
    }

    FocusScope {
        id: editorScope
        anchors.top: parent.top
        anchors.bottom: toolbarGroup.visible ? toolbarGroup.top : parent.bottom
        width: parent.width

        ListView {
            id: blockList
            objectName: "canvasBlockList"
            property Item lastEditor: null

            // Tab reaches the blocks as one stop and Return goes into the
            // text; Escape in the text comes back out to the list, so Tab
            // and Shift+Tab go on past the editor.
            activeFocusOnTab: true
            currentIndex: -1
            keyNavigationEnabled: false
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("a11y_canvas_content")
            Accessible.focusable: true
            Accessible.focused: blockList.activeFocus

            function enterText() {
                const target = FocusTools.isAncestorOf(blockList, blockList.lastEditor)
                    ? blockList.lastEditor : (FocusTools.rowWith(blockList, "editor") as HandheldCanvasTextBlock)?.editor;
                target?.forceActiveFocus(Qt.OtherFocusReason);
            }

            Keys.onPressed: event => {
                const inText = root.Window.activeFocusItem !== blockList;
                if (event.key === Qt.Key_Escape && inText) {
                    const editor = root.Window.activeFocusItem;
                    blockList.lastEditor = editor;
                    editor.focus = false;
                    blockList.forceActiveFocus(Qt.OtherFocusReason);
                    event.accepted = true;
                } else if (!inText && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                    blockList.enterText();
                    event.accepted = true;
                }
            }
            anchors.fill: parent
            anchors.leftMargin: 16 * Theme.wUnit
            anchors.rightMargin: 16 * Theme.wUnit
            clip: true
            cacheBuffer: 400
            boundsBehavior: Flickable.StopAtBounds
            model: editorController.blocks
            topMargin: 16 * Theme.hUnit
            bottomMargin: 16 * Theme.hUnit

            delegate: DelegateChooser {
                role: "kind"

                DelegateChoice {
                    roleValue: "text"
                    HandheldCanvasTextBlock {
                        required property var model
                        width: blockList.width
                        controller: editorController
                        blockId: model.blockId
                        depth: model.depth
                        textSize: model.handheldTextSize * Theme.spUnit
                        textWeight: model.textWeight
                        marker: model.marker
                        checkable: model.checkable
                        checked: model.checked
                        quote: model.quote
                        textAlignment: model.textAlignment
                        background: model.background
                        placeholder: model.handheldPlaceholder
                    }
                }
                DelegateChoice {
                    roleValue: "code"
                    HandheldCanvasCodeBlock {
                        required property var model
                        width: blockList.width
                        codeText: model.codeText
                        codeLanguage: model.codeLanguage
                        codeLineNumbers: model.codeLineNumbers
                        codeLineCount: model.codeLineCount
                    }
                }
                DelegateChoice {
                    roleValue: "table"
                    HandheldCanvasTableBlock {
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
                        height: 33 * Theme.hUnit
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 1
                            color: Theme.colors.divider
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
    }

    Rectangle {
        objectName: "canvasBlockListFocusRing"
        anchors.fill: editorScope
        z: 3
        visible: blockList.activeFocus && root.Window.activeFocusItem === blockList
        color: Theme.colors.transparent
        radius: 4 * Theme.wUnit
        border.width: 2 * Theme.wUnit
        border.color: Theme.colors.blue500
    }

    Column {
        id: toolbarGroup
        objectName: "canvasToolbarGroup"
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !root.readOnly && root.showToolbar

        MobileCanvasToolbar {
            id: toolbar
            width: parent.width
            controller: editorController
            panelOpen: root.panel.length > 0
            onTextColorRequested: root.openColors(false)
            onBackgroundColorRequested: root.openColors(true)
            onBlockTypesRequested: root.openBlockTypes()
            onShowKeyboardRequested: root.closePanel()
            onHideKeyboardRequested: root.dismissKeyboard()
            onRefineRequested: root.refineRequested()
        }

        FocusScope {
            id: panelArea
            objectName: "canvasPanelArea"
            width: parent.width
            height: root.panel === "color" ? colors.implicitHeight : root.panel === "blockType" ? 300 * Theme.hUnit : 0
            clip: true
            Keys.onEscapePressed: event => {
                event.accepted = true;
                root.closePanel();
            }

            Behavior on height {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.InOutCubic
                }
            }

            ColorPickerView {
                id: colors
                width: parent.width
                visible: root.panel === "color"
                focus: visible
                options: root.colorForBackground ? editorController.handheldBackgroundColors : editorController.handheldTextColors
                onPicked: value => {
                    editorController.colorSelection(root.colorForBackground, value);
                    root.closePanel();
                }
            }
            BlockTypePickerView {
                width: parent.width
                height: 300 * Theme.hUnit
                visible: root.panel === "blockType" && !colors.visible
                focus: visible
                options: editorController.handheldBlockTypes
                onPicked: action => {
                    editorScope.forceActiveFocus();
                    editorController.restoreSelection();
                    editorController.applyBlockAction(action);
                    root.panel = "";
                    root.blockTypeUnder = false;
                }
            }
        }
    }
}
