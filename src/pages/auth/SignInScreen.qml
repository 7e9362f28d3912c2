pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld sign-in screen. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "signInScreen"

    screenName: "SignInScreen"
}
