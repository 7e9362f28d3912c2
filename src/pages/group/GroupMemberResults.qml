pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The dropdown of a group sheet's member search: a spinner while it
// searches, else the members found (avatar, name, e-mail), else "No results
// found". As tall as its rows up to four, scrolling beyond.
Rectangle {
    id: root

    property var results
    property int resultCount: 0
    property bool searching: false
    property string emptyText

    signal picked(string memberId)

    readonly property real rowHeight: 56 * Theme.hUnit

    objectName: "memberResults"
    height: root.searching || root.resultCount === 0 ? 64 * Theme.hUnit : Math.min(root.resultCount, 4) * root.rowHeight
    radius: 8 * Theme.wUnit
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200
    clip: true
    Behavior on height {
        NumberAnimation {
            duration: 200
        }
    }

    LoadingIndicator {
        anchors.centerIn: parent
        visible: root.searching
        size: 24 * Theme.wUnit
        strokeWidth: 2 * Theme.wUnit
    }
    HandheldText {
        objectName: "memberResultsEmpty"
        anchors.centerIn: parent
        visible: !root.searching && root.resultCount === 0
        text: root.emptyText
        textStyle: Theme.text14Regular
        color: Theme.colors.gray500
    }
    ListView {
        id: list
        anchors.fill: parent
        visible: !root.searching && root.resultCount > 0
        model: root.results
        boundsBehavior: Flickable.StopAtBounds
        delegate: Clickable {
            id: row
            required property string memberId
            required property string name
            required property string email
            required property string initial
            required property string avatar
            required property int index
            objectName: "memberResult_" + row.memberId
            width: list.width
            height: root.rowHeight
            text: row.name !== "" ? row.name : row.email
            onClicked: root.picked(row.memberId)
            MemberAvatar {
                id: face
                x: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                member: ({name: row.name, email: row.email, avatar: row.avatar})
                avatarWidth: 32 * Theme.wUnit
                avatarHeight: 32 * Theme.wUnit
                useExactSize: true
            }
            Column {
                anchors.left: face.right
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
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
                    text: row.email
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 12 * Theme.wUnit
                width: parent.width - 24 * Theme.wUnit
                height: 1
                color: Theme.colors.gray100
                visible: row.index < root.resultCount - 1
            }
        }
    }
}
