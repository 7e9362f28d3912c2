pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A button of the composer's dialogs, 36 high: secondary (dark on white,
// thin border) or primary (white on dark; grey while it cannot act). The
// shared pressable: Tab reaches it, Space and Return press it.
Clickable {
    id: root

    required property string label
    property bool primary: false

    signal tapped()

    implicitWidth: caption.implicitWidth + 32
    implicitHeight: 36
    text: root.label
    focusRingRadius: 8
    cursorShape: Qt.PointingHandCursor
    onClicked: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 8
        border.width: root.primary ? 0 : 1
        border.color: Theme.colors.gray300
        color: root.primary
            ? (root.enabled ? (root.hovered ? Theme.colors.gray700 : Theme.colors.gray800) : Theme.colors.gray200)
            : (root.hovered ? Theme.colors.gray100 : Theme.colors.white)
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    Text {
        id: caption
        anchors.centerIn: parent
        text: root.label
        font.pixelSize: Theme.fontSizes.px14
        font.weight: Font.DemiBold
        color: root.primary ? (root.enabled ? Theme.colors.white : Theme.colors.gray400) : Theme.colors.gray700
    }
}
