pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A small menu of choices under its button: each a label with a check mark
// in front of the current one; a danger choice (red) after a divider.
Popup {
    id: root

    // [{ value, label, checked, danger, name }]
    property var choices: []
    // What a screen reader calls the menu: what it chooses.
    property string accessibleName

    signal chosen(string value)

    width: 160
    padding: 0
    topPadding: 6
    bottomPadding: 6
    modal: true
    dim: false
    // It takes the keyboard while open, on its first entry.
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: Rectangle {
        radius: 8
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }

    Column {
        width: root.availableWidth
        Repeater {
            model: root.choices
            delegate: Column {
                id: choice
                required property var modelData
                width: root.availableWidth
                Rectangle {
                    visible: choice.modelData.danger === true
                    width: parent.width
                    height: 1
                    color: Theme.colors.gray200
                }
                Rectangle {
                    objectName: choice.modelData.name
                    width: parent.width
                    height: 36
                    color: hover.hovered ? (choice.modelData.danger ? Theme.colors.red50 : Theme.colors.gray100)
                                         : Theme.colors.white
                    AssetBuilder {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        visible: choice.modelData.checked === true
                        path: AppAssets.checkIcon.path
                        color: Theme.colors.blue600
                    }
                    Text {
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: choice.modelData.label
                        font.pixelSize: Theme.fontSizes.px14
                        color: choice.modelData.danger ? Theme.colors.red600 : Theme.colors.gray800
                    }
                    // The shared pressable, read as a menu's entry: the arrows
                    // move between the entries, Return and Space choose.
                    Clickable {
                        id: hover
                        anchors.fill: parent
                        text: choice.modelData.label
                        accessibleRole: Accessible.MenuItem
                        checkable: !choice.modelData.danger
                        checked: choice.modelData.checked === true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            root.close();
                            root.chosen(choice.modelData.value);
                        }
                    }
                }
            }
        }
    }
}
