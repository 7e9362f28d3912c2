pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "By signing in, you agree to our Terms of service and Privacy policy":
// the prefix, two underlined links and the word between them, centred in
// the width it is given. When they do not fit on one line, the links go
// centred under the prefix (which itself wraps when it alone is too wide).
// Each link is reached by Tab and pressed by Space or Return; its underline
// is drawn in light grey under the text (a text style's font cannot take
// an underline of its own).
Item {
    id: root

    required property string prefix
    required property string termsText
    required property string conjunction
    required property string privacyText
    property appTextStyle textStyle: Theme.text14Regular
    readonly property real spacing: 4
    readonly property bool oneLine: prefixText.implicitWidth + root.spacing + links.implicitWidth <= root.width

    signal termsClicked
    signal privacyClicked

    implicitWidth: prefixText.implicitWidth + root.spacing + links.implicitWidth
    implicitHeight: root.oneLine ? Math.max(prefixText.height, links.height) : prefixText.height + 2 + links.height

    AppText {
        id: prefixText
        x: root.oneLine ? (root.width - root.implicitWidth) / 2 : (root.width - prefixText.width) / 2
        width: Math.min(prefixText.implicitWidth, root.width)
        text: root.prefix
        textStyle: root.textStyle
        color: Theme.colors.gray600
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        id: links
        x: root.oneLine ? prefixText.x + prefixText.width + root.spacing : (root.width - links.width) / 2
        y: root.oneLine ? 0 : prefixText.height + 2
        spacing: root.spacing

        Clickable {
            objectName: "termsOfServiceLink"
            width: termsLabel.implicitWidth
            height: termsLabel.implicitHeight
            text: root.termsText
            accessibleRole: Accessible.Link
            cursorShape: Qt.PointingHandCursor
            focusRingRadius: 2
            onClicked: root.termsClicked()

            AppText {
                id: termsLabel
                text: root.termsText
                textStyle: root.textStyle
                color: Theme.colors.gray500
            }
            Rectangle {
                y: termsLabel.baselineOffset + 2
                width: termsLabel.implicitWidth
                height: 1
                color: Theme.colors.gray300
            }
        }

        AppText {
            text: root.conjunction
            textStyle: root.textStyle
            color: Theme.colors.gray600
        }

        Clickable {
            objectName: "privacyPolicyLink"
            width: privacyLabel.implicitWidth
            height: privacyLabel.implicitHeight
            text: root.privacyText
            accessibleRole: Accessible.Link
            cursorShape: Qt.PointingHandCursor
            focusRingRadius: 2
            onClicked: root.privacyClicked()

            AppText {
                id: privacyLabel
                text: root.privacyText
                textStyle: root.textStyle
                color: Theme.colors.gray500
            }
            Rectangle {
                y: privacyLabel.baselineOffset + 2
                width: privacyLabel.implicitWidth
                height: 1
                color: Theme.colors.gray300
            }
        }
    }
}
