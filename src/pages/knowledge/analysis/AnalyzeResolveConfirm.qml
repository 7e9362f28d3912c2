pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Before a duplicate group is resolved on the phone: which files stay and
// which go to the trash (three names of each, then how many more), with
// the red confirmation and Cancel. Confirming closes it, then `confirmed`.
Popup {
    id: root

    required property ReviewClusterCardState card

    signal confirmed()

    objectName: "analyzeResolveConfirm"
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: parent ? parent.width - 50 * Theme.wUnit : 0
    padding: 20 * Theme.wUnit

    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }

    Connections {
        target: WorkspaceEpochProvider
        function onStateChanged() {
            root.close();
        }
    }

    background: Rectangle {
        radius: 16 * Theme.wUnit
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: root.card.confirmTitle
    }

    Column {
        id: body
        width: root.availableWidth
        spacing: 8 * Theme.hUnit
        HandheldText {
            objectName: "analyzeResolveConfirmTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.card.confirmTitle
            color: Theme.colors.gray800
            textStyle: Theme.text16SemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: [{heading: qsTrId("analyze_review_confirm_keeping"), names: root.card.keepingNames, more: root.card.keepingMore, key: "keeping"},
                {heading: qsTrId("analyze_review_confirm_trashing"), names: root.card.trashingNames, more: root.card.trashingMore, key: "trashing"}]
            delegate: Column {
                id: section
                required property var modelData
                objectName: "analyzeResolveSection_" + section.modelData.key
                property var names: section.modelData.names
                // A section the repeater lets go has no parent any more.
                width: body.width
                spacing: 4 * Theme.hUnit
                HandheldText {
                    text: section.modelData.heading
                    color: Theme.colors.gray500
                    textStyle: Theme.text12Regular
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Repeater {
                    model: section.modelData.names
                    delegate: HandheldText {
                        required property string modelData
                        width: section.width
                        elide: Text.ElideRight
                        text: modelData
                        color: Theme.colors.gray800
                        textStyle: Theme.text14Regular
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                HandheldText {
                    visible: section.modelData.more !== ""
                    text: section.modelData.more
                    color: Theme.colors.gray500
                    textStyle: Theme.text12Regular
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        HandheldText {
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: qsTrId("analyze_review_confirm_restore")
            color: Theme.colors.gray500
            textStyle: Theme.text12Regular
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: 1
            height: 8 * Theme.hUnit
        }
        AppButton {
            objectName: "analyzeResolveConfirmButton"
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit)
            kind: AppButtons.Secondary
            backgroundColor: Theme.colors.red600
            borderColor: Theme.colors.red600
            labelColor: Theme.colors.white
            text: root.card.confirmAction
            onClicked: {
                root.close();
                root.confirmed();
            }
        }
        AppButton {
            objectName: "analyzeResolveCancel"
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit)
            focus: true
            kind: AppButtons.Secondary
            text: qsTrId("btn_cancel")
            onClicked: root.close()
        }
    }
}
