pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The model cards of the model sheet: the first six (the powerful and
// balanced models and the first lite one) until the toggle below them
// shows the other three, and hides them again. It starts folded each time
// the sheet opens, even when the chosen model is one of the folded ones.
Column {
    id: root

    property AgentModelCards models: null
    property bool expanded: false

    signal picked(string modelId)

    readonly property int foldedCount: 6

    spacing: 8 * Theme.hUnit

    Repeater {
        model: root.models
        delegate: AgentModelCard {
            id: card
            required property int index
            required property bool chosen

            width: root.width
            visible: root.expanded || card.index < root.foldedCount
            checked: card.chosen
            onClicked: root.picked(card.modelId)
        }
    }

    Clickable {
        id: toggle
        objectName: "agentModelToggle"
        anchors.right: parent.right
        width: toggleRow.width + 8 * Theme.wUnit
        height: 32 * Theme.hUnit
        // The three folded models: a fixed number, as the table has nine.
        text: root.expanded ? qsTrId("agent_model_collapse") : Tr.format(qsTrId("agent_model_show_more"), [3])
        onClicked: root.expanded = !root.expanded

        Row {
            id: toggleRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4 * Theme.wUnit
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: toggle.text
                textStyle: Theme.text14Medium
                color: Theme.colors.gray600
            }
            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                rotation: root.expanded ? 180 : 0
                path: AppAssets.arrowDownIcon.path
                color: Theme.colors.gray600
            }
        }
    }
}
