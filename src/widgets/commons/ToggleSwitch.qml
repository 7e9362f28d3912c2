pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The on/off switch. It never changes itself: a tap (or Space) reports the
// opposite value through `toggled`, and the owner passes the new value back.
// Disabled, it ignores taps and looks the same.
AbstractButton {
    id: root

    property bool value: false
    property int switchStyle: ToggleSwitches.Success
    property bool interactive: true

    readonly property switchLook look: ToggleSwitches.look(root.switchStyle)

    signal toggled(bool newValue)

    focusPolicy: Qt.StrongFocus
    // A screen reader hears a check box that is on or off; the owner names it.
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.value
    Accessible.onToggleAction: root.clicked()
    implicitWidth: root.look.trackWidth
    implicitHeight: root.look.trackHeight
    padding: 0
    enabled: root.interactive
    checkable: false
    onClicked: root.toggled(!root.value)
    Keys.onReturnPressed: root.clicked()

    background: Rectangle {
        objectName: "switchTrack"
        radius: root.look.trackRadius
        color: ToggleSwitches.trackColor(root.switchStyle, root.value)

        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: parent.radius + 2
            color: Theme.colors.transparent
            border.color: root.look.focusColor
            border.width: 2
            visible: root.visualFocus && FocusTools.keyboardInUse
        }
    }

    contentItem: Item {
        Rectangle {
            objectName: "switchThumb"
            x: ToggleSwitches.thumbX(root.switchStyle, root.value)
            y: root.look.thumbMargin
            width: root.look.thumbSize
            height: root.look.thumbSize
            radius: root.look.thumbSize / 2
            color: root.look.thumbColor

            Behavior on x {
                NumberAnimation {
                    duration: root.look.slideMs
                }
            }
        }
    }
}
