pragma ComponentBehavior: Bound
// The sheet's content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import Kestrum

// The handheld agent list's filter sheet: status, creator and order, each
// an accordion section of which at most one is open. It edits a copy of
// the list's values and hands them back only on Apply (`applied`); Cancel,
// a tap outside and a drag down leave the list as it was.
BottomSheet {
    id: root

    // The open section: 0 status, 1 role, 2 sort; -1 none.
    property int expanded: -1

    signal applied(int status, int role, int sort)

    function openWith(status: int, role: int, sort: int) {
        sheetState.start(status, role, sort);
        root.expanded = -1;
        root.open();
    }

    objectName: "agentFilterSheet"
    accessibleName: qsTrId("agent_filter_title")
    maximumHeightFraction: 0.85

    AgentFilterSheetState {
        id: sheetState
    }

    contentItem: Column {
        objectName: "agentFilterSheetBody"
        spacing: 12 * Theme.hUnit

        Item {
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: 32 * Theme.hUnit

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("agent_filter_title")
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }
            Clickable {
                objectName: "agentFilterReset"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: resetLabel.width
                height: parent.height
                visible: sheetState.nonDefault
                text: qsTrId("agent_filter_button_reset")
                onClicked: sheetState.reset()
                AppText {
                    id: resetLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("agent_filter_button_reset")
                    textStyle: Theme.text14SemiBold
                    color: Theme.colors.blue600
                }
            }
        }

        Flickable {
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: Math.min(sections.height, root.parent ? 0.55 * root.parent.height : sections.height)
            contentHeight: sections.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: sections
                width: parent.width
                spacing: 8 * Theme.hUnit

                Repeater {
                    model: sheetState.sections

                    delegate: Rectangle {
                        id: section

                        required property var modelData
                        required property int index
                        readonly property bool open: root.expanded === section.index
                        readonly property int chosen: sheetState.chosen[section.index] ?? 0
                        readonly property string summary: sheetState.summaries[section.index] ?? ""

                        objectName: "agentFilterSection"
                        width: sections.width
                        height: sectionColumn.height
                        radius: 12 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: section.open ? Theme.colors.gray300 : Theme.colors.gray200
                        Behavior on border.color {
                            ColorAnimation {
                                duration: Theme.durations.sheetSlide
                            }
                        }

                        Column {
                            id: sectionColumn
                            width: parent.width

                            Clickable {
                                objectName: "agentFilterSectionHeader"
                                width: parent.width
                                height: 48 * Theme.hUnit
                                text: section.modelData.title
                                accessibleDescription: section.summary
                                checkable: true
                                checked: section.open
                                onClicked: root.expanded = section.open ? -1 : section.index

                                AppText {
                                    x: 16 * Theme.wUnit
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: section.modelData.title
                                    textStyle: Theme.text14SemiBold
                                    color: Theme.colors.gray900
                                }
                                AppText {
                                    objectName: "agentFilterSummary"
                                    anchors.right: chevron.left
                                    anchors.rightMargin: 8 * Theme.wUnit
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: !section.open && section.summary !== ""
                                    text: section.summary
                                    textStyle: Theme.text14Regular
                                    color: Theme.colors.gray500
                                }
                                AssetBuilder {
                                    id: chevron
                                    anchors.right: parent.right
                                    anchors.rightMargin: 16 * Theme.wUnit
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16 * Theme.wUnit
                                    height: 16 * Theme.wUnit
                                    path: AppAssets.arrowDownIcon.path
                                    rotation: section.open ? 180 : 0
                                    Behavior on rotation {
                                        NumberAnimation {
                                            duration: Theme.durations.sheetSlide
                                        }
                                    }
                                }
                            }

                            Column {
                                width: parent.width
                                visible: section.open
                                opacity: section.open ? 1 : 0
                                padding: 4 * Theme.wUnit
                                Behavior on opacity {
                                    NumberAnimation {
                                        duration: Theme.durations.sheetSlide
                                    }
                                }

                                Repeater {
                                    model: section.modelData.options

                                    delegate: Clickable {
                                        id: option

                                        required property string modelData
                                        required property int index
                                        readonly property bool isSelected: option.index === section.chosen

                                        objectName: "agentFilterOption"
                                        width: section.width - 8 * Theme.wUnit
                                        height: 44 * Theme.hUnit
                                        text: option.modelData
                                        checkable: true
                                        checked: option.isSelected
                                        onClicked: sheetState.choose(section.index, option.index)

                                        Rectangle {
                                            anchors.fill: parent
                                            radius: 8 * Theme.wUnit
                                            color: option.isSelected ? Theme.colors.gray200 : Theme.colors.transparent
                                        }
                                        AppText {
                                            x: 12 * Theme.wUnit
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: option.modelData
                                            textStyle: Theme.text14Medium
                                            color: option.isSelected ? Theme.colors.gray800 : Theme.colors.gray600
                                        }
                                        AssetBuilder {
                                            objectName: "agentFilterCheck"
                                            anchors.right: parent.right
                                            anchors.rightMargin: 12 * Theme.wUnit
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 16 * Theme.wUnit
                                            height: 16 * Theme.wUnit
                                            visible: option.isSelected
                                            path: AppAssets.checkIcon.path
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Row {
            x: 16 * Theme.wUnit
            spacing: 12 * Theme.wUnit
            bottomPadding: 16 * Theme.hUnit

            AppButton {
                objectName: "agentFilterCancel"
                width: (root.width - 44 * Theme.wUnit) / 2
                kind: AppButtons.Secondary
                text: qsTrId("btn_cancel")
                onClicked: root.close()
            }
            AppButton {
                objectName: "agentFilterApply"
                width: (root.width - 44 * Theme.wUnit) / 2
                kind: AppButtons.Primary
                text: qsTrId("agent_filter_button_apply")
                onClicked: {
                    root.applied(sheetState.status, sheetState.role, sheetState.sort);
                    root.close();
                }
            }
        }
    }
}
