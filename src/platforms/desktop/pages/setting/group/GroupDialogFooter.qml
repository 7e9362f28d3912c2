import QtQuick
import Kestrum

// The fixed footer of the group dialogs: the full-width main button (dark
// while enabled, a white ring while busy) and the link under it.
Column {
    id: root

    required property string label
    required property string linkLabel
    property bool enabled: true
    property bool busy: false
    property string buttonName
    property string linkName

    signal pressed
    signal linkPressed

    spacing: 12

    Clickable {
        objectName: root.buttonName
        width: parent.width
        height: 36
        text: root.label
        enabled: root.enabled && !root.busy
        focusRingRadius: 8
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: root.enabled ? Theme.colors.gray900 : Theme.colors.gray100
        }
        AppText {
            anchors.centerIn: parent
            visible: !root.busy
            text: root.label
            textStyle: Theme.text14SemiBold
            color: root.enabled ? Theme.colors.white : Theme.colors.gray400
        }
        LoadingIndicator {
            anchors.centerIn: parent
            visible: root.busy
            size: 18
            strokeWidth: 2
            color: Theme.colors.white
        }
        onClicked: root.pressed()
    }
    Clickable {
        objectName: root.linkName
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: linkText.implicitWidth
        implicitHeight: linkText.implicitHeight
        text: root.linkLabel
        enabled: !root.busy
        focusRingRadius: 4
        AppText {
            id: linkText
            text: root.linkLabel
            textStyle: Theme.text14Medium
            color: Theme.colors.gray600
        }
        onClicked: root.linkPressed()
    }
}
