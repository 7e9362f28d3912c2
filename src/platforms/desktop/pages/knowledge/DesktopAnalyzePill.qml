pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small rounded label: grey (tone 0), green (tone 1) or blue (tone 2).
Rectangle {
    id: root

    property alias text: label.text
    property int tone: 0

    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    border.width: 1
    color: root.tone === 1 ? Theme.colors.green50 : (root.tone === 2 ? Theme.colors.blue50 : Theme.colors.gray50)
    border.color: root.tone === 1 ? Theme.colors.green200 : (root.tone === 2 ? Theme.colors.blue100 : Theme.colors.gray200)

    AppText {
        id: label
        anchors.centerIn: parent
        textStyle: Theme.text12Medium
        color: root.tone === 1 ? Theme.colors.green700 : (root.tone === 2 ? Theme.colors.blue600 : Theme.colors.gray500)
    }
}
