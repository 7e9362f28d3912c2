pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The phone's prompt input over a composer state that its host owns (the
// home content, or the chat page under an open conversation): the
// conversation to continue, the attachment strip, the field, the tool row
// (chat model or agent, the attach sheet, the canvas templates, the
// microphone, send or stop) or the listening bar while dictating, and the
// bar of chosen sources and template. The host reads the composer when
// `sendRequested` comes, sends, and clears it; `stopRequested` asks it to
// stop the streaming answer (the composer's `isLoading` and `isStreaming`
// tell the input which picture its button shows).
Item {
    id: root

    required property ComposerState composer
    // Whether the canvas templates are offered.
    property bool offersTemplates: true
    readonly property PromptInputState inputState: input

    signal sendRequested()
    signal stopRequested()
    // "New Agent" of the agent sheet when the workspace has none.
    signal createAgentRequested()

    readonly property bool fieldFocused: field.activeFocus

    function focusPrompt() {
        field.forceActiveFocus();
    }
    function unfocusPrompt() {
        field.focus = false;
    }

    implicitHeight: card.height

    PromptInputState {
        id: input
        objectName: "promptInputState"
        composer: root.composer
        onFocusRequested: field.forceActiveFocus()
        onStopRequested: root.stopRequested()
    }
    Connections {
        target: root.composer
        function onSendRequested() { root.sendRequested(); }
        function onPromptEnhanced() { field.cursorPosition = field.length; }
    }

    // The sheets, and the views they are made of, load with the first sheet
    // opened: the prompt on the home shows none of them. Named by address
    // (not by type), so that the views stay out of memory until then.
    Loader {
        id: sheets
        objectName: "promptSheets"

        function made() {
            if (!sheets.item)
                sheets.setSource(Qt.resolvedUrl("PromptSheets.qml"), {
                    "composer": root.composer,
                    "inputState": input
                });
            return sheets.item;
        }
    }
    Connections {
        target: sheets.item
        function onFieldFocusRequested() { field.forceActiveFocus(); }
        function onCreateAgentRequested() { root.createAgentRequested(); }
        function onSheetOpened() { field.focus = false; }
    }

    Rectangle {
        id: card
        width: parent.width
        height: column.implicitHeight
        radius: 20 * Theme.wUnit
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200

        Column {
            id: column
            width: parent.width

            // The conversation the message continues.
            Item {
                visible: root.composer.showsQuickPrompt
                width: parent.width
                height: 44 * Theme.hUnit
                Rectangle {
                    id: targetChip
                    objectName: "homeContentTarget"
                    readonly property string text: root.composer.targetConversationName
                    x: 14 * Theme.wUnit
                    y: 12 * Theme.hUnit
                    width: Math.min(targetRow.implicitWidth + 16 * Theme.wUnit, parent.width - 28 * Theme.wUnit)
                    height: 32 * Theme.hUnit
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.gray100
                    Row {
                        id: targetRow
                        x: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6 * Theme.wUnit
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: "assets/app/svg/ic_chat.svg"
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, targetChip.parent.width - 90 * Theme.wUnit)
                            text: targetChip.text
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray800
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Clickable {
                            objectName: "promptTargetRemove"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            text: qsTrId("button_remove")
                            accessibleDescription: targetChip.text
                            focusRingRadius: 9 * Theme.wUnit
                            onClicked: root.composer.clearTarget()
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 12 * Theme.wUnit
                                height: 12 * Theme.wUnit
                                path: "assets/app/svg/close_icon.svg"
                                color: Theme.colors.gray500
                            }
                        }
                    }
                }
            }

            // The attachments, in order.
            ListView {
                id: strip
                objectName: "promptAttachmentStrip"
                visible: root.composer.strip.count > 0
                x: 14 * Theme.wUnit
                width: parent.width - 58 * Theme.wUnit
                height: 72 * Theme.hUnit
                topMargin: 12 * Theme.hUnit
                orientation: ListView.Horizontal
                spacing: 8 * Theme.wUnit
                clip: true
                model: root.composer.strip
                delegate: PromptAttachmentTile {
                    required property var model
                    height: 60 * Theme.hUnit
                    key: model.key
                    displayName: model.displayName
                    kindIcon: model.kindIcon
                    isImage: model.isImage
                    isUploading: model.isUploading
                    uploadFailed: model.uploadFailed
                    imageSource: model.imageSource
                    onRemoveRequested: root.composer.removeAttachment(model.key)
                }
            }

            ScrollView {
                id: fieldScroll
                x: 14 * Theme.wUnit
                width: parent.width - 28 * Theme.wUnit
                height: Math.min(Math.max(field.implicitHeight, 2 * field.lineHeight + field.topPadding + field.bottomPadding),
                                 6 * field.lineHeight + field.topPadding + field.bottomPadding)
                TextArea {
                    id: field
                    objectName: "homeContentPrompt"
                    readonly property real lineHeight: Theme.fontSizes.px16 * Theme.spUnit * 1.4
                    readonly property string hintName: root.composer.hintName.length > 0 ? root.composer.hintName
                        : (root.composer.isAgentMode ? qsTrId("label_agent") : "AI")
                    leftPadding: 0
                    rightPadding: 36 * Theme.wUnit
                    topPadding: 12 * Theme.hUnit
                    bottomPadding: 6 * Theme.hUnit
                    wrapMode: TextEdit.Wrap
                    text: root.composer.text
                    placeholderText: Tr.format(qsTrId("hint_ask_ai"), [field.hintName])
                    placeholderTextColor: Theme.colors.gray400
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                    color: Theme.colors.gray900
                    background: null
                    Accessible.name: qsTrId("a11y_prompt_field")
                    Accessible.description: field.placeholderText
                    onTextChanged: if (root.composer.text !== text) root.composer.text = text
                    Keys.onPressed: event => {
                        // The prompt offers no completion, so Tab never types:
                        // Tab and Shift+Tab move on, as in any form.
                        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                            const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier);
                            const next = field.nextItemInFocusChain(forward);
                            if (next)
                                next.forceActiveFocus(Qt.TabFocusReason);
                            event.accepted = true;
                            return;
                        }
                        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                            return;
                        const composing = field.inputMethodComposing;
                        event.accepted = input.handleEnter((event.modifiers & Qt.ShiftModifier) !== 0, composing);
                        if (composing)
                            ComposerMenus.commitComposition(field);
                    }
                    Connections {
                        target: root.composer
                        function onStateChanged() {
                            if (field.text !== root.composer.text) {
                                field.text = root.composer.text;
                                field.cursorPosition = field.length;
                            }
                        }
                    }
                }
            }

            Item {
                id: toolArea
                x: 14 * Theme.wUnit
                width: parent.width - 28 * Theme.wUnit
                height: 44 * Theme.hUnit

                PromptToolRow {
                    anchors.fill: parent
                    opacity: input.isListening ? 0 : 1
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                    composer: root.composer
                    inputState: input
                    offersTemplates: root.offersTemplates
                    onModelSheetRequested: sheets.made().openModels()
                    onAgentSheetRequested: sheets.made().openAgents()
                    onAttachSheetRequested: sheets.made().openAttach()
                    onCanvasSheetRequested: sheets.made().openCanvas()
                }

                // While dictating: cancel, the voice's level, keep.
                Item {
                    objectName: "promptListeningBar"
                    anchors.fill: parent
                    opacity: input.isListening ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                    Clickable {
                        id: cancelVoice
                        objectName: "promptListeningCancel"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28 * Theme.wUnit
                        height: 28 * Theme.wUnit
                        text: qsTrId("btn_cancel")
                        focusRingRadius: 14 * Theme.wUnit
                        onClicked: input.cancelListening()
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.colors.gray100
                        }
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: "assets/app/svg/close_icon.svg"
                            color: Theme.colors.gray700
                        }
                    }
                    VoiceWaveform {
                        id: waveform
                        objectName: "promptWaveform"
                        anchors.left: cancelVoice.right
                        anchors.right: confirmVoice.left
                        anchors.margins: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        height: 28 * Theme.hUnit
                        levels: input.levels
                        listening: input.isListening
                        color: Theme.colors.blue500
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTrId("voice_listening")
                        // The ripple's pass across the bars, for as long as
                        // the bar shows.
                        NumberAnimation on phase {
                            from: 0
                            to: 1
                            duration: waveform.phaseMs
                            loops: Animation.Infinite
                            running: waveform.visible
                        }
                    }
                    Clickable {
                        id: confirmVoice
                        objectName: "promptListeningConfirm"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28 * Theme.wUnit
                        height: 28 * Theme.wUnit
                        text: qsTrId("btn_confirm")
                        focusRingRadius: 14 * Theme.wUnit
                        onClicked: input.stopListening()
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.colors.blue600
                        }
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: "assets/app/svg/check_icon.svg"
                            color: Theme.colors.white
                        }
                    }
                }
            }

            PromptTemplateBar {
                visible: root.composer.showsBottomBar
                width: parent.width
                composer: root.composer
            }
        }
    }

    // The enhance button over the card's top right corner, lower while the
    // attachment strip shows.
    Clickable {
        id: enhance
        objectName: "promptEnhance"
        readonly property bool hasText: root.composer.text.length > 0
        x: card.width - width - 10 * Theme.wUnit
        y: strip.visible ? 65 * Theme.hUnit + (root.composer.showsQuickPrompt ? 44 * Theme.hUnit : 0)
                         : 10 * Theme.hUnit + (root.composer.showsQuickPrompt ? 44 * Theme.hUnit : 0)
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
        width: 26 * Theme.wUnit
        height: 26 * Theme.wUnit
        enabled: enhance.hasText && !root.composer.isEnhancing
        text: qsTrId("a11y_enhance_prompt")
        focusRingRadius: 6 * Theme.wUnit
        onClicked: root.composer.enhancePrompt()
        Rectangle {
            anchors.fill: parent
            radius: 6 * Theme.wUnit
            color: Theme.colors.white
            border.width: 1
            border.color: enhance.hasText ? Theme.colors.blue500 : Theme.colors.gray200
            Behavior on border.color { ColorAnimation { duration: 200 } }
        }
        BusyIndicator {
            anchors.centerIn: parent
            visible: root.composer.isEnhancing
            running: visible
            width: 14 * Theme.wUnit
            height: 14 * Theme.wUnit
        }
        AssetBuilder {
            anchors.centerIn: parent
            visible: !root.composer.isEnhancing
            width: 14 * Theme.wUnit
            height: 14 * Theme.wUnit
            path: "assets/app/svg/wand_sparkles_icon.svg"
            color: enhance.hasText ? Theme.colors.blue600 : Theme.colors.gray400
        }
    }
}
