pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop workspace selection and creation screen. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopJoinWorkspaceScreen"

    screenName: "DesktopJoinWorkspaceScreen"
}
