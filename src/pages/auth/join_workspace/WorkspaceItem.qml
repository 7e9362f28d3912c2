pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One workspace row: the workspace's picture, its name and member count,
// and an arrow. A tap enters the workspace, or accepts the invitation of an
// invited row. It fades and grows in when first made.
Rectangle {
    id: root

    required property var entry
    required property workspaceItemData item
    property bool invited: false
    property int entranceMs: 300
    // 36 on phones, 48 elsewhere.
    property real avatarSize: 36
    property real padding: 12
    property real arrowSize: 24

    property real entrance

    implicitHeight: root.avatarSize + 2 * root.padding
    radius: 10
    color: Theme.colors.white
    border.color: Theme.colors.gray200
    border.width: 1
    opacity: Math.min(1, root.entrance)
    scale: Math.min(1, root.entrance)

    NumberAnimation on entrance {
        from: 0
        to: 1
        duration: root.entranceMs
        easing.type: Easing.OutBack
    }

    Row {
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 12

        WorkspaceAvatar {
            objectName: "workspaceRowAvatar"
            width: root.avatarSize
            height: root.avatarSize
            workspace: root.item
        }

        Column {
            width: parent.width - root.avatarSize - root.arrowSize - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            AppText {
                objectName: "workspaceRowName"
                width: parent.width
                text: root.item.name
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppText {
                objectName: "workspaceRowMembers"
                width: parent.width
                text: root.item.memberCount
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: root.arrowSize
            height: root.arrowSize
            path: AppAssets.arrowRightIcon.path
        }
    }

    Clickable {
        objectName: "workspaceRowTap"
        anchors.fill: parent
        text: root.item.name
        accessibleDescription: root.item.memberCount
        focusRingRadius: root.radius
        onClicked: JoinWorkspaceProvider.choose(root.entry, root.invited)
    }
}
