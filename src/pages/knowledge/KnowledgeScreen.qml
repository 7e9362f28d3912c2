pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld knowledge screen. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "knowledgeScreen"

    screenName: "KnowledgeScreen"
}
