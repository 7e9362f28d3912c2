// The destination views and the popup are components that StackView and
// Loader create; they are not bound (Qt 6.4 refuses bound components made
// elsewhere), so they reach the shell's ids through the context. The views
// other than the home are named by their files, so that their types load
// only when they first show.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kestrum

// The desktop main frame: the sidebar at the left and, beside it, the
// content of the current destination. A change of destination cross-fades
// to a new view (200 ms); any other request keeps the view that shows.
// While the workspace popup is open it lies over the whole window with a
// layer under it that closes it when tapped.
Rectangle {
    id: root
    objectName: "desktopNavigationShell"

    color: Theme.colors.white

    // The frame holds nothing a person presses: the keyboard it is given
    // (as its page comes in) goes on to the sidebar's first control, so a
    // screen reader starts on a named control and Tab walks on from there.
    onActiveFocusChanged: {
        if (root.activeFocus)
            FocusTools.focusInto(sidebar, Qt.OtherFocusReason);
    }

    // The views of the destinations, in DesktopNavigationDestination order.
    readonly property var views: [homeView, Qt.resolvedUrl("../pages/chat/DesktopChatScreen.qml"),
        Qt.resolvedUrl("../pages/canvas/DesktopCanvasScreen.qml"),
        Qt.resolvedUrl("../pages/knowledge/DesktopKnowledgeContent.qml"),
        Qt.resolvedUrl("../pages/agent/DesktopAgentScreen.qml"),
        Qt.resolvedUrl("../pages/setting/DesktopSettingsContent.qml")]

    DesktopSidebarState {
        id: shellState
        objectName: "desktopSidebarState"
    }

    DesktopSidebar {
        id: sidebar
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 68
        sidebarState: shellState
    }

    StackView {
        id: content
        objectName: "desktopShellContent"
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true
        // The first view comes once the shell is complete: a view named by
        // its file is not taken as the initial item of a shell made later.
        Component.onCompleted: content.push(root.views[DesktopNavigationProvider.state.currentDestination], {}, StackView.Immediate)

        replaceEnter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 200
            }
        }
        replaceExit: Transition {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: 200
            }
        }
    }

    // The shown destination follows the navigation state while this frame
    // is the signed-in person's frame of the current workspace; a frame on
    // its way out (sign-out, another workspace) builds no new view.
    Connections {
        target: shellState
        function onDestinationChanged() {
            content.replace(content.currentItem, root.views[shellState.destination], {}, StackView.ReplaceTransition);
        }
    }

    // Downloads follow the person across destinations: one panel for the
    // window, at its bottom right, made while it shows (a session that
    // downloads nothing never loads it).
    Loader {
        id: downloadPanel
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        active: DownloadNotifier.overlayShown
        source: downloadPanel.active ? Qt.resolvedUrl("../pages/knowledge/DownloadProgressOverlay.qml") : ""
    }

    Component {
        id: homeView
        DesktopHomeContent {}
    }

    // The window-filling layer: a tap anywhere outside the popup closes it.
    MouseArea {
        objectName: "workspacePopupBarrier"
        anchors.fill: parent
        visible: shellState.state.popupOpen
        onClicked: shellState.closePopup()
    }

    // The workspace header stays a header over the layer: a tap on it
    // follows the header's own rule.
    MouseArea {
        objectName: "workspaceHeaderOverBarrier"
        x: sidebar.x + sidebar.headerBottomLeft.x
        y: sidebar.y + sidebar.headerBottomLeft.y - height
        width: sidebar.workspaceHeader.width
        height: sidebar.workspaceHeader.height
        visible: shellState.state.popupOpen
        onClicked: shellState.headerTapped()
    }

    Loader {
        id: popup
        objectName: "workspacePopupLoader"
        x: sidebar.x + sidebar.headerBottomLeft.x + 10
        y: sidebar.y + sidebar.headerBottomLeft.y - 10
        active: shellState.state.popupOpen
        // By its file: a session that never opens the card never loads it.
        source: Qt.resolvedUrl("DesktopWorkspacePopup.qml")
        onLoaded: {
            popup.item.focus = true;
            popup.forceActiveFocus();
        }
        onActiveChanged: {
            if (!popup.active)
                sidebar.workspaceHeader.forceActiveFocus();
        }
    }
    Binding {
        target: popup.item
        when: popup.item !== null
        property: "maxHeight"
        value: root.height * 0.7
    }
    Connections {
        target: popup.item
        ignoreUnknownSignals: true
        function onSettings() {
            shellState.openWorkspaceSettings();
        }
        function onInviteMembers() {
            shellState.inviteMembers();
        }
        function onClose() {
            shellState.closePopup();
        }
        function onLogout() {
            shellState.confirmSignOut();
        }
        // The loader's item is the card, which the tools take for a QObject.
        // qmllint disable
        function onHoveredChanged() {
            shellState.setPopupHovered(popup.item.hovered);
        }
        // qmllint enable
    }

    // The file preview every desktop screen opens through FilePreviewLauncher,
    // made with the first preview: its viewers bring the PDF and media
    // modules, which a session that previews nothing never loads.
    Loader {
        id: filePreview
        objectName: "shellFilePreviewLoader"
    }
    Connections {
        target: FilePreviewLauncher
        enabled: filePreview.status === Loader.Null
        function onPreviewRequested(request) {
            filePreview.setSource(Qt.resolvedUrl("DesktopShellFilePreview.qml"), { firstRequest: request });
        }
    }
}
