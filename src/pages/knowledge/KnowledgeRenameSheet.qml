pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The rename sheet of one item: its name to edit, Save and Cancel. A name
// that may not be saved says why under the field and keeps what was typed;
// the sheet closes when the service took the name.
BottomSheet {
    id: root

    required property KnowledgeScreenState screenState
    property string itemId
    property string problem

    function edit(itemId: string, name: string) {
        root.itemId = itemId;
        root.problem = "";
        field.text = name;
        root.open();
        field.forceActiveFocus();
        field.selectAll();
    }

    objectName: "knowledgeRenameSheet"
    accessibleName: qsTrId("btn_rename")

    Connections {
        target: root.screenState
        function onRenameFinished(saved: bool, message: string) {
            if (!root.visible)
                return;
            if (saved)
                root.close();
            else
                root.problem = message;
        }
    }

    Column {
        width: root.availableWidth
        spacing: 12 * Theme.hUnit

        Text {
            x: 20 * Theme.wUnit
            text: qsTrId("btn_rename")
            color: Theme.colors.gray800
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
            font.weight: Font.DemiBold
        }
        Rectangle {
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: 44 * Theme.hUnit
            radius: 8 * Theme.wUnit
            border.width: 1
            border.color: root.problem.length > 0 ? Theme.colors.red600
                                                  : (field.activeFocus ? Theme.colors.gray800 : Theme.colors.gray200)
            TextField {
                id: field
                objectName: "knowledgeRenameField"
                anchors.fill: parent
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.rightMargin: 12 * Theme.wUnit
                background: null
                maximumLength: 200
                Accessible.name: qsTrId("btn_rename")
                color: Theme.colors.gray800
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                onTextEdited: root.problem = root.screenState.renameError(field.text)
                onAccepted: save.clicked()
            }
        }
        Text {
            objectName: "knowledgeRenameProblem"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            visible: root.problem.length > 0
            text: root.problem
            wrapMode: Text.Wrap
            color: Theme.colors.red600
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
        }
        Row {
            x: 20 * Theme.wUnit
            spacing: 8 * Theme.wUnit
            AppButton {
                objectName: "knowledgeRenameCancel"
                width: (root.availableWidth - 48 * Theme.wUnit) / 2
                text: qsTrId("btn_cancel")
                kind: AppButtons.Secondary
                onClicked: root.close()
            }
            AppButton {
                id: save
                objectName: "knowledgeRenameSave"
                width: (root.availableWidth - 48 * Theme.wUnit) / 2
                text: qsTrId("btn_save")
                kind: AppButtons.Primary
                onClicked: root.screenState.saveRename(root.itemId, field.text)
            }
        }
    }
}
