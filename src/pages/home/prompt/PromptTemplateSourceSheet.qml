pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Template source": a template file of one's own or from the drive, or one
// of the preset templates (report, article, summary, script).
BottomSheet {
    id: root

    required property ComposerState composer
    required property PromptInputState inputState

    signal fromDrive()

    objectName: "promptTemplateSourceSheet"
    accessibleName: qsTrId("label_template_source")
    maximumHeightFraction: 0.7

    Column {
        id: rows
        x: 20 * Theme.wUnit
        width: root.availableWidth - 40 * Theme.wUnit
        bottomPadding: 20 * Theme.hUnit
        spacing: 4 * Theme.hUnit

        AppText {
            width: parent.width
            bottomPadding: 6 * Theme.hUnit
            text: qsTrId("label_template_source")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray500
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PromptSheetRow {
            objectName: "promptTemplateUpload"
            width: parent.width
            focus: true
            iconPath: "assets/app/svg/upload_icon.svg"
            title: qsTrId("btn_upload_your_own")
            onClicked: {
                root.close();
                root.inputState.setSelectedTool("uploadYourOwnTemplate");
                root.composer.pickTemplateFile();
            }
        }
        PromptSheetRow {
            objectName: "promptTemplateDrive"
            width: parent.width
            iconPath: "assets/app/svg/folder_outline_icon.svg"
            title: qsTrId("btn_select_from_drive")
            onClicked: {
                root.close();
                root.inputState.setSelectedTool("selectFromKnowledgeTemplate");
                root.fromDrive();
            }
        }
        PromptSectionLabel { text: qsTrId("label_preset_templates") }
        Repeater {
            model: ComposerMenus.presetTemplates()
            delegate: PromptSheetRow {
                id: preset
                required property var modelData
                required property int index
                objectName: "promptPresetTemplate"
                width: rows.width
                iconPath: preset.modelData.icon
                title: [qsTrId("form_template_report"), qsTrId("form_template_article"),
                    qsTrId("form_template_summary"), qsTrId("form_template_script")][preset.index]
                selected: !root.composer.isAutoTemplate && root.composer.templateLabel === preset.title
                onClicked: {
                    root.close();
                    root.inputState.setSelectedTool("formTemplate");
                    root.composer.setTemplate(preset.title, false);
                }
            }
        }
    }
}
