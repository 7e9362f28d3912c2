pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The block-type panel under the handheld canvas toolbar: Text and
// Heading 1 to 4 as tiles of two columns. A pick reports its action.
FocusScope {
    id: root

    property var options: []
    signal picked(int action)

    objectName: "blockTypePicker"

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32 * Theme.hUnit
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column
            x: 16 * Theme.wUnit
            y: 16 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 12 * Theme.hUnit

            Text {
                text: "Basic Content Blocks"
                font.family: "Pretendard"
                font.pixelSize: 13 * Theme.spUnit
                font.weight: Font.DemiBold
                color: Theme.colors.panelCaption
            }

            Grid {
                id: grid
                columns: 2
                columnSpacing: 8 * Theme.wUnit
                rowSpacing: 8 * Theme.hUnit
                readonly property real tileWidth: (column.width - columnSpacing) / 2

                Repeater {
                    model: root.options

                    delegate: Clickable {
                        id: tile
                        required property var modelData
                        objectName: "blockTypeTile"
                        width: grid.tileWidth
                        height: grid.tileWidth / 3.5
                        text: modelData.label
                        focusRingRadius: 6 * Theme.wUnit
                        onClicked: root.picked(tile.modelData.action)

                        Rectangle {
                            anchors.fill: parent
                            radius: 6 * Theme.wUnit
                            color: tile.pressed ? Theme.colors.panelTilePressed : Theme.colors.panelTile
                            Behavior on color {
                                ColorAnimation {
                                    duration: 100
                                }
                            }
                        }
                        Row {
                            x: 10 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8 * Theme.wUnit

                            Item {
                                width: 24 * Theme.wUnit
                                height: 24 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    anchors.centerIn: parent
                                    visible: tile.modelData.mark.length > 0
                                    text: tile.modelData.mark
                                    font.family: "Pretendard"
                                    font.weight: Font.DemiBold
                                    font.pixelSize: tile.modelData.markSize * Theme.spUnit
                                    color: Theme.colors.panelInk
                                }
                                AssetBuilder {
                                    anchors.centerIn: parent
                                    visible: tile.modelData.mark.length === 0
                                    width: 18 * Theme.wUnit
                                    height: 18 * Theme.wUnit
                                    path: "assets/app/svg/editor_text_icon.svg"
                                    color: Theme.colors.panelInk
                                }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: tile.width - 52 * Theme.wUnit
                                text: tile.modelData.label
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: "Pretendard"
                                font.pixelSize: 14 * Theme.spUnit
                                color: Theme.colors.panelInk
                            }
                        }
                    }
                }
            }
        }
    }
}
