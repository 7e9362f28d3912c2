import QtQuick
import Kestrum

// A share of the audit log ("33.3%") in a small rounded pill.
Rectangle {
    id: root

    property string text
    property bool grey: false

    implicitWidth: label.implicitWidth + 12 * Theme.wUnit
    implicitHeight: label.implicitHeight + 4 * Theme.hUnit
    radius: height / 2
    color: root.grey ? Theme.colors.gray100 : Theme.colors.blue50

    AppText {
        id: label
        anchors.centerIn: parent
        text: root.text
        textStyle: Theme.text12Medium
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        color: root.grey ? Theme.colors.gray700 : Theme.colors.blue600
    }
}
