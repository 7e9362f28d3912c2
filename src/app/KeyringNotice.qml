pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrum

// A bar at the bottom of the window while the keyring keeps something from
// the person: the stored sign-in sits in a locked keyring, or a sign-out
// could not delete its token. Unlocking asks the desktop's own prompt. The
// screens lie above it, not under it.
Rectangle {
    id: root
    objectName: "keyringNotice"

    visible: CacheAuth.hasKeyringNotice
    implicitHeight: content.implicitHeight + 32
    color: Theme.colors.gray800

    // Takes the clicks that land on the bar.
    MouseArea {
        anchors.fill: parent
    }

    // On a narrow window the message takes the whole width and the
    // buttons go under it, at its end.
    GridLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        columns: root.width < 640 ? 1 : 2
        columnSpacing: 16
        rowSpacing: 8

        AppText {
            objectName: "keyringNoticeText"
            Layout.fillWidth: true
            text: CacheAuth.keyringNoticeText
            textStyle: Theme.text14Regular
            color: Theme.colors.white
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            spacing: 16

            Button {
                objectName: "keyringNoticeDismiss"
                text: CacheAuth.keyringDismissText
                flat: true
                palette.windowText: Theme.colors.white // a flat button's text, on the dark bar
                onClicked: CacheAuth.dismissKeyringNotice()
            }

            Button {
                objectName: "keyringNoticeUnlock"
                text: qsTrId("keyring_btn_unlock")
                enabled: !CacheAuth.keyringBusy
                onClicked: CacheAuth.unlockKeyring()
            }
        }
    }
}
