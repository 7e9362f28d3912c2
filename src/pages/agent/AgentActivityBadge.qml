import QtQuick
import Kestrum

// "Active" in green or "Inactive" in grey, as a pill.
Rectangle {
    id: root

    property bool isActive: false
    property string text
    property color inactiveText: Theme.colors.gray600
    property color inactiveFill: Theme.colors.gray50

    objectName: "agentStatusBadge"
    width: label.width + 16 * Theme.wUnit
    height: 22 * Theme.hUnit
    radius: height / 2
    color: root.isActive ? Theme.colors.green50 : root.inactiveFill

    AppText {
        id: label
        objectName: "agentStatusText"
        anchors.centerIn: parent
        text: root.text
        textStyle: Theme.text12Medium
        color: root.isActive ? Theme.colors.green650 : root.inactiveText
    }
}
