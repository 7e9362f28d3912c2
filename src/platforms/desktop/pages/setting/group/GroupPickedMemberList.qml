pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The members a group dialog holds, one row each with the avatar, the name
// (and the e-mail where the rows carry one) and a close icon that takes the
// member off.
Column {
    id: root

    required property var members

    signal removed(string key)

    Repeater {
        id: rows
        model: root.members
        delegate: Item {
            id: row
            required property int index
            required property string key
            required property string name
            required property string initial
            required property string avatar
            required property string email
            objectName: "groupPickedMember_" + row.key
            width: root.width
            height: 56
            GroupMemberAvatar {
                id: face
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                initial: row.initial
                avatar: row.avatar
            }
            Column {
                anchors.left: face.right
                anchors.leftMargin: 10
                anchors.right: close.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    width: parent.width
                    text: row.name
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppText {
                    width: parent.width
                    visible: text !== ""
                    text: row.email
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            AssetBuilder {
                id: close
                objectName: "groupPickedMemberRemove_" + row.key
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                path: AppAssets.closeIcon.path
                color: Theme.colors.gray500
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: root.removed(row.key)
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                visible: row.index < rows.count - 1
                color: Theme.colors.gray200
            }
        }
    }
}
