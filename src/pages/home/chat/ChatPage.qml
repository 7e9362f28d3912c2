import QtQuick
import Kestrum

// The handheld chat tab: the home content, or the open conversation. Empty until its screen is built.
Rectangle {
    objectName: "chatPage"
    color: Theme.colors.white
}
