pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop main frame with the sidebar; a new shell starts on its first destination. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopNavigationShell"

    screenName: "DesktopNavigationShell"
}
