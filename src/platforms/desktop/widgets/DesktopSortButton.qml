pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The sort control of a desktop list: a button with the sliders icon that
// opens a panel of titled sort sections under its right edge. Choosing an
// option runs its action and closes the panel; a tap outside closes it and
// still reaches what lies under the pointer. `sections` are maps with
// "title" and "items" (maps with "label", "selected" and "action").
Rectangle {
    id: root

    property string label
    property bool active: false
    property var sections: []
    readonly property bool open: panel.opened

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: 6
    border.color: "#e9eaeb"
    color: panel.visible || root.active ? "#0d181d27" : (hover.hovered ? "#fafafa" : "white")

    function toggle() {
        if (panel.visible)
            panel.close();
        else
            panel.open();
    }

    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: "assets/app/svg/sliders_horizontal.svg"
            color: Theme.colors.gray500
        }
        Text {
            text: root.label
            font.pixelSize: 14
            font.weight: root.active ? Font.DemiBold : Font.Medium
            color: "#252b37"
        }
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler { onTapped: root.toggle() }

    Popup {
        id: panel
        objectName: "sortPanel"
        x: root.width - width
        y: root.height + 4
        width: 190
        padding: 6
        modal: false
        dim: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: Rectangle {
            radius: 12
            color: "white"
            border.color: "#e9eaeb"
        }
        Column {
            Repeater {
                model: root.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    required property int index
                    width: 178
                    Item {
                        visible: section.index > 0
                        width: parent.width
                        height: 5
                        Rectangle { x: 6; y: 2; width: parent.width - 12; height: 1; color: "#e9eaeb" }
                    }
                    Text {
                        height: 26
                        leftPadding: 8
                        verticalAlignment: Text.AlignVCenter
                        text: section.modelData.title
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        color: "#a4a7ae"
                    }
                    Item { width: 1; height: 2 }
                    Repeater {
                        model: section.modelData.items
                        delegate: Rectangle {
                            id: option
                            required property var modelData
                            objectName: "sortOption"
                            width: section.width
                            height: 30
                            radius: 8
                            color: option.modelData.selected ? "#f5f5f5" : (optionHover.hovered ? "#fafafa" : "transparent")
                            Row {
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 10
                                Item {
                                    width: 18
                                    height: 18
                                    AssetBuilder {
                                        anchors.centerIn: parent
                                        visible: option.modelData.selected
                                        width: 14
                                        height: 14
                                        path: "assets/app/svg/check_icon.svg"
                                    }
                                }
                                Text {
                                    width: option.width - 44
                                    elide: Text.ElideRight
                                    text: option.modelData.label
                                    font.pixelSize: 14
                                    font.weight: Font.Medium
                                    color: "#252b37"
                                }
                            }
                            HoverHandler {
                                id: optionHover
                                cursorShape: Qt.PointingHandCursor
                            }
                            TapHandler {
                                onTapped: {
                                    if (option.modelData.action)
                                        option.modelData.action();
                                    panel.close();
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
