pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The retry button beside a failed file's status badge: builds the file
// for the AI again.
Rectangle {
    id: retryButton
    objectName: "desktopStatusRetryButton"

    required property DesktopKnowledgeFileRow row

    width: 20
    height: 20
    radius: 4
    color: Theme.colors.red50
    AssetBuilder {
        anchors.centerIn: parent
        width: 12
        height: 12
        path: AppAssets.refreshCwIcon.path
        color: Theme.colors.red500
    }
    HoverHandler {
        id: retryHover
        cursorShape: Qt.PointingHandCursor
    }
    ToolTip.visible: retryHover.hovered
    ToolTip.text: qsTrId("action_retry")
    Clickable {
        anchors.fill: parent
        text: qsTrId("action_retry")
        accessibleDescription: retryButton.row.name
        onClicked: retryButton.row.screenState.handleRetryRag(retryButton.row.itemId)
    }
}
