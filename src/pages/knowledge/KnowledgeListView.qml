// The list's header and footer are not bound (no ComponentBehavior pragma):
// Qt 6.4's ListView cannot create bound header and footer components; they
// reach `root` through the enclosing context, which qmllint cannot follow.
// qmllint disable unqualified
import QtQuick
import Kestrum

// The scrolling body of the browser: the "Search Results" title in search
// mode, the control bar (sort, automatic AI build, filter), the entries or
// the empty state, the next page near the end and pull to refresh.
Item {
    id: root

    required property KnowledgeScreenState screenState

    signal sortRequested
    signal filterRequested

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Theme.colors.gray200
        visible: !root.screenState.isSelectionMode
    }

    ListView {
        id: list
        objectName: "knowledgeList"
        anchors.fill: parent
        anchors.topMargin: 1
        clip: true
        visible: root.screenState.showsControls
        boundsBehavior: Flickable.DragOverBounds
        // A row scrolled out is kept for the next one coming in: making a
        // row anew cost most of a fling's frame.
        reuseItems: true
        model: root.screenState.rows
        onContentYChanged: {
            if (list.contentHeight > 0 && list.contentY + list.height >= list.contentHeight - 200 * Theme.hUnit)
                root.screenState.loadMore();
        }

        header: Column {
            width: list.width

            Text {
                objectName: "knowledgeSearchResultsTitle"
                visible: root.screenState.showAllResults
                x: 16 * Theme.wUnit
                topPadding: 11 * Theme.hUnit
                text: qsTrId("title_search_results")
                color: Theme.colors.gray800
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
                font.weight: Font.DemiBold
            }

            Item {
                width: parent.width
                height: 44 * Theme.hUnit

                Clickable {
                    objectName: "knowledgeSortButton"
                    x: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: sortRow.width
                    height: 32 * Theme.hUnit
                    text: root.screenState.sortLabel
                    onClicked: root.sortRequested()
                    Row {
                        id: sortRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12 * Theme.wUnit
                        Text {
                            objectName: "knowledgeSortLabel"
                            text: root.screenState.sortLabel
                            color: Theme.colors.gray500
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            font.weight: Font.Medium
                        }
                        AssetBuilder {
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: root.screenState.sortAscending ? AppAssets.arrowUpKnowledgeIcon.path : AppAssets.arrowDownKnowledgeIcon.path
                        }
                    }
                }

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 4 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * Theme.wUnit

                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: AppAssets.aiReadyIcon.path
                        color: root.screenState.autoBuild ? Theme.colors.blue500 : Theme.colors.gray400
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("label_auto_build_ai")
                        color: root.screenState.autoBuild ? Theme.colors.blue500 : Theme.colors.gray500
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        font.weight: Font.Medium
                    }
                    // The switch is drawn at half its size in its 36 wide
                    // box; a finger's target of 40 by 40 lies over it.
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36 * Theme.wUnit
                        height: autoBuildSwitch.height
                        ToggleSwitch {
                            id: autoBuildSwitch
                            objectName: "knowledgeAutoBuildSwitch"
                            scale: 0.5
                            width: 36 * Theme.wUnit
                            value: root.screenState.autoBuild
                            Accessible.name: qsTrId("label_auto_build_ai")
                            onToggled: newValue => root.screenState.setAutoBuild(newValue)
                        }
                        MouseArea {
                            objectName: "knowledgeAutoBuildTarget"
                            // Only the switch's wider tap area: the reader
                            // and the keyboard reach the switch itself.
                            Accessible.ignored: true
                            anchors.centerIn: parent
                            width: 40 * Theme.wUnit
                            height: 40 * Theme.hUnit
                            cursorShape: Qt.PointingHandCursor
                            onClicked: autoBuildSwitch.toggled(!autoBuildSwitch.value)
                        }
                    }
                    Clickable {
                        objectName: "knowledgeFilterButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36 * Theme.wUnit
                        height: 36 * Theme.hUnit
                        text: qsTrId("label_filter")
                        onClicked: root.filterRequested()
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 18 * Theme.wUnit
                            height: 18 * Theme.wUnit
                            path: AppAssets.filterIcon.path
                            color: root.screenState.filtersActive ? Theme.colors.blue500 : Theme.colors.gray800
                        }
                    }
                }
            }

            // Nothing to list. With its picture (nothing shared with the
            // person) it stands in the middle of the upper 60 % of the screen.
            Column {
                id: emptyState
                objectName: "knowledgeEmptyState"
                width: parent.width
                visible: root.screenState.emptyKind.length > 0
                topPadding: root.screenState.emptyIcon !== ""
                            ? Math.max(0, (0.6 * (root.Window.window ? root.Window.window.height : 0) - emptyIcon.height
                                           - 12 * Theme.hUnit - 60 * Theme.hUnit) / 2)
                            : 120 * Theme.hUnit
                spacing: 4 * Theme.hUnit
                AssetBuilder {
                    id: emptyIcon
                    objectName: "knowledgeEmptyIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.screenState.emptyIcon !== ""
                    width: 40 * Theme.wUnit
                    height: 40 * Theme.wUnit
                    path: root.screenState.emptyIcon
                    color: Theme.colors.gray400
                }
                Item {
                    visible: emptyIcon.visible
                    width: 1
                    height: 4 * Theme.hUnit
                }
                Text {
                    objectName: "knowledgeEmptyTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.screenState.emptyTitle
                    color: root.screenState.emptyKind === "noMatch" ? Theme.colors.gray500 : Theme.colors.gray800
                    font.family: Theme.fontFamily
                    font.pixelSize: (root.screenState.emptyKind === "noMatch" ? Theme.fontSizes.px14 : Theme.fontSizes.px16) * Theme.spUnit
                    font.weight: root.screenState.emptyKind === "noMatch" ? Font.Normal : Font.DemiBold
                }
                Text {
                    x: 32 * Theme.wUnit
                    width: parent.width - 64 * Theme.wUnit
                    visible: text.length > 0
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.screenState.emptyMessage
                    color: Theme.colors.gray500
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                }
            }
        }

        // One row on Tab, the one the keyboard was on last.
        readonly property ListTabStop stops: ListTabStop {
            view: list
        }
        // A folder opened from the keyboard: its first row takes the
        // keyboard once the folder's rows show.
        property bool keysWanted: false
        property string keysLeftFolder
        readonly property bool keysFolderShown: list.keysWanted && list.count > 0 && !root.screenState.listLoading
                                                && root.screenState.currentFolderId !== list.keysLeftFolder
        onKeysFolderShownChanged: keysTaker.restart()
        // Once the rows have settled.
        Timer {
            id: keysTaker
            interval: 0
            onTriggered: {
                if (!list.keysFolderShown)
                    return;
                list.keysWanted = false;
                list.stops.row = 0;
                list.positionViewAtBeginning();
                list.itemAtIndex(0)?.forceActiveFocus(Qt.TabFocusReason);
            }
        }

        delegate: KnowledgeItemRow {
            id: row
            width: list.width
            screenState: root.screenState
            stops: list.stops
            onKeysOpenedFolder: {
                list.keysLeftFolder = root.screenState.currentFolderId;
                list.keysWanted = true;
            }
        }

        footer: Item {
            width: list.width
            height: root.screenState.isLoadingMore ? 48 * Theme.hUnit : 80 * Theme.hUnit
            LoadingIndicator {
                anchors.centerIn: parent
                visible: root.screenState.isLoadingMore
                running: visible
            }
        }
    }

    PullToRefresh {
        anchors.fill: parent
        target: list
        refreshing: root.screenState.refreshing
        onRefresh: root.screenState.refresh()
    }
}
