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
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            form.back();
            event.accepted = true;
        }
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

    BottomSheet {
        id: avatarSheet
        objectName: "agentAvatarSheet"
        accessibleName: qsTrId("agent_form_avatar_ai_themes")

        contentItem: Column {
            objectName: "agentAvatarSheetBody"
            spacing: 12 * Theme.hUnit
            bottomPadding: 16 * Theme.hUnit

            AppText {
                x: 16 * Theme.wUnit
                text: qsTrId("agent_form_avatar_ai_themes")
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            Grid {
                x: 16 * Theme.wUnit
                columns: 6
                spacing: 10 * Theme.wUnit
                Repeater {
                    model: form.themes
                    delegate: Clickable {
                        id: themeTile
                        required property var modelData
                        required property int index
                        objectName: "agentAvatarTheme"
                        width: 48 * Theme.wUnit
                        height: 48 * Theme.wUnit
                        text: themeTile.modelData.emoji
                        onClicked: {
                            form.chooseTheme(themeTile.index);
                            avatarSheet.close();
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 12 * Theme.wUnit
                            color: themeTile.modelData.color
                        }
                        AppText {
                            anchors.centerIn: parent
                            text: themeTile.modelData.emoji
                            textStyle: Theme.text20Regular
                        }
                    }
                }
            }
            AppButton {
                objectName: "agentAvatarPhoto"
                x: 16 * Theme.wUnit
                width: parent.width - 32 * Theme.wUnit
                fullWidth: true
                kind: AppButtons.Secondary
                text: qsTrId("agent_form_avatar_upload_photo")
                onClicked: {
                    avatarSheet.close();
                    form.pickAvatar();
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

                SectionHeader {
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

                CountedField {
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

                CountedField {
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

                SectionHeader {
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

                DropdownButton {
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
                    ScrollView {
                        anchors.fill: parent
                        anchors.rightMargin: 40 * Theme.wUnit
                        TextArea {
                            id: instructionsField
                            objectName: "agentInstructionsField"
                            text: root.view.instructions ?? ""
                            placeholderText: qsTrId("agent_form_field_instructions_hint")
                            placeholderTextColor: Theme.colors.gray400
                            color: Theme.colors.gray900
                            font.pixelSize: 14 * Theme.spUnit
                            wrapMode: TextEdit.Wrap
                            background: null
                            Accessible.name: qsTrId("agent_form_section_instructions")
                            onTextChanged: if (text !== (root.view.instructions ?? "")) form.setInstructions(text)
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

                SectionHeader {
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
                SettingRow {
                    objectName: "agentModelRow"
                    label: root.view.modelName ?? ""
                    dotColor: root.view.modelDot ?? Theme.colors.gray400
                    showsDot: root.view.hasModel ?? false
                    onClicked: optionSheet.openWith(qsTrId("agent_form_label_ai_model"),
                        (root.view.allModels ?? []).map(model => ({label: model.name, description: model.description,
                            meta: model.tier, dot: model.dot, selected: model.selected})),
                        index => form.chooseModel(root.view.allModels[index].id))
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
                SettingRow {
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
            AdvancedCard {
                objectName: "agentSafetyCard"
                icon: AppAssets.lockIcon.path
                title: qsTrId("agent_form_advanced_safety_title")
                description: qsTrId("agent_form_advanced_safety_desc")
                on: root.view.guardrailsEnabled ?? false
                count: root.view.safetyCount ?? 0
                onSwitched: value => form.setGuardrailsEnabled(value)

                GuardrailRow {
                    objectName: "agentInjectionRow"
                    title: qsTrId("agent_guardrail_override_protection_title")
                    on: root.view.promptInjection ?? false
                    onSwitched: value => form.setPromptInjection(value)
                }
                Divider {}
                GuardrailRow {
                    objectName: "agentKeywordsRow"
                    title: qsTrId("agent_guardrail_blocked_words_title")
                    badge: root.view.keywordCount ?? 0
                    on: root.view.keywordsOn ?? false
                    onSwitched: value => {
                        if (!(root.view.keywordsSwitchDisabled ?? true))
                            form.setBlockedKeywordsOn(value);
                    }
                }
                TagInput {
                    objectName: "agentKeywordInput"
                    hint: qsTrId("agent_form_guardrail_keyword_hint")
                    input: root.view.keywordInput ?? ""
                    items: root.view.keywords ?? []
                    onInputEdited: text => form.setKeywordInput(text)
                    onAdded: form.addKeyword()
                    onRemoved: index => form.removeKeyword(index)
                }
                Divider {}
                GuardrailRow {
                    objectName: "agentTopicsRow"
                    title: qsTrId("agent_guardrail_denied_topics_title")
                    badge: root.view.topicCount ?? 0
                    on: root.view.topicsOn ?? false
                    onSwitched: value => {
                        if (!(root.view.topicsSwitchDisabled ?? true))
                            form.setDeniedTopicsOn(value);
                    }
                }
                TagInput {
                    objectName: "agentTopicInput"
                    hint: qsTrId("agent_guardrail_denied_topic_hint")
                    input: root.view.topicInput ?? ""
                    items: root.view.topics ?? []
                    onInputEdited: text => form.setTopicInput(text)
                    onAdded: form.addTopic()
                    onRemoved: index => form.removeTopic(index)
                }
                Divider {}
                GuardrailRow {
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
                            DropdownButton {
                                objectName: "agentPiiType"
                                label: rule.modelData.typeLabel
                                onClicked: optionSheet.openWith(qsTrId("agent_guardrail_pii_protection_title"),
                                    rule.modelData.typeOptions.filter(option => !option.disabled && !option.selected)
                                        .map(option => ({label: option.label, selected: false})),
                                    picked => {
                                        const offered = rule.modelData.typeOptions.filter(option => !option.disabled && !option.selected);
                                        form.changePiiType(rule.index, rule.modelData.typeOptions.indexOf(offered[picked]));
                                    })
                            }
                            DropdownButton {
                                objectName: "agentPiiAction"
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
                DropdownButton {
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
                Divider {}
                GuardrailRow {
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
            AdvancedCard {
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
                        AppText {
                            x: 30 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            text: tool.modelData.label
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray900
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
            AdvancedCard {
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

    // The controls of the form's cards

    component FormCard: Rectangle {
        id: card
        default property alias content: cardColumn.data
        width: formColumn.width
        height: cardColumn.height + 32 * Theme.hUnit
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        Column {
            id: cardColumn
            x: 16 * Theme.wUnit
            y: 16 * Theme.hUnit
            width: card.width - 32 * Theme.wUnit
            spacing: 12 * Theme.hUnit
        }
    }

    component Divider: Rectangle {
        width: formColumn.width - 32 * Theme.wUnit
        height: 1
        color: Theme.colors.gray200
    }

    component SectionHeader: Column {
        id: sectionHeader
        property string title
        property string subtitle
        property string whatItDoes
        property string bestUsage
        property string tip
        width: formColumn.width - 32 * Theme.wUnit
        spacing: 4 * Theme.hUnit
        Item {
            width: parent.width
            height: 24 * Theme.hUnit
            Row {
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "agentSectionTitle"
                    text: sectionHeader.title
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    text: "*"
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.red600
                }
            }
            InfoTooltip {
                objectName: "agentInfoButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                direction: InfoTooltipState.Down
                Accessible.name: sectionHeader.title
                content: Component {
                    Rectangle {
                        implicitWidth: 0.9 * root.width
                        implicitHeight: tipColumn.height + 40 * Theme.hUnit
                        radius: 20 * Theme.wUnit
                        color: Theme.colors.white
                        Column {
                            id: tipColumn
                            x: 20 * Theme.wUnit
                            y: 20 * Theme.hUnit
                            width: parent.width - 40 * Theme.wUnit
                            spacing: 8 * Theme.hUnit
                            AppText {
                                text: qsTrId("agent_info_what_it_does_label")
                                textStyle: Theme.text12SemiBold
                                color: Theme.colors.gray400
                            }
                            AppText {
                                width: parent.width
                                text: sectionHeader.whatItDoes
                                textStyle: Theme.text14Regular
                                color: Theme.colors.gray700
                                wrapMode: Text.WordWrap
                            }
                            Rectangle {
                                width: parent.width
                                height: 1
                                color: Theme.colors.gray100
                            }
                            AppText {
                                text: qsTrId("agent_info_best_usage_label")
                                textStyle: Theme.text12SemiBold
                                color: Theme.colors.gray400
                            }
                            AppText {
                                width: parent.width
                                text: sectionHeader.bestUsage
                                textStyle: Theme.text14Regular
                                color: Theme.colors.gray700
                                wrapMode: Text.WordWrap
                            }
                            Rectangle {
                                width: parent.width
                                height: tipText.height + 24 * Theme.hUnit
                                radius: 12 * Theme.wUnit
                                color: Theme.colors.amber50
                                border.color: Theme.colors.amber200
                                AppText {
                                    id: tipText
                                    x: 12 * Theme.wUnit
                                    y: 12 * Theme.hUnit
                                    width: parent.width - 24 * Theme.wUnit
                                    text: sectionHeader.tip
                                    textStyle: Theme.text14Regular
                                    color: Theme.colors.amber800
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
                AssetBuilder {
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    path: AppAssets.circleQuestionIcon.path
                }
            }
        }
        AppText {
            width: parent.width
            visible: sectionHeader.subtitle !== ""
            text: sectionHeader.subtitle
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            wrapMode: Text.WordWrap
        }
    }

    component CountedField: Column {
        id: counted
        property string label
        property string guidance
        property string hint
        property string counter
        property bool over: false
        property string errorText
        property string value
        property int lines: 1
        signal edited(string text)
        width: formColumn.width - 32 * Theme.wUnit
        spacing: 6 * Theme.hUnit
        Item {
            width: parent.width
            height: 20 * Theme.hUnit
            AppText {
                text: counted.label
                textStyle: Theme.text14Medium
                color: Theme.colors.gray800
            }
            AppText {
                objectName: "agentFieldCounter"
                anchors.right: parent.right
                text: counted.counter
                textStyle: Theme.text12Regular
                color: counted.over ? Theme.colors.red600 : Theme.colors.gray400
            }
        }
        AppText {
            width: parent.width
            text: counted.guidance
            textStyle: Theme.text12Regular
            color: Theme.colors.gray400
            wrapMode: Text.WordWrap
        }
        Rectangle {
            width: parent.width
            height: counted.lines > 1 ? 100 * Theme.hUnit : 44 * Theme.hUnit
            radius: 10 * Theme.wUnit
            color: Theme.colors.white
            border.color: counted.over ? Theme.colors.red200 : field.activeFocus ? Theme.colors.gray400 : Theme.colors.gray200
            TextArea {
                id: field
                objectName: "agentFieldInput"
                anchors.fill: parent
                text: counted.value
                placeholderText: counted.hint
                placeholderTextColor: Theme.colors.gray400
                color: Theme.colors.gray900
                font.pixelSize: 14 * Theme.spUnit
                wrapMode: counted.lines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
                verticalAlignment: counted.lines > 1 ? TextEdit.AlignTop : TextEdit.AlignVCenter
                background: null
                Accessible.name: counted.label
                Keys.onReturnPressed: event => event.accepted = counted.lines === 1
                onTextChanged: if (text !== counted.value) counted.edited(text)
            }
        }
        AppText {
            objectName: "agentFieldError"
            visible: counted.over
            text: counted.errorText
            textStyle: Theme.text12Regular
            color: Theme.colors.red600
        }
    }

    component DropdownButton: Clickable {
        id: dropdown
        property string label
        property bool showsArrow: true
        width: formColumn.width - 32 * Theme.wUnit
        height: 44 * Theme.hUnit
        text: dropdown.label
        Rectangle {
            anchors.fill: parent
            radius: 10 * Theme.wUnit
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        AppText {
            x: 12 * Theme.wUnit
            width: parent.width - 48 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: dropdown.showsArrow ? Text.AlignLeft : Text.AlignHCenter
            text: dropdown.label
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
            elide: Text.ElideRight
        }
        AssetBuilder {
            visible: dropdown.showsArrow
            anchors.right: parent.right
            anchors.rightMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: AppAssets.arrowDownIcon.path
        }
    }

    component SettingRow: Clickable {
        id: setting
        property string label
        property string icon
        property color dotColor: Theme.colors.gray400
        property bool showsDot: false
        width: formColumn.width - 32 * Theme.wUnit
        height: 48 * Theme.hUnit
        text: setting.label
        Rectangle {
            anchors.fill: parent
            radius: 10 * Theme.wUnit
            color: Theme.colors.gray50
            border.color: Theme.colors.gray200
        }
        Rectangle {
            id: dot
            x: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            visible: setting.showsDot
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            radius: width / 2
            color: setting.dotColor
        }
        AssetBuilder {
            x: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            visible: setting.icon !== ""
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            path: setting.icon
            color: Theme.colors.gray800
        }
        AppText {
            objectName: "agentSettingLabel"
            x: 42 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            text: setting.label
            textStyle: Theme.text14Medium
            color: Theme.colors.gray900
        }
        AssetBuilder {
            anchors.right: parent.right
            anchors.rightMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: AppAssets.arrowRightIcon.path
        }
    }

    component FormSwitch: Clickable {
        id: formSwitch
        property bool value: false
        signal toggled(bool value)
        width: 44 * Theme.wUnit
        height: 26 * Theme.hUnit
        checkable: true
        checked: formSwitch.value
        accessibleRole: Accessible.CheckBox
        onClicked: formSwitch.toggled(!formSwitch.value)
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: formSwitch.value ? Theme.colors.blue600 : Theme.colors.gray300
            Behavior on color {
                ColorAnimation {
                    duration: Theme.durations.sheetSpringBack
                }
            }
            Rectangle {
                x: formSwitch.value ? parent.width - width - 3 * Theme.wUnit : 3 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height - 6 * Theme.hUnit
                height: width
                radius: width / 2
                color: Theme.colors.white
                Behavior on x {
                    NumberAnimation {
                        duration: Theme.durations.sheetSpringBack
                    }
                }
            }
        }
    }

    component GuardrailRow: Item {
        id: guardrail
        property string title
        property int badge: 0
        property bool on: false
        signal switched(bool value)
        width: formColumn.width - 32 * Theme.wUnit
        height: 32 * Theme.hUnit
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6 * Theme.wUnit
            AppText {
                width: Math.min(implicitWidth, guardrail.width - 90 * Theme.wUnit)
                text: guardrail.title
                textStyle: Theme.text14Medium
                color: Theme.colors.gray900
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "agentGuardrailBadge"
                visible: guardrail.badge > 0
                width: Math.max(20 * Theme.wUnit, badgeCount.width + 8 * Theme.wUnit)
                height: 20 * Theme.hUnit
                radius: 5 * Theme.wUnit
                color: Theme.colors.blue100
                AppText {
                    id: badgeCount
                    anchors.centerIn: parent
                    text: guardrail.badge
                    textStyle: Theme.text12SemiBold
                    color: Theme.colors.blue600
                }
            }
        }
        FormSwitch {
            objectName: "agentGuardrailSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            value: guardrail.on
            text: guardrail.title
            onToggled: value => guardrail.switched(value)
        }
    }

    component TagInput: Column {
        id: tags
        property string hint
        property string input
        property var items: []
        signal inputEdited(string text)
        signal added()
        signal removed(int index)
        width: formColumn.width - 32 * Theme.wUnit
        spacing: 12 * Theme.hUnit
        Row {
            spacing: 8 * Theme.wUnit
            Rectangle {
                width: tags.width - addButton.width - 8 * Theme.wUnit
                height: 40 * Theme.hUnit
                radius: 10 * Theme.wUnit
                color: Theme.colors.white
                border.color: tagField.activeFocus ? Theme.colors.gray400 : Theme.colors.gray200
                TextField {
                    id: tagField
                    objectName: "agentTagField"
                    anchors.fill: parent
                    text: tags.input
                    placeholderText: tags.hint
                    placeholderTextColor: Theme.colors.gray400
                    color: Theme.colors.gray900
                    font.pixelSize: 14 * Theme.spUnit
                    background: null
                    Accessible.name: tags.hint
                    onTextChanged: if (text !== tags.input) tags.inputEdited(text)
                }
            }
            Clickable {
                id: addButton
                objectName: "agentTagAdd"
                readonly property bool ready: tags.input.trim() !== ""
                width: 72 * Theme.wUnit
                height: 40 * Theme.hUnit
                text: qsTrId("agent_form_btn_add")
                enabled: addButton.ready
                onClicked: tags.added()
                Rectangle {
                    anchors.fill: parent
                    radius: 10 * Theme.wUnit
                    color: addButton.ready ? Theme.colors.gray900 : Theme.colors.gray200
                }
                AppText {
                    anchors.centerIn: parent
                    text: "+ " + qsTrId("agent_form_btn_add")
                    textStyle: Theme.text14SemiBold
                    color: addButton.ready ? Theme.colors.white : Theme.colors.gray400
                }
            }
        }
        Flow {
            width: parent.width
            visible: tags.items.length > 0
            spacing: 6 * Theme.wUnit
            Repeater {
                model: tags.items
                delegate: Rectangle {
                    id: chip
                    required property string modelData
                    required property int index
                    objectName: "agentKeywordChip"
                    width: chipRow.width + 20 * Theme.wUnit
                    height: 30 * Theme.hUnit
                    radius: height / 2
                    color: Theme.colors.gray900
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6 * Theme.wUnit
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData
                            textStyle: Theme.text12Medium
                            color: Theme.colors.white
                        }
                        Clickable {
                            objectName: "agentKeywordChipRemove"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            text: qsTrId("member_row_remove")
                            onClicked: tags.removed(chip.index)
                            AssetBuilder {
                                anchors.fill: parent
                                path: AppAssets.closeIcon.path
                                color: Theme.colors.white
                            }
                        }
                    }
                }
            }
        }
    }

    component AdvancedCard: Rectangle {
        id: advanced
        property string icon
        property string title
        property string description
        property bool on: false
        property int count: 0
        property bool expanded: false
        default property alias content: advancedBody.data
        signal switched(bool value)
        width: formColumn.width
        height: advancedHeader.height + (advanced.expanded ? advancedBody.height + 16 * Theme.hUnit : 0) + 24 * Theme.hUnit
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        clip: true
        Behavior on height {
            NumberAnimation {
                duration: Theme.durations.sheetSlide
                easing.type: Easing.InOutQuad
            }
        }

        Clickable {
            id: advancedHeader
            objectName: "agentAdvancedHeader"
            x: 16 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            height: 48 * Theme.hUnit
            text: advanced.title
            checkable: true
            checked: advanced.expanded
            onClicked: advanced.expanded = !advanced.expanded

            Rectangle {
                id: iconBox
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * Theme.wUnit
                height: 40 * Theme.wUnit
                radius: 10 * Theme.wUnit
                color: Theme.colors.gray100
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: advanced.icon
                }
                Rectangle {
                    objectName: "agentAdvancedBadge"
                    visible: advanced.on
                    x: parent.width - width + 6 * Theme.wUnit
                    y: -6 * Theme.hUnit
                    width: Math.max(18 * Theme.wUnit, countText.width + 8 * Theme.wUnit)
                    height: 18 * Theme.wUnit
                    radius: height / 2
                    color: Theme.colors.blue500
                    AppText {
                        id: countText
                        anchors.centerIn: parent
                        text: advanced.count > 0 ? advanced.count : ""
                        textStyle: Theme.text12SemiBold
                        color: Theme.colors.white
                    }
                }
            }
            Column {
                anchors.left: iconBox.right
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.right: advancedSwitch.left
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width
                    text: advanced.title
                    textStyle: Theme.text14SemiBold
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    text: advanced.description
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                }
            }
            FormSwitch {
                id: advancedSwitch
                objectName: "agentAdvancedSwitch"
                anchors.right: chevron.left
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                value: advanced.on
                text: advanced.title
                onToggled: value => {
                    if (value)
                        advanced.expanded = true;
                    advanced.switched(value);
                }
            }
            AssetBuilder {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.arrowDownIcon.path
                rotation: advanced.expanded ? 180 : 0
                Behavior on rotation {
                    NumberAnimation {
                        duration: Theme.durations.sheetSlide
                    }
                }
            }
        }

        Column {
            id: advancedBody
            x: 16 * Theme.wUnit
            anchors.top: advancedHeader.bottom
            anchors.topMargin: 12 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            visible: advanced.expanded
            spacing: 12 * Theme.hUnit
        }
    }
}
