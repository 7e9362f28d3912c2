pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop settings destination. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "desktopSettingsContent"

    screenName: "DesktopSettingsContent"
}
