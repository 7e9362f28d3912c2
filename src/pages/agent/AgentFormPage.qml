// Not bound: the info cards go to the tooltip's Loader, and Qt 6.4's
// Loader refuses bound components made in another file; they reach this
// file's ids through the context. The avatar sheet's content is named, so it
// is made at once rather than deferred.
// qmllint disable unqualified deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld create and edit page of an agent: a header with back, title
// and Save over one scrolling form (identity, role and behaviour, model and
// style, then the advanced cards for safety, features and memory). It
// finishes with true once the agent is saved; leaving an edited agent with
// changes asks first.
PushedPage {
    id: root

    // The record to edit, or null for a new agent.
    property var agent: null
    readonly property var view: form.view

    objectName: "agentFormPage"
    Component.onCompleted: form.openWith(root.agent)
    BackStep {
        onTaken: form.back()
    }

    AgentFormPageState {
        id: form
        onSaved: root.finish(true)
        onLeft: root.finish(null)
        onInstructionsReplaced: instructionsField.cursorPosition = instructionsField.length
    }

    AgentOptionSheet {
        id: optionSheet
    }

    AgentModelSheet {
        id: modelSheet
        models: form.modelCards
        onChosen: modelId => form.chooseModel(modelId)
    }

    BottomSheet {
        id: avatarSheet
        objectName: "agentAvatarSheet"
        accessibleName: qsTrId("agent_form_avatar_ai_themes")

        // A photo from the device, or one of the AI themes.
        contentItem: Column {
            objectName: "agentAvatarSheetBody"
            spacing: 10 * Theme.hUnit
            topPadding: 4 * Theme.hUnit
            bottomPadding: 24 * Theme.hUnit

            AppText {
                x: 20 * Theme.wUnit
                text: qsTrId("agent_form_avatar_upload_photo")
                textStyle: Theme.text12SemiBold
                color: Theme.colors.gray400
            }
            Clickable {
                id: photoCard
                objectName: "agentAvatarPhoto"
                x: 20 * Theme.wUnit
                width: parent.width - 40 * Theme.wUnit
                height: 60 * Theme.hUnit
                text: qsTrId("agent_form_avatar_choose_file")
                onClicked: {
                    avatarSheet.close();
                    form.pickAvatar();
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 12 * Theme.wUnit
                    color: Theme.colors.white
                    border.width: 1.5 * Theme.wUnit
                    border.color: Theme.colors.gray200
                }
                Row {
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12 * Theme.wUnit
                    Rectangle {
                        width: 36 * Theme.wUnit
                        height: 36 * Theme.wUnit
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.gray100
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.uploadIcon.path
                            color: Theme.colors.gray500
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2 * Theme.hUnit
                        AppText {
                            objectName: "agentAvatarChooseFile"
                            text: qsTrId("agent_form_avatar_choose_file")
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray900
                        }
                        AppText {
                            objectName: "agentAvatarFileTypes"
                            text: qsTrId("agent_form_avatar_file_types")
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                        }
                    }
                }
            }
            Item {
                width: 1
                height: 8 * Theme.hUnit
            }
            AppText {
                x: 20 * Theme.wUnit
                text: qsTrId("agent_form_avatar_ai_themes")
                textStyle: Theme.text12SemiBold
                color: Theme.colors.gray400
            }
            Grid {
                id: themeGrid
                readonly property real cell: (width - 4 * spacing) / 5
                x: 20 * Theme.wUnit
                width: parent.width - 40 * Theme.wUnit
                columns: 5
                spacing: 8 * Theme.wUnit
                Repeater {
                    model: form.themes
                    delegate: Clickable {
                        id: themeTile
                        required property var modelData
                        required property int index
                        readonly property bool chosen: (root.view.avatarShowsTheme ?? false)
                            && (root.view.avatarEmoji ?? "") === themeTile.modelData.emoji
                        objectName: "agentAvatarTheme"
                        width: themeGrid.cell
                        height: themeGrid.cell
                        text: themeTile.modelData.emoji
                        onClicked: {
                            form.chooseTheme(themeTile.index);
                            avatarSheet.close();
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 12 * Theme.wUnit
                            color: themeTile.modelData.color
                            border.width: themeTile.chosen ? 2 * Theme.wUnit : 0
                            border.color: Theme.colors.gray600
                        }
                        AppText {
                            anchors.centerIn: parent
                            text: themeTile.modelData.emoji
                            textStyle: Theme.text20Regular
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.gray50
    }

    // The header: back, title, save.
    Rectangle {
        id: header
        width: parent.width
        height: 44 * Theme.hUnit
        z: 1
        color: Theme.colors.white

        AgentIconButton {
            objectName: "agentFormBack"
            x: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            icon: AppAssets.backIcon.path
            text: qsTrId("connector_dialog_error_button_back")
            onClicked: form.back()
        }
        AppText {
            objectName: "agentFormTitle"
            anchors.centerIn: parent
            width: parent.width - 180 * Theme.wUnit
            horizontalAlignment: Text.AlignHCenter
            text: root.view.pageTitle ?? ""
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Clickable {
            id: saveButton
            objectName: "agentFormSave"
            anchors.right: parent.right
            anchors.rightMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 70 * Theme.wUnit
            height: 36 * Theme.hUnit
            text: qsTrId("agent_form_btn_save")
            enabled: (root.view.canSave ?? false) && !(root.view.isSaving ?? false)
            focusRingRadius: 10 * Theme.wUnit
            onClicked: form.save()

            Rectangle {
                anchors.fill: parent
                radius: 10 * Theme.wUnit
                color: saveButton.enabled || (root.view.isSaving ?? false) ? Theme.colors.gray900 : Theme.colors.gray300
            }
            AppText {
                anchors.centerIn: parent
                visible: !(root.view.isSaving ?? false)
                text: qsTrId("agent_form_btn_save")
                textStyle: Theme.text14SemiBold
                color: Theme.colors.white
            }
            LoadingIndicator {
                anchors.centerIn: parent
                visible: root.view.isSaving ?? false
                running: visible
                size: 16
                color: Theme.colors.white
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "agentFormScroll"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: formColumn.height + 32 * Theme.hUnit
        clip: true

        // A tap beside the inputs takes the keyboard focus away from them.
        MouseArea {
            Accessible.ignored: true
            width: scroller.width
            height: Math.max(scroller.height, scroller.contentHeight)
            onClicked: scroller.forceActiveFocus()
        }

        Column {
            id: formColumn
            x: 16 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 12 * Theme.hUnit

            // Identity
            FormCard {
                objectName: "agentIdentitySection"

                FormSectionHeader {
                    tipWidth: 0.9 * root.width
                    title: qsTrId("agent_form_section_identity")
                    whatItDoes: qsTrId("agent_info_identity_what_it_does")
                    bestUsage: qsTrId("agent_info_identity_best_usage")
                    tip: qsTrId("agent_info_identity_tip")
                }

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6 * Theme.hUnit

                    Clickable {
                        objectName: "agentAvatarButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 72 * Theme.wUnit
                        height: 72 * Theme.wUnit
                        text: qsTrId("agent_form_avatar_ai_themes")
                        onClicked: avatarSheet.open()

                        Rectangle {
                            anchors.fill: parent
                            radius: 18 * Theme.wUnit
                            clip: true
                            color: root.view.avatarColor ?? Theme.colors.gray100
                            AppText {
                                objectName: "agentAvatarInitials"
                                anchors.centerIn: parent
                                visible: !(root.view.avatarShowsTheme ?? false) && !(root.view.avatarShowsFile ?? false)
                                    && !(root.view.avatarShowsUrl ?? false)
                                text: root.view.initials ?? "?"
                                textStyle: Theme.text24SemiBold
                                color: Theme.colors.gray700
                            }
                            AppText {
                                anchors.centerIn: parent
                                visible: root.view.avatarShowsTheme ?? false
                                text: root.view.avatarEmoji ?? ""
                                textStyle: Theme.text30Bold
                            }
                            Image {
                                anchors.fill: parent
                                visible: (root.view.avatarShowsFile ?? false) || (root.view.avatarShowsUrl ?? false)
                                source: visible ? root.view.avatarSource : ""
                                fillMode: Image.PreserveAspectCrop
                            }
                        }
                    }
                    Clickable {
                        objectName: "agentAvatarRemove"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.view.hasAvatar ?? false
                        width: removeText.width
                        height: 20 * Theme.hUnit
                        text: qsTrId("agent_form_avatar_remove")
                        onClicked: form.removeAvatar()
                        AppText {
                            id: removeText
                            anchors.centerIn: parent
                            text: qsTrId("agent_form_avatar_remove")
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray500
                        }
                    }
                }

                FormCountedField {
                    objectName: "agentNameField"
                    label: qsTrId("agent_form_field_name_label")
                    guidance: qsTrId("agent_form_field_name_description")
                    hint: qsTrId("agent_form_field_name_hint")
                    counter: root.view.nameCounter ?? ""
                    over: root.view.nameOver ?? false
                    errorText: qsTrId("agent_form_field_name_max_error")
                    value: root.view.name ?? ""
                    onEdited: text => form.setName(text)
                }

                FormCountedField {
                    objectName: "agentDescriptionField"
                    label: qsTrId("agent_form_field_desc_label")
                    guidance: qsTrId("agent_form_field_desc_description")
                    hint: qsTrId("agent_form_field_desc_hint")
                    counter: root.view.descriptionCounter ?? ""
                    over: root.view.descriptionOver ?? false
                    errorText: qsTrId("agent_form_field_desc_max_error")
                    value: root.view.description ?? ""
                    lines: 4
                    onEdited: text => form.setDescription(text)
                }
            }

            // Role and behaviour
            FormCard {
                objectName: "agentInstructionsSection"

                FormSectionHeader {
                    tipWidth: 0.9 * root.width
                    title: qsTrId("agent_form_section_instructions")
                    subtitle: qsTrId("agent_form_section_instructions_subtitle")
                    whatItDoes: qsTrId("agent_info_instructions_what_it_does")
                    bestUsage: qsTrId("agent_info_instructions_best_usage")
                    tip: qsTrId("agent_info_instructions_tip")
                }

                Row {
                    spacing: 6 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: AppAssets.sparklesBoldIcon.path
                    }
                    AppText {
                        text: qsTrId("agent_form_quick_templates_label")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray700
                    }
                }

                FormDropdownButton {
                    objectName: "agentTemplateButton"
                    label: root.view.templateLabel ?? ""
                    onClicked: optionSheet.openWith(qsTrId("agent_form_quick_templates_select_label"),
                        (root.view.templates ?? []).map(entry => ({label: entry.label, selected: entry.selected})),
                        index => form.chooseTemplate(index))
                }

                Item {
                    width: parent.width
                    height: 190 * Theme.hUnit

                    Rectangle {
                        anchors.fill: parent
                        radius: 10 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: instructionsField.activeFocus ? Theme.colors.gray400 : Theme.colors.gray200
                    }
                    Flickable {
                        id: instructionsBox
                        anchors.fill: parent
                        anchors.rightMargin: 40 * Theme.wUnit
                        clip: true
                        contentHeight: instructionsField.implicitHeight
                        // A swipe in the box moves its own text while there
                        // is more of it; else, and at its end, the form.
                        interactive: contentHeight > height
                        boundsBehavior: Flickable.StopAtBounds
                        TextArea.flickable: TextArea {
                            id: instructionsField
                            objectName: "agentInstructionsField"
                            text: root.view.instructions ?? ""
                            placeholderText: qsTrId("agent_form_field_instructions_hint")
                            placeholderTextColor: Theme.colors.gray400
                            color: Theme.colors.gray900
                            font.pixelSize: 14 * Theme.spUnit
                            wrapMode: TextEdit.Wrap
                            background: null
                            // A finger's drag scrolls; a mouse over the box selects.
                            selectByMouse: instructionsMouse.hovered
                            Accessible.name: qsTrId("agent_form_section_instructions")
                            // Tab and Shift+Tab go on along the form, where
                            // Tab wrote a tab into the box and the keyboard
                            // never left it.
                            Keys.onTabPressed: event => {
                                instructionsField.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
                                event.accepted = true;
                            }
                            Keys.onBacktabPressed: event => {
                                instructionsField.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason);
                                event.accepted = true;
                            }
                            onTextChanged: if (text !== (root.view.instructions ?? "")) form.setInstructions(text)

                            HoverHandler {
                                id: instructionsMouse
                                acceptedDevices: PointerDevice.Mouse
                            }
                        }
                    }
                    Clickable {
                        id: enhanceButton
                        objectName: "agentEnhanceButton"
                        readonly property bool hasText: root.view.showsInstructionButtons ?? false
                        anchors.right: parent.right
                        anchors.rightMargin: 10 * Theme.wUnit
                        y: 10 * Theme.hUnit
                        width: 26 * Theme.wUnit
                        height: 26 * Theme.wUnit
                        text: qsTrId("agent_form_section_instructions")
                        enabled: enhanceButton.hasText && !(root.view.isEnhancing ?? false)
                        onClicked: form.enhance()

                        Rectangle {
                            anchors.fill: parent
                            radius: 6 * Theme.wUnit
                            color: Theme.colors.white
                            border.color: enhanceButton.hasText ? Theme.colors.blue500 : Theme.colors.gray300
                        }
                        AssetBuilder {
                            anchors.centerIn: parent
                            visible: !(root.view.isEnhancing ?? false)
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: AppAssets.wandSparklesIcon.path
                            color: enhanceButton.hasText ? Theme.colors.blue500 : Theme.colors.gray300
                        }
                        LoadingIndicator {
                            anchors.centerIn: parent
                            visible: root.view.isEnhancing ?? false
                            running: visible
                            size: 14
                        }
                    }
                }
            }

            // Model and response style
            FormCard {
                objectName: "agentAiBrainSection"

                FormSectionHeader {
                    tipWidth: 0.9 * root.width
                    title: qsTrId("agent_form_section_ai_brain")
                    subtitle: qsTrId("agent_form_section_ai_brain_subtitle")
                    whatItDoes: qsTrId("agent_info_ai_brain_what_it_does")
                    bestUsage: qsTrId("agent_info_ai_brain_best_usage")
                    tip: qsTrId("agent_info_ai_brain_tip")
                }

                AppText {
                    text: qsTrId("agent_form_label_ai_model")
                    textStyle: Theme.text14SemiBold
                    color: Theme.colors.gray900
                }
                FormSettingRow {
                    objectName: "agentModelRow"
                    label: root.view.modelName ?? ""
                    dotColor: root.view.modelDot ?? Theme.colors.gray400
                    showsDot: root.view.hasModel ?? false
                    onClicked: modelSheet.open()
                }

                AppText {
                    text: qsTrId("agent_form_label_response_style")
                    textStyle: Theme.text14SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    width: parent.width
                    text: qsTrId("agent_form_response_style_description")
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    wrapMode: Text.WordWrap
                }
                FormSettingRow {
                    objectName: "agentStyleRow"
                    label: root.view.styleName ?? ""
                    icon: root.view.styleIcon ?? ""
                    onClicked: optionSheet.openWith(qsTrId("agent_form_label_response_style"),
                        (root.view.styles ?? []).map((style, index) => ({label: style.name, description: style.description,
                            meta: style.hint, selected: style.selected,
                            badge: index === 1 ? qsTrId("agent_selection_recommended") : ""})),
                        index => form.chooseStyle(index))
                }
            }

            AppText {
                text: qsTrId("agent_form_advanced_settings_title")
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }

            // Safety
            FormAdvancedCard {
                objectName: "agentSafetyCard"
                icon: AppAssets.lockIcon.path
                title: qsTrId("agent_form_advanced_safety_title")
                description: qsTrId("agent_form_advanced_safety_desc")
                on: root.view.guardrailsEnabled ?? false
                count: root.view.safetyCount ?? 0
                onSwitched: value => form.setGuardrailsEnabled(value)

                FormGuardrailRow {
                    objectName: "agentInjectionRow"
                    title: qsTrId("agent_guardrail_override_protection_title")
                    tip: Component {
                        Rectangle {
                            implicitWidth: overrideTip.width + 24 * Theme.wUnit
                            implicitHeight: overrideTip.height + 20 * Theme.hUnit
                            radius: 8 * Theme.wUnit
                            color: Theme.colors.gray800
                            Column {
                                id: overrideTip
                                x: 12 * Theme.wUnit
                                y: 10 * Theme.hUnit
                                spacing: 4 * Theme.hUnit
                                AppText {
                                    objectName: "agentOverrideTipContent"
                                    text: qsTrId("agent_guardrail_instruction_protection_tooltip_content")
                                    textStyle: Theme.text12SemiBold
                                    color: Theme.colors.white
                                }
                                AppText {
                                    text: "• " + qsTrId("agent_guardrail_instruction_protection_tooltip_sub_content")
                                    textStyle: Theme.text12Regular
                                    color: Theme.colors.white
                                }
                            }
                        }
                    }
                    on: root.view.promptInjection ?? false
                    onSwitched: value => form.setPromptInjection(value)
                }
                FormDivider {}
                FormGuardrailRow {
                    objectName: "agentKeywordsRow"
                    title: qsTrId("agent_guardrail_blocked_words_title")
                    badge: root.view.keywordCount ?? 0
                    on: root.view.keywordsOn ?? false
                    onSwitched: value => {
                        if (!(root.view.keywordsSwitchDisabled ?? true))
                            form.setBlockedKeywordsOn(value);
                    }
                }
                FormTagInput {
                    objectName: "agentKeywordInput"
                    hint: qsTrId("agent_form_guardrail_keyword_hint")
                    input: root.view.keywordInput ?? ""
                    items: root.view.keywords ?? []
                    onInputEdited: text => form.setKeywordInput(text)
                    onAdded: form.addKeyword()
                    onRemoved: index => form.removeKeyword(index)
                }
                FormDivider {}
                FormGuardrailRow {
                    objectName: "agentTopicsRow"
                    title: qsTrId("agent_guardrail_denied_topics_title")
                    badge: root.view.topicCount ?? 0
                    on: root.view.topicsOn ?? false
                    onSwitched: value => {
                        if (!(root.view.topicsSwitchDisabled ?? true))
                            form.setDeniedTopicsOn(value);
                    }
                }
                FormTagInput {
                    objectName: "agentTopicInput"
                    hint: qsTrId("agent_guardrail_denied_topic_hint")
                    input: root.view.topicInput ?? ""
                    items: root.view.topics ?? []
                    onInputEdited: text => form.setTopicInput(text)
                    onAdded: form.addTopic()
                    onRemoved: index => form.removeTopic(index)
                }
                FormDivider {}
                FormGuardrailRow {
                    objectName: "agentPiiRow"
                    title: qsTrId("agent_guardrail_pii_protection_title")
                    badge: root.view.piiCount ?? 0
                    on: root.view.piiOn ?? false
                    onSwitched: value => {
                        if ((root.view.piiCount ?? 0) > 0)
                            form.setPiiOn(value);
                    }
                }
                Repeater {
                    model: root.view.piiRules ?? []
                    delegate: Row {
                        id: rule
                        required property var modelData
                        required property int index
                        objectName: "agentPiiRule"
                        spacing: 8 * Theme.wUnit
                        Column {
                            width: formColumn.width - 80 * Theme.wUnit
                            spacing: 6 * Theme.hUnit
                            FormDropdownButton {
                                objectName: "agentPiiType"
                                width: formColumn.width - 32 * Theme.wUnit
                                label: rule.modelData.typeLabel
                                onClicked: optionSheet.openWith(qsTrId("agent_guardrail_pii_protection_title"),
                                    rule.modelData.typeOptions.filter(option => !option.disabled && !option.selected)
                                        .map(option => ({label: option.label, selected: false})),
                                    picked => {
                                        const offered = rule.modelData.typeOptions.filter(option => !option.disabled && !option.selected);
                                        form.changePiiType(rule.index, rule.modelData.typeOptions.indexOf(offered[picked]));
                                    })
                            }
                            FormDropdownButton {
                                objectName: "agentPiiAction"
                                width: formColumn.width - 32 * Theme.wUnit
                                label: rule.modelData.actionLabel
                                onClicked: optionSheet.openWith("Select Action", rule.modelData.actionOptions,
                                    picked => form.changePiiAction(rule.index, picked))
                            }
                        }
                        AgentIconButton {
                            objectName: "agentPiiRemove"
                            icon: AppAssets.closeIcon.path
                            text: qsTrId("member_row_remove")
                            onClicked: form.removePiiRule(rule.index)
                        }
                    }
                }
                FormDropdownButton {
                    objectName: "agentPiiAdd"
                    visible: root.view.canAddPii ?? false
                    label: qsTrId("agent_guardrail_pii_add_item")
                    showsArrow: false
                    onClicked: {
                        const taken = (root.view.piiRules ?? []).map(entry => entry.typeLabel);
                        const offered = (root.view.piiPlaceholderOptions ?? []).map((option, index) => ({label: option.label, index: index}))
                            .filter(option => taken.indexOf(option.label) < 0);
                        optionSheet.openWith(qsTrId("agent_guardrail_pii_protection_title"),
                            offered.map(option => ({label: option.label, selected: false})),
                            picked => form.addPiiRule(offered[picked].index));
                    }
                }
                FormDivider {}
                FormGuardrailRow {
                    objectName: "agentMaxInputRow"
                    title: qsTrId("agent_form_guardrail_max_input_label")
                    on: root.view.maxInputOn ?? false
                    onSwitched: value => form.setMaxInputOn(value)
                }
                Repeater {
                    model: root.view.inputLengths ?? []
                    delegate: Clickable {
                        id: length
                        required property var modelData
                        required property int index
                        objectName: "agentInputLength"
                        width: formColumn.width - 32 * Theme.wUnit
                        height: 52 * Theme.hUnit
                        text: length.modelData.title
                        checkable: true
                        checked: length.modelData.selected
                        onClicked: form.chooseMaxInput(length.index)
                        Rectangle {
                            anchors.fill: parent
                            radius: 10 * Theme.wUnit
                            color: length.checked ? Theme.colors.sky50 : Theme.colors.white
                            border.color: length.checked ? Theme.colors.blue500 : Theme.colors.gray200
                            border.width: length.checked ? 1.5 * Theme.wUnit : 1
                        }
                        Column {
                            x: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                text: length.modelData.title
                                textStyle: Theme.text14SemiBold
                                color: Theme.colors.gray900
                            }
                            AppText {
                                text: length.modelData.description
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                            }
                        }
                        AppText {
                            anchors.right: parent.right
                            anchors.rightMargin: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            text: length.modelData.hint
                            textStyle: Theme.text12SemiBold
                            color: Theme.colors.gray500
                        }
                    }
                }
            }

            // Features and tools
            FormAdvancedCard {
                objectName: "agentToolsCard"
                icon: AppAssets.wandSparklesIcon.path
                title: qsTrId("agent_form_advanced_features_title")
                description: qsTrId("agent_form_advanced_features_desc")
                on: root.view.toolsEnabled ?? false
                count: root.view.toolCount ?? 0
                onSwitched: value => form.setToolsEnabled(value)

                Repeater {
                    model: root.view.tools ?? []
                    delegate: Item {
                        id: tool
                        required property var modelData
                        required property int index
                        width: formColumn.width - 32 * Theme.wUnit
                        height: 44 * Theme.hUnit
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: tool.modelData.icon
                        }
                        Row {
                            x: 30 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6 * Theme.wUnit
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, tool.width - 120 * Theme.wUnit)
                                text: tool.modelData.label
                                textStyle: Theme.text14Medium
                                color: Theme.colors.gray900
                                elide: Text.ElideRight
                            }
                            InfoTooltip {
                                objectName: "agentToolTip"
                                anchors.verticalCenter: parent.verticalCenter
                                direction: InfoTooltipState.Down
                                message: tool.modelData.description
                                Accessible.name: tool.modelData.label
                                AssetBuilder {
                                    width: 16 * Theme.wUnit
                                    height: 16 * Theme.wUnit
                                    path: AppAssets.circleQuestionIcon.path
                                    color: Theme.colors.gray400
                                }
                            }
                        }
                        FormSwitch {
                            objectName: "agentToolSwitch"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            value: tool.modelData.on
                            text: tool.modelData.label
                            onToggled: value => form.setTool(tool.index, value)
                        }
                    }
                }
            }

            // Memory
            FormAdvancedCard {
                objectName: "agentMemoryCard"
                icon: AppAssets.userGroupBoldIcon.path
                title: qsTrId("agent_detail_label_memory_personalization")
                description: qsTrId("agent_form_advanced_memory_desc")
                on: root.view.memoryOn ?? false
                count: 0
                onSwitched: value => form.setMemory(value)

                Repeater {
                    model: [[qsTrId("agent_form_user_intelligence_personalized_response"), qsTrId("agent_form_user_intelligence_personalized_response_desc")],
                        [qsTrId("agent_form_user_intelligence_learns_over_time"), qsTrId("agent_form_user_intelligence_learns_over_time_desc")],
                        [qsTrId("agent_form_user_intelligence_reduced"), qsTrId("agent_form_user_intelligence_reduced_desc")]]
                    delegate: Rectangle {
                        id: memory
                        required property var modelData
                        width: formColumn.width - 32 * Theme.wUnit
                        height: memoryColumn.height + 20 * Theme.hUnit
                        radius: 10 * Theme.wUnit
                        border.color: Theme.colors.gray200
                        Column {
                            id: memoryColumn
                            x: 12 * Theme.wUnit
                            y: 10 * Theme.hUnit
                            width: parent.width - 24 * Theme.wUnit
                            AppText {
                                text: memory.modelData[0]
                                textStyle: Theme.text14SemiBold
                                color: Theme.colors.gray900
                            }
                            AppText {
                                width: parent.width
                                text: memory.modelData[1]
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
        }
    }
}
