import QtQuick
import Kestrum

// A small icon action of the agent screens; dimmed and deaf while disabled.
Clickable {
    id: root

    property string icon
    property real iconSize: 20 * Theme.wUnit

    implicitWidth: 28 * Theme.wUnit
    implicitHeight: 28 * Theme.wUnit
    opacity: root.enabled ? 1 : 0.4
    focusRingRadius: 6 * Theme.wUnit

    AssetBuilder {
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        path: root.icon
    }
}
