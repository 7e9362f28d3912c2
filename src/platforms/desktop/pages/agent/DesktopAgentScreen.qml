pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop agents destination: agent grid, detail panel and form. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopAgentScreen"

    screenName: "DesktopAgentScreen"
}
