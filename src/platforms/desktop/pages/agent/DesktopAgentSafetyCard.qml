pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Safety & Restrictions": the guardrails of the agent form. Every switch
// and editor works whether guardrails are on or off.
DesktopAgentAdvancedCard {
    id: root

    required property DesktopAgentFormProvider form
    readonly property var view: root.form.view

    objectName: "agentSafetyCard"
    icon: "assets/app/png/shield_icon.png"
    tint: Theme.colors.red50
    title: qsTrId("agent_form_advanced_safety_title")
    description: qsTrId("agent_form_advanced_safety_desc")
    enabled_: root.view.guardrailsEnabled
    count: root.view.safetyCount
    onSwitched: on => root.form.setGuardrailsEnabled(on)

    DesktopAgentSubRow {
        objectName: "agentPromptInjectionRow"
        icon: "assets/app/svg/lock_icon.svg"
        label: "Instruction Override Protection"
        value: root.view.promptInjection
        onSwitched: on => root.form.setPromptInjection(on)
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
    DesktopAgentSubRow {
        objectName: "agentBlockedWordsRow"
        icon: "assets/app/svg/shield_alert.svg"
        label: "Blocked Words"
        value: root.view.keywordsOn
        count: root.view.keywordCount
        disabled: root.view.keywordsSwitchDisabled
        onSwitched: on => root.form.setBlockedKeywordsOn(on)
    }
    DesktopAgentTagInput {
        objectName: "agentBlockedWords"
        hint: "Type a word and press enter"
        input: root.view.keywordInput
        entries: root.view.keywords
        onInputEdited: text => root.form.setKeywordInput(text)
        onAdd: root.form.addKeyword()
        onRemove: index => root.form.removeKeyword(index)
    }
    Item {
        width: 1
        height: 12
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
    DesktopAgentSubRow {
        objectName: "agentDeniedTopicsRow"
        icon: "assets/app/svg/message_square_off.svg"
        label: "Denied Topics"
        value: root.view.topicsOn
        count: root.view.topicCount
        disabled: root.view.topicsSwitchDisabled
        onSwitched: on => root.form.setDeniedTopicsOn(on)
    }
    DesktopAgentTagInput {
        objectName: "agentDeniedTopics"
        hint: "e.g. Competitor comparisons, political statements"
        input: root.view.topicInput
        entries: root.view.topics
        onInputEdited: text => root.form.setTopicInput(text)
        onAdd: root.form.addTopic()
        onRemove: index => root.form.removeTopic(index)
    }
    Item {
        width: 1
        height: 12
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
    DesktopAgentSubRow {
        objectName: "agentPiiRow"
        icon: "assets/app/svg/eye_off.svg"
        label: "Personal Data (PII) Protection"
        value: root.view.piiOn
        count: root.view.piiCount
        onSwitched: on => root.form.setPiiOn(on)
    }
    Column {
        id: piiColumn
        width: parent.width
        spacing: 8
        Repeater {
            model: root.view.piiRules
            delegate: Row {
                id: ruleRow
                required property int index
                required property var modelData
                width: piiColumn.width
                spacing: 8
                DesktopAgentDropdown {
                    objectName: "agentPiiType" + ruleRow.index
                    label: "Personal Data (PII) Protection"
                    width: (ruleRow.width - 44) * 5 / 9
                    text: ruleRow.modelData.typeLabel
                    options: ruleRow.modelData.typeOptions
                    onChosen: index => root.form.changePiiType(ruleRow.index, index)
                }
                DesktopAgentDropdown {
                    objectName: "agentPiiAction" + ruleRow.index
                    label: qsTrId("agent_guardrail_pii_action_label")
                    width: (ruleRow.width - 44) * 4 / 9
                    text: ruleRow.modelData.actionLabel
                    options: ruleRow.modelData.actionOptions
                    onChosen: index => root.form.changePiiAction(ruleRow.index, index)
                }
                DesktopAgentRemoveButton {
                    objectName: "agentPiiRemove" + ruleRow.index
                    onTapped: root.form.removePiiRule(ruleRow.index)
                }
            }
        }
        Row {
            id: placeholderRow
            visible: root.view.showsPiiPlaceholder
            width: parent.width
            spacing: 8
            DesktopAgentDropdown {
                objectName: "agentPiiPlaceholderType"
                label: "Personal Data (PII) Protection"
                width: (placeholderRow.width - 44) * 5 / 9
                text: ""
                hint: "Select item"
                options: root.view.piiPlaceholderOptions
                onChosen: index => root.form.addPiiRule(index)
            }
            DesktopAgentDropdown {
                width: (placeholderRow.width - 44) * 4 / 9
                text: ""
            }
            DesktopAgentRemoveButton {
                objectName: "agentPiiPlaceholderRemove"
                onTapped: root.form.dismissPiiPlaceholder()
            }
        }
        Rectangle {
            id: addItem
            objectName: "agentPiiAddItem"
            width: parent.width
            height: 32
            radius: 6
            opacity: root.view.canAddPii ? 1 : 0.4
            color: addItemHover.hovered && root.view.canAddPii ? Theme.colors.gray100 : Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray300
            Row {
                anchors.centerIn: parent
                spacing: 4
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    path: "assets/app/svg/plus_icon.svg"
                    color: Theme.colors.gray700
                }
                Text {
                    id: addItemLabel
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: "Add item"
                    font.pixelSize: Theme.fontSizes.px13
                    font.weight: Font.Medium
                    color: Theme.colors.gray700
                }
            }
            HoverHandler {
                id: addItemHover
                cursorShape: root.view.canAddPii ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            Clickable {
                anchors.fill: parent
                enabled: root.view.canAddPii
                text: addItemLabel.text
                focusRingRadius: parent.radius
                onClicked: root.form.addNextPiiRule()
            }
        }
    }
    Item {
        width: 1
        height: 12
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }
    DesktopAgentSubRow {
        objectName: "agentMaxInputRow"
        icon: "assets/app/svg/file_text_icon.svg"
        label: "Max User Input Length"
        value: root.view.maxInputOn
        onSwitched: on => root.form.setMaxInputOn(on)
    }
    Row {
        id: lengthRow
        width: parent.width
        spacing: 8
        Repeater {
            model: root.view.inputLengths
            delegate: DesktopAgentChoiceCard {
                id: lengthCard
                required property int index
                required property var modelData
                objectName: "agentInputLength" + lengthCard.index
                width: (lengthRow.width - 16) / 3
                height: lengthCard.implicitHeight
                title: lengthCard.modelData.title
                description: lengthCard.modelData.description
                hint: lengthCard.modelData.hint
                selected: lengthCard.modelData.selected
                onTapped: root.form.chooseMaxInput(lengthCard.index)
            }
        }
    }
    Item {
        width: 1
        height: 8
    }
}
