pragma ComponentBehavior: Bound
// The pop-ups' content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Kestrum

// The AI refine of a desktop canvas editor: the menu that the toolbar's
// sparkle button opens next to the selection, and the dialog that shows
// the rewrite and hands it back. Lay it over the whole window:
//   DesktopCanvasRefine { anchors.fill: parent; editor: canvasEditor }
Item {
    id: root

    required property DesktopCanvasEditor editor
    property string canvasId: ""
    property string conversationId: ""
    readonly property CanvasRefineState refine: refineState

    objectName: "canvasRefineLayer"
    visible: refineState.menuOpen || refineState.dialogOpen

    CanvasRefineState {
        id: refineState
        editor: root.editor.controller
        canvasId: root.canvasId
        conversationId: root.conversationId
    }

    Connections {
        target: root.editor
        function onRefineRequested(anchor: point) {
            const local = root.mapFromItem(null, anchor.x, anchor.y);
            refineState.openMenu(local.x, local.y, root.width, root.height);
        }
    }

    // ---- the menu ----

    MouseArea {
        objectName: "refineMenuBarrier"
        anchors.fill: parent
        visible: refineState.menuOpen
        onClicked: refineState.closeMenu()
    }

    // A popup of the window's, so that the keyboard goes into it: the
    // prompt first, Down to the actions, Right or Return on Translate to
    // its languages and Left back, Escape closes it and the keyboard goes
    // back to where it was. A press beside it lands on the barrier.
    readonly property bool menuShown: refineState.menuOpen
    onMenuShownChanged: root.menuShown ? menuPopup.open() : menuPopup.close()
    Popup {
        id: menuPopup
        property string accessibleName: qsTrId("canvas_refine_default_title")
        x: refineState.menuX
        y: refineState.menuY
        padding: 0
        focus: true
        closePolicy: Popup.CloseOnEscape
        background: null
        onOpened: menuPrompt.forceActiveFocus(Qt.TabFocusReason)
        onClosed: {
            if (refineState.menuOpen)
                refineState.closeMenu();
        }

        contentItem: Rectangle {
            id: menu
            objectName: "refineMenu"
            property bool languagesByKey: false
            property bool translateShown: translateRowHover.hovered || submenuHover.hovered || menu.languagesByKey
            implicitWidth: 240
            implicitHeight: menuColumn.implicitHeight
            radius: 10
            color: Theme.colors.white
            border.color: Theme.colors.gray200
            Accessible.role: Accessible.PopupMenu
            Accessible.name: qsTrId("canvas_refine_default_title")
            onVisibleChanged: {
                menuPrompt.clear();
                menu.languagesByKey = false;
            }

            Column {
                id: menuColumn
                width: parent.width

                Item {
                    width: parent.width
                    height: 52
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 8
                        radius: 8
                        color: Theme.colors.gray50
                        border.color: Theme.colors.gray200
                        TextField {
                            id: menuPrompt
                            objectName: "refineMenuPrompt"
                            anchors.left: parent.left
                            anchors.right: menuSubmit.left
                            anchors.verticalCenter: parent.verticalCenter
                            placeholderText: "Modify with a prompt"
                            placeholderTextColor: Theme.colors.gray400
                            Accessible.name: menuPrompt.placeholderText
                            font.pixelSize: Theme.fontSizes.px13
                            color: Theme.colors.gray700
                            background: null
                            onAccepted: refineState.submitMenuPrompt(menuPrompt.text)
                            Keys.onDownPressed: menuRows.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
                        }
                        RefineIconButton {
                            id: menuSubmit
                            objectName: "refineMenuSubmit"
                            anchors.right: parent.right
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "assets/app/svg/refine_submit_icon.svg"
                            accessibleName: qsTrId("a11y_send_prompt")
                            onTapped: refineState.submitMenuPrompt(menuPrompt.text)
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.colors.gray100 }

                Repeater {
                    id: menuRows
                    model: refineState.menuActions
                    delegate: RefineMenuRow {
                        id: actionRow
                        required property var modelData
                        objectName: "refineMenuItem_" + modelData.tool
                        width: menuColumn.width
                        icon: modelData.icon
                        label: modelData.label
                        hasSubmenu: modelData.submenu
                        highlighted: modelData.submenu && menu.translateShown
                        onTapped: {
                            if (!actionRow.hasSubmenu) {
                                refineState.choose(modelData.tool, "");
                            } else {
                                menu.languagesByKey = true;
                                languageRows.itemAt(0).forceActiveFocus(Qt.TabFocusReason);
                            }
                        }
                        HoverHandler {
                            id: rowHover
                            enabled: parent.hasSubmenu
                            onHoveredChanged: translateRowHover.hovered = rowHover.hovered
                        }
                    }
                }
                Item { width: 1; height: 4 }
            }

            QtObject {
                id: translateRowHover
                property bool hovered: false
            }

            Rectangle {
                id: submenu
                objectName: "refineTranslateMenu"
                visible: menu.translateShown
                x: menu.width + 4
                y: 0
                width: 160
                height: submenuColumn.implicitHeight
                radius: 10
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                HoverHandler { id: submenuHover }
                Column {
                    id: submenuColumn
                    width: parent.width
                    Text {
                        leftPadding: 12
                        topPadding: 10
                        bottomPadding: 8
                        text: "Translate to"
                        font.pixelSize: Theme.fontSizes.px13
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray700
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.colors.gray100 }
                    Repeater {
                        id: languageRows
                        model: refineState.languages
                        delegate: RefineMenuRow {
                            required property var modelData
                            objectName: "refineLanguage_" + modelData.code
                            width: submenuColumn.width
                            label: modelData.label
                            onTapped: refineState.choose("translate", modelData.code)
                            // Back to Translate.
                            Keys.onLeftPressed: {
                                menu.languagesByKey = false;
                                FocusTools.rowWhere(menuRows, "hasSubmenu", true)?.forceActiveFocus(Qt.TabFocusReason);
                            }
                        }
                    }
                    Item { width: 1; height: 4 }
                }
            }
        }
    }

    // ---- the dialog ----

    // It stands over the whole window, as a dialog does: a modal popup of
    // the window's, so that it takes the keyboard as it opens, Tab goes
    // round its controls and Escape closes it; its barrier keeps the
    // pointer from the canvas list and the sidebar while it is open. It
    // enters by fading in while growing from 95 % to its full size.
    readonly property bool dialogShown: refineState.dialogOpen
    onDialogShownChanged: root.dialogShown ? dialogPopup.open() : dialogPopup.close()
    Popup {
        id: dialogPopup
        property string accessibleName: refineState.title
        parent: T.Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        dim: false
        focus: true
        padding: 0
        background: null
        closePolicy: Popup.CloseOnEscape
        onOpened: FocusTools.focusInto(dialog, Qt.TabFocusReason)
        onClosed: {
            if (refineState.dialogOpen)
                refineState.closeDialog();
        }

        contentItem: Item {
            id: dialogLayer
            objectName: "refineDialogLayer"
            visible: refineState.dialogOpen
            opacity: 0
            Accessible.role: Accessible.Dialog
            Accessible.name: refineState.title

            states: State {
                name: "open"
                when: refineState.dialogOpen
                PropertyChanges { target: dialogLayer; opacity: 1 }
                PropertyChanges { target: dialog; scale: 1 }
            }
            transitions: Transition {
                to: "open"
                NumberAnimation { target: dialogLayer; property: "opacity"; duration: Theme.durations.dialogEnter; easing.type: Easing.OutQuad }
                NumberAnimation { target: dialog; property: "scale"; duration: Theme.durations.dialogEnter; easing.type: Easing.OutCubic }
            }

            Rectangle {
                objectName: "refineDialogBarrier"
                anchors.fill: parent
                color: Theme.colors.gray800Alpha30
                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                    onClicked: refineState.closeDialog()
                }
            }

            DesktopRefineDialog {
                id: dialog
                objectName: "refineDialog"
                anchors.centerIn: parent
                width: Math.min(520, root.width - 80)
                height: Math.min(380, root.height - 80)
                scale: 0.95
                refine: refineState
            }
        }
    }
}
