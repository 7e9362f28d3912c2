import QtQuick
import Kestrum

// The handheld settings tab. Empty until its screen is built.
Rectangle {
    objectName: "settingScreen"
    color: Theme.colors.white
}
