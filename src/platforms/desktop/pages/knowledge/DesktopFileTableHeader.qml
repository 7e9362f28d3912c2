pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kestrum

// The column titles of the file list; "Name" and "Updated" sort it.
Item {
    id: root

    signal sort(string key)

    implicitHeight: 36

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 8

        AppText {
            objectName: "desktopSortName"
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            text: "Name"
            textStyle: Theme.text12SemiBold
            color: Theme.colors.gray600

            TapHandler {
                onTapped: root.sort("name")
            }
        }
        AppText {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            text: "Owner"
            textStyle: Theme.text12SemiBold
            color: Theme.colors.gray600
        }
        AppText {
            objectName: "desktopSortUpdated"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: "Updated"
            textStyle: Theme.text12SemiBold
            color: Theme.colors.gray600

            TapHandler {
                onTapped: root.sort("updated")
            }
        }
        AppText {
            Layout.preferredWidth: 120
            text: "File Size"
            textStyle: Theme.text12SemiBold
            color: Theme.colors.gray600
        }
        Item {
            Layout.preferredWidth: 48
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.colors.gray200
    }
}
