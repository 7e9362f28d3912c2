pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld home screen with its tab pages. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "homeScreen"

    screenName: "HomeScreen"
}
