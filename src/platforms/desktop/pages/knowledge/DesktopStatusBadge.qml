pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The status badge of a file row: the status chip's icon and text in its
// box; hovered, the card of what the status means. The row makes it only
// while its item has a chip.
Rectangle {
    id: statusBadge
    objectName: "desktopKnowledgeStatusBadge"

    required property DesktopKnowledgeFileRow row
    // The chip read once per item (see the row's `drawn`).
    readonly property var chip: statusBadge.row.statusChip

    width: chipRow.implicitWidth + 12
    height: 20
    radius: 4
    color: statusBadge.chip.background

    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: 4
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            visible: statusBadge.chip.icon.path !== ""
            width: 12
            height: 12
            path: statusBadge.chip.icon.path
        }
        AppText {
            objectName: "desktopKnowledgeStatusBadgeText"
            anchors.verticalCenter: parent.verticalCenter
            text: statusBadge.chip.text
            textStyle: Theme.text12Medium
            color: statusBadge.chip.textColor
        }
    }
    HoverHandler {
        id: badgeHover
        enabled: statusBadge.row.drawn.tipKind !== ""
    }
    // What the status means, over the badge while hovered; made when the
    // pointer comes, gone when it leaves.
    Loader {
        id: card
        // The card lies over the badge, not in this item.
        visible: false
        function follow() {
            if (badgeHover.hovered)
                card.setSource(Qt.resolvedUrl("DesktopStatusBadgeCard.qml"), {"parent": statusBadge, "row": statusBadge.row});
            else
                card.source = "";
        }
        Connections {
            target: badgeHover
            function onHoveredChanged() { card.follow(); }
        }
    }
}
