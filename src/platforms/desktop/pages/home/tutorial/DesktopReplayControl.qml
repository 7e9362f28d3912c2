pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Replay tutorial" with its refresh icon; a click replays the tutorials.
Item {
    id: root

    property color tint: Theme.colors.gray900

    signal clicked()

    implicitWidth: row.implicitWidth
    implicitHeight: 24

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Item {
            width: 24
            height: 24

            AssetBuilder {
                anchors.centerIn: parent
                width: 16
                height: 16
                path: AppAssets.replayIcon.path
                color: root.tint
            }
        }
        AppText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: "Replay tutorial"
            textStyle: Theme.text14Medium
            color: root.tint
        }
    }

    Clickable {
        text: label.text
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
