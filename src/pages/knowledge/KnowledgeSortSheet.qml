pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Sort by": the three orders other than the one shown. A choice reports it
// and closes the sheet; closing it otherwise changes nothing.
BottomSheet {
    id: root

    required property KnowledgeScreenState screenState

    objectName: "knowledgeSortSheet"
    accessibleName: qsTrId("sort_by")

    Column {
        width: root.availableWidth
        spacing: 8 * Theme.hUnit

        Text {
            x: 20 * Theme.wUnit
            text: qsTrId("sort_by")
            color: Theme.colors.gray500
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            font.weight: Font.Medium
        }
        Rectangle {
            width: root.width
            height: 1
            color: Theme.colors.gray200
        }
        Repeater {
            model: root.screenState.sortChoices
            delegate: Clickable {
                id: option
                required property string key
                required property string label
                required property bool ascending
                required property int index
                objectName: "knowledgeSortOption"
                width: root.width
                height: 44 * Theme.hUnit
                focus: option.index === 0
                text: option.label
                onClicked: {
                    root.close();
                    root.screenState.chooseSort(option.key);
                }
                Row {
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        path: option.ascending ? AppAssets.arrowUpSortIcon.path : AppAssets.arrowDownSortIcon.path
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: option.label
                        color: Theme.colors.gray800
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        font.weight: Font.Medium
                    }
                }
            }
        }
        Item {
            width: root.width
            height: 30 * Theme.hUnit
        }
    }
}
