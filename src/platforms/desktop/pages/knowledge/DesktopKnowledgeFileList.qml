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

    signal backgroundClicked()

    // A click on the empty space of the list leaves the selection.
    TapHandler {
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
        title: root.screenState.currentTitle
        breadcrumbNames: root.screenState.breadcrumbNames
        onBreadcrumbTapped: index => root.screenState.onBreadcrumbTap(index)
    }

    DesktopAnalyzeDatasetButton {
        objectName: "desktopAnalyzeDatasetButton"
        anchors.right: header.right
        anchors.rightMargin: 24
        anchors.verticalCenter: header.verticalCenter
        onAnalyzeRequested: root.screenState.requestAnalyzeScope()
    }

    DesktopFileTableHeader {
        id: tableHeader
        objectName: "desktopFileTableHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        visible: root.screenState.showsTableHeader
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
            visible: root.screenState.isLoading
        }

        EmptyStateUploadPrompt {
            objectName: "desktopKnowledgeUploadPrompt"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            visible: root.screenState.showsUploadPrompt
            isViewer: root.screenState.isCurrentFolderViewer
        }

        EmptyStateNoResults {
            objectName: "desktopKnowledgeNoResults"
            anchors.fill: parent
            visible: root.screenState.showsNoResults
        }

        ListView {
            id: list
            objectName: "desktopKnowledgeList"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            visible: !root.screenState.isLoading
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            model: root.screenState.rows
            currentIndex: root.screenState.focusedIndex
            highlightFollowsCurrentItem: false
            ScrollBar.vertical: ScrollBar {}
            onContentYChanged: root.screenState.onScrolled(list.contentY - list.originY, list.contentHeight, list.height)

            delegate: DesktopKnowledgeFileRow {
                width: list.width
                screenState: root.screenState
                selectedIds: root.screenState.selectedIds
                focusedIndex: root.screenState.focusedIndex
            }

        }

        // The next page on its way, under the last rows.
        LoadingIndicator {
            objectName: "desktopKnowledgeLoadingMore"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            visible: root.screenState.isLoadingMore
            size: 20
        }
    }
}
