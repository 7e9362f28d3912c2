pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld refine sheet: first the refine actions (a free prompt, the
// tools, the languages), then the answer as it streams with Insert Below
// and Replace. Closing it any other way leaves the canvas as it was.
BottomSheet {
    id: root

    property string canvasId: ""

    function openFor(controller: CanvasEditorController) {
        refine.editor = controller;
        if (refine.begin())
            root.open();
    }

    objectName: "canvasRefineSheet"
    accessibleName: qsTrId("canvas_refine_title")
    maximumHeightFraction: 0.7
    onClosed: refine.dismissed()

    CanvasRefineSheetState {
        id: refine
        objectName: "canvasRefineSheetState"
        canvasId: root.canvasId
        onCloseRequested: root.close()
    }

    Item {
        objectName: "canvasRefineContent"
        width: root.availableWidth
        implicitHeight: refine.showResult ? 420 * Theme.hUnit : menu.implicitHeight + 16 * Theme.hUnit
        // The keyboard goes with the view: to the answer's first control
        // once a tool is chosen, back to the actions on Back, where it
        // stayed on the row chosen, hidden.
        readonly property bool showsResult: refine.showResult
        onShowsResultChanged: {
            if (root.opened)
                FocusTools.focusInto(showsResult ? result : menu, Qt.TabFocusReason);
        }

        Flickable {
            id: menuFlick
            anchors.fill: parent
            visible: !refine.showResult
            contentHeight: menu.implicitHeight
            clip: true

            Column {
                id: menu
                x: 16 * Theme.wUnit
                width: menuFlick.width - 32 * Theme.wUnit
                spacing: 4 * Theme.hUnit

                Text {
                    text: qsTrId("canvas_refine_title")
                    font.family: "Pretendard"
                    font.pixelSize: 17 * Theme.spUnit
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray800
                }
                TextField {
                    id: prompt
                    objectName: "refinePromptField"
                    width: parent.width
                    height: 44 * Theme.hUnit
                    rightPadding: 44 * Theme.wUnit
                    placeholderText: qsTrId("canvas_refine_placeholder")
                    Accessible.name: qsTrId("canvas_refine_placeholder")
                    font.family: "Pretendard"
                    font.pixelSize: 14 * Theme.spUnit
                    onAccepted: refine.submitPrompt(text)
                    background: Rectangle {
                        radius: 10 * Theme.wUnit
                        color: Theme.colors.gray50
                        border.color: Theme.colors.gray200
                    }
                    Clickable {
                        objectName: "refinePromptSend"
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28 * Theme.wUnit
                        height: 28 * Theme.wUnit
                        accessibleName: qsTrId("canvas_refine_placeholder")
                        onClicked: refine.submitPrompt(prompt.text)
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: "assets/app/svg/enable_send_icon.svg"
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray200
                }
                Repeater {
                    model: refine.tools
                    delegate: RefineRow {
                        required property var modelData
                        objectName: "refineTool_" + modelData.key
                        width: menu.width
                        icon: modelData.icon
                        title: modelData.title
                        description: modelData.description
                        onClicked: refine.chooseTool(modelData.key)
                    }
                }
                RefineRow {
                    objectName: "refineTranslate"
                    width: menu.width
                    icon: "assets/app/svg/refine_translate_icon.svg"
                    title: qsTrId("canvas_refine_translate")
                    description: qsTrId("canvas_refine_translate_desc")
                    expandable: true
                    expanded: refine.languagesExpanded
                    onClicked: refine.toggleLanguages()
                }
                Repeater {
                    model: refine.languagesExpanded ? refine.languages : []
                    delegate: RefineRow {
                        required property var modelData
                        objectName: "refineLanguage_" + modelData.code
                        x: 24 * Theme.wUnit
                        width: menu.width - 24 * Theme.wUnit
                        title: modelData.label
                        onClicked: refine.chooseLanguage(modelData.code)
                    }
                }
            }
        }

        Item {
            id: result
            anchors.fill: parent
            visible: refine.showResult

            Item {
                id: resultHeader
                width: parent.width
                height: 44 * Theme.hUnit
                Clickable {
                    id: resultBack
                    objectName: "refineBack"
                    x: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * Theme.wUnit
                    height: 36 * Theme.wUnit
                    accessibleName: qsTrId("canvas_a11y_back")
                    onClicked: refine.back()
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: "assets/app/svg/back_icon.svg"
                    }
                }
                Text {
                    objectName: "refineTitle"
                    anchors.left: resultBack.right
                    anchors.right: moreButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: refine.title
                    elide: Text.ElideRight
                    font.family: "Pretendard"
                    font.pixelSize: 16 * Theme.spUnit
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray800
                }
                Clickable {
                    id: moreButton
                    objectName: "refineMore"
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * Theme.wUnit
                    height: 36 * Theme.wUnit
                    accessibleName: qsTrId("canvas_a11y_more")
                    onClicked: moreMenu.open()
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: "assets/app/svg/ic_more_horizontal.svg"
                    }
                    Menu {
                        id: moreMenu
                        property string accessibleName: qsTrId("a11y_more_actions")
                        y: moreButton.height
                        x: moreButton.width - width
                        // Its first entry has the keyboard as it opens, where the menu
                        // itself held it, read as nothing.
                        onOpened: FocusTools.focusInto(moreMenu.contentItem, Qt.TabFocusReason)
                        Repeater {
                            model: refine.moreTools
                            delegate: AppMenuItem {
                                required property var modelData
                                objectName: "refineMoreTool_" + modelData.key
                                text: modelData.label
                                checkable: true
                                checked: modelData.checked
                                onTriggered: refine.refine(modelData.key)
                            }
                        }
                        MenuSeparator {}
                        AppMenuItem {
                            text: qsTrId("canvas_refine_translate_to")
                            enabled: false
                        }
                        Repeater {
                            model: refine.languages
                            delegate: AppMenuItem {
                                required property var modelData
                                text: modelData.label
                                onTriggered: refine.chooseLanguage(modelData.code)
                            }
                        }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray200
                }
            }

            Item {
                id: resultBody
                anchors.top: resultHeader.bottom
                anchors.bottom: actions.visible ? actions.top : parent.bottom
                width: parent.width

                Column {
                    anchors.centerIn: parent
                    visible: refine.contentKind === "loading"
                    spacing: 8 * Theme.hUnit
                    BusyIndicator {
                        anchors.horizontalCenter: parent.horizontalCenter
                        running: parent.visible
                    }
                    Text {
                        text: qsTrId("canvas_refine_state_processing")
                        font.family: "Pretendard"
                        font.pixelSize: 14 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 32 * Theme.wUnit
                    visible: refine.contentKind === "error"
                    spacing: 8 * Theme.hUnit
                    Text {
                        objectName: "refineError"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: refine.errorText
                        font.family: "Pretendard"
                        font.pixelSize: 14 * Theme.spUnit
                        color: Theme.colors.gray600
                    }
                    Button {
                        objectName: "refineTryAgain"
                        // Named by its label even where no screen reader ran as it was made.
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: refine.canTryAgain
                        text: qsTrId("canvas_refine_button_try_again")
                        onClicked: refine.tryAgain()
                    }
                }
                Flickable {
                    id: answerFlick
                    anchors.fill: parent
                    anchors.margins: 16 * Theme.wUnit
                    visible: refine.contentKind === "result"
                    contentHeight: answer.implicitHeight
                    flickableDirection: Flickable.VerticalFlick
                    clip: true
                    // The answer's prose as markdown, its code blocks in the
                    // code view of the canvas editor. Rows stay while the
                    // answer grows and only their texts change, so a copy
                    // shown as done stays so.
                    Column {
                        id: answer
                        objectName: "refineAnswer"
                        width: answerFlick.width
                        Repeater {
                            model: refine.resultParts
                            delegate: Item {
                                id: part
                                required property bool isCode
                                required property string markdown
                                required property string language
                                required property string code
                                required property int lines
                                required property string lineNumbers
                                width: answer.width
                                implicitHeight: part.isCode ? codeView.implicitHeight : prose.implicitHeight
                                height: implicitHeight

                                Text {
                                    id: prose
                                    objectName: "refineAnswerText"
                                    visible: !part.isCode
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    textFormat: Text.MarkdownText
                                    text: part.markdown
                                    font.family: "Pretendard"
                                    font.pixelSize: 15 * Theme.spUnit
                                    color: Theme.colors.gray800
                                }
                                HandheldCanvasCodeBlock {
                                    id: codeView
                                    objectName: "refineAnswerCode"
                                    visible: part.isCode
                                    width: parent.width
                                    codeText: part.code
                                    codeLanguage: part.language
                                    codeLineNumbers: part.lineNumbers
                                    codeLineCount: part.isCode ? qsTrId("canvas_refine_code_lines").arg(part.lines) : ""
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "refineGenerating"
                    visible: refine.streaming
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 12 * Theme.wUnit
                    width: generating.implicitWidth + 20 * Theme.wUnit
                    height: 28 * Theme.hUnit
                    radius: 14 * Theme.hUnit
                    color: Theme.colors.gray100
                    Text {
                        id: generating
                        anchors.centerIn: parent
                        text: qsTrId("canvas_refine_state_generating")
                        font.family: "Pretendard"
                        font.pixelSize: 12 * Theme.spUnit
                        color: Theme.colors.gray600
                    }
                }
                Text {
                    anchors.centerIn: parent
                    visible: refine.contentKind === "empty"
                    text: qsTrId("canvas_refine_state_empty")
                    font.family: "Pretendard"
                    font.pixelSize: 14 * Theme.spUnit
                    color: Theme.colors.gray500
                }
            }

            Row {
                id: actions
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * Theme.hUnit
                x: 16 * Theme.wUnit
                width: parent.width - 32 * Theme.wUnit
                spacing: 8 * Theme.wUnit
                visible: refine.hasContent

                Button {
                    objectName: "refineInsertBelow"
                    // Named by its label even where no screen reader ran as it was made.
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    width: (parent.width - 8 * Theme.wUnit) / 2
                    enabled: refine.actionsEnabled
                    text: qsTrId("canvas_refine_button_insert")
                    onClicked: refine.insertBelow()
                    // Outlined, beside the filled Replace.
                    background: Rectangle {
                        implicitHeight: 40 * Theme.hUnit
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: Theme.colors.gray300
                    }
                }
                Button {
                    objectName: "refineReplace"
                    // Named by its label even where no screen reader ran as it was made.
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    width: (parent.width - 8 * Theme.wUnit) / 2
                    enabled: refine.actionsEnabled
                    highlighted: true
                    text: qsTrId("canvas_refine_button_replace")
                    onClicked: refine.replace()
                }
            }
        }
    }

    component RefineRow: Clickable {
        id: row
        property string title
        property string description
        property string icon
        property bool expandable: false
        property bool expanded: false
        height: (row.description.length > 0 ? 56 : 40) * Theme.hUnit
        text: row.title
        accessibleDescription: row.description

        AssetBuilder {
            id: rowIcon
            visible: row.icon.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            path: row.icon
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            x: rowIcon.visible ? rowIcon.width + 12 * Theme.wUnit : 0
            width: parent.width - x - 32 * Theme.wUnit
            Text {
                width: parent.width
                text: row.title
                elide: Text.ElideRight
                font.family: "Pretendard"
                font.pixelSize: 15 * Theme.spUnit
                color: Theme.colors.gray800
            }
            Text {
                visible: row.description.length > 0
                width: parent.width
                text: row.description
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: "Pretendard"
                font.pixelSize: 12 * Theme.spUnit
                color: Theme.colors.gray500
            }
        }
        AssetBuilder {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: row.expandable ? (row.expanded ? "assets/app/svg/arrow_up_knowledge_icon.svg" : "assets/app/svg/arrow_down_knowledge_icon.svg") : "assets/app/svg/chevron_right_icon.svg"
        }
    }
}
