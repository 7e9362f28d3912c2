pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld canvas list (the route "/canvas-list"): the workspace's
// canvases newest first with a search, a counter, pull to refresh, further
// pages while scrolling and a new-canvas button. A canvas opens over it.
FocusScope {
    id: root

    objectName: "canvasListPage"
    focus: true

    // With no canvas open over it, the list leaves, as its back arrow does.
    BackStep {
        onTaken: AppRoute.pop()
    }

    CanvasListScreenState {
        id: screen
        objectName: "canvasListScreenState"
        onOpenCanvas: (externalId, title, created) => {
            stack.push(canvasPage, {canvasId: externalId, canvasTitle: title}, created ? (() => screen.newCanvasClosed()) : null);
        }
    }

    Component {
        id: canvasPage
        CanvasPage {}
    }

    HandheldPageStack {
        id: stack
        anchors.fill: parent
        focus: true
        initialItem: listPage
    }

    FocusScope {
        id: listPage
        objectName: "canvasListContent"
        focus: true

        Rectangle {
            anchors.fill: parent
            color: Theme.colors.white
        }

        Item {
            id: header
            width: parent.width
            height: 56 * Theme.hUnit

            Clickable {
                id: back
                objectName: "canvasListBackButton"
                x: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * Theme.wUnit
                height: 40 * Theme.wUnit
                accessibleName: qsTrId("canvas_a11y_back")
                onClicked: AppRoute.pop()

                AssetBuilder {
                    anchors.centerIn: parent
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    path: "assets/app/svg/back_icon.svg"
                }
            }
            HandheldText {
                anchors.centerIn: parent
                text: qsTrId("canvas_page_title")
                font.family: "Pretendard"
                font.pixelSize: 17 * Theme.spUnit
                font.weight: Font.DemiBold
                color: Theme.colors.gray800
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
        }

        Row {
            id: searchRow
            anchors.top: header.bottom
            anchors.topMargin: 12 * Theme.hUnit
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 8 * Theme.wUnit

            Rectangle {
                id: searchBox
                width: parent.width - newButton.width - parent.spacing
                height: 44 * Theme.hUnit
                radius: 10 * Theme.wUnit
                color: Theme.colors.gray50
                border.color: Theme.colors.gray200

                TextInput {
                    id: search
                    objectName: "canvasSearchField"
                    anchors.fill: parent
                    leftPadding: 40 * Theme.wUnit
                    rightPadding: 40 * Theme.wUnit
                    verticalAlignment: TextInput.AlignVCenter
                    focus: true
                    activeFocusOnTab: true
                    clip: true
                    font.family: "Pretendard"
                    font.pixelSize: 14 * Theme.spUnit
                    color: Theme.colors.gray800
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTrId("canvas_search_placeholder")
                    onTextEdited: screen.typed(text)
                }
                // The field's name tells it already.
                HandheldText {
                    x: search.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    visible: search.text.length === 0
                    Accessible.ignored: true
                    text: qsTrId("canvas_search_placeholder")
                    font: search.font
                    color: Theme.colors.gray400
                }
                AssetBuilder {
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    path: "assets/app/svg/search_icon.svg"
                }
                BusyIndicator {
                    objectName: "canvasSearchSpinner"
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    visible: screen.searching
                    running: screen.searching
                }
                Clickable {
                    objectName: "canvasSearchClear"
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    visible: !screen.searching && screen.searchText.length > 0
                    accessibleName: qsTrId("btn_clear")
                    onClicked: {
                        search.clear();
                        screen.clearSearch();
                    }

                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: "assets/app/svg/close_share_icon.svg"
                    }
                }
            }
            Clickable {
                id: newButton
                objectName: "canvasNewButton"
                width: 44 * Theme.wUnit
                height: 44 * Theme.hUnit
                accessibleName: qsTrId("canvas_button_new_canvas")
                focusRingRadius: 10 * Theme.wUnit
                onClicked: screen.createCanvas()

                Rectangle {
                    anchors.fill: parent
                    radius: 10 * Theme.wUnit
                    color: Theme.colors.gray800
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    visible: !screen.creating
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: "assets/app/svg/plus_icon.svg"
                    color: Theme.colors.white
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: screen.creating
                    running: screen.creating
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                }
            }
        }

        HandheldText {
            id: counter
            objectName: "canvasCount"
            anchors.top: searchRow.bottom
            anchors.topMargin: 12 * Theme.hUnit
            x: 16 * Theme.wUnit
            text: screen.countText
            font.family: "Pretendard"
            font.pixelSize: 13 * Theme.spUnit
            color: Theme.colors.gray500
        }

        Item {
            id: body
            anchors.top: counter.bottom
            anchors.topMargin: 8 * Theme.hUnit
            anchors.bottom: parent.bottom
            width: parent.width

            Column {
                objectName: "canvasListSkeleton"
                visible: screen.content === "skeleton"
                width: parent.width
                Repeater {
                    model: 8
                    delegate: CanvasItemSkeleton {
                        width: body.width
                    }
                }
            }

            Column {
                objectName: "canvasListError"
                visible: screen.content === "error"
                anchors.centerIn: parent
                width: parent.width - 48 * Theme.wUnit
                spacing: 12 * Theme.hUnit
                AssetBuilder {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40 * Theme.wUnit
                    height: 40 * Theme.wUnit
                    path: "assets/app/svg/md_error_outline.svg"
                }
                HandheldText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.errorText
                    font.family: "Pretendard"
                    font.pixelSize: 14 * Theme.spUnit
                    color: Theme.colors.gray600
                }
                Button {
                    objectName: "canvasListRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    flat: true
                    text: qsTrId("btn_retry")
                    onClicked: screen.retry()
                }
            }

            Column {
                objectName: "canvasListEmpty"
                visible: screen.content === "empty"
                anchors.centerIn: parent
                spacing: 8 * Theme.hUnit
                AssetBuilder {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40 * Theme.wUnit
                    height: 40 * Theme.wUnit
                    path: "assets/app/svg/file_icon.svg"
                }
                HandheldText {
                    objectName: "canvasListEmptyTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.emptyTitle
                    font.family: "Pretendard"
                    font.pixelSize: 16 * Theme.spUnit
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray800
                }
                HandheldText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.emptySubtitle
                    font.family: "Pretendard"
                    font.pixelSize: 13 * Theme.spUnit
                    color: Theme.colors.gray500
                }
            }

            ListView {
                id: list
                objectName: "canvasList"
                anchors.fill: parent
                visible: screen.content === "list"
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: screen.rows
                onContentYChanged: screen.scrolled(contentY - originY, Math.max(0, contentHeight - height))

                delegate: CanvasItem {
                    required property var modelData
                    required property int index
                    width: list.width
                    row: modelData
                    position: index
                    onTapped: stack.push(canvasPage, {canvasId: modelData.externalId, canvasTitle: modelData.rawTitle}, null)
                }
            }

            // The next page on its way.
            BusyIndicator {
                objectName: "canvasListMoreSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12 * Theme.hUnit
                width: 24 * Theme.wUnit
                height: 24 * Theme.wUnit
                visible: screen.loadingMore
                running: screen.loadingMore
            }

            PullToRefresh {
                anchors.fill: list
                visible: list.visible
                target: list
                refreshing: screen.refreshing
                onRefresh: screen.pulled()
            }
        }
    }
}
