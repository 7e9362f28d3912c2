pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld canvas editor's floating toolbar: undo, redo and refine;
// the inline formats; block type and the lists; quote and code; text and
// background colour; and the keyboard (shows it again while a panel is
// open, hides it otherwise). One row that scrolls sideways.
//
// Every tool is a stop of Tab while the toolbar shows; the tool the
// keyboard is on scrolls into view and keeps the toolbar shown.
FocusScope {
    id: root

    required property CanvasEditorController controller
    property bool panelOpen: false
    // A tool holds the keyboard (not the toolbar itself, which takes it
    // while the keyboard is put away).
    readonly property bool toolHasKeys: root.activeFocus && root.Window.activeFocusItem !== root
    signal textColorRequested()
    signal backgroundColorRequested()
    signal blockTypesRequested()
    signal showKeyboardRequested()
    signal hideKeyboardRequested()
    signal refineRequested()

    objectName: "mobileCanvasToolbar"
    implicitHeight: 58 * Theme.hUnit

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.leftMargin: 8 * Theme.wUnit
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.topMargin: 6 * Theme.hUnit
        anchors.bottomMargin: 6 * Theme.hUnit
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200

        Flickable {
            objectName: "toolbarScroll"
            anchors.fill: parent
            anchors.leftMargin: 6 * Theme.wUnit
            anchors.rightMargin: 6 * Theme.wUnit
            contentWidth: buttons.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: buttons
                height: parent.height
                spacing: 2 * Theme.wUnit

                MobileToolbarButton {
                    objectName: "toolbarUndo"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/app/svg/editor_undo_icon.svg"
                    text: qsTrId("canvas_toolbar_undo")
                    active: root.controller.canUndo
                    onClicked: root.controller.undo()
                }
                MobileToolbarButton {
                    objectName: "toolbarRedo"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/app/svg/editor_redo_icon.svg"
                    text: qsTrId("canvas_toolbar_redo")
                    active: root.controller.canRedo
                    onClicked: root.controller.redo()
                }
                MobileToolbarButton {
                    objectName: "toolbarRefine"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/app/svg/wand_sparkles_icon.svg"
                    text: qsTrId("canvas_toolbar_refine")
                    onClicked: {
                        if (root.controller.hasSelection)
                            root.refineRequested();
                    }
                }
                ToolbarSeparator {}
                Repeater {
                    model: [
                        { key: "bold", icon: "assets/app/svg/editor_bold_icon.svg", label: qsTrId("canvas_toolbar_bold") },
                        { key: "italic", icon: "assets/app/svg/editor_italic_icon.svg", label: qsTrId("canvas_toolbar_italic") },
                        { key: "underline", icon: "assets/app/svg/editor_underline_icon.svg", label: qsTrId("canvas_toolbar_underline") },
                        { key: "strikethrough", icon: "assets/app/svg/editor_strike_icon.svg", label: qsTrId("canvas_toolbar_strikethrough") }
                    ]

                    delegate: MobileToolbarButton {
                        required property var modelData
                        objectName: "toolbarFormat_" + modelData.key
                        y: (buttons.height - height) / 2
                        icon: modelData.icon
                        text: modelData.label
                        active: root.controller.activeFormats.indexOf(modelData.key) >= 0
                        onClicked: root.controller.switchFormat(modelData.key)
                    }
                }
                ToolbarSeparator {}
                MobileToolbarButton {
                    objectName: "toolbarBlockType"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/app/svg/editor_text_icon.svg"
                    text: qsTrId("canvas_toolbar_block_type")
                    onClicked: root.blockTypesRequested()
                }
                Repeater {
                    model: [
                        { key: "bulleted", action: 5, icon: "assets/app/svg/editor_bulleted_icon.svg", label: qsTrId("canvas_toolbar_bulleted_list") },
                        { key: "numbered", action: 6, icon: "assets/app/svg/editor_numbered_icon.svg", label: qsTrId("canvas_toolbar_numbered_list") },
                        { key: "todo", action: 7, icon: "assets/app/svg/editor_checkbox_icon.svg", label: qsTrId("canvas_toolbar_todo_list") }
                    ]

                    delegate: MobileToolbarButton {
                        required property var modelData
                        objectName: "toolbarList_" + modelData.key
                        y: (buttons.height - height) / 2
                        icon: modelData.icon
                        text: modelData.label
                        onClicked: root.controller.applyBlockAction(modelData.action)
                    }
                }
                ToolbarSeparator {}
                MobileToolbarButton {
                    objectName: "toolbarQuote"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/app/svg/editor_quote_icon.svg"
                    text: qsTrId("canvas_toolbar_quote")
                    onClicked: root.controller.applyBlockAction(8)
                }
                MobileToolbarButton {
                    objectName: "toolbarCode"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/app/svg/editor_code_icon.svg"
                    text: qsTrId("canvas_toolbar_code")
                    onClicked: root.controller.applyBlockAction(9)
                }
                ToolbarSeparator {}
                MobileToolbarButton {
                    objectName: "toolbarTextColor"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/app/svg/editor_color_icon.svg"
                    text: qsTrId("canvas_toolbar_text_color")
                    onClicked: root.textColorRequested()
                }
                MobileToolbarButton {
                    objectName: "toolbarBackgroundColor"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/app/svg/editor_paint_bucket_icon.svg"
                    text: qsTrId("canvas_toolbar_background_color")
                    onClicked: root.backgroundColorRequested()
                }
                ToolbarSeparator {}
                MobileToolbarButton {
                    objectName: "toolbarKeyboard"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: root.panelOpen ? "assets/app/svg/editor_keyboard_icon.svg" : "assets/app/svg/editor_keyboard_hide_icon.svg"
                    text: root.panelOpen ? qsTrId("canvas_toolbar_show_keyboard") : qsTrId("canvas_toolbar_hide_keyboard")
                    onClicked: root.panelOpen ? root.showKeyboardRequested() : root.hideKeyboardRequested()
                }
            }
        }
    }

    component ToolbarSeparator: Rectangle {
        y: parent ? (parent.height - height) / 2 : 0
        width: 1
        height: 20 * Theme.hUnit
        color: Theme.colors.gray200
    }
}
