pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// "Delete this conversation?" rising from the bottom: Delete (red) and
// Cancel. Delete asks the service and closes once it is done; a refused
// delete is told and the sheet stays for another try. Cancel, a tap
// outside and Escape close it without deleting.
BottomSheet {
    id: root

    required property HomeScreenState homeState
    property string conversationId
    property string currentTitle
    property bool deleting: false

    objectName: "conversationDeleteDialog"
    accessibleName: qsTrId("dialog_delete_conversation_title")
    closePolicy: root.deleting ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)

    Connections {
        target: root.homeState

        function onDeleteFinished(deleted: bool) {
            root.deleting = false;
            if (deleted)
                root.close();
        }
    }

    Column {
        x: 16 * Theme.wUnit
        width: root.width - 32 * Theme.wUnit
        bottomPadding: 24 * Theme.hUnit

        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("dialog_delete_conversation_title")
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
            wrapMode: Text.Wrap
        }

        Item {
            width: 1
            height: 6 * Theme.hUnit
        }

        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("dialog_delete_conversation_message")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
            wrapMode: Text.Wrap
        }

        Item {
            width: 1
            height: 24 * Theme.hUnit
        }

        Button {
            id: deleteButton
            objectName: "conversationDeleteConfirm"
            width: parent.width
            height: 48 * Theme.hUnit
            enabled: !root.deleting
            text: qsTrId("btn_delete")
            Accessible.name: qsTrId("btn_delete")
            KeyNavigation.down: cancelButton
            onClicked: {
                root.deleting = true;
                root.homeState.deleteConversation(root.conversationId);
            }

            contentItem: AppText {
                text: deleteButton.text
                textStyle: Theme.text16SemiBold
                color: Theme.colors.white
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 8 * Theme.wUnit
                color: Theme.colors.red600
                opacity: deleteButton.enabled ? 1 : 0.5
                border.width: (deleteButton.visualFocus && FocusTools.keyboardInUse) ? 2 * Theme.wUnit : 0
                border.color: Theme.colors.focusRing
            }
        }

        Item {
            width: 1
            height: 10 * Theme.hUnit
        }

        Button {
            id: cancelButton
            objectName: "conversationDeleteCancel"
            width: parent.width
            height: 48 * Theme.hUnit
            enabled: !root.deleting
            text: qsTrId("btn_cancel")
            Accessible.name: qsTrId("btn_cancel")
            KeyNavigation.up: deleteButton
            onClicked: root.close()

            contentItem: AppText {
                text: cancelButton.text
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray700
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 8 * Theme.wUnit
                color: Theme.colors.white
                border.width: (cancelButton.visualFocus && FocusTools.keyboardInUse) ? 2 * Theme.wUnit : 1
                border.color: (cancelButton.visualFocus && FocusTools.keyboardInUse) ? Theme.colors.focusRing : Theme.colors.gray200
            }
        }
    }
}
