pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The result box of a group dialog's member search: a spinner while
// searching, "No results found" without results, else the members found;
// pressing one picks it.
Rectangle {
    id: root

    required property var results
    required property bool searching
    required property bool showsNoResults
    required property string noResultsText
    required property int boxHeight

    signal picked(string memberId)

    height: root.boxHeight
    radius: 10
    color: Theme.colors.white
    border.color: Theme.colors.gray200

    LoadingIndicator {
        anchors.centerIn: parent
        visible: root.searching
        size: 24
        strokeWidth: 2
        color: Theme.colors.blue600
    }
    AppText {
        objectName: "groupSearchNoResults"
        anchors.centerIn: parent
        visible: root.showsNoResults
        text: root.noResultsText
        textStyle: Theme.text14Regular
        color: Theme.colors.gray500
    }
    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: 1
        visible: !root.searching
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.results
        delegate: Item {
            id: entry
            required property int index
            required property string memberId
            required property string name
            required property string email
            required property string initial
            required property string avatar
            objectName: "groupSearchResult_" + entry.memberId
            width: list.width
            height: 60
            GroupMemberAvatar {
                id: face
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                initial: entry.initial
                avatar: entry.avatar
            }
            Column {
                anchors.left: face.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width
                    text: entry.name
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    width: parent.width
                    text: entry.email
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                visible: entry.index < list.count - 1
                color: Theme.colors.gray200
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            // The press itself picks, before the field loses its focus.
            MouseArea {
                anchors.fill: parent
                onPressed: root.picked(entry.memberId)
            }
        }
    }
}
