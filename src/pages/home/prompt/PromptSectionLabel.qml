import QtQuick
import Kestrum

// The small grey title over a section of the prompt's sheets.
AppText {
    topPadding: 8 * Theme.hUnit
    bottomPadding: 4 * Theme.hUnit
    textStyle: Theme.text12SemiBold
    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
    color: Theme.colors.gray500
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
