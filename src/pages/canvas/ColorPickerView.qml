pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The colour panel under the handheld canvas toolbar: ten colours in two
// rows of five. A pick of a tile with a colour reports its value; the tile
// without one ("Default" of the backgrounds) does nothing.
FocusScope {
    id: root

    property var options: []
    signal picked(string value)

    objectName: "colorPicker"
    implicitHeight: grid.implicitHeight + 32 * Theme.hUnit

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.panelBorder
        }
    }

    Grid {
        id: grid
        x: 16 * Theme.wUnit
        y: 16 * Theme.hUnit
        columns: 5
        rowSpacing: 8 * Theme.hUnit
        readonly property real tileWidth: (root.width - 32 * Theme.wUnit) / 5

        Repeater {
            model: root.options

            delegate: Clickable {
                id: tile
                required property var modelData
                objectName: "colorTile"
                width: grid.tileWidth
                height: grid.tileWidth / 0.75
                text: modelData.name
                onClicked: {
                    if (tile.modelData.value.length > 0)
                        root.picked(tile.modelData.value);
                }

                Column {
                    anchors.centerIn: parent
                    spacing: 6 * Theme.hUnit
                    scale: tile.pressed ? 0.95 : 1
                    Behavior on scale {
                        NumberAnimation {
                            duration: 100
                        }
                    }

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 40 * Theme.wUnit
                        height: 40 * Theme.wUnit
                        radius: width / 2
                        color: tile.modelData.color
                        border.width: tile.modelData.value.length > 0 ? 0 : 2 * Theme.wUnit
                        border.color: Theme.colors.panelBorder

                        AssetBuilder {
                            anchors.centerIn: parent
                            visible: tile.modelData.value.length === 0
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: "assets/app/svg/color_reset_icon.svg"
                            color: Theme.colors.panelCaption
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: tile.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.modelData.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: "Pretendard"
                        font.pixelSize: 10 * Theme.spUnit
                        color: Theme.colors.panelCaption
                    }
                }
            }
        }
    }
}
