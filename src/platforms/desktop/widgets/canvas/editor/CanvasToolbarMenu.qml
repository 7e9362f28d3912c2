pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A menu button of the canvas editor's toolbar: a 32 px button whose pop-up
// lists the items (value, label, icon) under it.
Item {
    id: root

    required property string icon
    required property string tooltip
    required property var items
    signal chosen(string value)

    implicitWidth: 32
    implicitHeight: 32

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: hover.hovered || menu.opened ? Theme.colors.gray100 : Theme.colors.transparent
    }

    AssetBuilder {
        anchors.centerIn: parent
        width: 18
        height: 18
        path: root.icon
        color: Theme.colors.gray800
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        objectName: root.objectName + "Tap"
        onTapped: menu.open()
    }

    ToolTip.visible: hover.hovered && !menu.opened
    ToolTip.text: root.tooltip

    Popup {
        id: menu
        objectName: root.objectName + "Popup"
        y: root.height + 4
        width: 200
        padding: 4
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }

        Column {
            Repeater {
                model: root.items

                delegate: Rectangle {
                    id: row
                    required property var modelData
                    objectName: "canvasMenuItem_" + row.modelData.value
                    width: 192
                    height: 48
                    radius: 6
                    color: rowHover.hovered ? Theme.colors.gray100 : Theme.colors.transparent

                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10

                        AssetBuilder {
                            visible: row.modelData.icon.length > 0
                            width: 18
                            height: 18
                            anchors.verticalCenter: parent.verticalCenter
                            path: row.modelData.icon
                            color: Theme.colors.gray700
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.label
                            font.family: "Pretendard"
                            font.pixelSize: Theme.fontSizes.px14
                            color: Theme.colors.gray800
                        }
                    }

                    HoverHandler {
                        id: rowHover
                    }
                    TapHandler {
                        onTapped: {
                            menu.close()
                            root.chosen(row.modelData.value)
                        }
                    }
                }
            }
        }
    }
}
