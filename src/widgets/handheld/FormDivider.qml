pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The line between two parts of a handheld form's card.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: Theme.colors.gray200
}
