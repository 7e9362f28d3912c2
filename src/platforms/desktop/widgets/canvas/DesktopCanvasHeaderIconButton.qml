pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A 28 px icon button of the canvas header; a spinner while busy.
Rectangle {
    id: root

    property string icon: ""
    property string tip: ""
    // What a screen reader calls it (the tip when not given).
    property string label: root.tip
    property bool busy: false
    signal clicked()

    width: 28
    height: 28
    radius: 6
    color: area.hovered && !root.busy ? Theme.colors.gray100 : Theme.colors.transparent

    AssetBuilder {
        anchors.centerIn: parent
        width: 16
        height: 16
        visible: !root.busy
        path: root.icon
        color: Theme.colors.gray800
    }
    LoadingIndicator {
        anchors.centerIn: parent
        size: 14
        visible: root.busy
        running: root.busy
    }
    Clickable {
        id: area
        objectName: root.objectName + "Area"
        anchors.fill: parent
        accessibleName: root.label
        focusRingRadius: root.radius
        cursorShape: root.busy ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: {
            if (!root.busy)
                root.clicked();
        }
    }
    ToolTip.visible: area.hovered && root.tip !== ""
    ToolTip.text: root.tip
}
