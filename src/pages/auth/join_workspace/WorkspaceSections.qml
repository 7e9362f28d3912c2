pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The list area of the join-workspace screens: three placeholder rows while
// the lists load, else the person's workspaces followed, when there are
// any, by the "Invited" label and the invitations. On the desktop the own
// workspaces get the desktop row; invitations keep the handheld one.
Column {
    id: root

    property bool desktop: false
    property real avatarSize: 36

    Repeater {
        model: WorkspaceListModel.skeletonRows

        WorkspaceItemSkeleton {
            objectName: "workspaceRowSkeleton"
            width: root.width
            avatarSize: root.avatarSize
        }
    }

    Column {
        width: root.width
        spacing: root.spacing
        visible: !WorkspaceListModel.isLoading

        Repeater {
            objectName: "workspaceRows"
            model: WorkspaceListModel

            Column {
                id: row

                required property var entry
                required property workspaceItemData item
                required property bool invited
                required property bool firstInvited
                required property int entranceMs

                width: root.width
                spacing: root.spacing

                AppText {
                    objectName: "invitedSectionLabel"
                    visible: row.firstInvited
                    topPadding: 8
                    text: qsTrId("label_invited")
                    textStyle: Theme.text14SemiBold
                    color: Theme.colors.gray600
                }

                WorkspaceItem {
                    objectName: "workspaceRow"
                    width: root.width
                    visible: row.invited || !root.desktop
                    entry: row.entry
                    item: row.item
                    invited: row.invited
                    entranceMs: row.entranceMs
                    avatarSize: root.avatarSize
                }

                WorkSpaceItemDesktop {
                    objectName: "desktopWorkspaceRow"
                    width: root.width
                    visible: !row.invited && root.desktop
                    entry: row.entry
                    item: row.item
                    entranceMs: row.entranceMs
                }
            }
        }
    }
}
