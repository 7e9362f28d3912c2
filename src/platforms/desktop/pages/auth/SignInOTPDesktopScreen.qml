pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop one-time-code screen: the handheld screen's behaviour in a
// centred column at most 600 wide, with fixed English texts (only the error
// line is translated). Enter in a field verifies; a code already on the
// clipboard when the screen opens is not pasted.
Rectangle {
    id: root
    objectName: "signInOTPDesktopScreen"

    required property string email

    color: Theme.colors.white
    // The navigator gives the screen the focus as it shows it: the focus
    // goes on to the field the entry wants, so the code can be typed at once.
    onActiveFocusChanged: {
        if (root.activeFocus)
            form.focusDigit(entry.focusIndex);
    }

    OtpCodeEntry {
        id: entry
        objectName: "otpCodeEntry"
        email: root.email
        desktop: true
        // Covered by the screens after it, it neither ticks nor watches.
        shown: root.visible
    }

    // A press beside the code takes the focus off its boxes: no control.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: entry.focusField(-1)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, form.height + 64)
        boundsBehavior: Flickable.StopAtBounds

        OtpCodeForm {
            id: form
            objectName: "otpForm"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (root.height - form.height) / 2)
            width: Math.min(600, root.width - 64)
            entry: entry
            fieldSize: 54
            fieldSpacing: 16
            buttonWidth: Math.min(root.width * 0.6, form.width)
            titleText: "We sent a code to your inbox"
            sentPrefix: "We sent an email"
            instructions: "Enter the code here or tap the button in the email to continue. Please be sure to check your spam folder too."
            continueText: "Continue"
            backText: "Back to login"
            termsPrefix: "By signing in, you agree to our"
            termsText: "Terms of service"
            termsConjunction: "and"
            privacyText: "Privacy policy"
        }
    }

    AppLoading {
        objectName: "otpLoading"
        anchors.fill: parent
        loading: entry.isLoading
    }

    ConfirmAgeBottomSheet {
        objectName: "confirmAgeSheet"
        anchors.fill: parent
        sheet: entry.ageConfirmation
    }
}
