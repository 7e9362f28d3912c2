// The list's header or footer is a component that the list creates itself:
// it is not bound (Qt 6.4 refuses to create a bound one, "Component is not
// ready"), so this file is not either, and its components reach this file's
// ids through the context, which qmllint cannot follow.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kestrum

// The 240 px column of conversations at the left of the chat screen: the
// title with the New button, the search field, and the list (placeholder
// rows while the first page loads, an empty state, or the rows with a
// loading row while the next page comes).
Rectangle {
    id: root
    objectName: "conversationPanel"

    required property ChatScreenState screenState

    // The person opened a conversation of the list.
    signal conversationChosen()

    function scrollToTop() {
        scrollUp.from = list.contentY;
        scrollUp.restart();
    }

    color: Theme.colors.white

    NumberAnimation {
        id: scrollUp
        target: list
        property: "contentY"
        to: list.originY
        duration: 300
        easing.type: Easing.OutCubic
    }

    Item {
        id: header
        width: parent.width
        height: 56
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            objectName: "conversationPanelTitle"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            text: "Chat"
            font.pixelSize: Theme.fontSizes.px18
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        Rectangle {
            id: newButton
            objectName: "newConversationButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: newRow.implicitWidth + 20
            height: 32
            radius: 8
            border.color: Theme.colors.gray300
            color: newArea.hovered ? Theme.colors.gray100Alpha50 : Theme.colors.white
            Behavior on color { ColorAnimation { duration: 150 } }
            Row {
                id: newRow
                anchors.centerIn: parent
                spacing: 4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "New"
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.Medium
                    color: Theme.colors.gray700
                }
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: "assets/app/svg/plus_icon.svg"
                }
            }
            Clickable {
                id: newArea
                text: "New"
                anchors.fill: parent
                onClicked: root.screenState.createNewConversation()
            }
        }
    }

    Rectangle {
        id: search
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        anchors.topMargin: 0
        height: 36
        radius: 8
        border.color: field.activeFocus ? Theme.colors.gray400 : Theme.colors.gray200
        AssetBuilder {
            id: searchIcon
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: "assets/app/svg/search_icon.svg"
        }
        TextField {
            id: field
            objectName: "conversationSearchField"
            anchors.left: searchIcon.right
            anchors.right: trailing.left
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: "Search chat"
            Accessible.name: qsTrId("a11y_search")
            Accessible.description: field.placeholderText
            font.pixelSize: Theme.fontSizes.px14
            background: null
            onTextChanged: root.screenState.setSearchText(field.text)
        }
        Item {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            BusyIndicator {
                objectName: "conversationSearchSpinner"
                anchors.fill: parent
                visible: root.screenState.isSearching
                running: visible
            }
            AssetBuilder {
                objectName: "conversationSearchClear"
                anchors.centerIn: parent
                width: 16
                height: 16
                visible: !root.screenState.isSearching && root.screenState.searchQuery !== ""
                path: "assets/app/svg/close_icon.svg"
                Clickable {
                    text: qsTrId("btn_clear")
                    anchors.fill: parent
                    onClicked: {
                        field.text = "";
                        field.focus = false;
                        root.screenState.clearSearch();
                    }
                }
            }
        }
    }

    // Placeholder rows while the first page loads into an empty list.
    Column {
        objectName: "conversationPlaceholders"
        anchors.top: search.bottom
        anchors.topMargin: 12
        x: 16
        spacing: 14
        visible: root.screenState.showsPlaceholders
        Repeater {
            model: root.screenState.showsPlaceholders ? 20 : 0
            delegate: BaseShimmerLoading {
                required property int index
                width: Math.min(180 + 10 * index, root.width - 32)
                height: 20
            }
        }
    }

    Column {
        objectName: "conversationEmptyState"
        anchors.top: search.bottom
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        visible: !root.screenState.isLoading && list.count === 0
        AssetBuilder {
            objectName: "conversationEmptyIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: 28
            path: root.screenState.searchQuery !== "" ? "assets/app/svg/search_icon.svg" : "assets/app/svg/message_circle_icon.svg"
            color: Theme.colors.gray400
        }
        Text {
            objectName: "conversationEmptyTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.screenState.searchQuery !== "" ? "No conversations found" : "No conversations yet"
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.gray700
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.screenState.searchQuery !== "" ? "Try a different search term" : "Start a new chat to begin"
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.gray500
        }
    }

    ListView {
        id: list
        objectName: "conversationList"
        anchors.top: search.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        model: root.screenState.conversations
        ScrollBar.vertical: ScrollBar {}
        onContentYChanged: root.screenState.listScrolled(list.contentY - list.originY,
                                                         Math.max(0, list.contentHeight - list.height))
        delegate: ConversationItem {
            width: ListView.view.width
            screenState: root.screenState
            onRenameRequested: (id, title) => renameDialog.openFor(id, title)
            onDeleteRequested: id => deleteDialog.openFor(id)
            onChosen: root.conversationChosen()
        }
        footer: Item {
            width: list.width
            height: root.screenState.isLoadingMore ? 32 : 0
            BusyIndicator {
                anchors.centerIn: parent
                width: 16
                height: 16
                visible: root.screenState.isLoadingMore
                running: visible
            }
        }
    }

    DesktopRenameConversationDialog {
        id: renameDialog
        rules: root.screenState
        property string conversationId
        function openFor(id: string, title: string) {
            renameDialog.conversationId = id;
            renameDialog.start(title);
        }
        onSave: text => root.screenState.renameConversation(renameDialog.conversationId, text)
    }
    Connections {
        target: root.screenState
        function onRenameFinished() {
            renameDialog.close();
        }
        function onRenameNotSent() {
            renameDialog.isSaving = false;
        }
    }
    DesktopConversationDeleteDialog {
        id: deleteDialog
        property string conversationId
        function openFor(id: string) {
            deleteDialog.conversationId = id;
            deleteDialog.open();
        }
        onConfirmed: root.screenState.deleteConversation(deleteDialog.conversationId)
    }
}
