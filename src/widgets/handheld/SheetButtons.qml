pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The two buttons at the foot of a handheld form sheet, side by side: the
// outlined cancel and the dark action, grey while it may not be pressed,
// with a spinner in place of its label while it works.
Row {
    id: root

    property string cancelText
    property string actionText
    property bool actionEnabled: true
    property bool working: false
    property string actionName: "sheetAction"

    signal cancelled()
    signal action()

    spacing: 12 * Theme.wUnit

    AppButton {
        objectName: "sheetCancel"
        width: (root.width - root.spacing) / 2
        kind: AppButtons.Secondary
        text: root.cancelText
        enabled: !root.working
        onClicked: root.cancelled()
    }
    AppButton {
        objectName: root.actionName
        width: (root.width - root.spacing) / 2
        kind: root.actionEnabled || root.working ? AppButtons.Primary : AppButtons.Disabled
        text: root.actionText
        loading: root.working
        onClicked: root.action()
    }
}
