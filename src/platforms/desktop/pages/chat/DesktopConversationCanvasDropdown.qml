pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The canvas button of the chat header: a tap opens a card under it that
// lists the canvases of the conversation, loaded afresh at every opening;
// choosing one opens it beside the chat. A tap outside the card (the button
// too) closes it and goes no further. The card keeps the place it opened
// at: it does not follow the button while it is open.
Rectangle {
    id: root
    objectName: "conversationCanvasDropdown"

    property string conversationId
    // The chat's state, which loads the list at every opening.
    required property ChatContentState contentState
    readonly property bool isOpen: card.opened

    signal canvasSelected(string canvasId, string title)

    width: 28
    height: 28
    radius: 6
    color: area.hovered ? Theme.colors.gray100 : Theme.colors.transparent

    AssetBuilder {
        anchors.centerIn: parent
        width: 16
        height: 16
        path: "assets/app/svg/new_canvas_file_icon.svg"
    }
    Clickable {
        id: area
        anchors.fill: parent
        text: qsTrId("label_canvas")
        focusRingRadius: root.radius
        onClicked: {
            if (card.opened) {
                card.close();
            } else if (root.contentState.listCanvases(root.conversationId)) {
                const corner = root.mapToItem(card.parent, 0, 0);
                card.openedTop = corner.y + root.height + 4;
                card.openedRight = card.parent.width - corner.x - root.width;
                card.open();
            }
        }
    }

    Popup {
        id: card
        objectName: "conversationCanvasCard"
        // Placed in the window once, as it opens: its top 4 px under the
        // button, its right edge in line with the button's (the room to the
        // window's right edge is kept).
        property real openedTop: 0
        property real openedRight: 0
        parent: Overlay.overlay
        x: card.parent.width - card.openedRight - card.width
        y: card.openedTop
        width: 240
        padding: 0
        // A layer without a dim under the card takes the taps outside it.
        modal: true
        dim: false
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        // The card takes the keyboard: Tab goes along its canvases, Escape
        // closes it and the button has the keyboard again.
        focus: true
        // Its name, read where it holds the keyboard itself (no canvas to
        // list, or the list still loading).
        background: Rectangle {
            Accessible.role: Accessible.Dialog
            Accessible.name: qsTrId("label_canvas")
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        readonly property var canvasState: ConversationCanvasNotifier.state
        Item {
            objectName: "conversationCanvasCardBody"
            implicitWidth: 240
            implicitHeight: Math.min(280, body.implicitHeight)
            Column {
                id: loadingRows
                x: 12
                y: 12
                spacing: 6
                visible: card.canvasState.isLoading
                Repeater {
                    model: 3
                    delegate: BaseShimmerLoading { width: 216; height: 32; radius: 6 }
                }
            }
            Text {
                anchors.centerIn: parent
                visible: !card.canvasState.isLoading && (card.canvasState.errorMessage !== "" || card.canvasState.canvasList.length === 0)
                text: card.canvasState.errorMessage !== "" ? "Failed to load canvas list" : "No canvas in this conversation"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: Theme.fontSizes.px13
                color: Theme.colors.gray500
            }
            ListView {
                id: body
                anchors.fill: parent
                visible: !card.canvasState.isLoading && card.canvasState.errorMessage === ""
                implicitHeight: card.canvasState.isLoading ? 12 * 2 + 32 * 3 + 12 : (card.canvasState.canvasList.length === 0 ? 80 : contentHeight + 8)
                topMargin: 4
                bottomMargin: 4
                clip: true
                model: card.canvasState.isLoading ? [] : card.canvasState.canvasList
                delegate: Rectangle {
                    id: canvasRow
                    objectName: "conversationCanvasRow"
                    required property var modelData
                    readonly property string canvasTitle: canvasRow.modelData.title !== "" ? canvasRow.modelData.title : "Untitled"
                    width: body.width
                    height: 32
                    color: rowArea.hovered || rowArea.activeFocus ? Theme.colors.gray50 : Theme.colors.white
                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        AssetBuilder { width: 14; height: 14; path: "assets/app/svg/new_canvas_file_icon.svg" }
                        Text {
                            width: Math.min(implicitWidth, 170)
                            elide: Text.ElideRight
                            text: canvasRow.modelData.title !== "" ? canvasRow.modelData.title : "Untitled"
                            font.pixelSize: Theme.fontSizes.px13
                            font.weight: Font.Medium
                            color: Theme.colors.gray700
                        }
                        Rectangle {
                            visible: canvasRow.modelData.status === "draft"
                            width: draftText.implicitWidth + 8
                            height: 16
                            radius: 4
                            color: Theme.colors.gray100
                            Text { id: draftText; anchors.centerIn: parent; text: "Draft"; font.pixelSize: Theme.fontSizes.px10; color: Theme.colors.gray500 }
                        }
                    }
                    Clickable {
                        id: rowArea
                        anchors.fill: parent
                        text: canvasRow.canvasTitle
                        accessibleDescription: canvasRow.modelData.status === "draft" ? draftText.text : ""
                        onClicked: {
                            card.close();
                            root.canvasSelected(canvasRow.modelData.externalCanvasId,
                                                canvasRow.modelData.title !== "" ? canvasRow.modelData.title : "Untitled");
                        }
                    }
                }
            }
        }
    }
}
