pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A full-width action of a dialog in its own colours.
AbstractButton {
    id: root

    property color fillColor
    property color borderColor
    property color labelColor
    property appTextStyle labelStyle
    property real radius: 8

    focusPolicy: Qt.StrongFocus
    // Named by its label even where no screen reader was running when it was made.
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: root.radius
        color: root.fillColor
        border.color: root.borderColor
        border.width: 1

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.labelColor
            opacity: AppButtons.overlayOpacity(root.pressed, root.hovered)
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: parent.radius + 2
            color: Theme.colors.transparent
            border.color: Theme.colors.focusRing
            border.width: 2
            visible: root.visualFocus && FocusTools.keyboardInUse
        }
    }

    contentItem: AppText {
        text: root.text
        textStyle: root.labelStyle
        color: root.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
