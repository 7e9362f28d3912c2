pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop drive destination: the knowledge screen. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopKnowledgeContent"

    screenName: "DesktopKnowledgeContent"
}
