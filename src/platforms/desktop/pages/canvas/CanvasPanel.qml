pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The canvas list panel: "Canvas" with "New", the search field and the
// workspace's canvases, newest first, a further page near the end.
Item {
    id: root
    objectName: "canvasPanel"

    required property DesktopCanvasScreenProvider screenState

    Item {
        id: header
        x: 16
        y: 16
        width: parent.width - 32
        height: 32
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Canvas"
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }
        Rectangle {
            id: newButton
            objectName: "canvasNewButton"
            anchors.right: parent.right
            width: newRow.width + 24
            height: 32
            radius: 8
            border.width: 1
            border.color: Theme.colors.gray300
            color: newArea.hovered ? Theme.colors.gray100Alpha50 : Theme.colors.white
            Behavior on color { ColorAnimation { duration: 150 } }
            Row {
                id: newRow
                anchors.centerIn: parent
                spacing: 4
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "New"
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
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
                objectName: "canvasNewButtonArea"
                text: "New"
                anchors.fill: parent
                onClicked: root.screenState.createNewCanvas()
            }
        }
    }

    Rectangle {
        id: search
        x: 16
        anchors.top: header.bottom
        anchors.topMargin: 12
        width: parent.width - 32
        height: 36
        radius: 10
        color: Theme.colors.gray100
        border.width: 1
        border.color: Theme.colors.gray200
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
            objectName: "canvasSearchField"
            anchors.left: searchIcon.right
            anchors.right: trailing.left
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: "Search files"
            Accessible.name: qsTrId("a11y_search")
            Accessible.description: field.placeholderText
            font.pixelSize: Theme.fontSizes.px14
            background: Item {}
            text: root.screenState.searchText
            onTextEdited: root.screenState.setSearchText(field.text)
            Connections {
                target: root.screenState
                function onSearchCleared() {
                    field.focus = false;
                }
            }
        }
        Item {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            LoadingIndicator {
                objectName: "canvasSearchSpinner"
                anchors.centerIn: parent
                size: 18
                visible: root.screenState.searching
                running: root.screenState.searching
            }
            AssetBuilder {
                objectName: "canvasSearchClear"
                anchors.centerIn: parent
                width: 16
                height: 16
                visible: root.screenState.showsClear
                path: "assets/app/svg/close_icon.svg"
                Clickable {
                    objectName: "canvasSearchClearArea"
                    text: qsTrId("btn_clear")
                    anchors.fill: parent
                    enabled: root.screenState.showsClear
                    onClicked: root.screenState.clearSearch()
                }
            }
        }
    }

    Item {
        id: listArea
        anchors.top: search.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Column {
            objectName: "canvasListShimmer"
            x: 16
            spacing: 10
            visible: root.screenState.showsShimmer
            Repeater {
                model: 20
                delegate: BaseShimmerLoading {
                    required property int index
                    width: Math.min(180 + 10 * index, listArea.width - 32)
                    height: 20
                    baseColor: Theme.colors.gray200
                    highlightColor: Theme.colors.gray100
                    running: parent.visible
                }
            }
        }

        Column {
            objectName: "canvasListEmpty"
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 8
            visible: root.screenState.showsEmpty
            AssetBuilder {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 40
                path: root.screenState.emptyIcon
                color: Theme.colors.gray300
            }
            AppText {
                objectName: "canvasListEmptyTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.screenState.emptyTitle
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray800
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.screenState.emptyMessage
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
        }

        ListView {
            id: list
            objectName: "canvasList"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            clip: true
            spacing: 4
            bottomMargin: 32
            visible: !root.screenState.showsShimmer && !root.screenState.showsEmpty
            model: root.screenState.rows
            onContentYChanged: {
                if (list.contentY + list.height >= list.contentHeight - 100)
                    root.screenState.reachedEnd();
            }
            delegate: CanvasListItem {
                id: row
                required property string canvasId
                required property bool draft
                width: list.width
                selected: root.screenState.selectedCanvasId === row.canvasId
                isDraft: row.draft
                onTapped: root.screenState.selectCanvas(row.canvasId)
            }
        }
        LoadingIndicator {
            objectName: "canvasListMoreSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            size: 16
            visible: root.screenState.loadingMore
            running: root.screenState.loadingMore
        }
    }
}
