pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One person, group or workspace an agent is shared with: a round picture,
// the name and e-mail, and at the right the role text or what `trailing`
// holds instead.
Item {
    id: root

    property string memberName
    property string memberEmail
    property string memberAvatar
    property string memberInitial
    property string roleText
    // Without a trailing element the role text shows at the right.
    property bool showsRole: true
    // The room the trailing element takes instead.
    property real trailingWidth: 96
    default property alias trailing: trailingSlot.data

    height: 44

    Rectangle {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: Theme.colors.gray200
        Text {
            anchors.centerIn: parent
            text: root.memberInitial
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.gray600
        }
        BaseCachedNetworkImage {
            anchors.fill: parent
            visible: root.memberAvatar.length > 0
            imageUrl: root.memberAvatar
            circle: true
        }
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: trailingSlot.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            visible: root.memberName.length > 0
            text: root.memberName
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.gray800
        }
        Text {
            width: parent.width
            visible: root.memberEmail.length > 0
            text: root.memberEmail
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.gray500
        }
    }
    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.showsRole ? roleLabel.implicitWidth : root.trailingWidth
        height: 32
        Text {
            id: roleLabel
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsRole
            text: root.roleText
            font.pixelSize: Theme.fontSizes.px12
            font.weight: Font.Medium
            color: Theme.colors.gray700
        }
    }
}
