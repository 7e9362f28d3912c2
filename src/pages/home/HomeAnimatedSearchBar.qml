pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The top bar of the conversation drawer. By default: the product mark
// (closes the drawer), the search button and the person's avatar (the
// profile tab), with the canvas shortcut under them. In search mode: the
// search field, with a clear button, or a spinner while a search runs.
Column {
    id: root

    required property HomeScreenState homeState
    readonly property alias searchField: field

    signal logoPressed()
    signal avatarPressed()
    signal canvasPressed()

    Connections {
        target: root.homeState
        function onSearchForgotten() {
            field.clear();
            field.focus = false;
        }
    }

    function focusSearch() {
        root.homeState.enterSearch();
        field.forceActiveFocus(Qt.TabFocusReason);
    }

    Item {
        width: root.width
        height: 56 * Theme.hUnit

        // Default mode.
        Item {
            anchors.fill: parent
            anchors.leftMargin: 24 * Theme.wUnit
            anchors.rightMargin: 24 * Theme.wUnit
            opacity: root.homeState.searchMode ? 0 : 1
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.durations.pageChange
                    easing.type: Easing.InOutQuad
                }
            }

            Clickable {
                objectName: "drawerBrand"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: brand.width
                height: 44 * Theme.hUnit
                text: "Varnhold AI"
                onClicked: root.logoPressed()

                Row {
                    id: brand
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * Theme.wUnit

                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30 * Theme.hUnit
                        height: 30 * Theme.hUnit
                        path: AppAssets.varnholdIcon.path
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Varnhold AI"
                        textStyle: Theme.text20Bold
                        color: Theme.colors.gray900
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * Theme.wUnit

                Clickable {
                    objectName: "drawerSearchButton"
                    width: 44 * Theme.wUnit
                    height: 44 * Theme.wUnit
                    text: qsTrId("label_search_conversations")
                    focusRingRadius: 22 * Theme.wUnit
                    onClicked: root.focusSearch()

                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 24 * Theme.wUnit
                        height: 24 * Theme.wUnit
                        path: AppAssets.searchIcon.path
                    }
                }

                Clickable {
                    objectName: "drawerAvatar"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * Theme.wUnit
                    height: 32 * Theme.wUnit
                    text: qsTrId("page_title_profile")
                    focusRingRadius: 16 * Theme.wUnit
                    onClicked: root.avatarPressed()

                    MemberAvatar {
                        anchors.fill: parent
                        member: root.homeState.person
                        avatarWidth: 32 * Theme.wUnit
                        avatarHeight: 32 * Theme.hUnit
                    }
                }
            }
        }

        // Search mode.
        Rectangle {
            objectName: "drawerSearchBox"
            anchors.fill: parent
            anchors.leftMargin: 24 * Theme.wUnit
            anchors.rightMargin: 24 * Theme.wUnit
            anchors.topMargin: 8 * Theme.hUnit
            anchors.bottomMargin: 8 * Theme.hUnit
            radius: 12 * Theme.hUnit
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
            opacity: root.homeState.searchMode ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.durations.pageChange
                    easing.type: Easing.InOutQuad
                }
            }

            AssetBuilder {
                id: searchMark
                anchors.left: parent.left
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit
                path: AppAssets.searchIcon.path
                color: Theme.colors.gray400
            }

            TextField {
                id: field
                objectName: "drawerSearchField"
                anchors.left: searchMark.right
                anchors.right: trailing.left
                anchors.leftMargin: 8 * Theme.wUnit
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTrId("hint_search_conversations")
                placeholderTextColor: Theme.colors.gray400
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray900
                background: null
                Accessible.name: qsTrId("label_search_conversations")
                onTextEdited: root.homeState.setSearchText(field.text)
                onActiveFocusChanged: if (field.activeFocus) root.homeState.enterSearch()
                Keys.onEscapePressed: clear.clicked()
            }

            Item {
                id: trailing
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit

                LoadingIndicator {
                    objectName: "drawerSearchSpinner"
                    anchors.centerIn: parent
                    size: 20 * Theme.wUnit
                    color: Theme.colors.gray400
                    visible: root.homeState.isSearching
                    running: visible
                }

                Clickable {
                    id: clear
                    objectName: "drawerSearchClear"
                    anchors.fill: parent
                    visible: !root.homeState.isSearching
                    text: qsTrId("btn_clear")
                    onClicked: {
                        field.clear();
                        field.focus = false;
                        root.homeState.clearSearch();
                    }

                    AssetBuilder {
                        anchors.fill: parent
                        path: AppAssets.closeIcon.path
                    }
                }
            }
        }
    }

    // The canvas shortcut, folded away in search mode.
    Clickable {
        objectName: "drawerCanvasShortcut"
        width: root.width
        height: root.homeState.searchMode ? 0 : shortcut.implicitHeight
        opacity: root.homeState.searchMode ? 0 : 1
        visible: height > 0
        clip: true
        text: qsTrId("label_canvas")
        onClicked: root.canvasPressed()

        Behavior on height {
            NumberAnimation {
                duration: Theme.durations.pageChange
                easing.type: Easing.InOutQuad
            }
        }

        Column {
            id: shortcut
            x: 24 * Theme.wUnit
            width: parent.width - 48 * Theme.wUnit
            topPadding: 8 * Theme.hUnit
            spacing: 8 * Theme.hUnit

            Column {
                spacing: 4 * Theme.hUnit

                Rectangle {
                    width: 40 * Theme.wUnit
                    height: 40 * Theme.wUnit
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.gray100

                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 25 * Theme.wUnit
                        height: 25 * Theme.wUnit
                        path: AppAssets.newCanvasFileIcon.path
                    }
                }
                AppText {
                    text: qsTrId("label_canvas")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
        }
    }
}
