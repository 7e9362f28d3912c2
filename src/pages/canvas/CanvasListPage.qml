pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld canvas list. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "canvasListPage"

    screenName: "CanvasListPage"
}
