pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The "all" section: the header with the breadcrumb, the table header and
// the rows of the open folder (or the top level), loading the next page
// near the end; the empty states when nothing is listed.
Item {
    id: root

    required property DesktopKnowledgeScreenState screenState
    required property DriveItemActions itemActions
    // The height the panels floating over the list's bottom take: the last
    // rows scroll clear of them rather than staying under them.
    property real floatingInset: 0

    signal backgroundClicked()
    // The header's create and upload buttons (into the open folder).
    signal addFolder()
    signal uploadFiles()
    signal uploadFolder()

    // A click on the empty space of the list leaves the selection.
    // A tap beside the rows clears the selection: no control.
    TapHandler {
        readonly property bool ignoredByReader: true
        onTapped: {
            root.backgroundClicked();
            root.screenState.onListBackgroundClicked();
        }
    }

    DesktopKnowledgeHeader {
        id: header
        objectName: "desktopKnowledgeHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        screenState: root.screenState
        itemActions: root.itemActions
        onAddFolder: root.addFolder()
        onUploadFiles: root.uploadFiles()
        onUploadFolder: root.uploadFolder()
    }

    DesktopFileTableHeader {
        id: tableHeader
        objectName: "desktopFileTableHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        visible: root.screenState.isSearchResultMode || root.screenState.showsTableHeader
        showsLocation: root.screenState.isSearchResultMode
        sortBy: root.screenState.sortBy
        sortAscending: root.screenState.sortAscending
        onSort: key => root.screenState.onSort(key)
    }

    Item {
        id: listArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tableHeader.bottom
        anchors.bottom: parent.bottom

        LoadingIndicator {
            objectName: "desktopKnowledgeListSpinner"
            anchors.centerIn: parent
            visible: root.screenState.showsListSpinner
        }

        EmptyStateUploadPrompt {
            objectName: "desktopKnowledgeUploadPrompt"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            visible: !root.screenState.isSearchResultMode && root.screenState.showsUploadPrompt
            isViewer: root.screenState.isCurrentFolderViewer
            onUploadFiles: root.screenState.onUploadFiles(false)
            onUploadFolder: root.screenState.onUploadFolder(false)
        }

        EmptyStateNoResults {
            objectName: "desktopKnowledgeNoResults"
            anchors.fill: parent
            visible: root.screenState.showsEmptyResults
        }

        ListView {
            id: list
            objectName: "desktopKnowledgeList"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            visible: !root.screenState.isSearchResultMode && !root.screenState.isLoading
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            bottomMargin: root.floatingInset
            model: root.screenState.rows
            currentIndex: root.screenState.focusedIndex
            highlightFollowsCurrentItem: false
            ScrollBar.vertical: ScrollBar {}
            onContentYChanged: root.screenState.onScrolled(list.contentY - list.originY, list.contentHeight, list.height)

            delegate: DesktopKnowledgeFileRow {
                id: fileRow
                width: list.width
                screenState: root.screenState
                selectedIds: root.screenState.selectedIds
                focusedIndex: root.screenState.focusedIndex
                // A row kept for reuse is only culled, where it last was: hidden,
                // Tab and a screen reader pass it by.
                ListView.onPooled: fileRow.visible = false
                ListView.onReused: fileRow.visible = true
            }

        }

        ListView {
            id: searchList
            objectName: "desktopSearchResultList"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            visible: root.screenState.isSearchResultMode && !root.screenState.searchIsLoading
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            bottomMargin: root.floatingInset
            model: root.screenState.searchRows
            ScrollBar.vertical: ScrollBar {}
            onContentYChanged: root.screenState.onSearchScrolled(searchList.contentY - searchList.originY,
                                                                 searchList.contentHeight, searchList.height)

            delegate: DesktopSearchResultRow {
                width: searchList.width
                screenState: root.screenState
                selectedIds: root.screenState.selectedIds
                focusedIndex: -1
            }
        }

        // The next page on its way, under the last rows.
        LoadingIndicator {
            objectName: "desktopKnowledgeLoadingMore"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            visible: root.screenState.showsLoadingMore
            size: 20
        }
    }
}
