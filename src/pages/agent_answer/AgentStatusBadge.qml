import QtQuick
import Kestrum

// The status pill of a code run.
Rectangle {
    id: root

    required property var run

    objectName: "codeRunBadge"
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 2
    radius: height / 2
    color: root.run.badgeFill

    Text {
        id: label
        anchors.centerIn: parent
        text: root.run.badgeText
        font.family: "Pretendard"
        font.pixelSize: Theme.fontSizes.px12
        font.weight: Font.Medium
        color: root.run.badgeColor
    }

    AgentPulse { target: root; active: root.run.badgePulses }
}
