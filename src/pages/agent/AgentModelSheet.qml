pragma ComponentBehavior: Bound
// The sheet's content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The agent form's model picker: its title over the model cards. A tapped
// card closes the sheet with its model (`chosen`); a dismissed sheet tells
// nothing. The list starts folded at every opening.
BottomSheet {
    id: root

    property AgentModelCards models: null

    signal chosen(string modelId)

    objectName: "agentModelSheet"
    accessibleName: qsTrId("agent_form_label_ai_model")
    maximumHeightFraction: 0.92
    // The sheet's own drag would take the finger's swipes from the cards
    // below: the cards scroll, and the barrier and Escape close the sheet.
    draggable: false
    onAboutToShow: {
        modelList.expanded = false;
        modelScroll.contentY = 0;
    }

    contentItem: Column {
        objectName: "agentModelSheetBody"
        spacing: 12 * Theme.hUnit

        AppText {
            x: 16 * Theme.wUnit
            text: qsTrId("agent_form_label_ai_model")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray100
        }

        Flickable {
            id: modelScroll
            objectName: "agentModelScroll"
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: Math.min(modelList.height + 16 * Theme.hUnit, root.parent ? 0.65 * root.parent.height : modelList.height)
            contentHeight: modelList.height + 16 * Theme.hUnit
            clip: true

            AgentModelList {
                id: modelList
                width: modelScroll.width
                models: root.models
                onPicked: modelId => {
                    root.close();
                    root.chosen(modelId);
                }
            }
        }
    }
}
