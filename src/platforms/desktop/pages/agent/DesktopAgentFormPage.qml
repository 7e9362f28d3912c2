pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The agent form of the agents destination, in place of the grid: header
// with back, Cancel and Save; identity, role, model and the advanced cards
// (safety, features, memory), centred and at most 880 wide. Its state holds
// every value; the screen opens it and is told when it is left or saved.
Rectangle {
    id: root
    objectName: "desktopAgentFormPage"

    required property DesktopAgentScreenState screenState
    readonly property var view: form.view

    color: Theme.colors.gray50

    // Scrolls `flickable` by `dy` within its bounds; false when it has
    // nothing more to show that way.
    function scrollBy(flickable: Flickable, dy: real): bool {
        const top = flickable.originY;
        const bottom = top + Math.max(0, flickable.contentHeight - flickable.height);
        const y = Math.max(top, Math.min(bottom, flickable.contentY - dy));
        if (Math.abs(y - flickable.contentY) < 0.5)
            return false;
        flickable.cancelFlick();
        flickable.contentY = y;
        return true;
    }

    DesktopAgentFormProvider {
        id: form
        objectName: "desktopAgentFormProvider"
        onLeft: root.screenState.closeForm()
        onSaved: root.screenState.formSaved()
        onInstructionsReplaced: instructionsArea.cursorPosition = instructionsArea.length
        Component.onCompleted: form.openFromScreen(root.screenState)
    }

    // Header
    Rectangle {
        id: header
        width: parent.width
        height: 72
        color: Theme.colors.white
        z: 1
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Rectangle {
            id: backButton
            objectName: "agentFormBack"
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 8
            color: backHover.hovered ? Theme.colors.gray100 : Theme.colors.white
            AssetBuilder {
                anchors.centerIn: parent
                width: 20
                height: 20
                path: AppAssets.backIcon.path
                color: Theme.colors.gray700
            }
            HoverHandler {
                id: backHover
                cursorShape: Qt.PointingHandCursor
            }
            Clickable {
                anchors.fill: parent
                accessibleName: qsTrId("label_back")
                focusRingRadius: backButton.radius
                onClicked: form.back()
            }
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            objectName: "agentFormTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * (buttons.width + 40))
            text: root.view.title
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px16
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                objectName: "agentFormCancel"
                width: cancelText.width + 28
                height: 34
                radius: 8
                color: cancelHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                border.width: 1
                border.color: Theme.colors.gray300
                Text {
                    id: cancelText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.centerIn: parent
                    text: qsTrId("btn_cancel")
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray700
                }
                HoverHandler {
                    id: cancelHover
                    cursorShape: Qt.PointingHandCursor
                }
                Clickable {
                    anchors.fill: parent
                    text: cancelText.text
                    focusRingRadius: parent.radius
                    onClicked: form.back()
                }
            }
            Rectangle {
                id: saveButton
                objectName: "agentFormSave"
                readonly property bool active: root.view.canSave && !root.view.isSaving
                width: Math.max(saveText.width + 32, 64)
                height: 34
                radius: 8
                color: !saveButton.active ? Theme.colors.gray300 : saveHover.hovered ? Theme.colors.gray700 : Theme.colors.gray800
                Text {
                    id: saveText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    visible: !root.view.isSaving
                    anchors.centerIn: parent
                    text: qsTrId("btn_save")
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.DemiBold
                    color: Theme.colors.white
                }
                LoadingIndicator {
                    anchors.centerIn: parent
                    visible: root.view.isSaving
                    running: root.view.isSaving
                    size: 16
                    color: Theme.colors.white
                }
                HoverHandler {
                    id: saveHover
                    cursorShape: saveButton.active ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
                Clickable {
                    anchors.fill: parent
                    enabled: saveButton.active
                    text: saveText.text
                    focusRingRadius: saveButton.radius
                    onClicked: form.save()
                }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "agentFormScroll"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: content.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            y: 24
            width: Math.min(880, scroller.width - 48)
            x: (scroller.width - width) / 2
            spacing: 16

            // Identity
            DesktopAgentFormCard {
                objectName: "agentIdentitySection"
                title: qsTrId("agent_form_section_identity")
                subtitle: qsTrId("agent_form_section_identity_subtitle")
                isRequired: true

                Item {
                    width: parent.width
                    height: identityFields.height
                    Rectangle {
                        id: avatarBox
                        objectName: "agentAvatarBox"
                        width: 40
                        height: 40
                        radius: 8
                        color: root.view.avatarColor
                        clip: true
                        border.width: avatarPanel.opened ? 1.5 : 1
                        border.color: avatarPanel.opened ? Theme.colors.blue500 : avatarHover.hovered ? Theme.colors.gray400 : Theme.colors.gray200
                        Image {
                            id: avatarImage
                            anchors.fill: parent
                            visible: root.view.avatarShowsFile && status === Image.Ready
                            source: root.view.avatarShowsFile ? root.view.avatarSource : ""
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                        BaseCachedNetworkImage {
                            id: storedAvatar
                            anchors.fill: parent
                            visible: root.view.avatarShowsUrl && status === Image.Ready
                            imageUrl: root.view.avatarShowsUrl ? root.view.avatarSource : ""
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            objectName: "agentAvatarEmoji"
                            anchors.centerIn: parent
                            visible: root.view.avatarShowsTheme
                            text: root.view.avatarEmoji
                            font.pixelSize: Theme.fontSizes.px18
                        }
                        AssetBuilder {
                            anchors.centerIn: parent
                            visible: !root.view.avatarShowsTheme && !avatarImage.visible && !storedAvatar.visible
                            width: 18
                            height: 18
                            path: AppAssets.sparklesIcon.path
                            color: Theme.colors.gray400
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: avatarHover.hovered || avatarPanel.opened
                            color: Theme.colors.blackAlpha30
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 22
                                height: 22
                                path: AppAssets.cameraIcon.path
                                color: Theme.colors.white
                            }
                        }
                        HoverHandler {
                            id: avatarHover
                            cursorShape: Qt.PointingHandCursor
                        }
                        Clickable {
                            anchors.fill: parent
                            id: avatarButton
                            accessibleName: qsTrId("a11y_agent_picture")
                            accessibleRole: Accessible.ButtonMenu
                            onClicked: avatarPanel.opened ? avatarPanel.close() : avatarPanel.open()
                        }

                        Popup {
                            id: avatarPanel
                            objectName: "agentAvatarPanel"
                            property string accessibleName: qsTrId("a11y_agent_picture")
                            y: 84
                            width: 208
                            padding: 10
                            modal: true
                            dim: false
                            // It takes the keyboard while open, on its first choice.
                            focus: true
                            closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                            background: Rectangle {
                                radius: 12
                                color: Theme.colors.white
                                border.width: 1
                                border.color: Theme.colors.gray200
                            }
                            Column {
                                spacing: 0
                                Text {
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    height: 26
                                    verticalAlignment: Text.AlignVCenter
                                    text: "Upload photo"
                                    font.pixelSize: Theme.fontSizes.px12
                                    color: Theme.colors.gray500
                                }
                                Item {
                                    width: 1
                                    height: 4
                                }
                                Rectangle {
                                    objectName: "agentAvatarChooseFile"
                                    width: 188
                                    height: 28
                                    radius: 6
                                    color: chooseHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                                    border.width: 1
                                    border.color: Theme.colors.gray300
                                    Row {
                                        anchors.centerIn: parent
                                        spacing: 4
                                        AssetBuilder {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 14
                                            height: 14
                                            path: "assets/app/svg/plus_icon.svg"
                                            color: Theme.colors.gray500
                                        }
                                        Text {
                                            id: chooseFileLabel
                                            Accessible.role: Accessible.StaticText
                                            Accessible.name: text
                                            text: "Choose file"
                                            font.pixelSize: Theme.fontSizes.px14
                                            color: Theme.colors.gray500
                                        }
                                    }
                                    HoverHandler {
                                        id: chooseHover
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    Clickable {
                                        anchors.fill: parent
                                        text: chooseFileLabel.text
                                        onClicked: {
                                            avatarPanel.close()
                                            form.pickAvatar()
                                        }
                                    }
                                }
                                Item {
                                    width: 1
                                    height: 10
                                }
                                Rectangle {
                                    width: 188
                                    height: 1
                                    color: Theme.colors.gray200
                                }
                                Item {
                                    width: 1
                                    height: 10
                                }
                                Text {
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    height: 26
                                    verticalAlignment: Text.AlignVCenter
                                    text: "Choose Default"
                                    font.pixelSize: Theme.fontSizes.px12
                                    color: Theme.colors.gray500
                                }
                                Item {
                                    width: 1
                                    height: 6
                                }
                                Grid {
                                    columns: 4
                                    spacing: 4
                                    Repeater {
                                        model: form.themes
                                        delegate: Rectangle {
                                            id: themeCell
                                            required property int index
                                            required property var modelData
                                            objectName: "agentAvatarTheme" + themeCell.index
                                            width: 44
                                            height: 44
                                            radius: 4
                                            color: themeCell.modelData.color
                                            border.width: themeHover.hovered ? 1 : 0
                                            border.color: Theme.colors.gray300
                                            Text {
                                                Accessible.ignored: true
                                                anchors.centerIn: parent
                                                text: themeCell.modelData.emoji
                                                font.pixelSize: Theme.fontSizes.px16
                                            }
                                            HoverHandler {
                                                id: themeHover
                                                cursorShape: Qt.PointingHandCursor
                                            }
                                            Clickable {
                                                anchors.fill: parent
                                                text: themeCell.modelData.emoji
                                                focusRingRadius: themeCell.radius
                                                onClicked: {
                                                    avatarPanel.close()
                                                    form.chooseTheme(themeCell.index)
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        id: identityFields
                        x: avatarBox.width + 12
                        width: parent.width - x
                        spacing: 16
                        DesktopAgentLabeledField {
                            objectName: "agentNameField"
                            width: parent.width
                            label: qsTrId("agent_form_field_name_label")
                            description: qsTrId("agent_form_field_name_description")
                            hint: qsTrId("agent_form_field_name_hint")
                            value: root.view.name
                            counter: root.view.nameCounter
                            over: root.view.nameOver
                            onEdited: text => form.setName(text)
                        }
                        DesktopAgentLabeledField {
                            objectName: "agentDescriptionField"
                            width: parent.width
                            label: qsTrId("agent_form_field_desc_label")
                            description: qsTrId("agent_form_field_desc_description")
                            hint: qsTrId("agent_form_field_desc_hint")
                            value: root.view.description
                            counter: root.view.descriptionCounter
                            over: root.view.descriptionOver
                            onEdited: text => form.setDescription(text)
                        }
                    }
                }
            }

            // Role
            DesktopAgentFormCard {
                objectName: "agentRoleSection"
                title: qsTrId("agent_form_section_instructions")
                subtitle: qsTrId("agent_form_section_instructions_subtitle")
                bodyTopInset: 16

                Column {
                    width: parent.width
                    spacing: 8
                    Row {
                        spacing: 6
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            path: AppAssets.sparklesBoldIcon.path
                            color: Theme.colors.gray800
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            text: qsTrId("agent_form_quick_templates_label")
                            font.pixelSize: Theme.fontSizes.px12
                            font.weight: Font.DemiBold
                            color: Theme.colors.gray500
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: root.view.templates
                            delegate: Rectangle {
                                id: chip
                                required property int index
                                required property var modelData
                                objectName: "agentTemplate" + chip.index
                                width: chipText.width + 20
                                height: chipText.height + 12
                                radius: 20
                                color: chip.modelData.selected ? Theme.colors.gray100 : chipHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                                border.width: 1
                                border.color: chip.modelData.selected ? Theme.colors.gray800 : Theme.colors.gray300
                                Text {
                                    id: chipText
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    anchors.centerIn: parent
                                    text: chip.modelData.label
                                    font.pixelSize: Theme.fontSizes.px12
                                    font.weight: Font.DemiBold
                                    color: chip.modelData.selected ? Theme.colors.gray800 : Theme.colors.gray500
                                }
                                HoverHandler {
                                    id: chipHover
                                    cursorShape: Qt.PointingHandCursor
                                }
                                Clickable {
                                    anchors.fill: parent
                                    text: chip.modelData.label
                                    accessibleRole: Accessible.RadioButton
                                    checkable: true
                                    checked: chip.modelData.selected
                                    focusRingRadius: chip.radius
                                    onClicked: form.chooseTemplate(chip.index)
                                }
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: 4
                    }
                    Rectangle {
                        width: parent.width
                        height: Math.min(Math.max(instructionsArea.implicitHeight, 5 * 20 + 20), 8 * 20 + 20)
                        radius: 8
                        color: Theme.colors.white
                        border.width: 1
                        border.color: instructionsArea.activeFocus ? Theme.colors.gray500 : Theme.colors.gray300
                        ScrollView {
                            id: instructionsScroll
                            anchors.fill: parent
                            TextArea {
                                id: instructionsArea
                                objectName: "agentInstructionsInput"
                                text: root.view.instructions
                                placeholderText: qsTrId("agent_form_field_instructions_hint")
                                Accessible.name: qsTrId("agent_form_section_instructions")
                                wrapMode: TextEdit.Wrap
                                font.pixelSize: Theme.fontSizes.px14
                                color: Theme.colors.gray850
                                placeholderTextColor: Theme.colors.gray400
                                leftPadding: 12
                                rightPadding: 36
                                topPadding: 10
                                bottomPadding: 10
                                background: null
                                onTextChanged: form.setInstructions(text)

                                // The wheel scrolls the text while it has more to
                                // show that way, then the form around it.
                                WheelHandler {
                                    objectName: "agentInstructionsWheel"
                                    target: null
                                    onWheel: event => {
                                        const lines = Qt.styleHints.wheelScrollLines * 20;
                                        const dy = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * lines;
                                        if (!root.scrollBy(instructionsScroll.contentItem as Flickable, dy))
                                            root.scrollBy(scroller, dy);
                                    }
                                }
                            }
                        }
                        Column {
                            visible: root.view.showsInstructionButtons
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            y: 8
                            spacing: 8
                            Rectangle {
                                id: enhanceButton
                                objectName: "agentEnhance"
                                width: 28
                                height: 28
                                radius: 6
                                color: enhanceHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                                border.width: 1
                                border.color: root.view.isEnhancing ? Theme.colors.gray300 : Theme.colors.blue500
                                AssetBuilder {
                                    anchors.centerIn: parent
                                    visible: !root.view.isEnhancing
                                    width: 14
                                    height: 14
                                    path: "assets/app/svg/wand_sparkles_icon.svg"
                                    color: Theme.colors.blue500
                                }
                                LoadingIndicator {
                                    anchors.centerIn: parent
                                    visible: root.view.isEnhancing
                                    running: root.view.isEnhancing
                                    size: 14
                                    color: Theme.colors.blue500
                                }
                                HoverHandler {
                                    id: enhanceHover
                                    cursorShape: root.view.isEnhancing ? Qt.ArrowCursor : Qt.PointingHandCursor
                                }
                                Clickable {
                                    anchors.fill: parent
                                    enabled: !root.view.isEnhancing
                                    accessibleName: qsTrId("a11y_enhance_prompt")
                                    focusRingRadius: enhanceButton.radius
                                    onClicked: form.enhance()
                                }
                            }
                            Rectangle {
                                objectName: "agentRestore"
                                visible: root.view.showsRestore
                                width: 28
                                height: 28
                                radius: 6
                                color: restoreHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                                border.width: 1
                                border.color: Theme.colors.gray300
                                AssetBuilder {
                                    anchors.centerIn: parent
                                    width: 14
                                    height: 14
                                    path: "assets/app/svg/rotate_ccw_icon.svg"
                                    color: Theme.colors.gray700
                                }
                                HoverHandler {
                                    id: restoreHover
                                    cursorShape: Qt.PointingHandCursor
                                }
                                Clickable {
                                    anchors.fill: parent
                                    accessibleName: qsTrId("btn_restore")
                                    focusRingRadius: parent.radius
                                    onClicked: form.restore()
                                }
                            }
                        }
                    }
                }
            }

            // Model and response style
            DesktopAgentFormCard {
                objectName: "agentModelSection"
                title: qsTrId("agent_form_section_ai_brain")
                subtitle: qsTrId("agent_form_section_ai_brain_subtitle")
                isRequired: true

                Column {
                    width: parent.width
                    spacing: 10
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: qsTrId("agent_form_label_ai_model")
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray800
                    }
                    Row {
                        spacing: 16
                        Repeater {
                            model: root.view.tiers
                            delegate: Item {
                                id: tab
                                required property int index
                                required property var modelData
                                objectName: "agentTierTab" + tab.index
                                width: tabText.width
                                height: 28
                                Text {
                                    id: tabText
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tab.modelData.label
                                    font.pixelSize: Theme.fontSizes.px13
                                    font.weight: tab.modelData.selected ? Font.Medium : Font.Normal
                                    color: tab.modelData.selected || tabHover.hovered ? Theme.colors.gray850 : Theme.colors.gray500
                                }
                                Rectangle {
                                    visible: tab.modelData.selected
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: 2
                                    color: Theme.colors.gray850
                                }
                                HoverHandler {
                                    id: tabHover
                                    cursorShape: Qt.PointingHandCursor
                                }
                                Clickable {
                                    anchors.fill: parent
                                    text: tab.modelData.label
                                    accessibleRole: Accessible.PageTab
                                    selected: tab.modelData.selected
                                    onClicked: form.chooseTier(tab.index)
                                }
                            }
                        }
                    }
                    Column {
                        id: modelList
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: root.view.models
                            delegate: Rectangle {
                                id: modelRow
                                required property var modelData
                                objectName: "agentModel_" + modelRow.modelData.id
                                width: modelList.width
                                height: 44
                                radius: 8
                                color: modelRow.modelData.selected ? Theme.colors.blue50 : modelHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                                border.width: 1
                                border.color: modelRow.modelData.selected ? Theme.colors.blue500 : Theme.colors.gray200
                                Rectangle {
                                    id: radio
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    radius: 8
                                    color: Theme.colors.white
                                    border.width: modelRow.modelData.selected ? 5 : 1
                                    border.color: modelRow.modelData.selected ? Theme.colors.blue500 : Theme.colors.gray300
                                }
                                Row {
                                    x: radio.x + radio.width + 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    AssetBuilder {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 18
                                        height: 18
                                        path: modelRow.modelData.logo
                                    }
                                    Text {
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        width: Math.min(implicitWidth, 174)
                                        text: modelRow.modelData.name
                                        elide: Text.ElideRight
                                        font.pixelSize: Theme.fontSizes.px14
                                        font.weight: Font.Medium
                                        color: Theme.colors.gray850
                                    }
                                }
                                Rectangle {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: badgeText.width + 16
                                    height: 22
                                    radius: 11
                                    color: modelRow.modelData.badgeColor
                                    Text {
                                        id: badgeText
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        anchors.centerIn: parent
                                        text: modelRow.modelData.tier
                                        font.pixelSize: Theme.fontSizes.px12
                                        font.weight: Font.Medium
                                        color: modelRow.modelData.badgeTextColor
                                    }
                                }
                                HoverHandler {
                                    id: modelHover
                                    cursorShape: Qt.PointingHandCursor
                                }
                                Clickable {
                                    anchors.fill: parent
                                    text: modelRow.modelData.name
                                    accessibleDescription: modelRow.modelData.tier
                                    accessibleRole: Accessible.RadioButton
                                    checkable: true
                                    checked: modelRow.modelData.selected
                                    focusRingRadius: modelRow.radius
                                    onClicked: form.chooseModel(modelRow.modelData.id)
                                }
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: 6
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: qsTrId("agent_form_label_response_style")
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray800
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        width: parent.width
                        text: qsTrId("agent_form_response_style_description")
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray500
                    }
                    Row {
                        id: styleRow
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: root.view.styles
                            delegate: DesktopAgentChoiceCard {
                                id: styleCard
                                required property int index
                                required property var modelData
                                objectName: "agentStyle" + styleCard.index
                                width: (styleRow.width - 24) / 3
                                height: styleCard.implicitHeight
                                icon: styleCard.modelData.icon
                                title: styleCard.modelData.name
                                description: styleCard.modelData.description
                                hint: styleCard.modelData.hint
                                selected: styleCard.modelData.selected
                                onTapped: form.chooseStyle(styleCard.index)
                            }
                        }
                    }
                }
            }

            // Advanced
            Column {
                width: parent.width
                spacing: 12

                DesktopAgentSafetyCard {
                    form: form
                }

                DesktopAgentAdvancedCard {
                    objectName: "agentFeaturesCard"
                    icon: "assets/app/png/thunder_icon.png"
                    tint: Theme.colors.amber50
                    title: qsTrId("agent_form_advanced_features_title")
                    description: qsTrId("agent_form_advanced_features_desc")
                    enabled_: root.view.toolsEnabled
                    count: root.view.toolCount
                    onSwitched: on => form.setToolsEnabled(on)

                    Repeater {
                        model: root.view.tools
                        delegate: DesktopAgentSubRow {
                            id: toolRow
                            required property int index
                            required property var modelData
                            objectName: "agentTool" + toolRow.index
                            icon: toolRow.modelData.icon
                            label: toolRow.modelData.label
                            value: toolRow.modelData.on
                            onSwitched: on => form.setTool(toolRow.index, on)
                        }
                    }
                }

                DesktopAgentAdvancedCard {
                    objectName: "agentMemoryCard"
                    icon: "assets/app/png/DNA_icon.png"
                    tint: Theme.colors.indigo50
                    title: qsTrId("agent_detail_label_memory_personalization")
                    description: qsTrId("agent_form_advanced_memory_desc")
                    enabled_: root.view.memoryOn
                    onSwitched: on => form.setMemory(on)

                    Row {
                        id: memoryRow
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: [
                                { icon: "assets/app/svg/user_icon.svg", title: "Personalized Responses", text: "Remember user role, preferred tone, and common topics" },
                                { icon: "assets/app/svg/repeat_icon.svg", title: "Contextual Memory", text: "Retain conversation context across sessions" },
                                { icon: "assets/app/svg/scissors_icon.svg", title: "Adaptive Learning", text: "Improve responses based on user feedback over time" }
                            ]
                            delegate: Rectangle {
                                id: tile
                                required property var modelData
                                width: (memoryRow.width - 16) / 3
                                height: tileColumn.height + 24
                                radius: 8
                                color: Theme.colors.gray50
                                Column {
                                    id: tileColumn
                                    x: 12
                                    y: 12
                                    width: parent.width - 24
                                    spacing: 4
                                    AssetBuilder {
                                        width: 18
                                        height: 18
                                        path: tile.modelData.icon
                                        color: Theme.colors.gray500
                                    }
                                    Text {
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        width: parent.width
                                        text: tile.modelData.title
                                        font.pixelSize: Theme.fontSizes.px13
                                        font.weight: Font.DemiBold
                                        color: Theme.colors.gray800
                                    }
                                    Text {
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        width: parent.width
                                        text: tile.modelData.text
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Theme.fontSizes.px12
                                        color: Theme.colors.gray500
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
