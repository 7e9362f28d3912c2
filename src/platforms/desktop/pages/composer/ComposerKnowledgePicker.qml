pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The knowledge picker: a modal 600 × 500 dialog listing knowledge items
// (maps with "id", "originalFilename", "storagePath", "documentId",
// "mimeType") with a search box, the two tabs, and Cancel / Select. The
// list comes from the knowledge state of the chat; the picker only keeps
// the selection, in the order of picking.
Popup {
    id: root

    property string title: "Select a template from Knowledge"
    property bool allowMultiple: false
    property var items: []
    property var selection: []
    property int tab: 0

    signal picked(var items)

    modal: true
    width: 600
    height: 500
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: root.selection = []
    Overlay.modal: Rectangle { color: "#4d252b37" }
    background: Rectangle {
        radius: 12
        color: "white"
    }

    Column {
        Item {
            width: root.width
            height: 60
            Text {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: "#181d27"
            }
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 36
                radius: 8
                border.color: "#d5d7da"
                TextInput {
                    id: search
                    anchors.fill: parent
                    anchors.leftMargin: 30
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: 13
                    clip: true
                }
                Text {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: search.text.length === 0 ? "⌕   Search files" : "⌕"
                    font.pixelSize: 13
                    color: "#a4a7ae"
                }
            }
        }
        Row {
            x: 20
            spacing: 24
            Repeater {
                model: ["Recently", "All locations"]
                delegate: Column {
                    id: tabItem
                    required property string modelData
                    required property int index
                    spacing: 6
                    Text {
                        text: tabItem.modelData
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: root.tab === tabItem.index ? "#181d27" : "#a4a7ae"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (root.tab !== tabItem.index) { root.tab = tabItem.index; root.selection = [] }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 2
                        color: root.tab === tabItem.index ? "#181d27" : "transparent"
                    }
                }
            }
        }
        Rectangle { width: root.width; height: 1; color: "#e9eaeb" }
        ListView {
            width: root.width
            height: root.height - 60 - 26 - 1 - 64
            clip: true
            model: root.items
            delegate: ComposerMenuRow {
                id: itemRow
                required property var modelData
                width: root.width
                verticalInset: 12
                mark: itemRow.modelData.mimeType === "folder" ? "▭" : "▤"
                title: itemRow.modelData.originalFilename
                selected: ComposerMenus.isSelected(root.selection, itemRow.modelData.id)
                onTapped: root.selection = ComposerMenus.toggledSelection(root.selection, itemRow.modelData, root.allowMultiple)
                Text { visible: itemRow.selected; text: "✓"; font.pixelSize: 15 }
            }
            Text {
                anchors.centerIn: parent
                visible: root.items.length === 0
                text: "Nothing available"
                color: "#717680"
            }
        }
        Item {
            width: root.width
            height: 64
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Button {
                    text: "Cancel"
                    onClicked: root.close()
                }
                Button {
                    objectName: "knowledgeSelect"
                    text: "Select"
                    enabled: root.selection.length > 0
                    highlighted: true
                    onClicked: { const chosen = root.selection; root.close(); root.picked(chosen) }
                }
            }
        }
    }
}
