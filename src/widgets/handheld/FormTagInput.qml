pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The words of a handheld form's rule: the field and its Add button, then
// the words as chips, each with its remove button.
Column {
    id: root
    property string hint
    property string input
    property var items: []
    signal inputEdited(string text)
    signal added()
    signal removed(int index)
    width: parent ? parent.width : 0
    spacing: 12 * Theme.hUnit
    Row {
        spacing: 8 * Theme.wUnit
        Rectangle {
            width: root.width - addButton.width - 8 * Theme.wUnit
            height: 40 * Theme.hUnit
            radius: 10 * Theme.wUnit
            color: Theme.colors.white
            border.color: tagField.activeFocus ? Theme.colors.gray400 : Theme.colors.gray200
            TextField {
                id: tagField
                objectName: "agentTagField"
                anchors.fill: parent
                text: root.input
                placeholderText: root.hint
                placeholderTextColor: Theme.colors.gray400
                color: Theme.colors.gray900
                font.pixelSize: 14 * Theme.spUnit
                background: null
                Accessible.name: root.hint
                onTextChanged: if (text !== root.input) root.inputEdited(text)
            }
        }
        Clickable {
            id: addButton
            objectName: "agentTagAdd"
            readonly property bool ready: root.input.trim() !== ""
            width: 72 * Theme.wUnit
            height: 40 * Theme.hUnit
            text: qsTrId("agent_form_btn_add")
            enabled: addButton.ready
            onClicked: root.added()
            Rectangle {
                anchors.fill: parent
                radius: 10 * Theme.wUnit
                color: addButton.ready ? Theme.colors.gray900 : Theme.colors.gray200
            }
            AppText {
                anchors.centerIn: parent
                text: "+ " + qsTrId("agent_form_btn_add")
                textStyle: Theme.text14SemiBold
                color: addButton.ready ? Theme.colors.white : Theme.colors.gray400
            }
        }
    }
    Flow {
        width: parent.width
        visible: root.items.length > 0
        spacing: 6 * Theme.wUnit
        Repeater {
            model: root.items
            delegate: Rectangle {
                id: chip
                required property string modelData
                required property int index
                objectName: "agentKeywordChip"
                width: chipRow.width + 20 * Theme.wUnit
                height: 30 * Theme.hUnit
                radius: height / 2
                color: Theme.colors.gray900
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6 * Theme.wUnit
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData
                        textStyle: Theme.text12Medium
                        color: Theme.colors.white
                    }
                    Clickable {
                        objectName: "agentKeywordChipRemove"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14 * Theme.wUnit
                        height: 14 * Theme.wUnit
                        text: qsTrId("member_row_remove")
                        onClicked: root.removed(chip.index)
                        AssetBuilder {
                            anchors.fill: parent
                            path: AppAssets.closeIcon.path
                            color: Theme.colors.white
                        }
                    }
                }
            }
        }
    }
}
