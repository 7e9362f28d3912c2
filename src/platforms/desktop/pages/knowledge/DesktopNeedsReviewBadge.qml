pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The "needs review" pill after a file's name: its tooltip while hovered,
// a click goes to the review.
Rectangle {
    id: review
    objectName: "desktopNeedsReviewBadge"

    required property DesktopKnowledgeScreenState screenState

    width: reviewRow.implicitWidth + 12
    height: 20
    radius: 10
    color: reviewHover.hovered ? Theme.colors.amber200 : Theme.colors.amber50

    Row {
        id: reviewRow
        anchors.centerIn: parent
        spacing: 4
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            path: AppAssets.alertTriangleIcon.path
            color: Theme.colors.amber800
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("analyze_needs_review_badge")
            textStyle: Theme.text12Medium
            color: Theme.colors.amber800
        }
    }
    HoverHandler {
        id: reviewHover
        cursorShape: Qt.PointingHandCursor
    }
    ToolTip.visible: reviewHover.hovered
    ToolTip.delay: 300
    ToolTip.text: qsTrId("analyze_needs_review_tooltip")
    Clickable {
        objectName: "desktopNeedsReviewBadgeTap"
        anchors.fill: parent
        text: qsTrId("analyze_needs_review_badge")
        accessibleDescription: qsTrId("analyze_needs_review_tooltip")
        focusRingRadius: review.radius
        onClicked: review.screenState.onGoToReview()
        // A double click stays with the badge.
        onDoubleClicked: {}
    }
}
