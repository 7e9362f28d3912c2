pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Create Canvas": the automatic template, or "Template", which leads to
// the template source sheet.
BottomSheet {
    id: root

    required property ComposerState composer
    required property PromptInputState inputState

    signal templateSourceRequested()
    signal fieldFocusRequested()

    objectName: "promptCanvasSheet"
    accessibleName: qsTrId("task_create_canvas")

    Column {
        x: 20 * Theme.wUnit
        width: root.availableWidth - 40 * Theme.wUnit
        bottomPadding: 20 * Theme.hUnit
        spacing: 4 * Theme.hUnit

        AppText {
            width: parent.width
            bottomPadding: 6 * Theme.hUnit
            text: qsTrId("task_create_canvas")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray500
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PromptSheetRow {
            objectName: "promptAutoTemplate"
            width: parent.width
            focus: true
            iconPath: "assets/app/svg/sparkles.svg"
            title: qsTrId("text_auto_template")
            description: qsTrId("text_auto_template_description")
            selected: root.composer.isAutoTemplate
            onClicked: {
                root.close();
                root.inputState.setSelectedTool("formTemplate");
                root.composer.setTemplate("", true);
                root.fieldFocusRequested();
            }
        }
        PromptSheetRow {
            objectName: "promptTemplateRow"
            width: parent.width
            iconPath: "assets/app/svg/template_icon.svg"
            title: qsTrId("label_template")
            description: qsTrId("text_template_canvas_description")
            chevron: true
            onClicked: root.templateSourceRequested()
        }
    }
}
