pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Copy" with a copy icon; "Copied" with a check for two seconds after a
// press (a click, Return or Space).
Clickable {
    id: root

    property bool copied: false

    objectName: "copyButton"
    text: root.copied ? "Copied" : "Copy"
    focusRingRadius: 6
    implicitWidth: row.implicitWidth + 12
    implicitHeight: 28
    // Drawn 28 high; a finger's target of 40.
    touchHeight: 40

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            sourceSize.width: 28; sourceSize.height: 28
            source: root.copied ? "qrc:/assets/app/svg/check_icon.svg" : "qrc:/assets/app/svg/copy_icon.svg"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            color: root.copied ? Theme.colors.coolGray900 : Theme.colors.coolGray500
        }
    }

    Timer {
        id: reset
        interval: 2000
        onTriggered: root.copied = false
    }

    onClicked: {
        root.copied = true;
        reset.restart();
    }
}
