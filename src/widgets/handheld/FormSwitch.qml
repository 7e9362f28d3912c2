pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The switch of a handheld form; `toggled` asks for the other value.
Clickable {
    id: root
    property bool value: false
    signal toggled(bool value)
    width: 44 * Theme.wUnit
    height: 26 * Theme.hUnit
    checkable: true
    checked: root.value
    accessibleRole: Accessible.CheckBox
    onClicked: root.toggled(!root.value)
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.value ? Theme.colors.blue600 : Theme.colors.gray300
        Behavior on color {
            ColorAnimation {
                duration: Theme.durations.sheetSpringBack
            }
        }
        Rectangle {
            x: root.value ? parent.width - width - 3 * Theme.wUnit : 3 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 6 * Theme.hUnit
            height: width
            radius: width / 2
            color: Theme.colors.white
            Behavior on x {
                NumberAnimation {
                    duration: Theme.durations.sheetSpringBack
                }
            }
        }
    }
}
