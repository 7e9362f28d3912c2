pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The canvas template button's menu: "Auto template", and the "Template"
// row with its submenu (upload, from Drive, the four presets).
Popup {
    id: root

    required property ComposerState composer
    property bool submenuShown: false

    signal uploadOwn()
    signal fromDrive()

    width: 250 + 4 + 220
    height: Math.max(mainColumn.implicitHeight, root.submenuShown ? subColumn.implicitHeight : 0) + 8
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}
    onClosed: root.submenuShown = false

    Item {
        Rectangle {
            width: 250
            height: mainColumn.implicitHeight + 8
            radius: 12
            border.color: Theme.colors.gray200
            Column {
                id: mainColumn
                y: 4
                width: 250
                ComposerSectionLabel { text: qsTrId("label_create_canvas") }
                ComposerMenuRow {
                    width: 250
                    mark: "✧"
                    title: qsTrId("text_auto_template")
                    subtitle: qsTrId("text_auto_template_description")
                    selected: root.composer.isAutoTemplate
                    onTapped: { root.close(); root.composer.setTemplate("", true) }
                    Text { visible: root.composer.isAutoTemplate; text: "✓"; font.pixelSize: Theme.fontSizes.px15 }
                }
                ComposerMenuRow {
                    objectName: "templateRow"
                    width: 250
                    mark: "▦"
                    title: qsTrId("label_template")
                    subtitle: qsTrId("text_template_canvas_description")
                    selected: root.submenuShown
                    onTapped: root.submenuShown = true
                    HoverHandler { onHoveredChanged: if (hovered) root.submenuShown = true }
                    Text { text: "›"; font.pixelSize: Theme.fontSizes.px16; color: Theme.colors.gray400 }
                }
            }
        }
        Rectangle {
            visible: root.submenuShown
            x: 254
            y: 40
            width: 220
            height: subColumn.implicitHeight + 8
            radius: 12
            border.color: Theme.colors.gray200
            Column {
                id: subColumn
                y: 4
                width: 220
                ComposerSectionLabel { text: qsTrId("label_template_source") }
                ComposerMenuRow {
                    width: 220
                    verticalInset: 10
                    mark: "⇪"
                    title: qsTrId("btn_upload_your_own")
                    onTapped: { root.close(); root.uploadOwn() }
                }
                ComposerMenuRow {
                    width: 220
                    verticalInset: 10
                    mark: "▭"
                    title: qsTrId("btn_select_from_drive")
                    onTapped: { root.close(); root.fromDrive() }
                }
                ComposerSectionLabel { text: qsTrId("label_preset_templates") }
                Repeater {
                    model: [qsTrId("form_template_report"), qsTrId("form_template_article"),
                        qsTrId("form_template_summary"), qsTrId("form_template_script")]
                    delegate: ComposerMenuRow {
                        id: presetRow
                        required property string modelData
                        width: 220
                        verticalInset: 10
                        mark: "▤"
                        title: presetRow.modelData
                        selected: root.composer.templateLabel === presetRow.modelData
                        onTapped: { root.close(); root.composer.setTemplate(presetRow.modelData, false) }
                    }
                }
            }
        }
    }
}
