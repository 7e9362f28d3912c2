pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A small workspace dialog of the desktop settings: a title, a message and
// one or two full-width buttons, the main one first. Shown while `shown`;
// a click outside closes it only when `dismissible`.
Popup {
    id: root

    required property bool shown
    required property string title
    property string message
    required property string primaryLabel
    property color primaryColor: Theme.colors.red600
    property color primaryLineColor: root.primaryColor
    property string secondaryLabel
    property bool dismissible: true

    signal primaryPressed
    signal secondaryPressed
    // Closed without a button (a click outside); also after a button, which
    // the owner ignores once the dialog is no longer wanted.
    signal dismissed

    parent: Overlay.overlay
    visible: root.shown
    modal: true
    dim: true
    padding: 24
    width: 324
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    closePolicy: root.dismissible ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
    onClosed: root.dismissed()

    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha35 }

    background: Rectangle {
        radius: 16
        color: Theme.colors.white
    }

    contentItem: Column {
        spacing: 8
        AppText {
            objectName: "workspaceDialogTitle"
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            width: root.availableWidth
            visible: root.message !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        Item {
            width: 1
            height: 12
        }
        DesktopSettingDialogButton {
            objectName: "workspaceDialogPrimary"
            width: root.availableWidth
            label: root.primaryLabel
            fillColor: root.primaryColor
            lineColor: root.primaryLineColor
            onClicked: root.primaryPressed()
        }
        DesktopSettingDialogButton {
            objectName: "workspaceDialogSecondary"
            width: root.availableWidth
            visible: root.secondaryLabel !== ""
            label: root.secondaryLabel
            lineColor: Theme.colors.gray300
            textColor: Theme.colors.gray800
            onClicked: root.secondaryPressed()
        }
    }
}
