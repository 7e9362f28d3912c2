import QtQuick

// The pulse of an in-progress label: opacity 0.4 to 1.0 and back, 1500 ms
// each way, resting at full opacity when it stops. Attach it to an item
// with `target`.
SequentialAnimation {
    id: root

    required property Item target
    property bool active: false

    // Resting while its item is hidden: a hidden pulse would still draw.
    running: root.active && root.target.visible
    loops: Animation.Infinite
    onRunningChanged: if (!root.running) root.target.opacity = 1

    NumberAnimation { target: root.target; property: "opacity"; from: 1.0; to: 0.4; duration: 1500; easing.type: Easing.InOutQuad }
    NumberAnimation { target: root.target; property: "opacity"; from: 0.4; to: 1.0; duration: 1500; easing.type: Easing.InOutQuad }
}
