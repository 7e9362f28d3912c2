pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld settings page of the workspace's member groups: a search, the
// add button, the count, and the groups, paged as the list scrolls and
// refreshed by a pull. A group's options add or take off members, rename it
// or delete it; whenever a sheet that changes groups closes, the list
// reloads with the search in effect. A group's page is pushed over the
// settings (`groupRequested`).
Rectangle {
    id: root
    objectName: "groupsContent"

    color: Theme.colors.white

    GroupsContentState {
        id: pageState
        objectName: "groupsContentState"
        // Called off at the confirmation: the options are back.
        onDeletionCancelled: groupId => {
            const group = pageState.group(groupId);
            if (group.groupId)
                root.openOptions(group.groupId, group.name);
        }
    }

    // Sheets on show, and where the keys go once the last of them has gone
    // (a sheet opened from another sheet hands the keys back to where the
    // first one was opened).
    property int openSheets: 0
    property Item returnFocus: null

    function openSheet(component: Component, properties: var): BottomSheet {
        const sheet = component.createObject(root, properties ?? {}) as BottomSheet;
        const focused = root.Window.activeFocusItem;
        if (root.openSheets === 0 && FocusTools.holds(root, focused))
            root.returnFocus = focused;
        root.openSheets += 1;
        sheet.closed.connect(() => {
            if (!root)
                return; // the page went first
            root.openSheets -= 1;
            // A confirmation over the page keeps the keys it took.
            if (root.openSheets === 0 && DialogHost.count === 0)
                FocusTools.handBack(root.returnFocus);
        });
        sheet.closed.connect(sheet.destroy);
        sheet.open();
        return sheet;
    }
    function openCreate() {
        const sheet = root.openSheet(createSheet, {});
        sheet.closed.connect(pageState.refresh);
    }
    function openOptions(groupId: string, name: string) {
        root.openSheet(optionsSheet, {groupId: groupId, groupName: name});
    }

    // A group's page is asked for: the settings push it over themselves.
    signal groupRequested(string groupId, string name)

    Item {
        id: listPage
        anchors.fill: parent

        // A tap beside the fields takes the keyboard from them.
        TapHandler {
            readonly property bool ignoredByReader: true
            onTapped: root.forceActiveFocus()
        }

        Row {
            id: bar
            x: 16 * Theme.wUnit
            y: 12 * Theme.hUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 8 * Theme.wUnit

            Rectangle {
                width: parent.width - addButton.width - bar.spacing
                height: 40 * Theme.hUnit
                radius: 8 * Theme.wUnit
                border.width: 1
                border.color: Theme.colors.gray300
                AssetBuilder {
                    id: searchIcon
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    path: AppAssets.searchIcon.path
                    color: Theme.colors.gray500
                }
                TextField {
                    objectName: "groupsSearchField"
                    anchors.left: searchIcon.right
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: qsTrId("group_page_search_placeholder")
                    placeholderTextColor: Theme.colors.gray400
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    background: null
                    Accessible.name: qsTrId("group_page_search_placeholder")
                    onTextEdited: pageState.setSearchText(text)
                }
            }
            Clickable {
                id: addButton
                objectName: "groupsAddButton"
                width: 40 * Theme.wUnit
                height: 40 * Theme.hUnit
                text: qsTrId("group_create_title")
                focusRingRadius: 8 * Theme.wUnit
                onClicked: root.openCreate()
                Rectangle {
                    anchors.fill: parent
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.gray900
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.plusIcon.path
                    color: Theme.colors.white
                }
            }
        }

        Item {
            id: countLine
            anchors.top: bar.bottom
            anchors.topMargin: 12 * Theme.hUnit
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            height: count.implicitHeight
            clip: true
            HandheldText {
                id: count
                objectName: "groupsCount"
                text: pageState.countText
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
                onTextChanged: countEntrance.restart()
                NumberAnimation on opacity {
                    id: countEntrance
                    from: 0
                    to: 1
                    duration: 300
                    running: false
                }
            }
        }

        ListView {
            id: list
            objectName: "groupsList"
            anchors.top: countLine.bottom
            anchors.topMargin: 8 * Theme.hUnit
            anchors.bottom: more.top
            width: parent.width
            clip: true
            visible: !pageState.showsEmpty
            boundsBehavior: Flickable.DragOverBounds
            model: pageState.rows
            delegate: GroupItem {
                width: list.width
                onOptionsRequested: (groupId, name) => root.openOptions(groupId, name)
                onOpenRequested: (groupId, name) => root.groupRequested(groupId, name)
            }
            onContentYChanged: pageState.listScrolled(list.contentY - list.originY, list.contentHeight, list.height)
        }
        // The next page on its way.
        LoadMoreIndicator {
            id: more
            objectName: "loadMoreRow"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: pageState.loadingMore ? implicitHeight : 0
            visible: pageState.loadingMore
        }
        PullToRefresh {
            anchors.fill: list
            target: list
            onRefresh: pageState.refresh()
        }

        Flickable {
            id: empty
            anchors.top: countLine.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            visible: pageState.showsEmpty
            contentWidth: width
            contentHeight: height + 1
            boundsBehavior: Flickable.DragOverBounds
            HandheldText {
                objectName: "groupsEmpty"
                anchors.centerIn: parent
                text: pageState.emptyText
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
        }
        PullToRefresh {
            anchors.fill: empty
            target: empty
            onRefresh: pageState.refresh()
        }

    }

    Component {
        id: createSheet
        CreateGroupBottomSheet {}
    }
    Component {
        id: optionsSheet
        GroupOptionsBottomSheet {
            // A saved change of members reloads the list by itself.
            onMembersRequested: groupId => root.openSheet(membersSheet, {groupId: groupId})
            onEditRequested: groupId => {
                const sheet = root.openSheet(editSheet, {groupId: groupId}) as EditGroupBottomSheet;
                sheet.saved.connect(pageState.refresh);
            }
            onDeleteRequested: groupId => pageState.deleteGroup(groupId)
        }
    }
    Component {
        id: editSheet
        EditGroupBottomSheet {}
    }
    Component {
        id: membersSheet
        ManageMembersBottomSheet {}
    }
}
