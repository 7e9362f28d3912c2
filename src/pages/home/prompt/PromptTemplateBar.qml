pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The grey bar under the phone prompt's tool row: the chosen sources, each
// with a remove badge, then the template (uploading, a preset, a template
// file or the automatic template) with its close mark.
Rectangle {
    id: root

    required property ComposerState composer

    height: 44 * Theme.hUnit
    radius: 20 * Theme.wUnit
    color: Theme.colors.gray100
    // Only the lower corners are round.
    Rectangle {
        width: parent.width
        height: parent.radius
        color: Theme.colors.gray100
    }

    Row {
        x: 14 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8 * Theme.wUnit

        Repeater {
            model: root.composer.selectedSources
            delegate: Item {
                id: source
                required property string modelData
                objectName: "promptSource_" + source.modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 26 * Theme.wUnit
                height: 26 * Theme.wUnit
                Rectangle {
                    anchors.fill: parent
                    radius: 6 * Theme.wUnit
                    color: Theme.colors.white
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 14 * Theme.wUnit
                    height: 14 * Theme.wUnit
                    path: ComposerMenus.sourceIcon(source.modelData)
                }
                Clickable {
                    objectName: "promptSourceRemove"
                    x: parent.width - width / 2 - 2 * Theme.wUnit
                    y: -4 * Theme.hUnit
                    width: 14 * Theme.wUnit
                    height: 14 * Theme.wUnit
                    text: qsTrId("button_remove")
                    accessibleDescription: ComposerMenus.sourceTooltip(source.modelData)
                    focusRingRadius: 7 * Theme.wUnit
                    onClicked: root.composer.removeSource(source.modelData)
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.colors.gray500
                    }
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 8 * Theme.wUnit
                        height: 8 * Theme.wUnit
                        path: "assets/app/svg/close_icon.svg"
                        color: Theme.colors.white
                    }
                }
            }
        }

        Rectangle {
            visible: root.composer.selectedSources.length > 0
                && (root.composer.templateLabel.length > 0 || root.composer.isAutoTemplate || root.composer.isTemplateUploading)
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 20 * Theme.hUnit
            color: Theme.colors.gray300
        }

        Row {
            objectName: "promptTemplateUploading"
            visible: root.composer.isTemplateUploading
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6 * Theme.wUnit
            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                running: parent.visible
                width: 14 * Theme.wUnit
                height: 14 * Theme.wUnit
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("text_uploading")
                textStyle: Theme.text12Medium
                color: Theme.colors.gray600
            }
        }

        Rectangle {
            id: templateChip
            objectName: "promptTemplateChip"
            readonly property string text: root.composer.isAutoTemplate ? qsTrId("text_auto_template") : root.composer.templateLabel
            visible: !root.composer.isTemplateUploading && templateChip.text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(chipRow.implicitWidth + 16 * Theme.wUnit, root.width - 80 * Theme.wUnit)
            height: 28 * Theme.hUnit
            radius: 8 * Theme.wUnit
            color: Theme.colors.gray800
            Row {
                id: chipRow
                x: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * Theme.wUnit
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14 * Theme.wUnit
                    height: 14 * Theme.wUnit
                    path: root.composer.templateIcon
                    color: Theme.colors.white
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - 150 * Theme.wUnit)
                    text: templateChip.text
                    textStyle: Theme.text12Medium
                    color: Theme.colors.white
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Clickable {
                    objectName: "promptTemplateClear"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    text: qsTrId("button_remove")
                    accessibleDescription: templateChip.text
                    focusRingRadius: 8 * Theme.wUnit
                    onClicked: root.composer.clearTemplate()
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 12 * Theme.wUnit
                        height: 12 * Theme.wUnit
                        path: "assets/app/svg/close_icon.svg"
                        color: Theme.colors.white
                    }
                }
            }
        }
    }
}
