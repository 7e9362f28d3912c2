pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The top of the file list and of the search results: the refresh button,
// the section's title or the path to the open folder, and the search box;
// under them the filters row, or the selection bar while items are selected.
Item {
    id: root

    required property DesktopKnowledgeScreenState screenState
    // The bulk actions behind the selection bar.
    required property DriveItemActions itemActions
    readonly property bool compact: root.screenState.isCompactHeader(filtersRow.width)

    signal addFolder()
    signal uploadFiles()
    signal uploadFolder()

    implicitHeight: 112

    // --- First row: refresh, title or breadcrumb, search
    Item {
        id: firstRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        height: 60

        Rectangle {
            id: refreshButton
            objectName: "desktopKnowledgeRefresh"
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 8
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
            AssetBuilder {
                id: refreshIcon
                anchors.centerIn: parent
                width: 16
                height: 16
                path: AppAssets.refreshCwIcon.path
                color: refreshHover.hovered ? Theme.colors.gray900 : Theme.colors.gray400
                RotationAnimation on rotation {
                    id: spin
                    running: false
                    from: 0
                    to: 360
                    duration: 600
                    easing.type: Easing.InOutQuad
                }
            }
            HoverHandler { id: refreshHover; cursorShape: Qt.PointingHandCursor }
            ToolTip.visible: refreshHover.hovered
            ToolTip.delay: 300
            ToolTip.text: "Refreshing every 3 seconds"
            Clickable {
                anchors.fill: parent
                text: qsTrId("a11y_refresh")
                accessibleDescription: "Refreshing every 3 seconds"
                onClicked: {
                    if (spin.running)
                        return;
                    spin.start();
                    root.screenState.refresh();
                }
            }
        }

        Item {
            id: titleArea
            anchors.left: refreshButton.right
            anchors.leftMargin: 12
            anchors.right: search.left
            anchors.rightMargin: 16
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            AppText {
                objectName: "desktopKnowledgeTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: !root.screenState.showsBreadcrumb
                text: root.screenState.currentTitle
                textStyle: Theme.text20SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Row {
                id: crumbs
                objectName: "desktopBreadcrumb"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: root.screenState.showsBreadcrumb
                spacing: 6

                Repeater {
                    model: root.screenState.breadcrumbShown

                    delegate: Row {
                        id: crumb
                        required property var modelData
                        required property int index
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: crumb.index > 0
                            width: 14
                            height: 14
                            path: AppAssets.chevronRightIcon.path
                            color: Theme.colors.gray400
                        }
                        AppText {
                            objectName: crumb.modelData.isLast ? "desktopBreadcrumbCurrent" : "desktopBreadcrumbEntry"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, crumb.modelData.isLast ? Math.max(80, crumbs.width - crumb.x - 40) : 200)
                            text: crumb.modelData.name
                            textStyle: crumb.modelData.isLast ? Theme.text20SemiBold : Theme.text20Regular
                            color: crumb.modelData.isLast ? Theme.colors.gray900 : Theme.colors.gray500
                            elide: Text.ElideRight
                            maximumLineCount: 1

                            HoverHandler {
                                enabled: !crumb.modelData.isLast
                                cursorShape: Qt.PointingHandCursor
                            }
                            Clickable {
                                anchors.fill: parent
                                text: crumb.modelData.name
                                accessibleRole: Accessible.Link
                                enabled: !crumb.modelData.isLast
                                onClicked: root.screenState.onBreadcrumbTap(crumb.modelData.index)
                            }
                        }
                        // After the open folder's name: its folder menu.
                        Rectangle {
                            id: folderMenuButton
                            objectName: "desktopBreadcrumbFolderMenu"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: crumb.modelData.isLast
                            width: 24
                            height: 24
                            radius: 6
                            color: folderMenuHover.hovered || folderMenuButton.activeFocus ? Theme.colors.gray100 : Theme.colors.transparent
                            border.width: folderMenuButton.activeFocus ? 1 : 0
                            border.color: Theme.colors.gray300
                            activeFocusOnTab: true
                            Accessible.role: Accessible.ButtonMenu
                            Accessible.name: crumb.modelData.name
                            Accessible.onPressAction: folderMenuButton.openMenu()
                            Keys.onReturnPressed: folderMenuButton.openMenu()
                            Keys.onEnterPressed: folderMenuButton.openMenu()
                            Keys.onSpacePressed: folderMenuButton.openMenu()

                            function openMenu() {
                                const corner = folderMenuButton.mapToItem(null, 0, 0);
                                root.screenState.requestCurrentFolderMenu(Qt.rect(corner.x, corner.y, folderMenuButton.width, folderMenuButton.height),
                                                                          Qt.size(root.Window.width, root.Window.height));
                            }

                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 14
                                height: 14
                                rotation: 90
                                path: AppAssets.chevronRightIcon.path
                                color: Theme.colors.gray600
                            }
                            HoverHandler { id: folderMenuHover; cursorShape: Qt.PointingHandCursor }
                            TapHandler {
                                gesturePolicy: TapHandler.ReleaseWithinBounds
                                onTapped: folderMenuButton.openMenu()
                            }
                        }
                        // The folders between the first and the last two.
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: crumb.modelData.overflowAfter
                            width: 14
                            height: 14
                            path: AppAssets.chevronRightIcon.path
                            color: Theme.colors.gray400
                        }
                        AppText {
                            id: overflow
                            objectName: "desktopBreadcrumbOverflow"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: crumb.modelData.overflowAfter
                            text: "…"
                            textStyle: Theme.text20Regular
                            color: Theme.colors.gray500
                            HoverHandler { id: overflowHover; cursorShape: Qt.PointingHandCursor }
                            ToolTip.visible: overflowHover.hovered && !hiddenMenu.visible
                            ToolTip.delay: 500
                            ToolTip.text: "Show hidden folders"
                            Clickable {
                                anchors.fill: parent
                                text: "Show hidden folders"
                                accessibleRole: Accessible.ButtonMenu
                                onClicked: hiddenMenu.open()
                            }

                            Popup {
                                id: hiddenMenu
                                objectName: "desktopBreadcrumbHiddenMenu"
                                property string accessibleName: "Show hidden folders"
                                y: overflow.height + 4
                                width: 220
                                padding: 4
                                // It takes the keyboard while open, on its first entry.
                                focus: true
                                closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                                background: Rectangle {
                                    radius: 8
                                    color: Theme.colors.white
                                    border.color: Theme.colors.gray200
                                }
                                Column {
                                    id: hiddenColumn
                                    width: hiddenMenu.availableWidth
                                    Repeater {
                                        model: root.screenState.breadcrumbHidden
                                        delegate: Rectangle {
                                            id: hidden
                                            required property var modelData
                                            objectName: "desktopBreadcrumbHiddenEntry"
                                            property string text: hidden.modelData.name
                                            width: hiddenColumn.width
                                            height: 36
                                            radius: 6
                                            color: hiddenHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                                            AppText {
                                                x: 8
                                                width: parent.width - 16
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: hidden.modelData.name
                                                textStyle: Theme.text14Regular
                                                color: Theme.colors.gray800
                                                elide: Text.ElideRight
                                                maximumLineCount: 1
                                            }
                                            HoverHandler { id: hiddenHover; cursorShape: Qt.PointingHandCursor }
                                            Clickable {
                                                anchors.fill: parent
                                                text: hidden.modelData.name
                                                accessibleRole: Accessible.MenuItem
                                                onClicked: {
                                                    hiddenMenu.close();
                                                    root.screenState.onBreadcrumbTap(hidden.modelData.index);
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        DesktopKnowledgeSearchBar {
            id: search
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: root.screenState.searchBoxWidth(firstRow.width)
            text: root.screenState.searchText
            parentFolderId: root.screenState.currentFolderId
            onTextEdited: text => root.screenState.setSearchText(text)
            onQueryEmptied: root.screenState.onSearch("")
            onSubmitted: root.screenState.onSeeAllResults()
            onResultChosen: item => root.screenState.handleSearchResultTap(item)
        }
    }

    // --- Second row: filters, or the selection bar
    Item {
        id: filtersRow
        objectName: "desktopKnowledgeFiltersRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.top: firstRow.bottom
        height: 44
        visible: !root.screenState.isSelectionMode

        Flickable {
            id: filterScroll
            anchors.left: parent.left
            anchors.right: actions.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            contentWidth: filters.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: filters
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                DesktopFilterDropdown {
                    objectName: "desktopSourceFilter"
                    label: root.screenState.sourceLabel
                    active: root.screenState.sourceActive
                    options: root.screenState.sourceOptions
                    listWidth: 160
                    onChosen: value => root.screenState.chooseSource(value)
                    onCleared: root.screenState.chooseSource("")
                }
                DesktopFilterDropdown {
                    objectName: "desktopTypeFilter"
                    label: root.screenState.typeLabel
                    active: root.screenState.typeActive
                    options: root.screenState.typeOptions
                    listWidth: 180
                    onChosen: value => root.screenState.chooseType(value)
                    onCleared: root.screenState.chooseType("")
                }
                DesktopFilterDropdown {
                    id: tagsFilter
                    objectName: "desktopTagsFilter"
                    label: root.screenState.tagsLabel
                    active: root.screenState.tagsActive
                    options: root.screenState.tagOptions
                    multiple: true
                    loading: root.screenState.tagsLoading
                    empty: root.screenState.tagsEmpty
                    listWidth: 280
                    onChosen: value => root.screenState.toggleTag(value)
                    onCleared: root.screenState.clearTags()
                    onIsOpenChanged: {
                        if (tagsFilter.isOpen)
                            root.screenState.loadTags();
                    }
                }
                DesktopFilterDropdown {
                    objectName: "desktopUpdatedFilter"
                    label: root.screenState.updatedLabel
                    active: root.screenState.updatedActive
                    options: root.screenState.updatedOptions
                    listWidth: 140
                    onChosen: value => root.screenState.chooseUpdated(value)
                    onCleared: root.screenState.chooseUpdated("")
                }
                DesktopFilterDropdown {
                    objectName: "desktopStatusFilter"
                    label: root.screenState.statusLabel
                    active: root.screenState.statusActive
                    options: root.screenState.statusOptions
                    multiple: true
                    arrowWhileActive: true
                    listWidth: 220
                    onChosen: value => root.screenState.toggleStatus(value)
                    onCleared: root.screenState.clearStatuses()
                }
                Rectangle {
                    objectName: "desktopSelectAll"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.screenState.isSearchResultMode
                    width: selectAllRow.width + 16
                    height: 32
                    radius: 8
                    color: selectAllHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                    Row {
                        id: selectAllRow
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            radius: 4
                            color: Theme.colors.white
                            border.color: Theme.colors.gray300
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Select all"
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray700
                        }
                    }
                    HoverHandler { id: selectAllHover; cursorShape: Qt.PointingHandCursor }
                    Clickable {
                        anchors.fill: parent
                        text: "Select all"
                        onClicked: root.screenState.selectAllVisibleRows()
                    }
                }
            }
        }

        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            DesktopAnalyzeDatasetButton {
                objectName: "desktopAnalyzeDatasetButton"
                anchors.verticalCenter: parent.verticalCenter
                onAnalyzeRequested: root.screenState.requestAnalyzeScope()
            }

            // Whether new knowledge files start their AI build at once.
            Rectangle {
                id: autoBuild
                objectName: "desktopAutoBuildToggle"
                property bool on: AutoBuildKnowledgeNotifier.enabled
                anchors.verticalCenter: parent.verticalCenter
                width: autoBuildRow.width + 16
                height: 32
                radius: 8
                color: Theme.colors.white
                Row {
                    id: autoBuildRow
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.sparklesIcon.path
                    }
                    AppText {
                        objectName: "desktopAutoBuildText"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !root.compact
                        text: qsTrId("auto_build_ai_knowledge")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray700
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 18
                        radius: 9
                        color: autoBuild.on ? Theme.colors.blue500 : Theme.colors.gray200
                        Behavior on color { ColorAnimation { duration: 150 } }
                        Rectangle {
                            width: 14
                            height: 14
                            radius: 7
                            y: 2
                            x: autoBuild.on ? parent.width - width - 2 : 2
                            color: Theme.colors.white
                            Behavior on x { NumberAnimation { duration: 150 } }
                        }
                    }
                }
                HoverHandler { id: autoBuildHover; cursorShape: Qt.PointingHandCursor }
                ToolTip.visible: root.compact && autoBuildHover.hovered
                ToolTip.delay: 300
                ToolTip.text: qsTrId("auto_build_ai_knowledge")
                Clickable {
                    anchors.fill: parent
                    text: qsTrId("auto_build_ai_knowledge")
                    accessibleRole: Accessible.CheckBox
                    checkable: true
                    checked: autoBuild.on
                    focusRingRadius: autoBuild.radius
                    onClicked: root.screenState.toggleAutoBuild()
                }
            }

            DesktopNewButton {
                objectName: "desktopHeaderNewButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.compact
                onAddFolder: root.addFolder()
                onUploadFiles: root.uploadFiles()
                onUploadFolder: root.uploadFolder()
            }
            DesktopHeaderActionButton {
                objectName: "desktopHeaderAddFolder"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.compact
                enabled: !root.screenState.isCurrentFolderViewer
                label: "Add folder"
                icon: AppAssets.addFolderIcon.path
                onClicked: root.addFolder()
            }
            DesktopHeaderActionButton {
                objectName: "desktopHeaderUploadFiles"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.compact
                enabled: !root.screenState.isCurrentFolderViewer
                primary: true
                label: "Upload files"
                icon: AppAssets.plusIcon.path
                onClicked: root.uploadFiles()
            }
            DesktopHeaderActionButton {
                objectName: "desktopHeaderUploadFolder"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.compact
                enabled: !root.screenState.isCurrentFolderViewer
                label: qsTrId("action_upload_folder")
                icon: AppAssets.folderOutlineIcon.path
                onClicked: root.uploadFolder()
            }
        }
    }

    // The selection bar: leave the selection, how many items it holds, and
    // what can be done with them.
    Rectangle {
        id: selectionBar
        objectName: "desktopSelectionBar"
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.top: firstRow.bottom
        anchors.topMargin: 4
        visible: root.screenState.isSelectionMode
        width: selectionRow.width + 16
        height: 36
        radius: 8
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        Row {
            id: selectionRow
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                id: selectionClose
                objectName: "desktopSelectionClose"
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 4
                color: Theme.colors.white
                border.width: selectionClose.activeFocus ? 2 : 0
                border.color: Theme.colors.focusRing
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("button_close")
                Accessible.onPressAction: root.screenState.exitSelectionMode()
                Keys.onReturnPressed: root.screenState.exitSelectionMode()
                Keys.onEnterPressed: root.screenState.exitSelectionMode()
                Keys.onSpacePressed: root.screenState.exitSelectionMode()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    path: AppAssets.closeIcon.path
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: root.screenState.exitSelectionMode()
                }
            }
            AppText {
                objectName: "desktopSelectionCount"
                anchors.verticalCenter: parent.verticalCenter
                text: root.screenState.selectionLabel
                textStyle: Theme.text14Medium
                color: Theme.colors.gray800
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 1
                height: 20
                color: Theme.colors.gray200
            }
            Repeater {
                model: root.itemActions.selectionBarEntries

                delegate: Row {
                    id: entry
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter

                    // The folder analysis has its own control; it draws
                    // nothing for the other entries.
                    DesktopAnalyzeFolderAction {
                        id: analyze
                        objectName: "desktopSelectionAnalyzeFolder"
                        anchors.verticalCenter: parent.verticalCenter
                        folderId: entry.modelData.analyzeFolderId
                        onAnalyzeFolder: folderId => root.screenState.openAnalyzeReport("folder", folderId)
                    }
                    DesktopSelectionActionButton {
                        objectName: "desktopSelectionAction_" + entry.modelData.action
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !analyze.visible
                        label: entry.modelData.label
                        icon: entry.modelData.icon
                        hint: entry.modelData.hint
                        allowed: entry.modelData.enabled
                        onClicked: root.itemActions.chooseSelectionBarEntry(entry.modelData.action)
                    }
                }
            }
        }
    }
}
