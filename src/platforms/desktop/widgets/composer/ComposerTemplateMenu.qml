pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The canvas template button's menu: "Auto template", and the "Template"
// row with its submenu (upload, from Drive, the four presets).
Popup {
    id: root
    property string accessibleName: qsTrId("label_template")

    required property ComposerState composer
    property bool submenuShown: false
    // The rows' height, given by the rows while they are made.
    property real rowsHeight: 0

    signal uploadOwn()
    signal fromDrive()

    width: 250 + 4 + 220
    height: root.rowsHeight + 8
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}
    onClosed: root.submenuShown = false

    // The rows are made only while the menu shows.
    Repeater {
        model: root.visible ? 1 : 0
        delegate: Item {
            Binding {
                target: root
                property: "rowsHeight"
                value: Math.max(mainColumn.implicitHeight, root.submenuShown ? subColumn.implicitHeight : 0)
            }
            Rectangle {
                width: 250
                height: mainColumn.implicitHeight + 8
                radius: 12
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                Column {
                    id: mainColumn
                    y: 4
                    width: 250
                    ComposerSectionLabel { text: qsTrId("label_create_canvas") }
                    ComposerMenuRow {
                        objectName: "autoTemplateRow"
                        width: 250
                        iconPath: "assets/app/svg/sparkles.svg"
                        iconSize: 20
                        title: qsTrId("text_auto_template")
                        subtitle: qsTrId("text_auto_template_description")
                        selected: root.composer.isAutoTemplate
                        onTapped: { root.close(); root.composer.setTemplate("", true) }
                        AssetBuilder {
                            visible: root.composer.isAutoTemplate
                            width: 16
                            height: 16
                            path: "assets/app/svg/check_icon.svg"
                        }
                    }
                    ComposerMenuRow {
                        objectName: "templateRow"
                        width: 250
                        iconPath: "assets/app/svg/template_icon.svg"
                        iconSize: 20
                        title: qsTrId("label_template")
                        subtitle: qsTrId("text_template_canvas_description")
                        selected: root.submenuShown
                        onTapped: root.submenuShown = true
                        HoverHandler { onHoveredChanged: if (hovered) root.submenuShown = true }
                        AssetBuilder {
                            width: 16
                            height: 16
                            path: "assets/app/svg/chevron_right_icon.svg"
                            color: Theme.colors.gray400
                        }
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
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                Column {
                    id: subColumn
                    y: 4
                    width: 220
                    ComposerSectionLabel { text: qsTrId("label_template_source") }
                    ComposerMenuRow {
                        width: 220
                        verticalInset: 10
                        iconPath: "assets/app/svg/upload_icon.svg"
                        title: qsTrId("btn_upload_your_own")
                        onTapped: { root.close(); root.uploadOwn() }
                    }
                    ComposerMenuRow {
                        width: 220
                        verticalInset: 10
                        iconPath: "assets/app/svg/folder_outline_icon.svg"
                        title: qsTrId("btn_select_from_drive")
                        onTapped: { root.close(); root.fromDrive() }
                    }
                    ComposerSectionLabel { text: qsTrId("label_preset_templates") }
                    Repeater {
                        model: ComposerMenus.presetTemplates()
                        delegate: ComposerMenuRow {
                            id: presetRow
                            required property var modelData
                            required property int index
                            width: 220
                            verticalInset: 10
                            iconPath: presetRow.modelData.icon
                            title: [qsTrId("form_template_report"), qsTrId("form_template_article"),
                                qsTrId("form_template_summary"), qsTrId("form_template_script")][presetRow.index]
                            selected: root.composer.templateLabel === presetRow.title
                            onTapped: { root.close(); root.composer.setTemplate(presetRow.title, false) }
                            AssetBuilder {
                                visible: presetRow.selected
                                width: 16
                                height: 16
                                path: "assets/app/svg/check_icon.svg"
                            }
                        }
                    }
                }
            }
        }
    }
}
