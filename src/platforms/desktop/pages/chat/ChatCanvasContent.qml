pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The canvas beside a conversation: its title with the saving mark and the
// close button above the canvas editor; the editor's skeleton while the
// canvas loads, the error with Retry, or "Select a canvas to view".
Rectangle {
    id: root

    property string canvasId: ""
    property string canvasTitle: ""
    property string conversationId: ""
    // Opened from a message's card, with the card's copy of the canvas.
    property bool hasCard: false
    property string cardContent: ""
    readonly property ChatCanvasState canvasState: chatCanvas

    signal close()

    objectName: "chatCanvasContent"
    color: Theme.colors.white

    ChatCanvasState {
        id: chatCanvas
        editor: editor.controller
        onNotice: (text, withCheck) => ToastHelper.showSuccess(text, withCheck ? "assets/app/svg/check_icon.svg" : "")
    }

    onCanvasIdChanged: root.showCanvas()
    onHasCardChanged: root.showCanvas()
    onCardContentChanged: root.showCanvas()
    Component.onCompleted: root.showCanvas()

    function showCanvas() {
        chatCanvas.show(root.canvasId, root.hasCard, root.canvasTitle, root.cardContent, root.conversationId);
    }

    Item {
        id: header
        objectName: "chatCanvasHeader"
        width: parent.width
        height: 56
        visible: chatCanvas.view !== "empty"
        Text {
            objectName: "chatCanvasTitle"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: saving.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: chatCanvas.title
            font.pixelSize: Theme.fontSizes.px16
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        Row {
            id: saving
            objectName: "chatCanvasSaving"
            anchors.right: closeButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            visible: chatCanvas.isSaving
            AssetBuilder { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; path: "assets/app/svg/loading_save_canvas_icon.svg" }
            Text { anchors.verticalCenter: parent.verticalCenter; text: "Saving..."; font.pixelSize: Theme.fontSizes.px12; color: Theme.colors.gray500 }
        }
        RefineIconButton {
            id: closeButton
            objectName: "chatCanvasClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "assets/app/svg/close_icon.svg"
            onTapped: root.close()
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.colors.gray100 }
    }

    DesktopCanvasEditor {
        id: editor
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: chatCanvas.view === "canvas" || chatCanvas.view === "local"
        content: chatCanvas.content
        onDocumentChanged: chatCanvas.contentEdited()
    }

    Column {
        objectName: "chatCanvasSkeleton"
        anchors.top: header.bottom
        x: 24
        y: header.height + 24
        width: parent.width - 48
        spacing: 10
        visible: chatCanvas.view === "loading"
        Rectangle { width: 280; height: 28; radius: 4; color: Theme.colors.skeleton }
        Item { width: 1; height: 14 }
        Repeater {
            model: [1.0, 0.95, 0.88, 0.7, 0, 0.92, 0.85, 0.78, 0.55]
            delegate: Rectangle {
                required property real modelData
                width: parent.width * modelData
                height: 16
                radius: 4
                color: Theme.colors.skeleton
            }
        }
    }

    Column {
        objectName: "chatCanvasError"
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 10
        visible: chatCanvas.view === "error"
        AssetBuilder { anchors.horizontalCenter: parent.horizontalCenter; width: 32; height: 32; path: "assets/app/svg/alert_circle_icon.svg" }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: chatCanvas.errorMessage; font.pixelSize: Theme.fontSizes.px14; color: Theme.colors.gray700 }
        Text {
            objectName: "chatCanvasRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Retry"
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.blue600
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: chatCanvas.retry() }
        }
    }

    Column {
        objectName: "chatCanvasEmpty"
        anchors.centerIn: parent
        spacing: 10
        visible: chatCanvas.view === "empty"
        AssetBuilder { anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 64; path: "assets/app/svg/new_canvas_file_icon.svg"; color: Theme.colors.gray300 }
        Text { text: "Select a canvas to view"; font.pixelSize: Theme.fontSizes.px14; color: Theme.colors.gray500 }
    }

    DesktopCanvasRefine {
        anchors.fill: parent
        editor: editor
        canvasId: chatCanvas.canvasId
        conversationId: root.conversationId
    }
}
