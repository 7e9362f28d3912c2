pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A bordered text button of the canvas header, with an optional icon that
// a spinner replaces while busy (taps are ignored then).
Rectangle {
    id: root

    property string text: ""
    property string icon: ""
    property bool busy: false
    signal clicked()

    width: row.width + 20
    height: 26
    radius: 6
    border.width: 1
    border.color: Theme.colors.gray300
    color: area.hovered ? Theme.colors.gray100 : Theme.colors.white

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            width: 14
            height: 14
            AssetBuilder {
                anchors.fill: parent
                visible: !root.busy
                path: root.icon
                color: Theme.colors.gray700
            }
            LoadingIndicator {
                anchors.centerIn: parent
                size: 14
                visible: root.busy
                running: root.busy
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
        }
    }
    Clickable {
        id: area
        objectName: root.objectName + "Area"
        anchors.fill: parent
        text: root.text
        focusRingRadius: root.radius
        cursorShape: root.busy ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: {
            if (!root.busy)
                root.clicked();
        }
    }
}
