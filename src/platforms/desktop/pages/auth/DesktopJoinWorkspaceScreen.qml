pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The desktop join-workspace screen: a centred column at most 480 wide with
// the person's workspaces (desktop rows), the invitations and creating a
// workspace. Entering, accepting or creating leaves for "/home".
Item {
    id: root
    objectName: "desktopJoinWorkspaceScreen"

    Component.onCompleted: WorkspaceListModel.load()

    JoinWorkspaceViewEffects {}

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Flickable {
        id: scroller
        objectName: "desktopJoinWorkspaceScroller"
        anchors.fill: parent
        contentHeight: Math.max(content.height + 96, scroller.height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: Math.min(480, scroller.width - 48)
            x: (scroller.width - content.width) / 2
            y: Math.max(48, (scroller.height - content.height) / 2)
            spacing: 16

            AssetBuilder {
                objectName: "desktopJoinWorkspaceLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 49
                height: 35
                path: AppAssets.varnholdLogo.path
            }

            Column {
                width: parent.width
                spacing: 8

                AppText {
                    objectName: "desktopJoinWorkspaceTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("text_collaborate_with_teams")
                    textStyle: Theme.text30Bold
                    color: Theme.colors.gray900
                    wrapMode: Text.WordWrap
                }

                AppText {
                    objectName: "desktopJoinWorkspaceEmail"
                    width: parent.width
                    text: CacheAuth.email
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                    elide: Text.ElideRight
                }
            }

            WorkspaceSections {
                width: parent.width
                desktop: true
                avatarSize: 48
                spacing: 8
            }

            AppButton {
                objectName: "desktopCreateWorkspaceButton"
                width: parent.width
                height: 40
                fullWidth: true
                text: qsTrId("btn_create_new_workspace")
                opacity: WorkspaceListModel.createOpacity
                onClicked: JoinWorkspaceProvider.startCreate()
            }

            AppText {
                objectName: "desktopWorkspaceLimitMessage"
                width: parent.width
                visible: WorkspaceListModel.limitReached
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("text_workspace_max_limit")
                textStyle: Theme.text12Regular
                color: Theme.colors.red600
                wrapMode: Text.WordWrap
            }
        }
    }

    AppLoading {
        objectName: "desktopJoinWorkspaceLoading"
        anchors.fill: parent
        loading: JoinWorkspaceProvider.appLoading
    }
}
