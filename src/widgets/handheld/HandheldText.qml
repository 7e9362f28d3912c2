import QtQuick
import Kestrum

// Text of a handheld view in one of the theme's text styles, its size
// following the window in design units. A screen reader reads it.
Text {
    id: root

    property appTextStyle textStyle: Theme.text14Regular

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    font.family: root.textStyle.font.family
    font.weight: root.textStyle.font.weight
    font.pixelSize: root.textStyle.font.pixelSize * Theme.spUnit
}
