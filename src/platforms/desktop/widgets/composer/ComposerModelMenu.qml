pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The chat models by provider: the "AI Models" panel of providers, and
// beside it, once the pointer has rested on a provider, that provider's
// models. Each opening starts with no provider chosen; the last provider
// under the pointer stays shown.
Popup {
    id: root
    property string accessibleName: qsTrId("labelSelectModel")

    required property ComposerState composer
    // Models as maps with "name", "title", "provider", "providerDisplay".
    property var models: []
    readonly property var groups: ComposerMenus.modelGroups(root.models)
    property int hoveredGroup: -1
    // The panels' height, given by the panels while they are made.
    property real rowsHeight: 0
    readonly property var shownModels: root.hoveredGroup >= 0 && root.hoveredGroup < root.groups.length
        ? root.groups[root.hoveredGroup].models : []

    width: 240 + 8 + 260
    height: root.rowsHeight
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}
    onClosed: root.hoveredGroup = -1

    // The rows are made only while the menu shows.
    Repeater {
        model: root.visible ? 1 : 0
        delegate: Item {
            Binding {
                target: root
                property: "rowsHeight"
                value: Math.max(providerPanel.height, modelPanel.visible ? modelPanel.height : 0)
            }
            Rectangle {
                id: providerPanel
                objectName: "modelProviderPanel"
                width: 240
                height: providerColumn.implicitHeight + 8
                radius: 12
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                Column {
                    id: providerColumn
                    y: 4
                    width: parent.width
                    ComposerSectionLabel {
                        objectName: "modelMenuCaption"
                        text: qsTrId("model_selector_ai_models")
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray400
                    }
                    Repeater {
                        model: root.groups
                        delegate: ComposerMenuRow {
                            id: providerRow
                            required property var modelData
                            required property int index
                            objectName: "modelProvider_" + providerRow.modelData.provider
                            width: 240
                            verticalInset: 10
                            iconPath: providerRow.modelData.logo
                            iconSize: 20
                            title: providerRow.modelData.title
                            selected: root.hoveredGroup === providerRow.index
                            tappable: false
                            onHoveredChanged: {
                                if (providerRow.hovered)
                                    root.hoveredGroup = providerRow.index
                            }
                            // By key, the provider's models show and take the keyboard.
                            onClicked: {
                                root.hoveredGroup = providerRow.index
                                FocusTools.focusInto(modelColumn)
                            }
                            AssetBuilder {
                                width: 16
                                height: 16
                                path: "assets/app/svg/chevron_right_icon.svg"
                                color: Theme.colors.gray400
                            }
                        }
                    }
                }
            }
            Rectangle {
                id: modelPanel
                objectName: "modelListPanel"
                visible: root.shownModels.length > 0
                x: 248
                width: 260
                height: Math.min(300, modelColumn.implicitHeight + 8)
                radius: 12
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                clip: true
                Flickable {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    contentHeight: modelColumn.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: modelColumn
                        width: 260
                        Repeater {
                            model: root.shownModels
                            delegate: ComposerMenuRow {
                                id: modelRow
                                required property var modelData
                                objectName: "modelRow_" + modelRow.modelData.name
                                width: 260
                                verticalInset: 10
                                iconPath: modelRow.modelData.logo
                                iconSize: 20
                                title: modelRow.modelData.title ? modelRow.modelData.title : modelRow.modelData.name
                                selected: root.composer.modelName === modelRow.modelData.name
                                onTapped: {
                                    root.close()
                                    root.composer.selectModel(modelRow.modelData.name, modelRow.modelData.title ?? "")
                                }
                                AssetBuilder {
                                    objectName: "modelCheck"
                                    visible: modelRow.selected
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
}
