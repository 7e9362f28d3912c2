import QtQuick
import Kestrum

// The handheld profile tab. Empty until its screen is built.
Rectangle {
    objectName: "profileScreen"
    color: Theme.colors.white
}
