pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Copy" with a copy icon; "Copied" with a check for two seconds after a click.
Item {
    id: root

    signal clicked

    property bool copied: false

    objectName: "copyButton"
    implicitWidth: row.implicitWidth + 12
    implicitHeight: 28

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
            text: root.copied ? "Copied" : "Copy"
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

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.clicked();
            root.copied = true;
            reset.restart();
        }
    }
}
