pragma ComponentBehavior: Bound
import QtQuick

// A button of the composer's dialogs, 36 high: secondary (dark on white,
// thin border) or primary (white on dark; grey while it cannot act).
Rectangle {
    id: root

    required property string label
    property bool primary: false

    signal tapped()

    implicitWidth: caption.implicitWidth + 32
    implicitHeight: 36
    radius: 8
    border.width: root.primary ? 0 : 1
    border.color: "#d5d7da"
    color: root.primary
        ? (root.enabled ? (hover.hovered ? "#414651" : "#252b37") : "#e9eaeb")
        : (hover.hovered ? "#f5f5f5" : "white")
    Behavior on color { ColorAnimation { duration: 150 } }

    Text {
        id: caption
        anchors.centerIn: parent
        text: root.label
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: root.primary ? (root.enabled ? "white" : "#a4a7ae") : "#414651"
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
