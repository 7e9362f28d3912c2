pragma ComponentBehavior: Bound
// The pop-up's content is referred to by id, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The phone's popup for sharing asked for while the workspace has no canvas
// yet: create a canvas, upload files, or skip. Each button closes the popup
// first and then tells; the backdrop closes it without any action.
Popup {
    id: root

    signal createCanvas()
    signal upload()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32 * Theme.wUnit, 358 * Theme.wUnit) : 0
    padding: 20 * Theme.wUnit
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }

    // Its name, read where it holds the keyboard itself.
    background: Rectangle {
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text
        radius: 16 * Theme.wUnit
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
    }

    contentItem: Column {
        objectName: "homeNoCanvasPopup"
        spacing: 0

        AppText {
            id: heading
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "No content to share yet"
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item {
            width: 1
            height: 6 * Theme.hUnit
        }
        AppText {
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Your workspace is currently empty. Create a canvas or upload a file to start sharing insights with your team."
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        Item {
            width: 1
            height: 24 * Theme.hUnit
        }
        Column {
            width: root.availableWidth
            spacing: 8 * Theme.hUnit

            AppButton {
                objectName: "noCanvasCreate"
                fullWidth: true
                size: AppButtons.Xl
                text: "Create canvas"
                onClicked: {
                    root.close();
                    root.createCanvas();
                }
            }
            AppButton {
                objectName: "noCanvasUpload"
                fullWidth: true
                size: AppButtons.Xl
                kind: AppButtons.Secondary
                text: "Upload files"
                onClicked: {
                    root.close();
                    root.upload();
                }
            }
            AppButton {
                objectName: "noCanvasSkip"
                fullWidth: true
                size: AppButtons.Xl
                kind: AppButtons.Ghost
                text: "Skip this step"
                onClicked: root.close()
            }
        }
    }
}
