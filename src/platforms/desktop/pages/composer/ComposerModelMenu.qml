pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The chat models by provider: a provider panel, and beside it the models
// of the provider under the pointer.
Popup {
    id: root

    required property ComposerState composer
    // Models as maps with "name", "title", "provider", "providerDisplay".
    property var models: []
    readonly property var groups: ComposerMenus.modelGroups(root.models)
    property int hoveredGroup: 0

    width: 200 + 8 + 240
    height: Math.max(providerColumn.implicitHeight, modelColumn.implicitHeight) + 16
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}

    Item {
        Rectangle {
            width: 200
            height: providerColumn.implicitHeight + 8
            radius: 12
            border.color: Theme.colors.gray200
            Column {
                id: providerColumn
                y: 4
                width: parent.width
                Repeater {
                    model: root.groups
                    delegate: ComposerMenuRow {
                        id: providerRow
                        required property var modelData
                        required property int index
                        width: 200
                        verticalInset: 10
                        mark: "◆"
                        title: ({ "openai": "OpenAI", "google": "Google", "anthropic": "Anthropic" })[providerRow.modelData.provider]
                        selected: root.hoveredGroup === providerRow.index
                        onTapped: root.hoveredGroup = providerRow.index
                        Text { text: "›"; font.pixelSize: Theme.fontSizes.px16; color: Theme.colors.gray400 }
                    }
                }
            }
        }
        Rectangle {
            visible: root.groups.length > 0
            x: 208
            width: 240
            height: modelColumn.implicitHeight + 8
            radius: 12
            border.color: Theme.colors.gray200
            Column {
                id: modelColumn
                y: 4
                width: parent.width
                Repeater {
                    model: root.groups.length > 0 ? root.groups[Math.min(root.hoveredGroup, root.groups.length - 1)].models : []
                    delegate: ComposerMenuRow {
                        id: modelRow
                        required property var modelData
                        width: 240
                        verticalInset: 10
                        mark: "◇"
                        title: modelRow.modelData.title ? modelRow.modelData.title : modelRow.modelData.name
                        selected: root.composer.modelName === modelRow.modelData.name
                        onTapped: {
                            root.close()
                            root.composer.selectModel(modelRow.modelData.name, modelRow.title)
                        }
                        Text {
                            visible: modelRow.selected
                            text: "✓"
                            font.pixelSize: Theme.fontSizes.px15
                        }
                    }
                }
            }
        }
    }
}
