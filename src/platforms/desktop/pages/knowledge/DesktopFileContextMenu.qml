pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The item menu and the selection menu of the drive: its entries as the
// actions state gives them, at the place it chose. A press outside closes it.
// The arrow keys go from entry to entry, Return or Space chooses, Escape closes.
// The entry the arrows reach holds the keyboard, the first one as it opens.
Popup {
    id: root
    property string accessibleName: qsTrId("a11y_more_actions")
    objectName: "desktopFileContextMenu"

    required property DriveItemActions actions

    parent: Overlay.overlay
    x: root.actions.menuPosition.x
    y: root.actions.menuPosition.y
    width: 204
    padding: 8
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    Component.onCompleted: root.open()
    // Once the menu's loader has settled.
    onOpened: firstEntry.start()
    Timer {
        id: firstEntry
        interval: 0
        onTriggered: {
            if (root.opened && root.actions.menuFocused < 0)
                root.actions.moveMenuFocus(1);
        }
    }
    onClosed: root.actions.hideMenu()

    background: Rectangle {
        radius: 8
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
    }

    Column {
        objectName: "desktopFileContextMenuEntries"
        width: root.availableWidth
        Accessible.role: Accessible.PopupMenu
        Keys.onDownPressed: root.actions.moveMenuFocus(1)
        Keys.onUpPressed: root.actions.moveMenuFocus(-1)
        Keys.onReturnPressed: root.actions.chooseFocusedMenuEntry()
        Keys.onEnterPressed: root.actions.chooseFocusedMenuEntry()
        Keys.onSpacePressed: root.actions.chooseFocusedMenuEntry()

        AppText {
            objectName: "desktopFileContextMenuHeader"
            visible: root.actions.menuHeader !== ""
            width: parent.width
            leftPadding: 8
            topPadding: 4
            bottomPadding: 6
            text: root.actions.menuHeader
            textStyle: Theme.text12Medium
            color: Theme.colors.gray500
        }
        Rectangle {
            visible: root.actions.menuHeader !== ""
            width: parent.width
            height: 1
            color: Theme.colors.gray100
        }

        Repeater {
            model: root.actions.menuEntries

            delegate: Rectangle {
                id: entry
                objectName: "desktopFileContextMenuEntry_" + entry.modelData.action

                required property var modelData
                required property int index
                readonly property bool current: entry.index === root.actions.menuFocused
                readonly property bool highlighted: entry.modelData.enabled && (hover.hovered || entry.current)
                // Kept enabled for its tooltip's reason; read as disabled.
                readonly property bool readsDisabled: !entry.modelData.enabled
                onCurrentChanged: {
                    if (entry.current)
                        entry.forceActiveFocus(Qt.TabFocusReason);
                }
                Component.onCompleted: {
                    if (entry.current)
                        entry.forceActiveFocus(Qt.TabFocusReason);
                }
                // Tab goes round the enabled entries too, as the arrows do.
                activeFocusOnTab: entry.modelData.enabled
                onActiveFocusChanged: {
                    if (entry.activeFocus)
                        root.actions.focusMenuEntry(entry.index);
                }

                Accessible.role: Accessible.MenuItem
                Accessible.name: entry.modelData.label
                Accessible.description: entry.modelData.enabled ? "" : entry.modelData.disabledReason
                Accessible.onPressAction: root.actions.chooseMenuEntry(entry.modelData.action)
                Accessible.focusable: true
                Accessible.focused: entry.activeFocus
                width: root.availableWidth
                height: 30
                radius: 4
                opacity: entry.modelData.enabled ? 1 : 0.4
                color: !entry.highlighted ? Theme.colors.transparent
                                          : (entry.modelData.danger ? Theme.colors.red50 : Theme.colors.gray50)

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: 8
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: entry.modelData.icon
                        color: !entry.modelData.enabled ? Theme.colors.gray400
                                                         : (entry.modelData.danger ? Theme.colors.red600 : Theme.colors.gray700)
                    }
                    AppText {
                        objectName: "desktopFileContextMenuLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.label
                        textStyle: Theme.text14Regular
                        color: !entry.modelData.enabled ? Theme.colors.gray400
                                                         : (entry.modelData.danger ? Theme.colors.red600 : Theme.colors.gray800)
                    }
                }
                // The keyboard's place in the menu, as every focus ring of the app.
                Rectangle {
                    objectName: "desktopFileContextMenuFocusRing"
                    anchors.fill: parent
                    visible: entry.activeFocus && FocusTools.keyboardInUse
                    radius: entry.radius
                    color: Theme.colors.transparent
                    border.width: 2
                    border.color: Theme.colors.focusRing
                }
                HoverHandler {
                    id: hover
                    cursorShape: entry.modelData.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
                ToolTip.visible: hover.hovered && !entry.modelData.enabled && entry.modelData.disabledReason !== ""
                ToolTip.delay: 300
                ToolTip.text: entry.modelData.disabledReason
                TapHandler {
                    onTapped: root.actions.chooseMenuEntry(entry.modelData.action)
                }
            }
        }
    }
}
