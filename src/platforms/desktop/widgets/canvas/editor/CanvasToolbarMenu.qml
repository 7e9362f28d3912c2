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

    Clickable {
        id: opener
        objectName: root.objectName + "Tap"
        anchors.fill: parent
        accessibleName: root.tooltip
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: 4
        onClicked: menu.open()
    }

    ToolTip.visible: hover.hovered && !menu.opened
    ToolTip.text: root.tooltip

    Popup {
        id: menu
        objectName: root.objectName + "Popup"
        // Read as its button's tip: what it is for.
        property string accessibleName: root.tooltip
        y: root.height + 4
        width: 200
        padding: 4
        // Its first item takes the keyboard as it opens; opened from the
        // keyboard, Escape closes it and the button has the keyboard again.
        focus: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onOpened: {
            if (entries.count > 0)
                entries.itemAt(0).forceActiveFocus(Qt.TabFocusReason);
        }
        onClosed: {
            if (menu.hadKeyboard)
                opener.forceActiveFocus(Qt.OtherFocusReason);
        }
        onAboutToShow: menu.hadKeyboard = opener.activeFocus
        property bool hadKeyboard: false
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }

        Column {
            Repeater {
                id: entries
                model: root.items

                delegate: Clickable {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "canvasMenuItem_" + row.modelData.value
                    width: 192
                    height: 48
                    text: row.modelData.label
                    accessibleRole: Accessible.MenuItem
                    focusRingRadius: 6
                    onClicked: {
                        menu.close()
                        root.chosen(row.modelData.value)
                    }
                    Keys.onUpPressed: entries.itemAt((row.index + entries.count - 1) % entries.count).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onDownPressed: entries.itemAt((row.index + 1) % entries.count).forceActiveFocus(Qt.TabFocusReason)

                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: row.hovered ? Theme.colors.gray100 : Theme.colors.transparent
                    }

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

                }
            }
        }
    }
}
