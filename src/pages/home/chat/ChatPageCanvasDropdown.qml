pragma ComponentBehavior: Bound
// The panel's items are reached while it is made.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The canvas button of the chat header: a tap opens a panel hanging from
// the right edge of the screen under the button, listing the canvases of
// the conversation, loaded afresh at every opening; a tap on one opens it.
// A second tap on the button, a tap outside or Escape closes the panel.
Clickable {
    id: root

    property string conversationId
    // The chat's state, which loads the list at every opening.
    required property ChatContentState contentState
    readonly property bool isOpen: panel.opened

    signal canvasChosen(string canvasId, string title, bool isDraft)

    objectName: "chatCanvasButton"
    width: 40 * Theme.wUnit
    height: 40 * Theme.wUnit
    text: qsTrId("label_canvas")
    hasMenu: true
    focusRingRadius: 20 * Theme.wUnit
    onClicked: {
        if (panel.opened) {
            panel.close();
        } else if (root.contentState.listCanvases(root.conversationId)) {
            panel.open();
        }
    }

    AssetBuilder {
        anchors.centerIn: parent
        width: 18 * Theme.wUnit
        height: 18 * Theme.wUnit
        path: AppAssets.newCanvasFileIcon.path
    }

    Popup {
        id: panel
        objectName: "chatCanvasPanel"
        readonly property var canvasState: ConversationCanvasNotifier.state
        readonly property bool showsList: !panel.canvasState.isLoading && panel.canvasState.errorMessage === ""
                                          && panel.canvasState.canvasList.length > 0
        parent: Overlay.overlay
        x: (parent ? parent.width : 0) - panel.width - 16 * Theme.wUnit
        // Under the button, measured as it opens.
        onAboutToShow: panel.y = root.mapToItem(null, 0, 0).y + root.height + 8 * Theme.hUnit
        width: 200 * Theme.wUnit
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Overlay.modal: Item {}

        // Its name, read where it holds the keyboard itself (no canvas to
        // list, or the list still loading).
        background: Rectangle {
            Accessible.role: Accessible.Dialog
            Accessible.name: qsTrId("label_canvas")
            radius: 12 * Theme.wUnit
            color: Theme.colors.white
            border.color: Theme.colors.gray200
            border.width: 1
        }

        contentItem: Item {
            implicitWidth: panel.width
            implicitHeight: Math.min(300 * Theme.hUnit, panel.canvasState.isLoading ? loadingRows.height + 32 * Theme.wUnit
                                                        : panel.showsList ? canvasList.contentHeight + 16 * Theme.hUnit
                                                        : note.implicitHeight + 40 * Theme.hUnit)

            Column {
                id: loadingRows
                objectName: "chatCanvasLoading"
                visible: panel.canvasState.isLoading
                x: 16 * Theme.wUnit
                y: 16 * Theme.wUnit
                spacing: 8 * Theme.hUnit
                Repeater {
                    model: 3
                    delegate: BaseShimmerLoading {
                        width: panel.width - 32 * Theme.wUnit
                        height: 48 * Theme.hUnit
                        radius: 8 * Theme.wUnit
                    }
                }
            }

            Column {
                id: note
                visible: !panel.canvasState.isLoading && !panel.showsList
                anchors.centerIn: parent
                width: parent.width - 32 * Theme.wUnit
                spacing: 8 * Theme.hUnit
                AssetBuilder {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32 * Theme.wUnit
                    height: 32 * Theme.wUnit
                    path: AppAssets.newCanvasFileIcon.path
                }
                AppText {
                    objectName: "chatCanvasNote"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: panel.canvasState.errorMessage !== "" ? qsTrId("error_canvas_list_load_failed") : qsTrId("message_no_canvas")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                    wrapMode: Text.Wrap
                }
            }

            ListView {
                id: canvasList
                objectName: "chatCanvasList"
                anchors.fill: parent
                visible: panel.showsList
                topMargin: 8 * Theme.hUnit
                bottomMargin: 8 * Theme.hUnit
                clip: true
                model: panel.showsList ? panel.canvasState.canvasList : []
                delegate: Clickable {
                    id: canvasRow
                    required property var modelData
                    readonly property string canvasTitle: canvasRow.modelData.title !== "" ? canvasRow.modelData.title : qsTrId("label_untitled")
                    objectName: "chatCanvasRow"
                    width: canvasList.width
                    height: 40 * Theme.hUnit
                    text: canvasRow.canvasTitle
                    accessibleDescription: canvasRow.modelData.isDraft ? qsTrId("label_draft") : ""
                    onClicked: {
                        panel.close();
                        root.canvasChosen(canvasRow.modelData.externalCanvasId, canvasRow.canvasTitle, canvasRow.modelData.isDraft);
                    }

                    Rectangle {
                        anchors.fill: parent
                        visible: canvasRow.hovered || canvasRow.activeFocus
                        color: Theme.colors.gray50
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 16 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8 * Theme.wUnit
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16 * Theme.wUnit
                            height: 16 * Theme.wUnit
                            path: AppAssets.newCanvasFileIcon.path
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, canvasList.width - 32 * Theme.wUnit - 24 * Theme.wUnit
                                            - (draftChip.visible ? draftChip.width + 8 * Theme.wUnit : 0))
                            text: canvasRow.canvasTitle
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray800
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Rectangle {
                            id: draftChip
                            visible: canvasRow.modelData.isDraft
                            anchors.verticalCenter: parent.verticalCenter
                            width: draftText.implicitWidth + 8 * Theme.wUnit
                            height: draftText.implicitHeight + 2 * Theme.hUnit
                            radius: 3 * Theme.wUnit
                            color: Theme.colors.gray200
                            AppText {
                                id: draftText
                                anchors.centerIn: parent
                                text: qsTrId("label_draft")
                                textStyle: Theme.text12Regular
                                color: Theme.colors.gray500
                            }
                        }
                    }
                }
            }
        }
    }
}
