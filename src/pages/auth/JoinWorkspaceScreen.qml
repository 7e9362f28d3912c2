pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld workspace selection and creation screen. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "joinWorkspaceScreen"

    screenName: "JoinWorkspaceScreen"
}
