pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Select AI Models": the offered models under their providers (Open AI,
// Google, Anthropic), newest version first, the chosen one checked. A tap
// chooses it and closes the sheet.
BottomSheet {
    id: root

    required property ComposerState composer
    // Read once as the sheet opens.
    property var groups: []
    property int offered: 0

    objectName: "promptModelSheet"
    accessibleName: qsTrId("text_select_ai_models")
    maximumHeightFraction: 0.65
    onAboutToShow: {
        root.offered = root.composer.models.length;
        root.groups = ComposerMenus.modelGroups(root.composer.models);
    }

    Flickable {
        width: root.availableWidth
        implicitHeight: rows.implicitHeight
        height: Math.min(rows.implicitHeight, root.availableHeight)
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: rows
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            bottomPadding: 8 * Theme.hUnit

            AppText {
                width: parent.width
                bottomPadding: 10 * Theme.hUnit
                text: qsTrId("text_select_ai_models")
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray500
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AppText {
                objectName: "promptNoModels"
                visible: root.offered === 0
                width: parent.width
                topPadding: 20 * Theme.hUnit
                bottomPadding: 20 * Theme.hUnit
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("text_no_models_available")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
            Repeater {
                model: root.groups
                delegate: Column {
                    id: group
                    required property var modelData
                    required property int index
                    width: rows.width
                    Rectangle {
                        visible: group.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray100
                    }
                    PromptSectionLabel {
                        objectName: "promptModelProvider"
                        text: group.modelData.title
                    }
                    Repeater {
                        model: group.modelData.models
                        delegate: PromptSheetRow {
                            id: modelRow
                            required property var modelData
                            objectName: "promptModelRow_" + modelRow.modelData.name
                            width: group.width
                            iconPath: modelRow.modelData.logo
                            tinted: false
                            title: modelRow.modelData.title ? modelRow.modelData.title : (modelRow.modelData.name ?? "")
                            selected: root.composer.modelName === modelRow.modelData.name
                            onClicked: {
                                root.composer.selectModel(modelRow.modelData.name, modelRow.modelData.title ?? "");
                                root.close();
                            }
                        }
                    }
                }
            }
        }
    }
}
