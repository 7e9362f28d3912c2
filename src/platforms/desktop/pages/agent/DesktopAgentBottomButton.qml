pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A button of the agent detail dialog's bottom bar in one of three looks:
// "primary", "outline" or "danger".
Rectangle {
    id: root

    property string icon
    property string label
    property string look: "outline"

    signal tapped()

    activeFocusOnTab: root.enabled
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Keys.onReturnPressed: if (root.enabled) root.tapped()
    Keys.onEnterPressed: if (root.enabled) root.tapped()
    Keys.onSpacePressed: if (root.enabled) root.tapped()

    readonly property color foreground: root.look === "primary" ? Theme.colors.white
        : (root.look === "danger" ? Theme.colors.red500 : Theme.colors.gray700)

    implicitWidth: row.implicitWidth + 28
    height: 36
    radius: 8
    // The keyboard's focus shows as a blue outline, once a key is pressed.
    readonly property bool showsRing: root.activeFocus && FocusTools.keyboardInUse
    border.width: root.showsRing ? 2 : (root.look === "primary" ? 0 : 1)
    border.color: root.showsRing ? Theme.colors.focusRing
        : (root.look === "danger" ? Theme.colors.red200 : Theme.colors.gray300)
    color: root.look === "primary" ? (hover.hovered ? Theme.colors.gray700 : Theme.colors.gray800)
        : (root.look === "danger" ? (hover.hovered ? Theme.colors.red50Soft : Theme.colors.white)
                                   : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white))
    opacity: root.enabled ? 1 : 0.38
    Behavior on color { ColorAnimation { duration: 100 } }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: root.icon
            color: root.foreground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.Medium
            color: root.foreground
        }
    }
    HoverHandler {
        id: hover
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: root.enabled
        onTapped: root.tapped()
    }
}
