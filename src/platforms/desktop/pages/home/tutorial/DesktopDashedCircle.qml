import QtQuick
import Kestrum

// The circle of an open task: dashes of 3 with gaps of 2.6 around a circle
// inside the box, the first starting at the top, going clockwise.
Canvas {
    id: root

    readonly property color strokeColor: Theme.colors.gray400
    readonly property real strokeWidth: 1.8
    readonly property real dash: 3
    readonly property real gap: 2.6

    implicitWidth: 20
    implicitHeight: 20

    onPaint: {
        const ctx = root.getContext("2d");
        ctx.reset();
        ctx.strokeStyle = root.strokeColor;
        ctx.lineWidth = root.strokeWidth;
        const r = (root.width - root.strokeWidth) / 2;
        const count = Math.floor(2 * Math.PI * r / (root.dash + root.gap));
        for (let i = 0; i < count; ++i) {
            const start = i * (root.dash + root.gap) / r - Math.PI / 2;
            ctx.beginPath();
            ctx.arc(root.width / 2, root.height / 2, r, start, start + root.dash / r, false);
            ctx.stroke();
        }
    }
}
