pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The prompt composer of the desktop layout: a white card with the quick
// prompt, the attachment strip, the prompt field, the control row (mode
// pill, plus menu, template menu, send/stop) and the bottom bar of chosen
// sources and template. Files dropped on it or pasted into it are attached
// like picked ones. Its owner listens to `composer.sendRequested`.
Item {
    id: root

    readonly property ComposerState composer: ComposerState {}
    // What the agent and model menus list; by default the active agents and
    // the chat's offered models, as the composer's state follows them.
    property var agents: root.composer.agents
    property var models: root.composer.models
    // Not read any more: the knowledge picker loads its own lists. Kept so
    // that hosts passing it still load.
    property var knowledgeItems: []
    // Connector sources ("gmail", "google_drive", "slack") that can feed a
    // prompt; by default those of the workspace's connectors as last loaded.
    property var usableConnectors: AIConnectorsProvider.usableSources
    // Whether the template menu is offered (the canvas chat has none).
    property bool offersTemplates: true

    // "Create new agent" of the agent menu; the agents destination opens
    // with its create form asked for.
    signal createAgent()
    signal connectRequested(string source)
    // The connect flow a "Connect" of the plus menu opened: a map with
    // "connectorType", "clientId" and "scopes".
    signal connectFlowRequested(var request)

    // Opens a menu beside its trigger, as a tap on the trigger does.
    function openMenu(name) {
        const menus = {
            "plus": [plusButton, 460],
            "agent": [agentButton, 368],
            "model": [modelButton, 308],
            "template": [templateButton, 320]
        }
        const entry = menus[name]
        // One menu at a time.
        for (const other in menus) {
            if (other !== name && root.popups[other])
                root.popups[other].close()
        }
        const menu = root.popup(name)
        root.placeBelowOrAbove(menu, entry[0], entry[1])
        // The keyboard goes into the menu and comes back to its button.
        menu.focus = true
        root.menuOpener = entry[0]
        // A hidden panel has not laid out its rows yet: it is placed again
        // when its height arrives.
        menu.open()
        FocusTools.focusInto(menu.contentItem)
    }
    // The button whose menu shows, which the keyboard goes back to.
    property Item menuOpener: null
    function menuClosed() {
        // A menu closed as another opens leaves the keyboard in the other.
        for (const name of ["plus", "agent", "model", "template"]) {
            if (root.popups[name] && root.popups[name].visible)
                return
        }
        if (root.menuOpener)
            FocusTools.focusInto(root.menuOpener, Qt.PopupFocusReason)
        root.menuOpener = null
    }
    // Puts the keyboard focus in the prompt field.
    function focusPrompt() {
        field.forceActiveFocus()
    }
    function openKnowledgePicker(title, multiple, aiReady) {
        const picker = root.popup("picker")
        picker.title = title
        picker.allowMultiple = multiple
        root.pickerAiReady = aiReady
        picker.open()
    }

    implicitWidth: 768
    implicitHeight: card.height

    // The menus and the knowledge picker, each made from its file when
    // first opened (most composers never open most of them, and their
    // files are not loaded until then): by name, as openMenu names them,
    // and "picker".
    property var popups: ({})
    // Whether the knowledge picker on show adds its files as AI-ready ones.
    property bool pickerAiReady: false
    function popup(name) {
        if (!root.popups[name]) {
            const files = {
                "plus": "ComposerPlusMenu.qml",
                "agent": "ComposerAgentMenu.qml",
                "model": "ComposerModelMenu.qml",
                "template": "ComposerTemplateMenu.qml",
                "picker": "ComposerKnowledgePicker.qml"
            }
            const made = Qt.createComponent(Qt.resolvedUrl(files[name])).createObject(root, {
                "parent": root.Overlay.overlay,
                "composer": root.composer
            })
            root.connectPopup(name, made)
            root.popups[name] = made
        }
        return root.popups[name]
    }
    // What a popup made by `popup` is bound to and what its signals do.
    function connectPopup(name, made) {
        const triggers = {
            "plus": [plusButton, 460],
            "agent": [agentButton, 368],
            "model": [modelButton, 308],
            "template": [templateButton, 320]
        }
        const trigger = triggers[name]
        if (trigger) {
            // A menu closing as the composer goes finds no composer (the
            // handlers die with their composer).
            const place = () => {
                if (root)
                    root.placeBelowOrAbove(made, trigger[0], trigger[1])
            }
            made.heightChanged.connect(place)
            // The property of the same name hides the signal: its change.
            made.openedChanged.connect(() => {
                if (made.opened)
                    place()
            })
            made.closed.connect(() => {
                if (root)
                    root.menuClosed()
            })
        }
        if (name === "plus") {
            made.objectName = "plusMenu"
            made.usableConnectors = Qt.binding(() => root.usableConnectors)
            made.uploadFiles.connect(() => root.composer.pickFiles())
            made.selectFromKnowledge.connect(() => root.openKnowledgePicker(qsTrId("dialog_select_files_from_knowledge"), true, false))
            made.searchAiReady.connect(() => root.openKnowledgePicker(qsTrId("menu_search_ai_ready"), true, true))
            made.connectRequested.connect(source => root.connectSource(source))
        } else if (name === "agent") {
            made.agents = Qt.binding(() => root.agents)
            made.createAgent.connect(() => {
                root.createAgent()
                DesktopNavigationProvider.openCreateAgent()
            })
        } else if (name === "model") {
            made.models = Qt.binding(() => root.models)
        } else if (name === "template") {
            made.fromDrive.connect(() => root.openKnowledgePicker("Select a template from Knowledge", false, false))
            made.uploadOwn.connect(() => root.composer.pickTemplateFile())
        } else {
            made.anchors.centerIn = Qt.binding(() => made.parent)
            made.picked.connect(items => {
                if (made.allowMultiple)
                    root.composer.addKnowledgeItems(items, root.pickerAiReady)
                else if (items.length > 0)
                    root.composer.setTemplateFromKnowledge(items[0])
                field.forceActiveFocus()
            })
        }
    }
    // "Connect" of the plus menu: the connect flow of `source`.
    function connectSource(source) {
        root.connectRequested(source)
        const request = AIConnectorsProvider.connectRequest(source)
        // An unknown source gives an empty map.
        // qmllint disable
        if (request.connectorType === undefined)
            return
        // qmllint enable
        // Made with the first use: a composer that never connects
        // anything never loads the flow's screens.
        if (connectFlow.status === Loader.Null)
            connectFlow.setSource(Qt.resolvedUrl("../connector/DesktopConnectorFlowDialog.qml"))
        connectFlow.item.openWith(request)
        root.connectFlowRequested(request)
    }

    // Places a popup (in the window's overlay) next to its trigger: below
    // when `needed` fits under it, else above.
    function placeBelowOrAbove(popup, trigger, needed) {
        const topLeft = trigger.mapToItem(null, 0, 0)
        popup.x = topLeft.x
        popup.y = ComposerMenus.popupTop(topLeft.y, trigger.height, root.Window.height, popup.height, needed)
    }

    DropArea {
        anchors.fill: card
        onDropped: (drop) => { if (drop.hasUrls) root.composer.addLocalFiles(drop.urls) }
    }

    Rectangle {
        id: card
        width: parent.width
        height: column.implicitHeight
        radius: 20
        color: Theme.colors.white
        border.color: Theme.colors.gray200

        Column {
            id: column
            width: parent.width

            ComposerQuickPrompt {
                visible: root.composer.showsQuickPrompt
                x: 14
                topPadding: 14
                text: root.composer.targetConversationName
                onCloseRequested: root.composer.clearTarget()
            }

            Column {
                x: 14
                width: parent.width - 28
                topPadding: 14
                bottomPadding: 14
                spacing: 8

                ListView {
                    objectName: "attachmentStrip"
                    visible: root.composer.strip.count > 0
                    width: parent.width
                    height: root.composer.strip.stripHeight + 12
                    orientation: ListView.Horizontal
                    spacing: 8
                    topMargin: 6
                    model: root.composer.strip
                    delegate: ComposerFileChip {
                        id: chip
                        required property var model
                        objectName: "attachmentChip"
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        displayName: chip.model.displayName
                        extension: chip.model.extension
                        kindIcon: chip.model.kindIcon
                        isImage: chip.model.isImage
                        isUploading: chip.model.isUploading
                        uploadFailed: chip.model.uploadFailed
                        imageSource: chip.model.imageSource
                        blurhash: chip.model.blurhash
                        onRemoveRequested: root.composer.removeAttachment(chip.model.key)
                    }
                }

                ScrollView {
                    width: parent.width
                    height: Math.min(Math.max(field.implicitHeight, 2 * 20 + 8), 6 * 20 + 8)
                    TextArea {
                        id: field
                        objectName: "composerField"
                        rightPadding: 40
                        leftPadding: 0
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: Theme.fontSizes.px14
                        placeholderText: qsTrId("hint_ask_ai").arg(root.composer.hintName.length > 0
                            ? root.composer.hintName
                            : (root.composer.isAgentMode ? qsTrId("label_agent") : "AI"))
                        background: null
                        // Named as the prompt; the hint tells what to write.
                        Accessible.name: qsTrId("a11y_prompt_field")
                        Accessible.description: field.placeholderText
                        onTextChanged: if (root.composer.text !== text) root.composer.text = text
                        Keys.onPressed: (event) => {
                            // The composer offers no completion, so Tab never
                            // types: Tab and Shift+Tab move on, as in any form.
                            if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                                const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
                                const next = field.nextItemInFocusChain(forward)
                                if (next)
                                    next.forceActiveFocus(Qt.TabFocusReason)
                                event.accepted = true
                                return
                            }
                            if (event.key !== Qt.Key_Return)
                                return
                            const composing = field.inputMethodComposing
                            event.accepted = root.composer.handleEnter((event.modifiers & Qt.ShiftModifier) !== 0, composing)
                            if (composing)
                                ComposerMenus.commitComposition(field)
                        }
                        Connections {
                            target: root.composer
                            function onStateChanged() {
                                if (field.text !== root.composer.text)
                                    field.text = root.composer.text
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 30
            // Send / stop.
            Rectangle {
                id: sendButton
                objectName: "sendButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 6
                color: sendHover.hovered ? Theme.colors.gray100 : Theme.colors.transparent
                AssetBuilder {
                    objectName: "sendIcon"
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    path: root.composer.sendIcon
                }
                HoverHandler {
                    id: sendHover
                }
                Clickable {
                    id: sendArea
                    objectName: "sendButtonArea"
                    anchors.fill: parent
                    accessibleName: root.composer.isStreaming ? qsTrId("a11y_stop_answer") : qsTrId("a11y_send_prompt")
                    accessibleDescription: root.composer.isOutdated ? qsTrId("toast_assistant_old_conversation_outdated") : ""
                    // Kept enabled for the tooltip that says why nothing
                    // sends; read as disabled while it is so.
                    readonly property bool readsDisabled: root.composer.isOutdated
                    focusRingRadius: sendButton.radius
                    onClicked: root.composer.tapSend()
                    ToolTip.visible: root.composer.isOutdated && sendArea.hovered
                    ToolTip.text: qsTrId("toast_assistant_old_conversation_outdated")
                }
            }


                Row {
                    id: controls
                    height: 30
                    spacing: 8

                    Rectangle {
                        id: pill
                        height: 30
                        width: pillRow.implicitWidth + 4
                        radius: 6
                        color: Theme.colors.gray100
                        Row {
                            id: pillRow
                            x: 2
                            height: 30
                            spacing: 2
                            ComposerPillButton {
                                id: modelButton
                                objectName: "modelSelector"
                                visible: !root.composer.isAgentMode
                                icon: "assets/app/svg/ic_chat.svg"
                                label: root.composer.modelTitle.length > 0 ? root.composer.modelTitle : "AI"
                                chevron: true
                                opensMenu: true
                                onTapped: root.openMenu("model")
                            }
                            ComposerPillButton {
                                objectName: "chatModeButton"
                                visible: root.composer.isAgentMode && !root.composer.isModeLocked
                                icon: "assets/app/svg/ic_chat.svg"
                                iconColor: Theme.colors.gray500
                                plain: true
                                accessibleName: qsTrId("a11y_chat_mode")
                                onTapped: root.composer.switchToChat()
                            }
                            ComposerPillButton {
                                id: agentButton
                                objectName: "agentSelector"
                                visible: root.composer.isAgentMode || !root.composer.isModeLocked
                                icon: root.composer.agentIcon
                                iconSize: root.composer.systemAgentIcon ? 16 : 18
                                iconColor: root.composer.systemAgentIcon ? Theme.colors.blue600
                                    : (root.composer.isAgentMode ? Theme.colors.gray800 : Theme.colors.gray500)
                                plain: !root.composer.isAgentMode
                                label: root.composer.isAgentMode
                                    ? (root.composer.agentName.length > 0 ? root.composer.agentName : qsTrId("label_agent")) : ""
                                chevron: root.composer.isAgentMode
                                opensMenu: root.composer.isAgentMode
                                accessibleName: agentButton.label.length > 0 ? agentButton.label : qsTrId("label_agent")
                                onTapped: {
                                    if (!root.composer.isAgentMode) {
                                        root.composer.switchToAgent()
                                        return
                                    }
                                    root.openMenu("agent")
                                }
                            }
                        }
                    }
                    Rectangle { width: 1; height: 24; color: Theme.colors.gray200; anchors.verticalCenter: parent.verticalCenter }
                    Rectangle {
                        id: plusButton
                        objectName: "plusButton"
                        width: 30
                        height: 30
                        radius: 6
                        border.color: Theme.colors.gray200
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            path: "assets/app/svg/plus_icon.svg"
                        }
                        ComposerCountBadge {
                            count: root.composer.attachmentCount
                            x: parent.width - width + 6
                            y: -6
                        }
                        Clickable {
                            objectName: "plusButtonArea"
                            anchors.fill: parent
                            accessibleName: qsTrId("text_attach_files")
                            accessibleRole: Accessible.ButtonMenu
                            focusRingRadius: plusButton.radius
                            onClicked: root.openMenu("plus")
                        }
                    }
                    ComposerPillButton {
                        id: templateButton
                        objectName: "templateButton"
                        visible: root.offersTemplates
                        icon: "assets/app/svg/template_icon.svg"
                        iconSize: 15
                        bordered: true
                        accessibleName: qsTrId("label_template")
                        opensMenu: true
                        onTapped: root.openMenu("template")
                    }
                }
                }
            }

            Rectangle {
                visible: root.composer.showsBottomBar
                width: parent.width
                height: 48
                color: Theme.colors.gray100
                radius: 20
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Repeater {
                        model: root.composer.selectedSources
                        delegate: Rectangle {
                            id: sourceChip
                            required property string modelData
                            objectName: "sourceChip_" + sourceChip.modelData
                            height: 28
                            // The remove mark shows under the pointer and while the keyboard holds it.
                            readonly property bool opened: chipHover.hovered || chipRemove.activeFocus
                            width: 16 + 14 + (sourceChip.opened ? 6 + 14 : 0)
                            radius: 6
                            color: chipHover.hovered ? Theme.colors.gray200 : Theme.colors.white
                            Behavior on color { ColorAnimation { duration: 120 } }
                            HoverHandler { id: chipHover }
                            ToolTip.visible: chipHover.hovered
                            ToolTip.delay: 0
                            ToolTip.text: ComposerMenus.sourceTooltip(sourceChip.modelData)
                            AssetBuilder {
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                path: ComposerMenus.sourceIcon(sourceChip.modelData)
                            }
                            AssetBuilder {
                                visible: sourceChip.opened
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                path: "assets/app/svg/close_icon.svg"
                                color: Theme.colors.gray500
                            }
                            Clickable {
                                id: chipRemove
                                objectName: "sourceChipRemove"
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                accessibleName: qsTrId("button_remove")
                                accessibleDescription: ComposerMenus.sourceTooltip(sourceChip.modelData)
                                onClicked: root.composer.removeSource(sourceChip.modelData)
                            }
                        }
                    }
                    Row {
                        objectName: "templateUploading"
                        visible: root.composer.isTemplateUploading
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        BusyIndicator {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            running: root.composer.isTemplateUploading
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("text_uploading")
                            font.pixelSize: Theme.fontSizes.px13
                            color: Theme.colors.gray700
                        }
                    }
                    Rectangle {
                        visible: !root.composer.isTemplateUploading && (root.composer.templateLabel.length > 0 || root.composer.isAutoTemplate)
                        objectName: "templateChip"
                        height: 32
                        width: Math.min(templateText.implicitWidth, 220) + 10 + 14 + 6 + 6 + 14 + 10
                        radius: 8
                        color: Theme.colors.gray800
                        AssetBuilder {
                            id: templateIcon
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            path: root.composer.templateIcon
                            color: Theme.colors.white
                        }
                        Text {
                            id: templateText
                            anchors.left: templateIcon.right
                            anchors.leftMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(templateText.implicitWidth, 220)
                            elide: Text.ElideRight
                            text: root.composer.isAutoTemplate ? qsTrId("text_auto_template") : root.composer.templateLabel
                            color: Theme.colors.white
                            font.pixelSize: Theme.fontSizes.px13
                        }
                        AssetBuilder {
                            objectName: "templateClear"
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            path: "assets/app/svg/close_icon.svg"
                            color: Theme.colors.white
                            Clickable {
                                anchors.fill: parent
                                accessibleName: qsTrId("btn_clear")
                                accessibleDescription: templateText.text
                                onClicked: root.composer.clearTemplate()
                            }
                        }
                    }
                }
            }
        }

        // Enhance.
        Rectangle {
            objectName: "enhanceButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: (root.composer.strip.count > 0 ? 74 : 14) + (root.composer.showsQuickPrompt ? 58 : 0)
            width: 30
            height: 30
            radius: 6
            border.color: root.composer.readyToSend ? Theme.colors.blue500 : Theme.colors.gray300
            AssetBuilder {
                anchors.centerIn: parent
                visible: !root.composer.isEnhancing
                width: 16
                height: 16
                path: "assets/app/svg/wand_sparkles_icon.svg"
                color: root.composer.readyToSend ? Theme.colors.blue500 : Theme.colors.gray400
            }
            BusyIndicator {
                anchors.centerIn: parent
                visible: root.composer.isEnhancing
                running: root.composer.isEnhancing
                width: 16
                height: 16
            }
            Clickable {
                objectName: "enhanceButtonArea"
                anchors.fill: parent
                accessibleName: qsTrId("a11y_enhance_prompt")
                focusRingRadius: parent.radius
                cursorShape: root.composer.readyToSend ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: root.composer.enhancePrompt()
            }
        }
    }
    Connections {
        target: root.composer
        function onPromptEnhanced() {
            field.cursorPosition = field.length
        }
    }

    Loader {
        id: connectFlow
        objectName: "composerConnectFlow"
    }
    Connections {
        target: connectFlow.item
        ignoreUnknownSignals: true
        function onFlowFinished(request, connected) {
            root.composer.connectFlowFinished(connected)
        }
    }
}
