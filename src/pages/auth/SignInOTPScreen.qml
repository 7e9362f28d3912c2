pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld one-time-code screen for the e-mail address the code went to. Placeholder until the screen is built.
RoutePlaceholder {
    id: root
    objectName: "signInOTPScreen"

    required property string email

    screenName: "SignInOTPScreen"
}
