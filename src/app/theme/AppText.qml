pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Text in one of the theme's text styles: its font and its line height.
// The colour is the text's own `color`.
Text {
    id: root

    property appTextStyle textStyle: Theme.text14Regular

    font: root.textStyle.font
    lineHeight: root.textStyle.lineHeightPx
    lineHeightMode: Text.FixedHeight
}
