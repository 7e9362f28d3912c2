import QtQuick
import QtQuick.Controls
import Kestrum

// A 32 px square icon button with an optional tooltip.
Rectangle {
    id: root

    required property string icon
    property string tip

    signal clicked

    width: 32; height: 32
    radius: 8
    color: area.containsMouse && root.enabled ? Theme.colors.gray100 : Theme.colors.transparent
    opacity: root.enabled ? 1 : 0.4

    AgentIcon { anchors.centerIn: parent; width: 16; height: 16; path: root.icon }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    ToolTip.visible: area.containsMouse && root.tip !== ""
    ToolTip.text: root.tip
    ToolTip.delay: 0
}
