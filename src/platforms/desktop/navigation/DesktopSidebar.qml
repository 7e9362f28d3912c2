// The picture's placeholder and error views are components that another
// file's Loader creates: they are not bound (Qt 6.4 refuses bound
// components made elsewhere) and reach this file's ids through the context.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kestrum

// The rail at the left of the desktop main frame: the current workspace's
// avatar (it opens the workspace popup), the new-chat button, the six
// destinations and the signed-in person. The popup itself is drawn by the
// shell above the whole window, anchored to `workspaceHeader`.
Rectangle {
    id: root
    objectName: "desktopSidebar"

    required property DesktopSidebarState sidebarState
    readonly property Item workspaceHeader: header
    // Where the workspace popup is anchored: the header's bottom-left corner.
    readonly property point headerBottomLeft: Qt.point(headerHolder.x + header.x,
                                                       headerHolder.y + header.y + header.height)

    implicitWidth: 68
    color: Theme.colors.gray50

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.colors.gray200
    }

    Column {
        id: top
        width: parent.width - 1

        Item {
            id: headerHolder
            width: parent.width
            height: 28 + 2 * 22

            FocusScope {
                id: header
                objectName: "sidebarWorkspaceHeader"
                anchors.centerIn: parent
                width: 28
                height: 28
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: root.sidebarState.workspaceName

                readonly property bool shaded: root.sidebarState.state.headerHovered || root.sidebarState.state.popupOpen

                Keys.onReturnPressed: root.sidebarState.headerTapped()
                Keys.onEnterPressed: root.sidebarState.headerTapped()
                Keys.onSpacePressed: root.sidebarState.headerTapped()

                Rectangle {
                    objectName: "sidebarWorkspaceInitialBox"
                    anchors.fill: parent
                    radius: 4
                    color: header.shaded ? Theme.colors.gray300 : Theme.colors.gray200
                    visible: Avatars.showsInitial(root.sidebarState.workspaceLogoContent, logo.view)

                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }

                    AppText {
                        objectName: "sidebarWorkspaceInitial"
                        anchors.centerIn: parent
                        text: root.sidebarState.workspaceInitial
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray600
                    }
                }

                BaseCachedNetworkImage {
                    id: logo
                    objectName: "sidebarWorkspaceLogo"
                    anchors.fill: parent
                    cornerRadius: 3
                    visible: root.sidebarState.workspaceLogoContent === Avatars.Picture
                    imageUrl: root.sidebarState.workspaceLogo
                    placeholder: Component {
                        ImageShimmerLoading {
                            size: 28 / Theme.hUnit
                            radius: 3
                        }
                    }
                    errorView: Component {
                        Item {}
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -1
                    radius: 4
                    color: Theme.colors.transparent
                    border.width: (header.activeFocus && FocusTools.keyboardInUse) ? 2 : 1
                    border.color: (header.activeFocus && FocusTools.keyboardInUse) ? Theme.colors.focusRing : Theme.colors.gray300
                    visible: (header.activeFocus && FocusTools.keyboardInUse) || (header.shaded && logo.visible)
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                    onHoveredChanged: root.sidebarState.setHeaderHovered(hovered)
                }
                TapHandler {
                    onTapped: root.sidebarState.headerTapped()
                }
            }
        }
    }

    Flickable {
        id: navigation
        anchors.top: top.bottom
        anchors.bottom: user.top
        width: parent.width - 1
        contentHeight: items.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: items
            width: parent.width
            spacing: 16

            FocusScope {
                id: newChat
                objectName: "sidebarNewChat"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("text_start_new_chat")

                Keys.onReturnPressed: root.sidebarState.newChat()
                Keys.onEnterPressed: root.sidebarState.newChat()
                Keys.onSpacePressed: root.sidebarState.newChat()

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: newChatHover.hovered ? Theme.colors.gray100 : Theme.colors.white
                    border.width: (newChat.activeFocus && FocusTools.keyboardInUse) ? 2 : 1
                    border.color: (newChat.activeFocus && FocusTools.keyboardInUse) ? Theme.colors.focusRing : Theme.colors.gray300

                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }

                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: AppAssets.plusIcon.path
                        color: Theme.colors.gray800
                    }
                }

                HoverHandler {
                    id: newChatHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: root.sidebarState.newChat()
                }
            }

            Repeater {
                model: DesktopNavigationDestination.count()

                DesktopSidebarItem {
                    required property int index
                    objectName: "sidebarItem_" + DesktopNavigationDestination.key(index)
                    anchors.horizontalCenter: parent?.horizontalCenter
                    destination: index
                    selected: DesktopNavigationProvider.state.currentDestination === index
                    onTapped: root.sidebarState.select(index)
                }
            }

            Item {
                width: 1
                height: 1
            }
        }
    }

    DesktopSidebarUserProfile {
        id: user
        objectName: "sidebarUserProfile"
        anchors.bottom: parent.bottom
        width: parent.width - 1
        avatarUrl: root.sidebarState.userAvatar
        initial: root.sidebarState.userInitial
        name: root.sidebarState.userName
        content: root.sidebarState.userAvatarContent
        onTapped: root.sidebarState.openProfile()
    }
}
