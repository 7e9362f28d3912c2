pragma ComponentBehavior: Bound
// The pop-up's content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// A small dialog of the handheld settings: a centred title and message and
// one or two full-width buttons, the main one first. `finished` tells the
// answer once: true for the main button, false for the second, null when
// it was dismissed (a tap outside or Escape, only while `dismissible`).
// With `holdsOnPrimary` the main button only tells `primaryPressed` and the
// dialog stays until its caller answers it.
Popup {
    id: root

    required property string title
    property string message
    // A second, smaller line under the message.
    property string note
    required property string primaryLabel
    property color primaryColor: Theme.colors.red600
    property color primaryLineColor: root.primaryColor
    property string secondaryLabel
    property bool dismissible: true
    property real buttonHeight: 36 * Theme.hUnit
    property real sideDistance: 24 * Theme.wUnit
    property bool holdsOnPrimary: false
    // A connector's logo beside the app's above the title, when given.
    property string headerConnectorIcon

    property var answer: null

    signal finished(var result)
    signal primaryPressed

    function answerWith(value: var) {
        root.answer = value;
        root.close();
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 24 * Theme.wUnit
    width: (parent ? parent.width : 390 * Theme.wUnit) - 2 * root.sideDistance
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    closePolicy: root.dismissible ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
    onAboutToShow: root.answer = null
    onOpened: primary.forceActiveFocus(Qt.PopupFocusReason)
    onClosed: root.finished(root.answer)

    Overlay.modal: Rectangle {
        color: Theme.colors.blackAlpha35
    }

    background: Rectangle {
        radius: 16 * Theme.wUnit
        color: Theme.colors.white
    }

    contentItem: Column {
        // The dialog's own name, for whoever looks for it among the items.
        objectName: root.objectName
        spacing: 8 * Theme.hUnit
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        ConnectorLogoPair {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.headerConnectorIcon !== ""
            bottomPadding: 8 * Theme.hUnit
            connectorIcon: root.headerConnectorIcon
        }
        AppText {
            objectName: "settingDialogTitle"
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            objectName: "settingDialogMessage"
            width: root.availableWidth
            visible: root.message !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        AppText {
            objectName: "settingDialogNote"
            width: root.availableWidth
            visible: root.note !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.note
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
        Item {
            width: 1
            height: 12 * Theme.hUnit
        }
        DialogActionButton {
            id: primary
            objectName: "settingDialogPrimary"
            width: root.availableWidth
            height: root.buttonHeight
            text: root.primaryLabel
            Accessible.name: root.primaryLabel
            fillColor: root.primaryColor
            borderColor: root.primaryLineColor
            labelColor: Theme.colors.white
            labelStyle: Theme.text14SemiBold
            onClicked: {
                if (root.holdsOnPrimary)
                    root.primaryPressed();
                else
                    root.answerWith(true);
            }
        }
        DialogActionButton {
            objectName: "settingDialogSecondary"
            width: root.availableWidth
            height: root.buttonHeight
            visible: root.secondaryLabel !== ""
            text: root.secondaryLabel
            Accessible.name: root.secondaryLabel
            fillColor: Theme.colors.white
            borderColor: Theme.colors.gray300
            labelColor: Theme.colors.gray800
            labelStyle: Theme.text14SemiBold
            onClicked: root.answerWith(false)
        }
    }
}
