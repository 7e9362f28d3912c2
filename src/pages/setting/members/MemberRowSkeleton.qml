pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A member row still on its way: grey placeholders in the table's columns.
Item {
    id: root

    height: 56 * Theme.hUnit

    Row {
        anchors.fill: parent
        Item {
            width: root.width - 218 * Theme.wUnit
            height: parent.height
            Rectangle {
                id: dot
                anchors.verticalCenter: parent.verticalCenter
                width: 26 * Theme.wUnit
                height: 26 * Theme.wUnit
                radius: width / 2
                color: Theme.colors.gray100
            }
            Column {
                anchors.left: dot.right
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * Theme.hUnit
                Rectangle {
                    width: 80 * Theme.wUnit
                    height: 10 * Theme.hUnit
                    radius: 4 * Theme.wUnit
                    color: Theme.colors.gray100
                }
                Rectangle {
                    width: 110 * Theme.wUnit
                    height: 8 * Theme.hUnit
                    radius: 4 * Theme.wUnit
                    color: Theme.colors.gray100
                }
            }
        }
        Repeater {
            model: [60, 58, 100]
            delegate: Item {
                required property int modelData
                width: modelData * Theme.wUnit
                height: root.height
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 16 * Theme.wUnit
                    height: 14 * Theme.hUnit
                    radius: 4 * Theme.wUnit
                    color: Theme.colors.gray100
                }
            }
        }
    }
}
