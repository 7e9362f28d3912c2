pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The agents destination of the desktop shell: the workspace's agents as a
// grid of cards, a page of 16 at a time, with search, status and role
// filters, sort and the page bar; a card's members popup, the agent's
// detail dialog and its share dialog. A new one is made at every visit.
Rectangle {
    id: root
    objectName: "desktopAgentScreen"

    // Where the members popup hangs: under the icon that opened it.
    property point popupAnchor: Qt.point(0, 0)
    // The screen's state under a name the form's own property does not hide.
    readonly property DesktopAgentScreenState agentState: screenState

    color: Theme.colors.white

    // The entries of a filter menu: each choice runs `choose` with its value.
    function menuEntries(options, choose) {
        return options.map(entry => ({ label: entry.label, selected: entry.selected, action: () => choose(entry.value) }));
    }
    function sortPanel(sections) {
        return sections.map(section => ({
            title: section.title,
            items: section.items.map(entry => ({
                label: entry.label, selected: entry.selected,
                action: () => screenState.chooseSort(entry.key)
            }))
        }));
    }

    DesktopAgentScreenState {
        id: screenState
        objectName: "desktopAgentScreenState"
        onScrollToTop: grid.contentY = grid.originY
    }

    Column {
        id: page
        visible: !screenState.showsForm
        x: 32
        y: 24
        width: parent.width - 64
        height: parent.height - 24
        spacing: 16

        Item {
            width: page.width
            height: Math.max(title.height, newAgentButton.height)
            Text {
                id: title
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                objectName: "agentScreenTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("nav_agents")
                font.pixelSize: Theme.fontSizes.px24
                font.weight: Font.DemiBold
                color: Theme.colors.gray900
            }
            Rectangle {
                id: newAgentButton
                objectName: "agentNewButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: newAgentRow.width + 24
                height: 32
                radius: 8
                opacity: screenState.canCreate ? 1 : 0.4
                color: newAgentHover.hovered && screenState.canCreate ? Theme.colors.gray700 : Theme.colors.gray800
                Row {
                    id: newAgentRow
                    anchors.centerIn: parent
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: "assets/app/svg/plus_icon.svg"
                        color: Theme.colors.white
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: qsTrId("agent_item_new_agent")
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: Theme.colors.white
                    }
                }
                HoverHandler {
                    id: newAgentHover
                    cursorShape: screenState.canCreate ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
                Clickable {
                    anchors.fill: parent
                    enabled: screenState.canCreate
                    text: qsTrId("agent_item_new_agent")
                    focusRingRadius: newAgentButton.radius
                    onClicked: screenState.openCreateForm()
                }
            }
        }

        Rectangle {
            width: page.width
            height: 36
            radius: 8
            border.color: Theme.colors.gray300
            AssetBuilder {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                path: AppAssets.searchIcon.path
            }
            TextField {
                objectName: "agentSearchField"
                x: 36
                width: parent.width - 44
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTrId("agent_page_search_placeholder")
                Accessible.name: qsTrId("a11y_search")
                Accessible.description: placeholderText
                font.pixelSize: Theme.fontSizes.px14
                background: null
                onTextEdited: screenState.setSearchText(text)
            }
        }

        Item {
            width: page.width
            height: 28
            Row {
                spacing: 8
                DesktopFilterButton {
                    objectName: "agentStatusFilter"
                    label: screenState.statusLabel
                    active: screenState.statusActive
                    items: root.menuEntries(screenState.statusOptions, value => screenState.applyStatusFilter(value))
                }
                DesktopFilterButton {
                    objectName: "agentRoleFilter"
                    label: screenState.roleLabel
                    active: screenState.roleActive
                    items: root.menuEntries(screenState.roleOptions, value => screenState.applyRoleFilter(value))
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "agentCount"
                    height: 28
                    leftPadding: 4
                    verticalAlignment: Text.AlignVCenter
                    text: screenState.countText
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray500
                }
            }
            DesktopSortButton {
                objectName: "agentSortButton"
                anchors.right: parent.right
                label: qsTrId("agent_filter_sort")
                active: screenState.sortActive
                sections: root.sortPanel(screenState.sortSections)
            }
        }

        Item {
            id: content
            width: page.width
            height: page.height - title.height - 36 - 28 - pagination.height - 4 * page.spacing - 8

            LoadingIndicator {
                anchors.centerIn: parent
                visible: screenState.showsSpinner
                running: screenState.showsSpinner
            }

            GridView {
                id: grid
                objectName: "agentGrid"
                anchors.fill: parent
                visible: screenState.showsGrid
                clip: true
                cellWidth: Math.floor(width / 4)
                cellHeight: 190 + 16
                boundsBehavior: Flickable.StopAtBounds
                // A page holds at most 16 cards: all are made at once. The
                // cards of a short page (the last, a filtered one) are kept
                // for the next full page instead of made anew.
                cacheBuffer: 2000
                reuseItems: true
                model: screenState.cards
                delegate: Item {
                    id: cell
                    required property string agentId
                    required property string name
                    required property string modelName
                    required property color dotColor
                    required property bool isActive
                    required property string statusText
                    required property string description
                    required property bool isCreator
                    required property bool isToggling
                    required property bool isOwner
                    required property bool canEdit
                    required property bool showsMembers
                    required property string avatar
                    required property bool isSvgAvatar
                    required property string initial
                    width: grid.cellWidth
                    height: grid.cellHeight
                    DesktopAgentCard {
                        width: cell.width - 12
                        height: 190
                        agentId: cell.agentId
                        name: cell.name
                        modelName: cell.modelName
                        dotColor: cell.dotColor
                        isActive: cell.isActive
                        statusText: cell.statusText
                        description: cell.description
                        isCreator: cell.isCreator
                        isToggling: cell.isToggling
                        isOwner: cell.isOwner
                        canEdit: cell.canEdit
                        showsMembers: cell.showsMembers
                        avatar: cell.avatar
                        isSvgAvatar: cell.isSvgAvatar
                        initial: cell.initial
                        onTapped: screenState.openDetail(cell.agentId)
                        onToggleStatus: active => screenState.toggleStatus(cell.agentId, active)
                        onEditTapped: screenState.openEditForm(cell.agentId)
                        onCopyTapped: screenState.copyAgent(cell.agentId)
                        onDeleteTapped: screenState.deleteAgent(cell.agentId)
                        onMembersHovered: (hovered, at) => {
                            if (hovered)
                                root.popupAnchor = at;
                            screenState.membersHovered(cell.agentId, hovered);
                        }
                        onMembersTapped: at => {
                            root.popupAnchor = at;
                            screenState.membersTapped(cell.agentId);
                        }
                    }
                }
            }

            Column {
                objectName: "agentEmptyState"
                anchors.centerIn: parent
                visible: screenState.showsEmpty
                spacing: 12
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 56
                    radius: 12
                    color: Theme.colors.gray100
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        path: "assets/app/svg/agent_icon.svg"
                        color: Theme.colors.gray500
                    }
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    objectName: "agentEmptyTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screenState.emptyTitle
                    font.pixelSize: Theme.fontSizes.px16
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray800
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: screenState.showsEmptyLine
                    text: qsTrId("agent_page_subtitle")
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray500
                }
            }
        }

        DesktopPagination {
            id: pagination
            objectName: "agentPagination"
            width: page.width
            visible: screenState.showsGrid && screenState.pageCount > 1
            currentPage: screenState.currentPage
            totalPages: screenState.pageCount
            onPageRequested: page => screenState.goToPage(page)
        }
    }

    // The agent form in place of the grid; another key is a fresh form.
    Repeater {
        model: screenState.formKeys
        delegate: DesktopAgentFormPage {
            width: root.width
            height: root.height
            screenState: root.agentState
        }
    }

    // A tap anywhere while the popup is pinned lets it go and still reaches
    // what lies under the pointer.
    MouseArea {
        Accessible.ignored: true
        anchors.fill: parent
        visible: screenState.popupAgentId.length > 0
        onPressed: mouse => {
            mouse.accepted = false;
            screenState.popupBarrierTapped();
        }
    }

    DesktopAgentMembersPopup {
        objectName: "agentMembersPopup"
        visible: screenState.popupAgentId.length > 0
        x: root.mapFromItem(null, screenState.popupX(root.popupAnchor.x, root.Window.width), 0).x
        y: root.mapFromItem(null, 0, root.popupAnchor.y + 8).y
        loading: screenState.popupLoading
        empty: screenState.popupEmpty
        rows: screenState.popupRows
    }

    DesktopAgentDetailDialog {
        objectName: "agentDetailDialog"
        screenState: screenState
    }

    DesktopAgentShareDialog {
        objectName: "agentShareDialog"
        visible: screenState.hasShareDialog
        agentId: screenState.shareAgentId
        agentName: screenState.shareAgentName
        canEdit: screenState.shareCanEdit
        isOwner: screenState.shareIsOwner
        onClosed: screenState.closeShareDialog()
    }
}
