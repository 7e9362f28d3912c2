pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The input of a list of words on the safety card: a field (Enter adds),
// the Add button, and the entries as chips whose close mark removes them.
Column {
    id: root

    required property string hint
    required property string input
    required property var entries

    signal inputEdited(string text)
    signal add()
    signal remove(int index)

    width: parent ? parent.width : 0
    spacing: 8

    Item {
        width: root.width
        height: 32
        TextField {
            id: field
            objectName: root.objectName + "Input"
            width: parent.width - addButton.width - 8
            height: 32
            text: root.input
            placeholderText: root.hint
            Accessible.name: root.hint
            font.pixelSize: Theme.fontSizes.px13
            color: Theme.colors.gray850
            placeholderTextColor: Theme.colors.gray400
            leftPadding: 10
            rightPadding: 10
            topPadding: 6
            bottomPadding: 6
            background: Rectangle {
                radius: 6
                color: Theme.colors.white
                border.width: 1
                border.color: field.activeFocus ? Theme.colors.gray500 : Theme.colors.gray300
            }
            onTextEdited: root.inputEdited(text)
            onAccepted: root.add()
        }
        Rectangle {
            id: addButton
            objectName: root.objectName + "Add"
            anchors.right: parent.right
            width: addRow.width + 20
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            radius: 6
            color: addHover.hovered ? Theme.colors.gray700 : Theme.colors.gray800
            Row {
                id: addRow
                anchors.centerIn: parent
                spacing: 4
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    path: "assets/app/svg/plus_icon.svg"
                    color: Theme.colors.white
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTrId("agent_form_btn_add")
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.DemiBold
                    color: Theme.colors.white
                }
            }
            HoverHandler {
                id: addHover
                cursorShape: Qt.PointingHandCursor
            }
            Clickable {
                anchors.fill: parent
                accessibleName: qsTrId("agent_form_btn_add")
                accessibleDescription: root.hint
                focusRingRadius: addButton.radius
                onClicked: root.add()
            }
        }
    }
    Flow {
        visible: root.entries.length > 0
        width: root.width
        spacing: 6
        Repeater {
            model: root.entries
            delegate: Rectangle {
                id: chip
                required property int index
                required property string modelData
                width: chipRow.width + 16
                height: 26
                radius: 13
                color: Theme.colors.gray100
                Row {
                    id: chipRow
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: chip.modelData
                        font.pixelSize: Theme.fontSizes.px12
                        color: Theme.colors.gray700
                    }
                    Item {
                        objectName: root.objectName + "Remove" + chip.index
                        width: 14
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        AssetBuilder {
                            anchors.fill: parent
                            path: "assets/app/svg/close_icon.svg"
                            color: Theme.colors.gray500
                        }
                        Clickable {
                            anchors.fill: parent
                            accessibleName: Tr.format(qsTrId("a11y_remove_item"), [chip.modelData])
                            onClicked: root.remove(chip.index)
                        }
                    }
                }
            }
        }
    }
}
