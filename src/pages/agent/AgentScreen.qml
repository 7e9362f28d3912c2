// Not bound: the pages go to the page stack and Qt 6.4 refuses to make
// bound components of another file there; they reach this file's ids
// through the context.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld agents tab: the workspace's agents as cards with search,
// the filter sheet and the create action; an agent's detail, edit and
// create pages are pushed over the list and tell it when to reload.
FocusScope {
    id: root
    objectName: "agentScreen"

    function openCreate() {
        if (!screenState.canCreate)
            return;
        stack.push(formPage, {agent: null}, result => {
            if (result === true)
                screenState.created();
        });
    }

    AgentScreenState {
        id: screenState
        onDetailReady: agent => stack.push(detailPage, {agent: agent}, result => screenState.detailClosed(result === true))
        onEditReady: agent => stack.push(formPage, {agent: agent}, result => screenState.editClosed(result === true))
    }

    Component {
        id: detailPage
        AgentDetailPage {
            id: page
            onEditRequested: agent => stack.push(formPage, {agent: agent}, result => {
                if (result === true)
                    page.editSaved();
            })
        }
    }

    Component {
        id: formPage
        AgentFormPage {}
    }

    AgentFilterSheet {
        id: filterSheet
        onApplied: (status, role, sort) => screenState.applyFilters(status, role, sort)
    }

    AgentMembersSheet {
        id: membersSheet
    }

    HandheldPageStack {
        id: stack
        anchors.fill: parent
        focus: true
        initialItem: listPage
    }

    Component {
        id: listPage

        Rectangle {
            objectName: "agentListPage"
            color: Theme.colors.white

            Column {
                id: header
                x: 16 * Theme.wUnit
                y: 12 * Theme.hUnit
                width: parent.width - 32 * Theme.wUnit
                spacing: 8 * Theme.hUnit

                Item {
                    width: parent.width
                    height: 32 * Theme.hUnit

                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("nav_agents")
                        textStyle: Theme.text24SemiBold
                        color: Theme.colors.gray900
                    }

                    Clickable {
                        objectName: "agentCreateButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * Theme.wUnit
                        height: 32 * Theme.wUnit
                        text: qsTrId("agent_item_new_agent")
                        enabled: screenState.canCreate
                        opacity: screenState.canCreate ? 1 : 0.4
                        onClicked: root.openCreate()

                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 24 * Theme.wUnit
                            height: 24 * Theme.wUnit
                            path: AppAssets.plusIcon.path
                        }
                    }
                }

                AppText {
                    width: parent.width
                    text: qsTrId("agent_page_subtitle")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                    wrapMode: Text.WordWrap
                }

                Row {
                    width: parent.width
                    spacing: 8 * Theme.wUnit

                    Rectangle {
                        width: parent.width - filterButton.width - 8 * Theme.wUnit
                        height: 44 * Theme.hUnit
                        radius: 10 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: Theme.colors.gray200

                        AssetBuilder {
                            x: 12 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: AppAssets.searchIcon.path
                        }

                        TextField {
                            id: searchField
                            objectName: "agentSearchField"
                            x: 36 * Theme.wUnit
                            width: parent.width - 44 * Theme.wUnit
                            anchors.verticalCenter: parent.verticalCenter
                            placeholderText: qsTrId("agent_page_search_placeholder")
                            placeholderTextColor: Theme.colors.gray400
                            color: Theme.colors.gray900
                            font.pixelSize: 14 * Theme.spUnit
                            background: null
                            Accessible.name: qsTrId("agent_page_search_placeholder")
                            onTextChanged: screenState.setSearchText(text)

                            Connections {
                                target: screenState
                                function onSearchCleared() {
                                    searchField.clear();
                                }
                            }
                        }
                    }

                    Clickable {
                        id: filterButton
                        objectName: "agentFilterButton"
                        width: 44 * Theme.wUnit
                        height: 44 * Theme.hUnit
                        text: qsTrId("agent_filter_title")
                        onClicked: filterSheet.openWith(screenState.statusFilter, screenState.roleFilter, screenState.sortOption)

                        Rectangle {
                            anchors.fill: parent
                            radius: 10 * Theme.wUnit
                            color: Theme.colors.white
                            border.color: Theme.colors.gray200
                        }
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: AppAssets.filterIcon.path
                        }
                        Rectangle {
                            objectName: "agentFilterDot"
                            visible: screenState.filtersChanged
                            x: parent.width - 12 * Theme.wUnit
                            y: 4 * Theme.hUnit
                            width: 8 * Theme.wUnit
                            height: 8 * Theme.wUnit
                            radius: width / 2
                            color: Theme.colors.gray900
                        }
                    }
                }

                AppText {
                    id: countLine
                    objectName: "agentCount"
                    text: screenState.countText
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700

                    onTextChanged: countFade.restart()
                    ParallelAnimation {
                        id: countFade
                        NumberAnimation {
                            target: countLine
                            property: "opacity"
                            from: 0
                            to: 1
                            duration: Theme.durations.sheetSlide
                        }
                    }
                }
            }

            ListView {
                id: list
                objectName: "agentList"
                anchors.top: header.bottom
                anchors.topMargin: 12 * Theme.hUnit
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                spacing: 12 * Theme.hUnit
                boundsBehavior: Flickable.DragOverBounds
                visible: screenState.showsList
                // A card scrolled out is kept for the next one coming in.
                reuseItems: true
                model: screenState.cards
                onContentYChanged: {
                    if (list.contentHeight > 0 && list.contentY + list.height >= list.contentHeight - 200 * Theme.hUnit)
                        screenState.nearEnd();
                }

                delegate: AgentCard {
                    id: card
                    x: 16 * Theme.wUnit
                    // A card kept for reuse is only culled: hidden, Tab and
                    // a screen reader pass it by.
                    ListView.onPooled: card.visible = false
                    ListView.onReused: card.visible = true
                    width: list.width - 32 * Theme.wUnit
                    onOpened: screenState.openDetail(agentId)
                    onEditTapped: screenState.openEdit(agentId)
                    onCopyTapped: screenState.copyAgent()
                    onDeleteTapped: screenState.deleteAgent(agentId)
                    onMembersTapped: membersSheet.openFor(agentId)
                    onStatusToggled: value => screenState.toggleStatus(agentId, value)
                }

                footer: Item {
                    width: list.width
                    height: screenState.isFetchingMore ? 48 * Theme.hUnit : 16 * Theme.hUnit
                    LoadMoreIndicator {
                        objectName: "agentLoadMore"
                        anchors.centerIn: parent
                        visible: screenState.isFetchingMore
                    }
                }
            }

            Flickable {
                id: emptyArea
                objectName: "agentEmptyArea"
                anchors.fill: list
                visible: !screenState.showsList
                contentHeight: height + 1
                boundsBehavior: Flickable.DragOverBounds

                LoadingIndicator {
                    objectName: "agentListSpinner"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 120 * Theme.hUnit
                    visible: screenState.showsSpinner
                    running: visible
                }

                AppText {
                    objectName: "agentNoResults"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 120 * Theme.hUnit
                    visible: screenState.showsNoResults
                    text: qsTrId("agent_page_empty_no_results")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray500
                }

                Clickable {
                    objectName: "agentEmptyCard"
                    x: 16 * Theme.wUnit
                    width: parent.width - 32 * Theme.wUnit
                    height: 140 * Theme.hUnit
                    visible: screenState.showsEmptyCard
                    text: qsTrId("agent_item_new_agent")
                    enabled: screenState.canCreate
                    onClicked: root.openCreate()

                    Rectangle {
                        anchors.fill: parent
                        radius: 12 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: Theme.colors.gray300
                        border.width: 1.5 * Theme.wUnit
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 8 * Theme.hUnit
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 44 * Theme.wUnit
                            height: 44 * Theme.wUnit
                            radius: width / 2
                            color: Theme.colors.gray100
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 20 * Theme.wUnit
                                height: 20 * Theme.wUnit
                                path: AppAssets.plusIcon.path
                            }
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId("agent_item_new_agent")
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray800
                        }
                    }
                }
            }

            PullToRefresh {
                anchors.fill: list
                target: screenState.showsList ? list : emptyArea
                refreshing: screenState.isLoading
                onRefresh: screenState.refresh()
            }
        }
    }
}
