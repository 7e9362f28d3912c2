pragma ComponentBehavior: Bound
// The pop-up's content is referred to by id, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// Shown when sharing a canvas was asked for but the workspace has none yet:
// create a canvas, upload files, or skip. Each button closes the popup
// first; the backdrop closes it without any action. It opens when made; the
// one who made it hears `closed` when it has closed.
Item {
    id: root

    signal createCanvas()
    signal upload()
    signal skip()
    signal closed()

    Popup {
        id: popup
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 320
        padding: 20
        modal: true
        dim: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

        Component.onCompleted: popup.open()
        onClosed: root.closed()

        Overlay.modal: Rectangle {
            color: Theme.colors.barrierLight
        }

        background: Rectangle {
            radius: 16
            color: Theme.colors.white
            border.width: 0.4
            border.color: Theme.colors.gray300
            Accessible.role: Accessible.Dialog
            Accessible.name: noContentTitle.text
        }

        contentItem: Column {
            objectName: "noContentToSharePopup"
            spacing: 0

            AppText {
                id: noContentTitle
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "No content to share yet"
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            Item {
                width: 1
                height: 6
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Your workspace is currently empty. Create a canvas or upload a file to start sharing insights with your team."
                textStyle: Theme.text16Regular
                color: Theme.colors.gray500
            }
            Item {
                width: 1
                height: 24
            }
            Column {
                width: parent.width
                spacing: 8

                DesktopPopupActionButton {
                    objectName: "popupCreateCanvas"
                    width: parent.width
                    text: "Create canvas"
                    baseColor: Theme.colors.gray900
                    hoverColor: Theme.colors.gray800
                    textColor: Theme.colors.white
                    onClicked: {
                        popup.close();
                        root.createCanvas();
                    }
                }
                DesktopPopupActionButton {
                    objectName: "popupUpload"
                    width: parent.width
                    text: "Upload files"
                    baseColor: Theme.colors.white
                    hoverColor: Theme.colors.gray50
                    borderColor: Theme.colors.gray300
                    textColor: Theme.colors.gray800
                    onClicked: {
                        popup.close();
                        root.upload();
                    }
                }
                DesktopPopupActionButton {
                    objectName: "popupSkip"
                    width: parent.width
                    text: "Skip this step"
                    baseColor: Theme.colors.transparent
                    hoverColor: Theme.colors.gray50
                    textColor: Theme.colors.gray500
                    onClicked: {
                        popup.close();
                        root.skip();
                    }
                }
            }
        }
    }
}
