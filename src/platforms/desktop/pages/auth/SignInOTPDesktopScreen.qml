pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop one-time-code screen for the e-mail address the code went to. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "signInOTPDesktopScreen"

    required property string email

    screenName: "SignInOTPDesktopScreen"
}
