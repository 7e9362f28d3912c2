pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The workspace a leave or delete sheet is about: its avatar and name in a
// bordered card, with room at the end (the children) for more.
Rectangle {
    id: root

    required property var workspace
    required property string name
    default property alias trailing: trailingSlot.data

    implicitHeight: 56 * Theme.hUnit
    radius: 12 * Theme.wUnit
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    border.width: 1

    WorkspaceAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * Theme.wUnit
        height: 32 * Theme.wUnit
        workspace: root.workspace
    }
    AppText {
        objectName: "sheetWorkspaceName"
        anchors.left: avatar.right
        anchors.leftMargin: 10 * Theme.wUnit
        anchors.right: trailingSlot.left
        anchors.rightMargin: 8 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        textStyle: Theme.text14SemiBold
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray900
        elide: Text.ElideRight
    }
    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
