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

    property bool leftForWorkspace: false

    onVisibleChanged: {
        if (root.visible)
            root.leftForWorkspace = false;
    }

    Connections {
        target: AppRoute
        function onCurrentRouteChanged() {
            if (AppRoute.currentRoute === "/join-workspace" || AppRoute.currentRoute === "/home")
                root.leftForWorkspace = true;
        }
    }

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
        // Once the person has gone on to the workspace choice or the home,
        // the screen stays under the signed-in screens for good: the clip
        // and its player go (and come back should the screen show again).
        videoSource: root.leftForWorkspace ? "" : AppAssets.urlOf(AppAssets.signInVideoTablet.path)
        // Under the screens stacked on it the screen stays out of sight:
        // its clip waits.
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
