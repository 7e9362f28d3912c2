pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The tag dropdown: several tags at once. Closed with tags chosen, their
// chips show under the header, each with a cross that takes it off. Open,
// every tag is a row with its colour's dot and a check mark when chosen; a
// tap takes it off or adds it, and the dropdown stays open.
ExpandableFilterShell {
    id: root

    required property KnowledgeScreenState screenState
    required property KnowledgeChoiceRows options
    property bool loading: false
    // "No tags available" once the tags came back empty.
    property string emptyText
    signal toggled(string value)

    headerName: "knowledgeFilterDropdown_tags"
    readonly property string filter: "tags"
    headerText: root.screenState.filterHeaders[root.filter][root.open ? "open" : "closed"]
    centred: false

    belowHeader: Flow {
        x: 12 * Theme.wUnit
        width: root.width - 24 * Theme.wUnit
        spacing: 6 * Theme.wUnit
        Repeater {
            model: root.options
            delegate: Item {
                id: chip
                required property string key
                required property string label
                required property string color
                required property bool chosen
                objectName: "knowledgeFilterChip_" + chip.key
                visible: chip.chosen && !root.open
                width: chipRow.width + 16 * Theme.wUnit
                // The chip and the room under it, above the box's edge.
                height: 36 * Theme.hUnit
                Rectangle {
                    id: chipFace
                    width: parent.width
                    height: 28 * Theme.hUnit
                    radius: height / 2
                    color: chip.color
                    opacity: 0.1
                }
                Rectangle {
                    anchors.fill: chipFace
                    radius: height / 2
                    color: Theme.colors.transparent
                    border.width: 1
                    border.color: chip.color
                    opacity: 0.3
                }
                Row {
                    id: chipRow
                    x: 8 * Theme.wUnit
                    anchors.verticalCenter: chipFace.verticalCenter
                    spacing: 4 * Theme.wUnit
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6 * Theme.wUnit
                        height: 6 * Theme.wUnit
                        radius: width / 2
                        color: chip.color
                    }
                    HandheldText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.label
                        color: Theme.colors.gray800
                        textStyle: Theme.text12Medium
                    }
                    Clickable {
                        objectName: "knowledgeFilterChipRemove_" + chip.key
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.hUnit
                        text: qsTrId("btn_clear") + " " + chip.label
                        onClicked: root.toggled(chip.key)
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 12 * Theme.wUnit
                            height: 12 * Theme.wUnit
                            path: AppAssets.closeIcon.path
                            color: Theme.colors.gray500
                        }
                    }
                }
            }
        }
    }

    LoadingIndicator {
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        visible: root.loading
        running: visible
        size: 20 * Theme.wUnit
    }
    HandheldText {
        objectName: "knowledgeFilterEmpty"
        width: parent ? parent.width : 0
        visible: root.emptyText !== ""
        horizontalAlignment: Text.AlignHCenter
        text: root.emptyText
        color: Theme.colors.gray500
        textStyle: Theme.text14Regular
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Repeater {
        model: root.options
        delegate: Clickable {
            id: row
            required property string key
            required property string label
            required property string color
            required property bool chosen
            objectName: "knowledgeFilterOption_" + row.key
            width: parent ? parent.width : 0
            height: Theme.touchHeight(40 * Theme.hUnit)
            text: row.label
            checkable: true
            checked: row.chosen
            onClicked: root.toggled(row.key)
            Rectangle {
                id: dot
                x: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 10 * Theme.wUnit
                height: 10 * Theme.wUnit
                radius: width / 2
                color: row.color
            }
            HandheldText {
                anchors.left: dot.right
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.right: check.left
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                maximumLineCount: 1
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
                opacity: row.chosen ? 1 : 0
                path: AppAssets.checkIcon.path
                color: Theme.colors.gray800
            }
        }
    }
}
