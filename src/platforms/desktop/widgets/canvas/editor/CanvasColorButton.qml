pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The text-colour button of the canvas editor's toolbar and its palette:
// two tabs ("Text Color", "Background"), each a clear swatch and the eight
// colours. It works only on selected text; a choice applies and closes.
// Opened, the palette has the keyboard on its tab; Tab goes on to the
// swatches, Escape closes it and the keyboard is back where it was.
Clickable {
    id: root

    required property CanvasEditorController controller

    implicitWidth: 28
    implicitHeight: 28
    accessibleName: root.controller.colorTooltip
    accessibleRole: Accessible.ButtonMenu
    focusRingRadius: 4
    cursorShape: root.controller.hasSelection ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: {
        if (root.controller.hasSelection)
            colourPalette.opened ? colourPalette.close() : colourPalette.open();
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.hovered && root.controller.hasSelection ? Theme.colors.gray100 : Theme.colors.transparent
    }

    AssetBuilder {
        anchors.centerIn: parent
        width: 18
        height: 18
        path: "assets/app/svg/editor_color_icon.svg"
        color: !root.controller.hasSelection ? Theme.colors.gray300
             : root.hovered ? Theme.colors.blue600 : Theme.colors.gray700
    }

    ToolTip.visible: root.hovered && !colourPalette.opened
    ToolTip.text: root.controller.colorTooltip

    Popup {
        id: colourPalette
        property string accessibleName: root.controller.colorTooltip
        y: 36
        width: 240
        padding: 0
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        property int tab: 0
        readonly property bool backgroundTab: colourPalette.tab === 1
        onAboutToShow: colourPalette.tab = 0
        // Its tab has the keyboard as it opens, where the palette itself
        // held it, read as its name alone.
        onOpened: FocusTools.focusInto(colourPalette.contentItem, Qt.TabFocusReason)
        background: Rectangle {
            radius: 10
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }

        Column {
            objectName: "canvasColorPalette"
            Accessible.role: Accessible.PopupMenu
            Accessible.name: root.controller.colorTooltip

            Item {
                width: 240
                height: 36

                Row {
                    anchors.fill: parent

                    Repeater {
                        model: ["Text Color", "Background"]

                        delegate: Clickable {
                            id: tabItem
                            required property string modelData
                            required property int index
                            objectName: "canvasColorTab" + tabItem.index
                            width: 120
                            height: 36
                            text: tabItem.modelData
                            accessibleRole: Accessible.PageTab
                            selected: colourPalette.tab === tabItem.index
                            onClicked: colourPalette.tab = tabItem.index

                            Text {
                                anchors.centerIn: parent
                                text: tabItem.modelData
                                font.family: "Pretendard"
                                font.pixelSize: Theme.fontSizes.px14
                                font.weight: colourPalette.tab === tabItem.index ? Font.DemiBold : Font.Normal
                                color: colourPalette.tab === tabItem.index ? Theme.colors.gray800 : Theme.colors.gray500
                            }
                            Rectangle {
                                visible: colourPalette.tab === tabItem.index
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 2
                                color: Theme.colors.blue500
                            }
                        }
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray200
                }
            }

            Item {
                width: 240
                height: 160

                Flow {
                    x: 8
                    y: 8
                    width: 224
                    spacing: 6

                    Repeater {
                        model: colourPalette.tab === 0 ? root.controller.fontSwatches : root.controller.backgroundSwatches

                        delegate: Clickable {
                            id: swatch
                            required property var modelData
                            objectName: "canvasSwatch_" + swatch.modelData.name
                            width: 28
                            height: 28
                            text: swatch.modelData.name
                            selected: swatch.modelData.selected
                            focusRingRadius: 6
                            onClicked: {
                                root.controller.formatColor(colourPalette.tab === 0 ? "font_color" : "bg_color", swatch.modelData.value)
                                colourPalette.close()
                            }

                            Rectangle {
                                anchors.fill: parent
                                radius: 6
                                color: Theme.colors.transparent
                                border.width: swatch.modelData.selected ? 2 : 1
                                border.color: swatch.modelData.selected ? Theme.colors.blue500
                                            : swatch.hovered ? Theme.colors.gray400 : Theme.colors.gray200
                            }

                            Rectangle {
                                visible: colourPalette.tab === 1
                                anchors.centerIn: parent
                                width: 20
                                height: 20
                                radius: 4
                                color: swatch.modelData.colour
                            }
                            Text {
                                anchors.centerIn: parent
                                text: "A"
                                font.family: "Pretendard"
                                font.pixelSize: colourPalette.backgroundTab ? Theme.fontSizes.px12 : Theme.fontSizes.px14
                                font.weight: Font.DemiBold
                                color: colourPalette.tab === 0 && !swatch.modelData.clear ? swatch.modelData.colour : Theme.colors.gray800
                            }
                            Rectangle {
                                // The clear swatch's line, lower left to upper right.
                                visible: swatch.modelData.clear
                                anchors.centerIn: parent
                                width: 20
                                height: 1.5
                                rotation: -45
                                color: Theme.colors.red500
                            }

                        }
                    }
                }
            }
        }
    }
}
