pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The filter sheet: source and label (the browser only), type, updated and
// tags. It edits a draft: "Apply Filter" applies it when it differs from
// what the list shows, "Clear" drops every filter, and dismissing the sheet
// changes nothing.
BottomSheet {
    id: root

    required property KnowledgeScreenState screenState

    objectName: "knowledgeFilterSheet"
    accessibleName: qsTrId("label_filter")
    onClosed: root.screenState.dismissFilter()

    component Section: Column {
        id: section
        required property string title
        required property KnowledgeChoiceRows options
        property bool multiple: false
        // While the options load, and what shows when there are none.
        property bool loading: false
        property string emptyText
        signal chosen(string value)
        width: parent ? parent.width : 0
        spacing: 8 * Theme.hUnit
        Text {
            text: section.title
            color: Theme.colors.gray800
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            font.weight: Font.DemiBold
        }
        Flow {
            width: parent.width
            spacing: 8 * Theme.wUnit
            Repeater {
                model: section.options
                delegate: Clickable {
                    id: chip
                    required property string key
                    required property string label
                    required property string icon
                    required property string color
                    required property bool chosen
                    objectName: "knowledgeFilterOption_" + chip.key
                    width: chipRow.width + 20 * Theme.wUnit
                    height: 32 * Theme.hUnit
                    text: chip.label
                    checkable: true
                    checked: chip.chosen
                    focusRingRadius: height / 2
                    onClicked: section.chosen(chip.key)
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: chip.chosen ? Theme.colors.gray800 : Theme.colors.white
                        border.color: chip.chosen ? Theme.colors.gray800 : Theme.colors.gray200
                        border.width: 1
                    }
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6 * Theme.wUnit
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: chip.color.length > 0
                            width: 8 * Theme.wUnit
                            height: 8 * Theme.wUnit
                            radius: width / 2
                            color: chip.color.length > 0 ? chip.color : Theme.colors.transparent
                        }
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: chip.icon.length > 0
                            width: 16 * Theme.wUnit
                            height: 16 * Theme.wUnit
                            path: chip.icon
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.label
                            color: chip.chosen ? Theme.colors.white : Theme.colors.gray800
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }
        LoadingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: section.loading
            running: visible
            size: 20 * Theme.wUnit
        }
        HandheldText {
            objectName: "knowledgeFilterEmpty"
            width: parent.width
            visible: section.emptyText !== ""
            horizontalAlignment: Text.AlignHCenter
            text: section.emptyText
            color: Theme.colors.gray500
            textStyle: Theme.text14Regular
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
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
                spacing: 16 * Theme.hUnit
                Section {
                    visible: root.screenState.filterOffersSource
                    title: qsTrId("label_source")
                    options: root.screenState.filterSourceChoices
                    onChosen: value => root.screenState.chooseFilterSource(value)
                }
                Section {
                    visible: root.screenState.filterOffersSource
                    title: qsTrId("label_status_filter")
                    options: root.screenState.filterStatusChoices
                    onChosen: value => root.screenState.toggleFilterStatus(value)
                }
                Section {
                    title: qsTrId("label_type")
                    options: root.screenState.filterTypeChoices
                    onChosen: value => root.screenState.chooseFilterType(value)
                }
                Section {
                    title: qsTrId("label_updated")
                    options: root.screenState.filterPeriodChoices
                    onChosen: value => root.screenState.chooseFilterPeriod(value)
                }
                Section {
                    title: qsTrId("label_tags")
                    options: root.screenState.filterTagChoices
                    loading: root.screenState.filterTagsLoading
                    emptyText: root.screenState.filterTagsEmptyText
                    onChosen: value => root.screenState.toggleFilterTag(value)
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
