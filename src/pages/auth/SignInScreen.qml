pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld sign-in screen: Google or an e-mail code, over the sign-in
// state. On a phone the form takes the width, less the page's margins, with
// buttons 46 units high; a tap beside the form takes the focus away.
Rectangle {
    id: root
    objectName: "signInScreen"

    color: Theme.colors.white

    // A tap beside the field lets the keyboard go.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: form.emailField.input.focus = false
    }

    SignInForm {
        id: form
        objectName: "signInForm"
        anchors.centerIn: parent
        width: root.width - 48 * Theme.wUnit
        controlHeight: 46 * Theme.hUnit
        googleText: qsTrId("btn_continue_with_google")
        hintText: qsTrId("hint_email")
        signInText: qsTrId("btn_sign_in")
        termsPrefix: qsTrId("text_sign_in_agree_prefix")
        termsText: qsTrId("label_terms_of_service")
        termsConjunction: qsTrId("text_sign_in_agree_conjunction")
        privacyText: qsTrId("label_privacy_policy")
    }

    AppLoading {
        objectName: "signInLoading"
        anchors.fill: parent
        loading: SignInScreenProvider.isLoading
    }
}
