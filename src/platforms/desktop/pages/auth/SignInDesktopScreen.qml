pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop sign-in screen. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "signInDesktopScreen"

    screenName: "SignInDesktopScreen"
}
