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
    // The desktop field signs in on Enter.
    property bool submitOnEnter: false
    readonly property alias emailField: emailField

    spacing: 16

    AssetBuilder {
        objectName: "signInLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 49
        height: 35
        path: AppAssets.varnholdLogo.path
    }

    // The looping animation, kept to its square shape within the box.
    AssetBuilder {
        objectName: "signInAnimation"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.logoBoxHeight, root.logoBoxWidth, root.width)
        height: width
        path: AppAssets.appSignIn.path
        repeat: true
    }

    Item {
        width: 1
        height: 8
    }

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
        onSubmitted: text => {
            if (root.submitOnEnter)
                SignInScreenProvider.signInWithEmail(text);
        }
    }

    AuthButton {
        objectName: "emailSignInButton"
        width: root.width
        height: root.controlHeight
        text: root.signInText
        active: SignInScreenProvider.emailReady
        onClicked: SignInScreenProvider.signInWithEmail(emailField.text)
    }

    TermsLine {
        objectName: "signInTermsLine"
        anchors.horizontalCenter: parent.horizontalCenter
        prefix: root.termsPrefix
        termsText: root.termsText
        conjunction: root.termsConjunction
        privacyText: root.privacyText
        onTermsClicked: SignInScreenProvider.openTermsOfService(root.termsText)
        onPrivacyClicked: SignInScreenProvider.openPrivacyPolicy(root.privacyText)
    }
}
