pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Text in one of the theme's text styles: its font and its line height.
// The colour is the text's own `color`. A screen reader reads it (a plain
// Text has no accessible node in Qt 6.4).
Text {
    id: root

    property appTextStyle textStyle: Theme.text14Regular

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    font: root.textStyle.font
    lineHeight: root.textStyle.lineHeightPx
    lineHeightMode: Text.FixedHeight
}
