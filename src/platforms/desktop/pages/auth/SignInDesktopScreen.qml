pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop sign-in screen: the form of the handheld screen in a centred
// column at most 480 wide, with fixed English texts (the messages under the
// field come from the state) and our looping clip beside the logo once it
// plays; Enter in the field signs in.
Rectangle {
    id: root
    objectName: "signInDesktopScreen"

    color: Theme.colors.white

    // A press beside the form takes the focus off the field: no control.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: form.emailField.input.focus = false
    }

    SignInForm {
        id: form
        objectName: "signInForm"
        anchors.centerIn: parent
        width: Math.min(480, root.width - 64)
        logoBoxWidth: 480
        logoBoxHeight: 260
        submitOnEnter: true
        videoSource: AppAssets.urlOf(AppAssets.signInVideoTablet.path)
        // Under the screens stacked on it, or left for the workspace, the
        // screen stays out of sight: its clip waits.
        videoPlaying: root.visible
        googleText: "Continue with Google"
        hintText: "Enter your email"
        signInText: "Sign in"
        termsPrefix: "By signing in, you agree to our"
        termsText: "Terms of service"
        termsConjunction: "and"
        privacyText: "Privacy policy"
    }

    AppLoading {
        objectName: "signInLoading"
        anchors.fill: parent
        loading: SignInScreenProvider.isLoading
    }
}
