pragma ComponentBehavior: Bound
import QtQuick

// The small grey caption over a group of menu rows.
Text {
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 4
    font.pixelSize: 12
    color: "#717680"
}
