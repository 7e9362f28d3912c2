pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A dropdown of the safety card: a trigger showing the value (or a grey
// hint) and a floating list under it; disabled entries cannot be chosen.
// Without entries it shows no arrow and does not open.
Rectangle {
    id: root

    required property string text
    property string hint: ""
    // What the list chooses, read as its name.
    property string label
    property var options: []

    signal chosen(int index)

    height: 32
    radius: 6
    color: Theme.colors.white
    border.width: 1
    border.color: panel.opened ? Theme.colors.gray500 : Theme.colors.gray300

    Text {
        id: shown
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: 10
        width: parent.width - 36
        anchors.verticalCenter: parent.verticalCenter
        text: root.text !== "" ? root.text : root.hint
        elide: Text.ElideRight
        font.pixelSize: Theme.fontSizes.px13
        color: root.text !== "" ? Theme.colors.gray850 : Theme.colors.gray400
    }
    AssetBuilder {
        visible: root.options.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        rotation: panel.opened ? 180 : 0
        path: "assets/app/svg/arrow_down_icon.svg"
        color: Theme.colors.gray500
        Behavior on rotation {
            NumberAnimation {
                duration: 150
            }
        }
    }
    Clickable {
        anchors.fill: parent
        enabled: root.options.length > 0
        text: shown.text
        accessibleRole: Accessible.ComboBox
        focusRingRadius: root.radius
        onClicked: panel.opened ? panel.close() : panel.open()
    }
    HoverHandler {
        cursorShape: root.options.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    Popup {
        id: panel
        objectName: root.objectName + "Panel"
        property string accessibleName: root.label
        y: root.height + 4
        width: root.width
        height: Math.min(list.contentHeight + 8, 220)
        padding: 4
        modal: true
        dim: false
        // It takes the keyboard while open, on its first entry.
        focus: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
        }
        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: root.options
            delegate: Rectangle {
                id: option
                required property int index
                required property var modelData
                objectName: root.objectName + "Option" + option.index
                width: ListView.view.width
                height: 36
                radius: 6
                color: optionHover.hovered && !option.modelData.disabled ? Theme.colors.gray100 : Theme.colors.white
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    x: 10
                    width: parent.width - 36
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.modelData.label
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSizes.px13
                    color: option.modelData.disabled ? Theme.colors.gray300
                        : option.modelData.selected ? Theme.colors.blue600 : Theme.colors.gray850
                }
                AssetBuilder {
                    visible: option.modelData.selected
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    path: "assets/app/svg/check_icon.svg"
                    color: Theme.colors.blue600
                }
                HoverHandler {
                    id: optionHover
                    cursorShape: option.modelData.disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
                }
                Clickable {
                    anchors.fill: parent
                    enabled: !option.modelData.disabled
                    text: option.modelData.label
                    accessibleRole: Accessible.MenuItem
                    checkable: true
                    checked: option.modelData.selected
                    onClicked: {
                        panel.close()
                        root.chosen(option.index)
                    }
                }
            }
        }
    }
}
