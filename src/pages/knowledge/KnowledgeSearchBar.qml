pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The search field at the top of the browser. Idle and empty it reads as the
// screen's title ("Drive", or "Shared with me") with the menu button beside
// it, or in "Shared with me" with a back arrow before it that leaves that
// view; focused it is a framed field with a clear button. Return shows all
// results.
Item {
    id: root

    required property KnowledgeScreenState screenState

    signal menuRequested

    height: 40 * Theme.hUnit

    Clickable {
        id: backButton
        objectName: "knowledgeSharedBack"
        anchors.left: parent.left
        anchors.leftMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 36 * Theme.wUnit
        height: 36 * Theme.hUnit
        visible: root.screenState.searchShowsBack
        text: qsTrId("label_back")
        onClicked: root.screenState.exitSharedWithMe()
        AssetBuilder {
            anchors.centerIn: parent
            width: 18 * Theme.hUnit
            height: 18 * Theme.hUnit
            path: AppAssets.backIcon.path
            color: Theme.colors.gray800
        }
    }

    Rectangle {
        id: frame
        anchors.left: backButton.visible ? backButton.right : parent.left
        anchors.right: menuButton.visible ? menuButton.left : parent.right
        anchors.leftMargin: backButton.visible ? 4 * Theme.wUnit : 16 * Theme.wUnit
        anchors.rightMargin: menuButton.visible ? 8 * Theme.wUnit : 16 * Theme.wUnit
        height: parent.height
        radius: 10 * Theme.wUnit
        color: Theme.colors.white
        border.width: 1
        border.color: field.activeFocus ? Theme.colors.gray800 : Theme.colors.gray200

        TextField {
            id: field
            objectName: "knowledgeSearchField"
            anchors.left: parent.left
            anchors.right: clearButton.visible ? clearButton.left : searchIcon.left
            anchors.leftMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            background: null
            placeholderText: field.activeFocus ? qsTrId("hint_search_files") : root.screenState.headerTitle
            placeholderTextColor: field.activeFocus ? Theme.colors.gray400 : Theme.colors.gray800
            Accessible.name: qsTrId("hint_search_files")
            color: Theme.colors.gray800
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            font.weight: field.activeFocus || field.text.length > 0 ? Font.Medium : Font.DemiBold
            text: root.screenState.searchText
            onTextEdited: root.screenState.setSearchText(field.text)
            onActiveFocusChanged: root.screenState.setSearchFocused(field.activeFocus)
            onAccepted: root.screenState.showAllSearchResults()
        }

        Connections {
            target: root.screenState
            function onViewChanged() {
                if (root.screenState.searchFocused && !field.activeFocus && root.visible)
                    field.forceActiveFocus();
                else if (!root.screenState.searchFocused && field.activeFocus)
                    field.focus = false;
            }
        }

        Clickable {
            id: clearButton
            objectName: "knowledgeSearchClear"
            anchors.right: parent.right
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 28 * Theme.wUnit
            height: 28 * Theme.hUnit
            // Also while it has the keyboard itself: Tab goes from the field to it.
            visible: field.activeFocus || clearButton.activeFocus || root.screenState.searchText.length > 0
            text: qsTrId("btn_clear")
            onClicked: root.screenState.clearSearch()
            AssetBuilder {
                anchors.centerIn: parent
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: AppAssets.closeIcon.path
                color: Theme.colors.gray500
            }
        }
        AssetBuilder {
            id: searchIcon
            anchors.right: parent.right
            anchors.rightMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * Theme.wUnit
            height: 18 * Theme.wUnit
            visible: !clearButton.visible
            path: AppAssets.searchIcon.path
            color: Theme.colors.gray800
        }
    }

    Clickable {
        id: menuButton
        objectName: "knowledgeMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 36 * Theme.wUnit
        height: 36 * Theme.hUnit
        visible: root.screenState.searchShowsMenu
        text: qsTrId("label_more_options")
        accessibleName: OpenClustersCountNotifier.menuButtonName || qsTrId("label_more_options")
        onClicked: root.menuRequested()
        AssetBuilder {
            anchors.centerIn: parent
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            path: AppAssets.moreHorizontalIcon.path
            color: Theme.colors.gray800
            AnalyzeMenuBadgeDot {}
        }
    }
}
