pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The sign-in form of both layouts: the logo section, "Continue with
// Google", the e-mail field, Sign in and the terms line. The screen gives
// the texts and the sizes; the state is SignInScreenProvider.
Column {
    id: root

    required property string googleText
    required property string hintText
    required property string signInText
    required property string termsPrefix
    required property string termsText
    required property string termsConjunction
    required property string privacyText
    property real controlHeight: 54
    property real logoBoxWidth: 490
    property real logoBoxHeight: 150
    // The desktop field signs in on Enter; the phone's moves on to Sign in.
    property bool submitOnEnter: false
    // The desktop screen's looping clip in place of the animation; the logo
    // stands alone until it plays, and for good when it cannot.
    property url videoSource
    // False holds the clip where it is (the screen is out of sight).
    property bool videoPlaying: true
    readonly property alias emailField: emailField
    readonly property alias entrance: entrance
    readonly property alias video: video

    spacing: 16
    // The whole content fades in and rises from 30 % of its height.
    opacity: entrance.fadeIn
    transform: Translate {
        y: (1 - entrance.slideIn) * 0.3 * root.height
    }

    SignInEntrance {
        id: entrance
        objectName: "signInEntrance"
    }

    // The logo section comes in from the left by 30 % of its width.
    Column {
        id: logoSection
        objectName: "signInLogoSection"
        width: root.width
        spacing: 16
        transform: Translate {
            x: -(1 - entrance.slideIn) * 0.3 * logoSection.width
        }

        AssetBuilder {
            objectName: "signInLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 49
            height: 35
            path: AppAssets.varnholdLogo.path
            scale: entrance.staggerIn(0, 1)
        }

        // The looping animation, kept to its square shape within the box.
        AssetBuilder {
            objectName: "signInAnimation"
            visible: String(root.videoSource) === ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(root.logoBoxHeight, root.logoBoxWidth, root.width)
            height: width
            path: AppAssets.appSignIn.path
            repeat: true
            scale: 0.9 + 0.1 * entrance.fadeElastic
        }

        // The desktop clip; without a source (the handheld screen) it
        // plays nothing and stays hidden.
        SignInVideo {
            id: video
            objectName: "signInVideoBox"
            source: root.videoSource
            playing: root.videoPlaying
            visible: video.ready
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(root.logoBoxWidth, root.width)
            height: root.logoBoxHeight
            scale: 0.9 + 0.1 * entrance.fadeElastic
        }
    }

    Item {
        width: 1
        height: 8
    }

    // The form fades in with the stagger and rises from 20 % of its height;
    // each row within its own share of it, rising from 30 % of its height.
    Column {
        id: formSection
        objectName: "signInFormSection"
        width: root.width
        spacing: 16
        opacity: entrance.staggerIn(0, 1)
        transform: Translate {
            y: (1 - formSection.opacity) * 0.2 * formSection.height
        }

        SignInEntranceRow {
            objectName: "googleRow"
            width: root.width
            shown: entrance.staggerIn(0, 0.6)

            AuthButton {
                objectName: "googleSignInButton"
                width: root.width
                height: root.controlHeight
                outlined: true
                text: root.googleText
                iconPath: AppAssets.googleIcon.path
                onClicked: {
                    emailField.input.focus = false;
                    SignInScreenProvider.signInWithGoogle();
                }
            }
        }

        SignInEntranceRow {
            objectName: "emailRow"
            width: root.width
            shown: entrance.staggerIn(0.2, 0.8)

            AppTextFields {
                id: emailField
                objectName: "emailField"
                width: root.width
                fieldHeight: root.controlHeight
                hintText: root.hintText
                errorText: SignInScreenProvider.errorTextFromServer
                fieldState: SignInScreenProvider.hasError ? TextFieldState.Error
                                                          : emailField.inputFocused ? TextFieldState.Focused : TextFieldState.Normal
                keyboardAction: root.submitOnEnter ? Qt.EnterKeyGo : Qt.EnterKeyNext
                onTextEdited: text => SignInScreenProvider.setEmail(text)
                // The phone's action key moves on, to Sign in.
                onSubmitted: text => {
                    if (root.submitOnEnter)
                        SignInScreenProvider.signInWithEmail(text);
                    else
                        signInButton.forceActiveFocus(Qt.TabFocusReason);
                }
            }
        }

        SignInEntranceRow {
            objectName: "signInRow"
            width: root.width
            shown: entrance.staggerIn(0.3, 0.9)

            AuthButton {
                id: signInButton
                objectName: "emailSignInButton"
                width: root.width
                height: root.controlHeight
                text: root.signInText
                active: SignInScreenProvider.emailReady
                onClicked: SignInScreenProvider.signInWithEmail(emailField.text)
            }
        }

        SignInEntranceRow {
            objectName: "termsRow"
            width: root.width
            shown: entrance.staggerIn(0.4, 1)

            TermsLine {
                objectName: "signInTermsLine"
                width: parent.width
                anchors.horizontalCenter: parent.horizontalCenter
                prefix: root.termsPrefix
                termsText: root.termsText
                conjunction: root.termsConjunction
                privacyText: root.privacyText
                onTermsClicked: SignInScreenProvider.openTermsOfService(root.termsText)
                onPrivacyClicked: SignInScreenProvider.openPrivacyPolicy(root.privacyText)
            }
        }
    }
}
