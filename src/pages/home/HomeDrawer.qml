// The components are not bound: Qt 6.4 refuses bound list delegates and
// dialog components made from inside the home's drawer.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kestrum

// The conversation drawer of the handheld home: the search bar, "Recents"
// (folded away while searching), the conversations in one list with the
// open one highlighted and a search's matches in bold, and the new-chat
// button floating over them. A
// tap on a row opens the conversation on the chat tab; a long press (or
// the menu key) opens the row's menu: rename or delete.
Item {
    id: root

    required property HomeScreenState homeState

    Accessible.role: Accessible.Dialog
    Accessible.name: qsTrId("label_conversation_drawer")

    signal closeRequested()
    signal conversationChosen()
    // The new-chat button: a new conversation was asked for.
    signal newChatChosen()
    signal profileRequested()

    function openMenu(row: Item, conversationId: string, title: string, storedTitle: string) {
        const topLeft = row.mapToItem(null, 0, 0);
        const menu = menuComponent.createObject(root, {
            conversationId: conversationId,
            title: title,
            storedTitle: storedTitle,
            rowRect: Qt.rect(topLeft.x, topLeft.y, row.width, row.height)
        }) as ConversationMenuPopup;
        root.homeState.menuOpened(conversationId);
        let chosen = false;
        menu.renameChosen.connect(() => {
            chosen = true;
            root.openDialog(renameDialog, conversationId, title);
        });
        menu.deleteChosen.connect(() => {
            chosen = true;
            root.openDialog(deleteDialog, conversationId, title);
        });
        menu.closed.connect(() => {
            root.homeState.menuClosed();
            if (!chosen)
                root?.giveFocusBack(conversationId);
            menu.destroy();
        });
        menu.open();
    }

    function openDialog(component: Component, conversationId: string, title: string) {
        const dialog = component.createObject(root, {
            conversationId: conversationId,
            currentTitle: title
        }) as Popup;
        dialog.closed.connect(() => {
            root?.giveFocusBack(conversationId);
            dialog.destroy();
        });
        dialog.open();
    }

    // The row that opened a menu or dialog takes the focus again, or the
    // list when the row is gone (a deleted conversation). The row is looked
    // up again: the one that opened the menu may have been made anew.
    function giveFocusBack(conversationId: string) {
        (FocusTools.rowWhere(list, "conversationId", conversationId) ?? list).forceActiveFocus(Qt.OtherFocusReason);
    }

    HomeAnimatedSearchBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        homeState: root.homeState
        onLogoPressed: {
            root.homeState.clearSelection();
            root.closeRequested();
        }
        onAvatarPressed: root.profileRequested()
        // The drawer floats over every page: it goes before the list comes.
        onCanvasPressed: {
            root.closeRequested();
            AppRoute.pushNamed("/canvas-list");
        }
    }

    AppText {
        id: recents
        objectName: "drawerRecentsLabel"
        anchors.left: parent.left
        anchors.top: bar.bottom
        anchors.leftMargin: 24 * Theme.wUnit
        height: root.homeState.searchMode ? 0 : implicitHeight + 16 * Theme.hUnit
        topPadding: 12 * Theme.hUnit
        opacity: root.homeState.searchMode ? 0 : 1
        visible: height > 0
        text: qsTrId("label_recent")
        textStyle: Theme.text14SemiBold
        color: Theme.colors.gray500

        Behavior on height {
            NumberAnimation {
                duration: Theme.durations.pageChange
            }
        }
    }

    Item {
        id: listArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: recents.bottom
        anchors.bottom: parent.bottom

        // The first load: shimmering bars.
        Column {
            objectName: "drawerPlaceholders"
            x: 24 * Theme.wUnit
            y: 8 * Theme.hUnit
            spacing: 12 * Theme.hUnit
            visible: root.homeState.showsPlaceholders

            Repeater {
                model: 8

                delegate: BaseShimmerLoading {
                    required property int index

                    width: (200 + 20 * index) * Theme.wUnit
                    height: 40 * Theme.hUnit
                    radius: 20 * Theme.hUnit
                }
            }
        }

        Column {
            objectName: "drawerEmpty"
            anchors.centerIn: parent
            spacing: 8 * Theme.hUnit
            visible: root.homeState.showsEmpty

            AssetBuilder {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40 * Theme.wUnit
                height: 40 * Theme.wUnit
                path: root.homeState.showsSearchEmpty ? AppAssets.searchIcon.path : AppAssets.chatIcon.path
                color: Theme.colors.gray400
            }
            AppText {
                objectName: "drawerEmptyTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.homeState.showsSearchEmpty ? qsTrId("empty_state_no_conversations_search") : qsTrId("empty_state_no_conversations")
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray800
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.homeState.showsSearchEmpty ? qsTrId("empty_state_search_hint") : qsTrId("empty_state_start_chat_hint")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
        }

        ListView {
            id: list
            objectName: "drawerConversationList"
            anchors.fill: parent
            anchors.leftMargin: 24 * Theme.wUnit
            anchors.rightMargin: 24 * Theme.wUnit
            bottomMargin: 30 * Theme.hUnit
            clip: true
            visible: !root.homeState.showsPlaceholders && !root.homeState.showsEmpty
            model: root.homeState.conversations
            spacing: 2 * Theme.hUnit
            boundsBehavior: Flickable.StopAtBounds
            onContentYChanged: root.homeState.listScrolled(list.contentY - list.originY, list.contentHeight - list.height)

            delegate: Clickable {
                id: row

                required property string conversationId
                required property string title
                required property string storedTitle
                readonly property bool highlighted: row.conversationId === root.homeState.selectedConversationId
                                                    || row.conversationId === root.homeState.menuConversationId

                objectName: "drawerConversationRow"
                width: ListView.view.width
                height: 44 * Theme.hUnit
                text: row.title
                selected: row.highlighted
                hasMenu: true
                focusRingRadius: 8 * Theme.wUnit
                onClicked: {
                    root.homeState.selectConversation(row.conversationId, row.title);
                    root.conversationChosen();
                }
                onPressAndHold: root.openMenu(row, row.conversationId, row.title, row.storedTitle)
                onMenuRequested: root.openMenu(row, row.conversationId, row.title, row.storedTitle)

                Rectangle {
                    anchors.fill: parent
                    radius: 8 * Theme.wUnit
                    color: row.highlighted ? Theme.colors.gray100 : Theme.colors.transparent
                }

                Text {
                    objectName: "drawerConversationTitle"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 12 * Theme.wUnit
                    anchors.rightMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.StyledText
                    text: root.homeState.markedTitle(row.title, root.homeState.searchQuery)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                    font.weight: row.highlighted ? Font.DemiBold : Font.Normal
                    color: row.highlighted ? Theme.colors.gray900 : Theme.colors.gray700
                }
            }

            footer: Item {
                width: ListView.view.width
                height: root.homeState.isLoadingMore ? 48 * Theme.hUnit : 0
                visible: root.homeState.isLoadingMore

                Row {
                    objectName: "drawerLoadingMore"
                    anchors.centerIn: parent
                    spacing: 8 * Theme.wUnit

                    LoadingIndicator {
                        size: 16 * Theme.wUnit
                        color: Theme.colors.gray400
                        running: parent.visible
                    }
                    AppText {
                        text: qsTrId("label_loading_more_conversations")
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray500
                    }
                }
            }
        }
    }

    Button {
        id: newChat
        objectName: "drawerNewChat"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 24 * Theme.wUnit
        anchors.bottomMargin: 50 * Theme.hUnit
        width: 100 * Theme.wUnit
        height: 50 * Theme.hUnit
        text: qsTrId("tab_chat")
        Accessible.name: qsTrId("tab_chat")
        onClicked: {
            root.homeState.createNewConversation();
            root.newChatChosen();
        }

        contentItem: Row {
            spacing: 6 * Theme.wUnit

            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.squarePenIcon.path
                color: Theme.colors.white
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("tab_chat")
                textStyle: Theme.text16SemiBold
                color: Theme.colors.white
            }
        }

        background: Rectangle {
            radius: 25 * Theme.hUnit
            color: Theme.colors.gray900
            border.width: (newChat.visualFocus && FocusTools.keyboardInUse) ? 2 * Theme.wUnit : 0
            border.color: Theme.colors.focusRing
        }
    }

    Component {
        id: menuComponent

        ConversationMenuPopup {
            homeState: root.homeState
            backdropSource: root
        }
    }

    Component {
        id: renameDialog

        RenameConversationDialog {
            homeState: root.homeState
        }
    }

    Component {
        id: deleteDialog

        ConversationDeleteDialog {
            homeState: root.homeState
        }
    }
}
