pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A chosen member of a group sheet: avatar, name and a control that takes
// the member off, or, for the signed-in person, an owner star.
Rectangle {
    id: root

    property string name
    property string email
    property string avatar
    property bool owner: false
    property string ownerText
    property string removeName

    signal removeRequested()

    implicitWidth: Math.min(content.implicitWidth + 16 * Theme.wUnit, 220 * Theme.wUnit)
    implicitHeight: 32 * Theme.hUnit
    radius: height / 2
    color: root.owner ? Theme.colors.amber50 : Theme.colors.gray100
    border.width: 1
    border.color: root.owner ? Theme.colors.amber200 : Theme.colors.gray200

    Row {
        id: content
        x: 4 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * Theme.wUnit
        MemberAvatar {
            anchors.verticalCenter: parent.verticalCenter
            member: ({name: root.name, email: root.email, avatar: root.avatar})
            avatarWidth: 24 * Theme.wUnit
            avatarHeight: 24 * Theme.wUnit
            useExactSize: true
        }
        HandheldText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 130 * Theme.wUnit)
            text: root.name
            textStyle: Theme.text12Medium
            color: root.owner ? Theme.colors.amber800 : Theme.colors.gray800
            elide: Text.ElideRight
        }
        HandheldText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.owner
            text: "★ " + root.ownerText
            textStyle: Theme.text12Medium
            color: Theme.colors.amber800
        }
        Clickable {
            objectName: "memberChipRemove"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.owner
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            text: root.removeName
            focusRingRadius: 10 * Theme.wUnit
            onClicked: root.removeRequested()
            AssetBuilder {
                anchors.centerIn: parent
                width: 14 * Theme.wUnit
                height: 14 * Theme.wUnit
                path: AppAssets.closeIcon.path
                color: Theme.colors.gray500
            }
        }
    }
}
