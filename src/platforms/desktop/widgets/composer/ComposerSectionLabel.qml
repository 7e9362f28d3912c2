pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The small grey caption over a group of menu rows.
Text {
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 4
    font.pixelSize: Theme.fontSizes.px12
    color: Theme.colors.gray500
}
