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
                    id: sentPrefixText
                    text: root.sentPrefix
                    textStyle: Theme.text16Regular
                    color: Theme.colors.gray600
                }

                Row {
                    // A long address is cut in its middle: the line stays one
                    // line, the full stop right after what is shown.
                    Item {
                        width: email.paintedWidth
                        height: email.height

                        AppText {
                            id: email
                            objectName: "otpEmail"
                            width: Math.min(implicitWidth, header.width - sentPrefixText.width - 4 - fullStop.width)
                            text: root.entry.email
                            textStyle: Theme.text16SemiBold
                            color: Theme.colors.gray900
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                        }
                    }

                    AppText {
                        id: fullStop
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
                boxSize: root.fieldSize
                accessibleName: Tr.format(qsTrId("a11y_code_digit"), [digit.index + 1, digits.count])
                // The last digit typed on the phone lets the keyboard go:
                // it moves on to Continue, which a text keyboard does not stay for.
                onFocusLeft: {
                    if (root.entry.complete)
                        continueButton.forceActiveFocus(Qt.TabFocusReason);
                }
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
            id: continueButton
            objectName: "otpContinueButton"
            width: parent.width
            height: 54
            text: root.continueText
            active: root.entry.complete
            onClicked: root.entry.continuePressed()
        }

        Clickable {
            objectName: "otpResendControl"
            width: parent.width
            height: 54
            enabled: root.entry.canResend
            text: root.entry.resendText
            cursorShape: root.entry.canResend ? Qt.PointingHandCursor : Qt.ArrowCursor
            focusRingRadius: 8
            onClicked: root.entry.resendPressed()

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: Theme.colors.white
                border.width: root.entry.canResend ? 1 : 0
                border.color: Theme.colors.gray300
            }

            AppText {
                objectName: "otpResendText"
                anchors.centerIn: parent
                text: root.entry.resendText
                textStyle: root.entry.canResend ? Theme.text16SemiBold : Theme.text14Regular
                color: root.entry.canResend ? Theme.colors.gray800 : Theme.colors.gray600
            }
        }

        Clickable {
            objectName: "otpBackToLogin"
            anchors.horizontalCenter: parent.horizontalCenter
            width: backLabel.implicitWidth
            height: backLabel.implicitHeight
            text: root.backText
            accessibleRole: Accessible.Link
            cursorShape: Qt.PointingHandCursor
            focusRingRadius: 2
            onClicked: root.entry.backToLogin()

            AppText {
                id: backLabel
                text: root.backText
                textStyle: Theme.text14Medium
                color: Theme.colors.gray600
            }
            // The underline (a text style's font cannot take one of its own).
            Rectangle {
                x: 0
                y: backLabel.baselineOffset + 2
                width: backLabel.implicitWidth
                height: 1
                color: Theme.colors.gray600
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
        width: parent.width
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
