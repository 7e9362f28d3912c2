pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The browser: the header floating over the list (the search bar, or the
// folder bar inside a folder; the selection bar over both during a
// selection), the list with its control bar, and the upload button.
FocusScope {
    id: root
    objectName: "knowledgeBrowserPage"

    required property KnowledgeScreenState screenState
    // The bars and the room under them; the list starts right below.
    readonly property real headerHeight: 61 * Theme.hUnit

    // Out of a folder, "Shared with me", the selection or the search.
    BackStep {
        onTaken: root.screenState.back()
    }

    Rectangle {
        id: header
        objectName: "knowledgeHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.headerHeight
        // Over the list, though it comes first for Tab: the keyboard goes
        // from the search field and the menu down to the list.
        z: 1
        color: Theme.colors.white
        clip: false

        // The folder bar.
        Item {
            objectName: "knowledgeFolderBar"
            anchors.left: parent.left
            anchors.right: parent.right
            y: 0
            height: 61 * Theme.hUnit
            visible: root.screenState.showsFolderBar

            Clickable {
                id: backButton
                objectName: "knowledgeFolderBack"
                x: 7 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 36 * Theme.wUnit
                height: 36 * Theme.hUnit
                text: qsTrId("label_back")
                onClicked: root.screenState.back()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.hUnit
                    height: 18 * Theme.hUnit
                    path: AppAssets.backIcon.path
                    color: Theme.colors.gray800
                }
            }
            Text {
                objectName: "knowledgeFolderName"
                anchors.left: backButton.right
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.right: folderSearch.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.screenState.currentFolderName
                color: Theme.colors.gray800
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                font.weight: Font.DemiBold
            }
            Clickable {
                id: folderSearch
                objectName: "knowledgeFolderSearch"
                anchors.right: folderMenu.left
                anchors.verticalCenter: parent.verticalCenter
                width: 36 * Theme.wUnit
                height: 36 * Theme.hUnit
                text: qsTrId("hint_search_files")
                onClicked: root.screenState.toggleSearchBar()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.hUnit
                    height: 18 * Theme.hUnit
                    path: AppAssets.searchIcon.path
                    color: Theme.colors.gray800
                }
            }
            Clickable {
                id: folderMenu
                objectName: "knowledgeFolderMenu"
                anchors.right: parent.right
                anchors.rightMargin: 7 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 36 * Theme.wUnit
                height: 36 * Theme.hUnit
                text: qsTrId("label_more_options")
                accessibleName: OpenClustersCountNotifier.menuButtonName || qsTrId("label_more_options")
                onClicked: menuSheet.open()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.hUnit
                    height: 18 * Theme.hUnit
                    path: AppAssets.moreHorizontalIcon.path
                    color: Theme.colors.gray800
                    AnalyzeMenuBadgeDot {}
                }
            }
        }

        KnowledgeSearchBar {
            id: searchBar
            anchors.left: parent.left
            anchors.right: parent.right
            y: 6 * Theme.hUnit
            visible: !root.screenState.showsFolderBar
            screenState: root.screenState
            onMenuRequested: menuSheet.open()
        }

        KnowledgeSelectionHeader {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: root.headerHeight
            screenState: root.screenState
        }
    }

    KnowledgeListView {
        id: list
        anchors.fill: parent
        anchors.topMargin: root.headerHeight
        screenState: root.screenState
        // The quick results cover the list while text is typed.
        enabled: !root.screenState.showsQuickResults
        onSortRequested: sortSheet.open()
        onFilterRequested: {
            root.screenState.openFilter();
            filterSheet.open();
        }
    }

    // The quick results right under the search field, over the header's
    // band and the list.
    Rectangle {
        id: quickPanel
        objectName: "knowledgeQuickResults"
        z: 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16 * Theme.wUnit
        anchors.rightMargin: 16 * Theme.wUnit
        y: searchBar.y + searchBar.height
        height: quickColumn.height + 16 * Theme.hUnit
        visible: root.screenState.showsQuickResults && !root.screenState.showsFolderBar
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        border.width: 1

        Column {
            id: quickColumn
            x: 12 * Theme.wUnit
            y: 8 * Theme.hUnit
            width: parent.width - 24 * Theme.wUnit
            spacing: 4 * Theme.hUnit

            Text {
                visible: !root.screenState.quickResultsEmpty
                text: qsTrId("label_files")
                color: Theme.colors.gray500
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            }
            Repeater {
                model: root.screenState.quickRows
                delegate: Clickable {
                    id: quick
                    required property string itemId
                    required property string title
                    required property string infoText
                    required property string iconPath
                    objectName: "knowledgeQuickResult"
                    width: quickColumn.width
                    height: 52 * Theme.hUnit
                    text: quick.title
                    onClicked: root.screenState.openQuickResult(quick.itemId)
                    AssetBuilder {
                        id: quickIcon
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * Theme.wUnit
                        height: 30 * Theme.hUnit
                        path: quick.iconPath
                    }
                    Column {
                        anchors.left: quickIcon.right
                        anchors.leftMargin: 24 * Theme.wUnit
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            width: parent.width
                            elide: Text.ElideRight
                            text: quick.title
                            color: Theme.colors.gray800
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            font.weight: Font.Medium
                        }
                        Text {
                            width: parent.width
                            elide: Text.ElideRight
                            text: quick.infoText
                            color: Theme.colors.gray500
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        }
                    }
                }
            }
            Rectangle {
                visible: !root.screenState.quickResultsEmpty
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            Clickable {
                objectName: "knowledgeSeeAllResults"
                visible: !root.screenState.quickResultsEmpty
                width: quickColumn.width
                height: 40 * Theme.hUnit
                text: qsTrId("label_see_all_results")
                onClicked: root.screenState.showAllSearchResults()
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8 * Theme.wUnit
                    AssetBuilder {
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: AppAssets.searchIcon.path
                        color: Theme.colors.gray800
                    }
                    Text {
                        text: qsTrId("label_see_all_results")
                        color: Theme.colors.gray800
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        font.weight: Font.Medium
                    }
                }
            }
            Text {
                objectName: "knowledgeQuickResultsEmpty"
                visible: root.screenState.quickResultsEmpty
                height: 40 * Theme.hUnit
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("empty_no_search_results")
                color: Theme.colors.gray500
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            }
        }
    }

    Clickable {
        id: uploadButton
        objectName: "knowledgeUploadButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16 * Theme.wUnit
        anchors.bottomMargin: 16 * Theme.hUnit
        width: 56 * Theme.wUnit
        height: 56 * Theme.hUnit
        visible: root.screenState.showsUploadButton
        opacity: root.screenState.noUploadPermission ? 0.4 : 1
        text: qsTrId("action_upload")
        focusRingRadius: width / 2
        onClicked: root.screenState.tapUpload()
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.screenState.noUploadPermission ? Theme.colors.gray200 : Theme.colors.gray900
            border.color: Theme.colors.gray200
            border.width: 1
            AssetBuilder {
                anchors.centerIn: parent
                width: 26 * Theme.wUnit
                height: 26 * Theme.wUnit
                path: AppAssets.plusIcon.path
                color: Theme.colors.white
            }
        }
    }

    KnowledgeFileSheet {
        id: fileSheet
        screenState: root.screenState
    }
    KnowledgeFilterSheet {
        id: filterSheet
        screenState: root.screenState
    }
    KnowledgeSortSheet {
        id: sortSheet
        screenState: root.screenState
    }
    KnowledgeMenuSheet {
        id: menuSheet
        screenState: root.screenState
    }
}
