pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "By signing in, you agree to our Terms of service and Privacy policy":
// the prefix, two underlined links and the word between them.
Row {
    id: root

    required property string prefix
    required property string termsText
    required property string conjunction
    required property string privacyText
    property appTextStyle textStyle: Theme.text14Regular

    signal termsClicked
    signal privacyClicked

    spacing: 4

    AppText {
        text: root.prefix
        textStyle: root.textStyle
        color: Theme.colors.gray600
    }

    AppText {
        objectName: "termsOfServiceLink"
        text: root.termsText
        textStyle: root.textStyle
        color: Theme.colors.gray500
        font.underline: true

        Clickable {
            anchors.fill: parent
            text: root.termsText
            accessibleRole: Accessible.Link
            onClicked: root.termsClicked()
        }
    }

    AppText {
        text: root.conjunction
        textStyle: root.textStyle
        color: Theme.colors.gray600
    }

    AppText {
        objectName: "privacyPolicyLink"
        text: root.privacyText
        textStyle: root.textStyle
        color: Theme.colors.gray500
        font.underline: true

        Clickable {
            anchors.fill: parent
            text: root.privacyText
            accessibleRole: Accessible.Link
            onClicked: root.privacyClicked()
        }
    }
}
