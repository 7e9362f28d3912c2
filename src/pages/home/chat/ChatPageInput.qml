pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The prompt under an open conversation: the text field and one button
// that sends, or stops the answer under way. Enter sends, Shift+Enter
// breaks the line. A classic conversation takes prompts from Enter only:
// its send button tells that the conversation is outdated.
Rectangle {
    id: root

    required property ChatContentState contentState
    readonly property ComposerState composer: composer
    readonly property bool busy: root.contentState.isBusy

    // The knowledge button: files of the knowledge base for the prompt.
    signal knowledgeRequested()

    function focusPrompt() {
        promptField.forceActiveFocus();
    }
    function submit() {
        if (!root.busy)
            root.contentState.send();
    }

    objectName: "chatPageInput"
    implicitHeight: Math.max(promptField.implicitHeight, 36 * Theme.wUnit) + 20 * Theme.hUnit
    radius: 20 * Theme.wUnit
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    border.width: 1

    ComposerState {
        id: composer
        objectName: "chatPageComposer"
    }

    Clickable {
        id: knowledgeButton
        objectName: "chatPageKnowledge"
        anchors.left: parent.left
        anchors.leftMargin: 6 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 36 * Theme.wUnit
        height: 36 * Theme.wUnit
        text: qsTrId("dialog_select_files_from_knowledge")
        accessibleDescription: composer.attachmentCount > 0 ? String(composer.attachmentCount) : ""
        focusRingRadius: 18 * Theme.wUnit
        onClicked: root.knowledgeRequested()

        AssetBuilder {
            anchors.centerIn: parent
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            path: AppAssets.plusIcon.path
            color: Theme.colors.gray600
        }
        Rectangle {
            visible: composer.attachmentCount > 0
            anchors.right: parent.right
            anchors.top: parent.top
            width: 14 * Theme.wUnit
            height: 14 * Theme.wUnit
            radius: width / 2
            color: Theme.colors.gray800
            AppText {
                anchors.centerIn: parent
                text: String(composer.attachmentCount)
                textStyle: Theme.text12Medium
                font.pixelSize: Theme.fontSizes.px10 * Theme.spUnit
                color: Theme.colors.white
            }
        }
    }

    TextArea {
        id: promptField
        objectName: "chatPagePrompt"
        anchors.left: knowledgeButton.right
        anchors.right: actionButton.left
        anchors.leftMargin: 4 * Theme.wUnit
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        text: composer.text
        wrapMode: TextEdit.Wrap
        placeholderText: qsTrId("hint_ask_ai").arg("AI")
        placeholderTextColor: Theme.colors.gray400
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
        color: Theme.colors.gray900
        background: null
        Accessible.name: qsTrId("hint_ask_ai").arg("AI")
        onTextChanged: if (composer.text !== text) composer.text = text
        Keys.onPressed: event => {
            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !(event.modifiers & Qt.ShiftModifier)) {
                root.submit();
                event.accepted = true;
                return;
            }
            if (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab)
                return;
            const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier);
            const next = promptField.nextItemInFocusChain(forward);
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason);
            event.accepted = true;
        }
    }

    Clickable {
        id: actionButton
        objectName: root.busy ? "chatPageStop" : "chatPageSend"
        anchors.right: parent.right
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 36 * Theme.wUnit
        height: 36 * Theme.wUnit
        text: root.busy ? "Stop" : "Send"
        focusRingRadius: 18 * Theme.wUnit
        onClicked: {
            if (root.busy) {
                root.contentState.cancel();
            } else if (composer.isOutdated) {
                ToastHelper.showSuccess(qsTrId("toast_assistant_old_conversation_outdated"));
            } else {
                root.contentState.send();
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.busy || promptField.text.trim().length > 0 ? Theme.colors.gray900 : Theme.colors.gray200
        }
        Rectangle {
            visible: root.busy
            anchors.centerIn: parent
            width: 12 * Theme.wUnit
            height: 12 * Theme.wUnit
            radius: 2 * Theme.wUnit
            color: Theme.colors.white
        }
        AssetBuilder {
            visible: !root.busy
            anchors.centerIn: parent
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            path: AppAssets.sendIcon.path
            color: Theme.colors.white
        }
    }
}
