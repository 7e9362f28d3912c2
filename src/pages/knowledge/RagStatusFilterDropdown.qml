pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The processing-status dropdown: its title always, the six statuses as
// rows with a check mark at the end of each chosen one. A tap on the chosen
// status leaves none chosen, on any other makes it the only one; then the
// dropdown closes.
ExpandableFilterShell {
    id: root

    required property KnowledgeScreenState screenState
    required property KnowledgeChoiceRows options
    signal chosen(string value)

    headerName: "knowledgeFilterDropdown_status"
    readonly property string filter: "status"
    headerText: root.screenState.filterHeaders[root.filter][root.open ? "open" : "closed"]

    Repeater {
        model: root.options
        delegate: Clickable {
            id: row
            required property string key
            required property string label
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
            HandheldText {
                anchors.left: parent.left
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.right: check.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: row.label
                color: Theme.colors.gray800
                textStyle: Theme.text14Regular
            }
            AssetBuilder {
                id: check
                objectName: "knowledgeFilterCheck"
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                visible: row.chosen
                path: AppAssets.checkIcon.path
                color: Theme.colors.gray800
            }
        }
    }
}
