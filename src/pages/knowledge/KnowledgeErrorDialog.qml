pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Why a file's processing failed: the title, "Error detail:" over the
// detail in its box, then "Try Again" and "Cancel". Each button closes the
// dialog first; a tap beside it closes nothing.
Popup {
    id: root

    property string title
    property string detail
    property string itemId

    // "Try Again" for `itemId`.
    signal retried(string itemId)

    function show(itemId: string, title: string, detail: string) {
        root.itemId = itemId;
        root.title = title;
        root.detail = detail;
        root.open();
    }

    objectName: "knowledgeErrorDialog"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    x: 16 * Theme.wUnit
    y: (parent ? parent.height : 0) / 2 - height / 2
    width: (parent ? parent.width : 0) - 32 * Theme.wUnit
    padding: 20 * Theme.wUnit

    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    background: Rectangle {
        radius: 16 * Theme.wUnit
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
    }

    Column {
        width: root.availableWidth
        spacing: 8 * Theme.hUnit

        HandheldText {
            objectName: "knowledgeErrorTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.title
            color: Theme.colors.gray800
            textStyle: Theme.text14Medium
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        HandheldText {
            width: parent.width
            text: qsTrId("label_error_detail")
            color: Theme.colors.gray800
            textStyle: Theme.text12Regular
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle {
            width: parent.width
            height: detailText.implicitHeight + 16 * Theme.hUnit
            radius: 4 * Theme.wUnit
            color: Theme.colors.gray50
            HandheldText {
                id: detailText
                objectName: "knowledgeErrorDetail"
                x: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 16 * Theme.wUnit
                wrapMode: Text.Wrap
                text: root.detail
                color: Theme.colors.gray500
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Item {
            width: 1
            height: 8 * Theme.hUnit
        }
        AppButton {
            objectName: "knowledgeErrorRetry"
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit)
            kind: AppButtons.Primary
            text: qsTrId("btn_try_again")
            onClicked: {
                root.close();
                root.retried(root.itemId);
            }
        }
        AppButton {
            objectName: "knowledgeErrorCancel"
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit)
            focus: true
            kind: AppButtons.Secondary
            text: qsTrId("btn_cancel")
            onClicked: root.close()
        }
    }
}
