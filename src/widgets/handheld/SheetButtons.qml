pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The two buttons at the foot of a handheld form sheet, side by side: the
// outlined cancel and the dark action, grey while it may not be pressed,
// with a spinner in place of its label while it works. Each is drawn at its
// preset's height and takes a finger over 40.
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
        touchHeight: 40 * Theme.hUnit
        text: root.cancelText
        enabled: !root.working
        onClicked: root.cancelled()
    }
    AppButton {
        objectName: root.actionName
        width: (root.width - root.spacing) / 2
        kind: root.actionEnabled || root.working ? AppButtons.Primary : AppButtons.Disabled
        touchHeight: 40 * Theme.hUnit
        text: root.actionText
        loading: root.working
        onClicked: root.action()
    }
}
