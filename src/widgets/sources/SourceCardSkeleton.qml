import QtQuick
import Kestrum

// A placeholder in the shape of a source card while the sources are being
// completed: badge, label row, file box and two lines of description.
Row {
    id: root

    spacing: 10

    Rectangle {
        width: 20
        height: 20
        radius: 10
        color: Theme.colors.gray100
    }

    Column {
        width: root.width - 30
        spacing: 8

        Rectangle {
            width: parent.width * 0.5
            height: 12
            radius: 4
            color: Theme.colors.gray100
        }
        Rectangle {
            width: parent.width
            height: 40
            radius: 8
            color: Theme.colors.gray50
            border.color: Theme.colors.gray100
        }
        Rectangle {
            width: parent.width
            height: 10
            radius: 4
            color: Theme.colors.gray100
        }
        Rectangle {
            width: parent.width * 0.6
            height: 10
            radius: 4
            color: Theme.colors.gray100
        }
    }
}
