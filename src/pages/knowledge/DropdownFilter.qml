pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A single choice over one knowledge enumeration (source, file type or
// update period). A row shows its label, the chosen one highlighted with a
// check mark; file types show their icon, which the check mark replaces on
// the chosen row. A tap chooses the row, also the chosen one, and closes
// the dropdown.
ExpandableFilterShell {
    id: root

    // "source", "type" or "period": which header the state words.
    required property string filter
    required property KnowledgeScreenState screenState
    required property KnowledgeChoiceRows options
    signal chosen(string value)

    headerName: "knowledgeFilterDropdown_" + root.filter
    headerText: root.screenState.filterHeaders[root.filter][root.open ? "open" : "closed"]

    Repeater {
        model: root.options
        delegate: Clickable {
            id: row
            required property string key
            required property string label
            required property string icon
            required property bool chosen
            objectName: "knowledgeFilterOption_" + row.key
            width: parent ? parent.width : 0
            height: Theme.touchHeight(40 * Theme.hUnit)
            text: row.label
            checkable: true
            checked: row.chosen
            onClicked: {
                root.chosen(row.key);
                root.collapse();
            }
            Rectangle {
                anchors.fill: parent
                radius: 6 * Theme.wUnit
                color: row.chosen ? Theme.colors.gray100 : Theme.colors.transparent
            }
            Item {
                id: mark
                x: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                AssetBuilder {
                    anchors.fill: parent
                    visible: row.icon.length > 0 && !row.chosen
                    path: row.icon
                }
                AssetBuilder {
                    objectName: "knowledgeFilterCheck"
                    anchors.fill: parent
                    visible: row.chosen
                    path: AppAssets.checkIcon.path
                    color: Theme.colors.gray800
                }
            }
            HandheldText {
                anchors.left: mark.right
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: row.label
                color: Theme.colors.gray800
                textStyle: Theme.text14Regular
            }
        }
    }
}
