pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The tool row of the phone's prompt: the chat and agent tabs, the attach
// sheet's plus with its count, the canvas template button, the microphone
// and the send (or stop) button.
Item {
    id: root

    required property ComposerState composer
    required property PromptInputState inputState
    property bool offersTemplates: true

    signal modelSheetRequested()
    signal agentSheetRequested()
    signal attachSheetRequested()
    signal canvasSheetRequested()

    // The chat and agent tabs on a light grey pill; the active tab is white.
    Rectangle {
        id: pill
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: tabs.implicitWidth + 4 * Theme.wUnit
        height: 26 * Theme.hUnit + 4 * Theme.hUnit
        radius: 8 * Theme.wUnit
        color: Theme.colors.gray100
        Row {
            id: tabs
            x: 2 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * Theme.wUnit

            Clickable {
                id: chatTab
                objectName: "promptChatTab"
                readonly property bool active: !root.composer.isAgentMode
                visible: chatTab.active || !root.composer.isModeLocked
                width: chatTabRow.implicitWidth + 12 * Theme.wUnit
                height: 26 * Theme.hUnit
                text: chatTab.active ? chatLabel.text : qsTrId("a11y_chat_mode")
                accessibleRole: chatTab.active ? Accessible.ButtonMenu : Accessible.Button
                focusRingRadius: 6 * Theme.wUnit
                onClicked: chatTab.active ? root.modelSheetRequested() : root.composer.switchToChat()
                Behavior on width { NumberAnimation { duration: 280 } }
                Rectangle {
                    anchors.fill: parent
                    radius: 6 * Theme.wUnit
                    color: chatTab.active ? Theme.colors.white : Theme.colors.gray100
                    border.width: chatTab.active ? 1 : 0
                    border.color: Theme.colors.gray300
                }
                Row {
                    id: chatTabRow
                    x: 6 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14 * Theme.wUnit
                        height: 14 * Theme.wUnit
                        path: "assets/app/svg/ic_chat.svg"
                        color: chatTab.active ? Theme.colors.gray800 : Theme.colors.gray500
                    }
                    AppText {
                        id: chatLabel
                        objectName: "promptModelTitle"
                        visible: chatTab.active
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 80 * Theme.wUnit)
                        text: root.composer.modelTitle.length > 0 ? root.composer.modelTitle : "AI"
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray800
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AssetBuilder {
                        visible: chatTab.active
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12 * Theme.wUnit
                        height: 12 * Theme.wUnit
                        path: "assets/app/svg/arrow_down_icon.svg"
                        color: Theme.colors.gray500
                    }
                }
            }

            Clickable {
                id: agentTab
                objectName: "promptAgentTab"
                readonly property bool active: root.composer.isAgentMode
                visible: agentTab.active || !root.composer.isModeLocked
                width: agentTabRow.implicitWidth + 12 * Theme.wUnit
                height: 26 * Theme.hUnit
                text: agentTab.active ? agentLabel.text : qsTrId("label_agent")
                accessibleRole: agentTab.active ? Accessible.ButtonMenu : Accessible.Button
                focusRingRadius: 6 * Theme.wUnit
                onClicked: {
                    if (!agentTab.active)
                        root.composer.switchToAgent();
                    else if (!root.composer.isModeLocked)
                        root.agentSheetRequested();
                }
                Behavior on width { NumberAnimation { duration: 280 } }
                Rectangle {
                    anchors.fill: parent
                    radius: 6 * Theme.wUnit
                    color: agentTab.active ? Theme.colors.white : Theme.colors.gray100
                    border.width: agentTab.active ? 1 : 0
                    border.color: Theme.colors.gray300
                }
                Row {
                    id: agentTabRow
                    x: 6 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * Theme.wUnit
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        AssetBuilder {
                            visible: root.inputState.agentAvatar.length === 0
                            anchors.centerIn: parent
                            width: (root.composer.systemAgentIcon ? 16 : 18) * Theme.wUnit
                            height: (root.composer.systemAgentIcon ? 16 : 18) * Theme.wUnit
                            path: root.composer.agentIcon
                            color: root.composer.systemAgentIcon ? Theme.colors.blue600
                                : (agentTab.active ? Theme.colors.gray800 : Theme.colors.gray500)
                        }
                        // The agent's own picture in place of the icon.
                        ComposerAgentAvatar {
                            objectName: "promptAgentAvatar"
                            visible: root.inputState.agentAvatar.length > 0
                            anchors.fill: parent
                            iconSize: 12 * Theme.wUnit
                            isSystem: root.composer.agentIsSystem
                            avatar: root.inputState.agentAvatar
                            avatarKind: root.inputState.agentAvatarKind
                        }
                    }
                    AppText {
                        id: agentLabel
                        objectName: "promptAgentName"
                        visible: agentTab.active
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 80 * Theme.wUnit)
                        text: root.composer.agentName.length > 0 ? root.composer.agentName : qsTrId("label_agent")
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray800
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AssetBuilder {
                        visible: agentTab.active
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12 * Theme.wUnit
                        height: 12 * Theme.wUnit
                        path: "assets/app/svg/arrow_down_icon.svg"
                        color: Theme.colors.gray500
                    }
                }
            }
        }
    }

    Rectangle {
        id: divider
        anchors.left: pill.right
        anchors.leftMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 24 * Theme.hUnit
        color: Theme.colors.gray200
    }

    Clickable {
        id: plus
        objectName: "promptPlusButton"
        anchors.left: divider.right
        anchors.leftMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 26 * Theme.wUnit
        height: 26 * Theme.wUnit
        text: qsTrId("text_attach_files")
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: 6 * Theme.wUnit
        onClicked: root.attachSheetRequested()
        Rectangle {
            anchors.fill: parent
            radius: 6 * Theme.wUnit
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
        }
        AssetBuilder {
            anchors.centerIn: parent
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: "assets/app/svg/plus_icon.svg"
        }
        PromptCountBadge {
            objectName: "homeContentAttachments"
            count: root.inputState.plusCount
            x: plus.width - width / 2 - 2 * Theme.wUnit
            y: -6 * Theme.hUnit
        }
    }

    Clickable {
        id: templateButton
        objectName: "promptTemplateButton"
        visible: root.offersTemplates
        anchors.left: plus.right
        anchors.leftMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 26 * Theme.wUnit
        height: 26 * Theme.wUnit
        text: qsTrId("label_template")
        accessibleRole: Accessible.ButtonMenu
        checked: root.inputState.templateHighlighted
        focusRingRadius: 6 * Theme.wUnit
        onClicked: root.canvasSheetRequested()
        Rectangle {
            anchors.fill: parent
            radius: 6 * Theme.wUnit
            color: root.inputState.templateHighlighted ? Theme.colors.blue50 : Theme.colors.white
            border.width: 1
            border.color: root.inputState.templateHighlighted ? Theme.colors.blue500 : Theme.colors.gray200
        }
        AssetBuilder {
            anchors.centerIn: parent
            width: 15 * Theme.wUnit
            height: 15 * Theme.wUnit
            path: "assets/app/svg/template_icon.svg"
            color: root.inputState.templateHighlighted ? Theme.colors.blue600 : Theme.colors.gray800
        }
    }

    Clickable {
        id: microphone
        objectName: "promptMicButton"
        anchors.right: send.left
        // Apart by the room their fingers' targets take beside them.
        anchors.rightMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 28 * Theme.wUnit
        height: 28 * Theme.wUnit
        // Drawn 28 by 28; a finger's target of 40 by 40.
        touchWidth: 40 * Theme.wUnit
        touchHeight: 40 * Theme.wUnit
        text: qsTrId("a11y_voice_input")
        focusRingRadius: 14 * Theme.wUnit
        onClicked: root.inputState.tapMicrophone()
        AssetBuilder {
            anchors.centerIn: parent
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: "assets/app/svg/mic_icon.svg"
            color: root.inputState.microphoneUsable ? Theme.colors.gray800 : Theme.colors.gray400
        }
    }

    Clickable {
        id: send
        objectName: "homeContentSend"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 28 * Theme.wUnit
        height: 28 * Theme.wUnit
        touchWidth: 40 * Theme.wUnit
        touchHeight: 40 * Theme.wUnit
        text: root.composer.isStreaming ? qsTrId("a11y_stop_answer") : qsTrId("a11y_send_prompt")
        accessibleDescription: root.composer.hasFailedUpload ? qsTrId("error_upload_failed") : ""
        focusRingRadius: 14 * Theme.wUnit
        onClicked: root.inputState.tapSend()
        AssetBuilder {
            objectName: "promptSendIcon"
            anchors.centerIn: parent
            width: 28 * Theme.wUnit
            height: 28 * Theme.wUnit
            path: root.inputState.sendIcon
        }
    }
}
