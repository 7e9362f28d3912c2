pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop canvas destination: canvas list and editor. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopCanvasContent"

    screenName: "DesktopCanvasContent"
}
