pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop chat destination: conversation panel, chat content and canvas panel. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopChatScreen"

    // The conversation to open; empty for none.
    property string selectedConversationId

    screenName: "DesktopChatScreen"
}
