import QtQuick
import Kestrum

// The handheld knowledge tab. Empty until its screen is built.
Rectangle {
    objectName: "knowledgeScreen"
    color: Theme.colors.white
}
