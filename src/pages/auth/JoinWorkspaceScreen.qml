pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld join-workspace screen: the workspaces the person belongs to,
// the invitations, and creating a workspace. Entering, accepting or
// creating leaves for "/home".
Item {
    id: root
    objectName: "joinWorkspaceScreen"

    // Squares and the logo keep their shape at any window size.
    readonly property real unit: Math.min(Theme.wUnit, Theme.hUnit)
    readonly property real sidePadding: 20 * root.unit

    Component.onCompleted: WorkspaceListModel.load()

    JoinWorkspaceViewEffects {}

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    AssetBuilder {
        id: logo
        objectName: "joinWorkspaceLogo"
        anchors.top: parent.top
        anchors.topMargin: 16 * root.unit
        anchors.horizontalCenter: parent.horizontalCenter
        width: 49 * root.unit
        height: 35 * root.unit
        path: AppAssets.varnholdLogo.path
    }

    Flickable {
        id: scroller
        objectName: "joinWorkspaceScroller"
        anchors.top: logo.bottom
        anchors.topMargin: 16 * root.unit
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 * root.unit
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: root.sidePadding
            width: scroller.width - 2 * root.sidePadding
            spacing: 12 * root.unit

            AppText {
                objectName: "joinWorkspaceTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("text_collaborate_with_teams")
                textStyle: Theme.text24SemiBold
                color: Theme.colors.gray900
                wrapMode: Text.WordWrap
            }

            AppText {
                objectName: "joinWorkspaceEmail"
                width: parent.width
                text: CacheAuth.email
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
            }

            WorkspaceSections {
                width: parent.width
                avatarSize: 36 * root.unit
                spacing: 8 * root.unit
            }

            AppButton {
                objectName: "createWorkspaceButton"
                width: parent.width
                fullWidth: true
                size: AppButtons.Xl
                text: qsTrId("btn_create_new_workspace")
                opacity: WorkspaceListModel.createOpacity
                onClicked: JoinWorkspaceProvider.startCreate()
            }

            AppText {
                objectName: "workspaceLimitMessage"
                width: parent.width
                visible: WorkspaceListModel.limitReached
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("text_workspace_max_limit")
                textStyle: Theme.text14Regular
                color: Theme.colors.red600
                wrapMode: Text.WordWrap
            }
        }
    }

    AppLoading {
        objectName: "joinWorkspaceLoading"
        anchors.fill: parent
        loading: JoinWorkspaceProvider.appLoading
    }
}
