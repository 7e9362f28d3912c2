pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The menu typing "/" opens under the caret: block kinds to turn the block
// into or to insert. It never takes the keyboard: the keys stay with the
// block, which moves the highlight, chooses and closes through the editor.
// To a screen reader it is a menu of named entries, the highlighted one
// selected.
Rectangle {
    id: root

    required property CanvasEditorController controller

    objectName: "canvasSlashMenu"
    visible: root.controller.slashMenuOpen
    width: 240
    height: Math.min(list.contentHeight, 320) + 8
    radius: 8
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    Accessible.role: Accessible.PopupMenu
    Accessible.name: qsTrId("canvas_toolbar_block_type")

    ListView {
        id: list
        x: 4
        y: 4
        width: root.width - 8
        height: root.height - 8
        clip: true
        model: root.controller.slashItems

        delegate: Clickable {
            id: row
            required property var modelData
            required property int index
            objectName: "canvasSlashItem_" + row.modelData.value
            width: list.width
            height: 36
            text: row.modelData.label
            accessibleRole: Accessible.MenuItem
            selected: row.modelData.highlighted
            // The keys stay with the text that types the menu's filter.
            activeFocusOnTab: false
            onClicked: root.controller.chooseSlashItem(row.index)

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: row.modelData.highlighted ? Theme.colors.gray100 : Theme.colors.transparent
            }

            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                AssetBuilder {
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    path: row.modelData.icon
                    color: row.modelData.highlighted ? Theme.colors.indigo500 : Theme.colors.gray800
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    font.family: "Pretendard"
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray800
                }
            }

        }
    }
}
