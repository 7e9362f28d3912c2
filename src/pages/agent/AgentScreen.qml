import QtQuick
import Kestrum

// The handheld agents tab. Empty until its screen is built.
Rectangle {
    objectName: "agentScreen"
    color: Theme.colors.white
}
