import QtQuick
import Kestrum

// One member of an agent: a round avatar (picture or letter), the name
// and e-mail where present, and the role at the right, or the element
// given as `trailing` in its place.
Item {
    id: root

    property string memberName
    property string subtitle
    property string avatarUrl
    property string letter
    property string roleText
    // The role shows as text unless a trailing control takes its place.
    property bool showsRole: true
    default property alias trailing: trailingSlot.data

    objectName: "agentMemberRow"
    implicitHeight: Math.max(44 * Theme.hUnit, texts.height)
    Accessible.role: Accessible.ListItem
    Accessible.name: root.memberName !== "" ? root.memberName : root.subtitle

    Rectangle {
        id: avatarCircle
        anchors.verticalCenter: parent.verticalCenter
        width: 36 * Theme.wUnit
        height: 36 * Theme.wUnit
        radius: width / 2
        clip: true
        color: Theme.colors.gray200

        AppText {
            anchors.centerIn: parent
            text: root.letter
            textStyle: Theme.text14SemiBold
            color: Theme.colors.gray600
        }
        AssetBuilder {
            anchors.fill: parent
            visible: root.avatarUrl !== ""
            path: root.avatarUrl
            fit: AppAssets.Cover
        }
    }

    Column {
        id: texts
        anchors.left: avatarCircle.right
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.right: roleLabel.visible ? roleLabel.left : trailingSlot.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter

        AppText {
            objectName: "agentMemberName"
            width: parent.width
            visible: root.memberName !== ""
            text: root.memberName
            textStyle: Theme.text14SemiBold
            color: Theme.colors.gray800
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
            elide: Text.ElideRight
        }
    }

    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }

    AppText {
        id: roleLabel
        objectName: "agentMemberRole"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsRole
        text: root.roleText
        textStyle: Theme.text12Medium
        color: Theme.colors.gray700
    }
}
