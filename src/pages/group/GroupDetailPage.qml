pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld page of one member group: a back control and the group's
// name, a search of its members, their count, and the members with their
// join dates, each with a control that takes them off the group.
PushedPage {
    id: root

    property string groupId
    property string groupName

    objectName: "groupDetailPage"

    GroupDetailState {
        id: detail
        objectName: "groupDetailState"
        groupId: root.groupId
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }
    // A tap beside the controls only takes the keyboard off the search:
    // no control of its own.
    TapHandler {
        readonly property bool ignoredByReader: true
        onTapped: root.forceActiveFocus()
    }

    Item {
        id: header
        width: parent.width
        height: 52 * Theme.hUnit
        Clickable {
            id: back
            objectName: "groupDetailBack"
            x: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 36 * Theme.wUnit
            height: 36 * Theme.wUnit
            text: qsTrId("button_close")
            focusRingRadius: 8 * Theme.wUnit
            onClicked: root.finish(null)
            AssetBuilder {
                anchors.centerIn: parent
                width: 20 * Theme.wUnit
                height: 20 * Theme.wUnit
                path: AppAssets.chevronLeftIcon.path
                color: Theme.colors.gray800
            }
        }
        HandheldText {
            objectName: "groupDetailName"
            anchors.centerIn: parent
            width: parent.width - 2 * (back.width + 16 * Theme.wUnit)
            horizontalAlignment: Text.AlignHCenter
            text: root.groupName
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: search
        anchors.top: header.bottom
        x: 16 * Theme.wUnit
        width: parent.width - 32 * Theme.wUnit
        height: 40 * Theme.hUnit
        radius: 8 * Theme.wUnit
        border.width: 1
        border.color: Theme.colors.gray300
        AssetBuilder {
            id: searchIcon
            x: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * Theme.wUnit
            height: 16 * Theme.wUnit
            path: AppAssets.searchIcon.path
            color: Theme.colors.gray500
        }
        TextField {
            id: searchField
            objectName: "groupDetailSearch"
            anchors.left: searchIcon.right
            anchors.right: clear.left
            anchors.verticalCenter: parent.verticalCenter
            text: detail.searchText
            placeholderText: qsTrId("hint_search_members")
            placeholderTextColor: Theme.colors.gray400
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            background: null
            Accessible.name: qsTrId("hint_search_members")
            onTextEdited: detail.setSearchText(searchField.text)
        }
        Clickable {
            id: clear
            objectName: "groupDetailSearchClear"
            anchors.right: parent.right
            anchors.rightMargin: 8 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: detail.searchText !== "" ? 24 * Theme.wUnit : 0
            height: 24 * Theme.wUnit
            visible: detail.searchText !== ""
            text: qsTrId("button_close")
            onClicked: detail.clearSearch()
            AssetBuilder {
                anchors.centerIn: parent
                width: 14 * Theme.wUnit
                height: 14 * Theme.wUnit
                path: AppAssets.closeIcon.path
                color: Theme.colors.gray500
            }
        }
    }

    HandheldText {
        id: count
        objectName: "groupDetailCount"
        anchors.top: search.bottom
        anchors.topMargin: 12 * Theme.hUnit
        x: 16 * Theme.wUnit
        text: detail.countText
        textStyle: Theme.text14Medium
        color: Theme.colors.gray700
    }

    Item {
        id: body
        anchors.top: count.bottom
        anchors.topMargin: 8 * Theme.hUnit
        anchors.bottom: parent.bottom
        width: parent.width

        LoadingIndicator {
            anchors.centerIn: parent
            visible: detail.loading
            size: 24 * Theme.wUnit
            strokeWidth: 2 * Theme.wUnit
        }
        HandheldText {
            objectName: "groupDetailError"
            anchors.centerIn: parent
            visible: detail.showsError
            text: qsTrId("group_detail_error_load_members")
            textStyle: Theme.text14Regular
            color: Theme.colors.red600
        }
        HandheldText {
            objectName: "groupDetailEmpty"
            anchors.centerIn: parent
            visible: detail.showsEmpty
            text: detail.emptyText
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        ListView {
            id: list
            objectName: "groupDetailMembers"
            anchors.top: parent.top
            anchors.bottom: more.top
            width: parent.width
            clip: true
            visible: !detail.loading && !detail.showsError && !detail.showsEmpty
            boundsBehavior: Flickable.DragOverBounds
            model: detail.rows
            onContentYChanged: detail.listScrolled(list.contentY - list.originY, list.contentHeight, list.height)
            // An opaque row on the white page: the software renderer takes
            // a row's avatar and texts as within it, a cheaper frame when
            // the list moves.
            delegate: Rectangle {
                id: row
                color: Theme.colors.white
                required property string memberId
                required property string name
                required property string email
                required property string avatar
                required property string joinText
                objectName: "groupDetailMember_" + row.memberId
                width: list.width
                height: 68 * Theme.hUnit
                MemberAvatar {
                    id: face
                    x: 16 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    member: ({name: row.name, email: row.email, avatar: row.avatar})
                    avatarWidth: 36 * Theme.wUnit
                    avatarHeight: 36 * Theme.wUnit
                    useExactSize: true
                }
                Column {
                    anchors.left: face.right
                    anchors.leftMargin: 12 * Theme.wUnit
                    anchors.right: remove.left
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    HandheldText {
                        width: parent.width
                        text: row.name
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                    }
                    HandheldText {
                        width: parent.width
                        visible: row.email !== ""
                        text: row.email
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                        elide: Text.ElideRight
                    }
                    HandheldText {
                        width: parent.width
                        visible: row.joinText !== ""
                        text: row.joinText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                    }
                }
                Clickable {
                    id: remove
                    objectName: "groupDetailRemove"
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36 * Theme.wUnit
                    height: 36 * Theme.wUnit
                    text: qsTrId("button_remove")
                    accessibleDescription: row.name
                    focusRingRadius: 8 * Theme.wUnit
                    onClicked: detail.removeMember(row.memberId)
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: AppAssets.trashIcon.path
                        color: Theme.colors.red600
                    }
                }
            }
        }
        LoadMoreIndicator {
            id: more
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: detail.loadingMore ? implicitHeight : 0
            visible: detail.loadingMore
        }
    }
}
