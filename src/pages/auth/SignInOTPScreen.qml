pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld one-time-code screen for the e-mail address the code went
// to: six digit fields filled by typing or from a copied code, Continue,
// the resend countdown and "Back to login".
Rectangle {
    id: root
    objectName: "signInOTPScreen"

    required property string email

    color: Theme.colors.white

    OtpCodeEntry {
        id: entry
        objectName: "otpCodeEntry"
        email: root.email
        desktop: false
        // Covered by the screens after it, it neither ticks nor watches.
        shown: root.visible
    }

    // Come in, the screen gives the keyboard to the field the entry wants
    // (the first): the route's page takes it only once shown.
    StackView.onActivated: form.focusDigit(entry.focusIndex)

    // A tap beside the fields lets the keyboard go.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: entry.focusField(-1)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, form.height + 64 * Theme.hUnit)
        boundsBehavior: Flickable.DragOverBounds

        OtpCodeForm {
            id: form
            objectName: "otpForm"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32 * Theme.hUnit, (root.height - form.height) / 2)
            width: root.width * (root.width > root.height ? 0.5 : 0.9)
            entry: entry
            // The six boxes keep within the form's width, 8 apart at the least.
            fieldSize: Math.min(54 * Theme.wUnit, (form.width - 5 * 8 * Theme.wUnit) / 6)
            fieldSpacing: Math.max(8 * Theme.wUnit, (form.width - 6 * form.fieldSize) / 5)
            titleText: qsTrId("text_otp_sent_title")
            sentPrefix: qsTrId("text_otp_sent_email_prefix")
            instructions: qsTrId("text_otp_instructions")
            continueText: qsTrId("btn_continue")
            backText: qsTrId("btn_back_to_login")
            termsPrefix: qsTrId("text_sign_in_agree_prefix")
            termsText: qsTrId("label_terms_of_service")
            termsConjunction: qsTrId("text_sign_in_agree_conjunction")
            privacyText: qsTrId("label_privacy_policy")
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
        compact: true
        sheet: entry.ageConfirmation
    }
}
