pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The link dialog of the canvas editor: the address for the selected text,
// prefilled with the link already there; "Remove" only when there is one.
Dialog {
    id: root

    required property CanvasEditorController controller

    objectName: "canvasLinkDialog"
    title: "Add link"
    property string accessibleName: root.title
    modal: true
    width: 420
    anchors.centerIn: Overlay.overlay
    visible: root.controller.linkDialogOpen
    onAboutToShow: {
        field.text = root.controller.linkDialogUrl
        field.forceActiveFocus()
    }
    onClosed: root.controller.closeLinkDialog()

    TextField {
        id: field
        objectName: "canvasLinkField"
        width: root.availableWidth
        placeholderText: "https://example.com"
        Accessible.name: root.title
        font.family: "Pretendard"
        font.pixelSize: Theme.fontSizes.px14
        onAccepted: root.controller.applyLink(field.text)
    }

    // Drawn from the right as dialogs place their action last, and declared
    // left to right so that Tab reads them in the order they show.
    footer: Item {
        implicitHeight: buttons.implicitHeight

        Row {
            id: buttons
            anchors.right: parent.right
            spacing: 8
            padding: 12

            Button {
                objectName: "canvasLinkRemove"
                visible: root.controller.linkDialogCanRemove
                text: "Remove"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: root.controller.removeLink()
            }
            Button {
                objectName: "canvasLinkCancel"
                text: "Cancel"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: root.controller.closeLinkDialog()
            }
            Button {
                objectName: "canvasLinkApply"
                text: "Apply"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: root.controller.applyLink(field.text)
            }
        }
    }
}
