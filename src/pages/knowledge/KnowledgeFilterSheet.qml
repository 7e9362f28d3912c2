pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The filter sheet: a dropdown each for source and label (the browser
// only), type, updated and tags. It edits a draft: "Apply Filter" applies it when it differs from
// what the list shows, "Clear" drops every filter, and dismissing the sheet
// changes nothing.
BottomSheet {
    id: root

    required property KnowledgeScreenState screenState

    objectName: "knowledgeFilterSheet"
    accessibleName: qsTrId("label_filter")
    onClosed: root.screenState.dismissFilter()
    // Every dropdown starts closed each time the sheet opens.
    onAboutToShow: {
        sourceDropdown.collapse();
        statusDropdown.collapse();
        typeDropdown.collapse();
        periodDropdown.collapse();
        tagDropdown.collapse();
    }

    Column {
        width: root.availableWidth
        spacing: 12 * Theme.hUnit

        Item {
            width: root.width
            height: 32 * Theme.hUnit
            Text {
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("label_filter")
                color: Theme.colors.gray800
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
                font.weight: Font.DemiBold
            }
            Clickable {
                objectName: "knowledgeFilterClear"
                anchors.right: parent.right
                anchors.rightMargin: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: clearText.implicitWidth + 8 * Theme.wUnit
                height: 32 * Theme.hUnit
                visible: root.screenState.filterShowsClear
                text: qsTrId("btn_clear")
                onClicked: {
                    root.screenState.clearFilter();
                    root.close();
                }
                Text {
                    id: clearText
                    anchors.centerIn: parent
                    text: qsTrId("btn_clear")
                    color: Theme.colors.blue500
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    font.weight: Font.Medium
                }
            }
        }

        Flickable {
            id: scroller
            objectName: "knowledgeFilterScroll"
            x: 20 * Theme.wUnit
            width: root.width - 40 * Theme.wUnit
            height: Math.min(sections.height, (root.parent ? root.parent.height : 844 * Theme.hUnit) - 320 * Theme.hUnit)
            contentHeight: sections.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: sections
                width: scroller.width
                spacing: 12 * Theme.hUnit
                DropdownFilter {
                    id: sourceDropdown
                    visible: root.screenState.filterOffersSource
                    filter: "source"
                    screenState: root.screenState
                    options: root.screenState.filterSourceChoices
                    onChosen: value => root.screenState.chooseFilterSource(value)
                }
                RagStatusFilterDropdown {
                    id: statusDropdown
                    visible: root.screenState.filterOffersSource
                    screenState: root.screenState
                    options: root.screenState.filterStatusChoices
                    onChosen: value => root.screenState.toggleFilterStatus(value)
                }
                DropdownFilter {
                    id: typeDropdown
                    filter: "type"
                    screenState: root.screenState
                    options: root.screenState.filterTypeChoices
                    onChosen: value => root.screenState.chooseFilterType(value)
                }
                DropdownFilter {
                    id: periodDropdown
                    filter: "period"
                    screenState: root.screenState
                    options: root.screenState.filterPeriodChoices
                    onChosen: value => root.screenState.chooseFilterPeriod(value)
                }
                MultiSelectDropdownFilter {
                    id: tagDropdown
                    screenState: root.screenState
                    options: root.screenState.filterTagChoices
                    loading: root.screenState.filterTagsLoading
                    emptyText: root.screenState.filterTagsEmptyText
                    onToggled: value => root.screenState.toggleFilterTag(value)
                }
            }
        }

        AppButton {
            objectName: "knowledgeFilterApply"
            x: 20 * Theme.wUnit
            width: root.width - 40 * Theme.wUnit
            height: Theme.touchHeight(48 * Theme.hUnit)
            text: qsTrId("btn_apply_filter")
            size: AppButtons.Xl
            kind: root.screenState.filterCanApply ? AppButtons.Primary : AppButtons.Disabled
            enabled: root.screenState.filterCanApply
            onClicked: {
                root.screenState.applyFilter();
                root.close();
            }
        }
        Item {
            width: root.width
            height: 16 * Theme.hUnit
        }
    }
}
