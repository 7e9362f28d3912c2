pragma ComponentBehavior: Bound
// The pop-ups' content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The tags page of the settings: the workspace's tags with their item
// counts, a search, paging as the list scrolls, and each tag's menu to edit
// or delete it; the add button creates a tag.
Item {
    id: root
    objectName: "tagsContent"

    TagsContentState {
        id: pageState
        objectName: "tagsContentState"
    }

    TapHandler {
        onTapped: root.forceActiveFocus()
    }

    Row {
        id: bar
        x: 32
        width: parent.width - 64
        spacing: 8
        Rectangle {
            width: parent.width - addButton.width - 8
            height: 38
            radius: 8
            border.color: Theme.colors.gray300
            AssetBuilder {
                id: searchIcon
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                path: AppAssets.searchIcon.path
                color: Theme.colors.gray500
            }
            TextField {
                objectName: "tagsSearchField"
                anchors.left: searchIcon.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTrId("tag_search_placeholder")
                font.pixelSize: Theme.fontSizes.px14
                background: null
                onTextEdited: pageState.setSearchText(text)
            }
        }
        Rectangle {
            id: addButton
            objectName: "tagsAddButton"
            width: 38
            height: 38
            radius: 8
            color: Theme.colors.gray900
            AssetBuilder {
                anchors.centerIn: parent
                width: 16
                height: 16
                path: AppAssets.plusIcon.path
                color: Theme.colors.white
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: {
                    tagDialog.tagId = "";
                    tagDialog.tagName = "";
                    tagDialog.open();
                }
            }
        }
    }

    AppText {
        id: count
        objectName: "tagsCount"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        x: 32
        text: pageState.countText
        textStyle: Theme.text14Medium
        color: Theme.colors.gray700
    }

    AppText {
        objectName: "tagsEmpty"
        anchors.top: count.bottom
        anchors.topMargin: 80
        anchors.horizontalCenter: parent.horizontalCenter
        visible: pageState.showsEmpty
        text: pageState.emptyText
        textStyle: Theme.text14Regular
        color: Theme.colors.gray500
    }

    ListView {
        id: list
        objectName: "tagsList"
        anchors.top: count.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        x: 32
        width: parent.width - 64
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: pageState.rows
        onContentYChanged: pageState.listScrolled(list.contentY, list.contentHeight, list.height)
        ScrollBar.vertical: ScrollBar {}

        delegate: Rectangle {
            id: row
            required property string tagId
            required property string name
            required property string countText
            required property string createdText
            required property bool animated
            required property int position
            objectName: "tagRow_" + row.tagId
            width: list.width
            height: 64
            color: rowHover.hovered ? Theme.colors.gray50 : Theme.colors.white
            opacity: row.animated ? 0 : 1

            SequentialAnimation {
                id: entrance
                PauseAnimation {
                    duration: row.position * 50
                }
                ParallelAnimation {
                    NumberAnimation {
                        target: row
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: 280
                        easing.type: Easing.OutQuad
                    }
                    NumberAnimation {
                        target: rowContent
                        property: "x"
                        from: row.width / 10
                        to: 0
                        duration: 400
                        easing.type: Easing.OutCubic
                    }
                }
            }
            Component.onCompleted: {
                if (row.animated)
                    entrance.start();
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            HoverHandler {
                id: rowHover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: {
                    const at = row.mapToItem(null, 0, 0);
                    const place = DesktopSettingLooks.tagMenuPlacement(at.x, at.y, row.width, row.height, root.Window.width, root.Window.height);
                    tagMenu.tagId = row.tagId;
                    tagMenu.tagName = row.name;
                    tagMenu.x = place.x;
                    tagMenu.y = place.y;
                    tagMenu.open();
                }
            }
            Item {
                id: rowContent
                width: parent.width
                height: parent.height
                Rectangle {
                    id: chip
                    x: 8
                    y: 10
                    width: Math.min(chipText.implicitWidth + 20, 320)
                    height: 24
                    radius: 12
                    color: Theme.colors.gray100
                    AppText {
                        id: chipText
                        objectName: "tagRowName_" + row.tagId
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, 300)
                        text: row.name
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray800
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                AppText {
                    objectName: "tagRowCount_" + row.tagId
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: chip.verticalCenter
                    text: row.countText
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray600
                }
                AppText {
                    x: 8
                    anchors.top: chip.bottom
                    anchors.topMargin: 6
                    text: row.createdText
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
            }
        }
    }

    LoadMoreIndicator {
        objectName: "tagsLoadingMore"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: pageState.loadingMore
    }

    Popup {
        id: tagMenu
        objectName: "tagOptionsMenu"
        property string tagId
        property string tagName
        parent: Overlay.overlay
        width: 240
        padding: 0
        topPadding: 4
        bottomPadding: 4
        modal: true
        dim: false
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        contentItem: Column {
            Rectangle {
                objectName: "tagOptionsEdit"
                width: parent.width
                height: 38
                color: editHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                Row {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: AppAssets.editTagIcon.path
                        color: Theme.colors.gray800
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("tag_options_edit")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray800
                    }
                }
                HoverHandler {
                    id: editHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: {
                        tagMenu.close();
                        tagDialog.tagId = tagMenu.tagId;
                        tagDialog.tagName = tagMenu.tagName;
                        tagDialog.open();
                    }
                }
            }
            Rectangle {
                objectName: "tagOptionsDelete"
                width: parent.width
                height: 38
                color: deleteHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                Row {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: AppAssets.trashIcon.path
                        color: Theme.colors.red600
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("tag_options_delete")
                        textStyle: Theme.text14Medium
                        color: Theme.colors.red600
                    }
                }
                HoverHandler {
                    id: deleteHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: {
                        tagMenu.close();
                        pageState.deleteTag(tagMenu.tagId);
                    }
                }
            }
        }
    }

    UpdateTagDialog {
        id: tagDialog
    }
}
