pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The code screen's content in both layouts: logo, header, the six digit
// fields, Continue, the resend control, "Back to login", the error line and
// the terms line. The screen gives the texts and sizes.
Column {
    id: root

    required property OtpCodeEntry entry
    required property string titleText
    required property string sentPrefix
    required property string instructions
    required property string continueText
    required property string backText
    required property string termsPrefix
    required property string termsText
    required property string termsConjunction
    required property string privacyText
    property real fieldSize: 54
    property real fieldSpacing: 16
    property real buttonWidth: root.width
    readonly property alias digitRow: digitRow
    readonly property alias entrance: entrance

    // Puts the focus in the digit field at `index` (none for -1).
    function focusDigit(index: int) {
        const field = digits.itemAt(index);
        if (field)
            field.forceActiveFocus();
    }

    spacing: 20
    // The whole content fades in and rises from 30 % of its height; the
    // parts below come in one after another on the stagger.
    opacity: entrance.fadeIn
    transform: Translate {
        y: (1 - entrance.slideIn) * 0.3 * root.height
    }

    SignInEntrance {
        id: entrance
        objectName: "signInEntrance"
    }

    // Comes in from the left by 30 % of its width and grows in.
    AssetBuilder {
        id: logo
        objectName: "otpLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 49
        height: 35
        path: AppAssets.varnholdLogo.path
        scale: entrance.staggerIn(0, 1)
        transform: Translate {
            x: -(1 - entrance.slideIn) * 0.3 * logo.width
        }
    }

    SignInEntranceRow {
        objectName: "otpHeaderRow"
        width: root.width
        height: header.height
        shown: entrance.staggerIn(0, 0.6)

        Image {
            anchors.fill: parent
            source: AppAssets.urlOf(AppAssets.shadowBackground.path)
            fillMode: Image.Stretch
            opacity: 0.6
        }

        Column {
            id: header
            width: parent.width
            spacing: 8
            topPadding: 8
            bottomPadding: 8

            AppText {
                objectName: "otpTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.titleText
                textStyle: Theme.text24SemiBold
                color: Theme.colors.gray900
                wrapMode: Text.Wrap
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                AppText {
                    text: root.sentPrefix
                    textStyle: Theme.text16Regular
                    color: Theme.colors.gray600
                }

                Row {
                    AppText {
                        objectName: "otpEmail"
                        text: root.entry.email
                        textStyle: Theme.text16SemiBold
                        color: Theme.colors.gray900
                    }

                    AppText {
                        text: "."
                        textStyle: Theme.text16Regular
                        color: Theme.colors.gray600
                    }
                }
            }

            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.instructions
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
                wrapMode: Text.Wrap
            }
        }
    }

    Row {
        id: digitRow
        objectName: "otpDigitRow"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: root.fieldSpacing

        Repeater {
            id: digits
            model: 6

            // Each field starts a little after the one to its left.
            OtpDigitField {
                id: digit
                objectName: "otpDigit" + index
                entry: root.entry
                accessibleName: root.titleText
                boxSize: root.fieldSize
                opacity: entrance.staggerIn(0.1 + 0.05 * digit.index, Math.min(1, 0.7 + 0.05 * digit.index))
                transform: Translate {
                    y: (1 - digit.opacity) * 0.3 * digit.height
                }
            }
        }
    }

    Column {
        id: actions
        objectName: "otpActions"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.buttonWidth
        spacing: 12
        opacity: entrance.staggerIn(0.2, 0.8)
        transform: Translate {
            y: (1 - actions.opacity) * 0.3 * actions.height
        }

        AuthButton {
            objectName: "otpContinueButton"
            width: parent.width
            height: 54
            text: root.continueText
            active: root.entry.complete
            onClicked: root.entry.continuePressed()
        }

        Rectangle {
            objectName: "otpResendControl"
            width: parent.width
            height: 54
            radius: 8
            color: Theme.colors.white
            border.width: root.entry.canResend ? 1 : 0
            border.color: Theme.colors.gray300

            AppText {
                objectName: "otpResendText"
                anchors.centerIn: parent
                text: root.entry.resendText
                textStyle: root.entry.canResend ? Theme.text16SemiBold : Theme.text14Regular
                color: root.entry.canResend ? Theme.colors.gray800 : Theme.colors.gray600
            }

            Clickable {
                objectName: "otpResendArea"
                anchors.fill: parent
                text: root.entry.resendText
                enabled: root.entry.canResend
                focusRingRadius: parent.radius
                onClicked: root.entry.resendPressed()
            }
        }

        AppText {
            objectName: "otpBackToLogin"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.backText
            textStyle: Theme.text14Medium
            color: Theme.colors.gray600
            font.underline: true

            Clickable {
                anchors.fill: parent
                text: root.backText
                accessibleRole: Accessible.Link
                onClicked: root.entry.backToLogin()
            }
        }
    }

    AppText {
        objectName: "otpErrorLine"
        width: root.width
        visible: root.entry.hasError
        horizontalAlignment: Text.AlignHCenter
        text: root.entry.errorMessage
        textStyle: Theme.text14Medium
        color: Theme.colors.red600
        wrapMode: Text.Wrap
    }

    TermsLine {
        id: terms
        objectName: "otpTermsLine"
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: entrance.staggerIn(0.3, 0.9)
        transform: Translate {
            y: (1 - terms.opacity) * 0.3 * terms.height
        }
        prefix: root.termsPrefix
        termsText: root.termsText
        conjunction: root.termsConjunction
        privacyText: root.privacyText
        onTermsClicked: SignInScreenProvider.openTermsOfService(root.termsText)
        onPrivacyClicked: SignInScreenProvider.openPrivacyPolicy(root.privacyText)
    }
}
