pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The on/off switch. It never changes itself: a tap (or Space) reports the
// opposite value through `toggled`, and the owner passes the new value back.
// Disabled, it ignores taps and looks the same. A screen reader hears a
// check box that is on or off, under the name its owner gives it
// (`Accessible.name`).
CheckBox {
    id: root

    property bool value: false
    property int switchStyle: ToggleSwitches.Success
    property bool interactive: true

    readonly property switchLook look: ToggleSwitches.look(root.switchStyle)

    signal toggled(bool newValue)

    focusPolicy: Qt.StrongFocus
    implicitWidth: root.look.trackWidth
    implicitHeight: root.look.trackHeight
    padding: 0
    spacing: 0
    enabled: root.interactive
    // The shown state is the owner's value; a press keeps it as it is
    // (a check box of the controls would turn it over itself).
    checked: root.value
    nextCheckState: function () {
        return root.checkState;
    }
    onClicked: root.toggled(!root.value)
    Keys.onReturnPressed: root.clicked()
    // Told again here: a check box made while a reader is already on
    // comes without its checkable state in Qt 6.4.
    Accessible.checkable: true
    Accessible.checked: root.value
    Accessible.onToggleAction: root.clicked()
    indicator: null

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
