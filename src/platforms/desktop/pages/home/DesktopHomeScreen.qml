pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop home: greeting, prompt composer, recommendations and tutorials. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopHomeScreen"

    screenName: "DesktopHomeScreen"
}
