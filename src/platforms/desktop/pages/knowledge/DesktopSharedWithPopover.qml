pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The person icon of a shared row: while the pointer is over it, a popover
// lists who the item is shared with, each with a role badge.
Item {
    id: root
    objectName: "sharedWithIcon"

    required property var knowledgeIds
    property real iconSize: 15

    implicitWidth: root.iconSize
    implicitHeight: root.iconSize

    SharedWithPopoverState {
        id: popoverState
        knowledgeIds: root.knowledgeIds
    }

    AssetBuilder {
        anchors.fill: parent
        path: AppAssets.userIcon.path
        fit: AppAssets.Cover
    }
    HoverHandler {
        objectName: "sharedWithHover"
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: {
            if (hovered) {
                const corner = root.mapToItem(null, 0, 0);
                const at = popoverState.placeFor(corner.x, corner.y, root.height);
                popover.x = at.x;
                popover.y = at.y;
                popoverState.open();
                popover.open();
            } else {
                popover.close();
                popoverState.close();
            }
        }
    }

    Popup {
        id: popover
        objectName: "sharedWithPopover"
        parent: Overlay.overlay
        width: 300
        height: Math.min(400, popoverContent.implicitHeight + 24)
        padding: 12
        closePolicy: Popup.NoAutoClose
        background: Rectangle {
            radius: 12
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        Flickable {
            anchors.fill: parent
            contentHeight: popoverContent.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: popoverContent
                width: parent.width
                spacing: 4
                Row {
                    spacing: 8
                    bottomPadding: 8
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.groupIcon.path
                    }
                    Text {
                        text: "Shared with"
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray900
                    }
                }
                Repeater {
                    model: popoverState.isLoading ? 3 : 0
                    delegate: Row {
                        spacing: 10
                        Rectangle { width: 30; height: 30; radius: 15; color: Theme.colors.skeleton }
                        Column {
                            spacing: 4
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle { width: 150; height: 12; radius: 4; color: Theme.colors.skeleton }
                            Rectangle { width: 100; height: 10; radius: 4; color: Theme.colors.skeleton }
                        }
                    }
                }
                Text {
                    objectName: "sharedWithEmpty"
                    visible: popoverState.showsEmpty
                    text: "No permissions shared yet"
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray500
                }
                Repeater {
                    model: popoverState.rows
                    delegate: Item {
                        id: entry
                        required property string title
                        required property string subtitle
                        required property string badge
                        required property string avatar
                        required property bool hasAvatar
                        required property string initial
                        required property bool isGroup
                        required property bool isOrganization
                        objectName: "sharedWithEntry"
                        width: popoverContent.width
                        height: 40
                        DesktopShareAvatar {
                            anchors.verticalCenter: parent.verticalCenter
                            avatar: entry.avatar
                            hasAvatar: entry.hasAvatar
                            initial: entry.initial
                            isGroup: entry.isGroup
                            isOrganization: entry.isOrganization
                        }
                        Column {
                            x: 40
                            width: parent.width - 110
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                text: entry.title
                                font.pixelSize: Theme.fontSizes.px14
                                font.weight: Font.Medium
                                color: Theme.colors.gray900
                            }
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                text: entry.subtitle
                                font.pixelSize: Theme.fontSizes.px12
                                color: Theme.colors.gray500
                            }
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 60
                            height: 24
                            radius: 6
                            color: Theme.colors.gray100
                            Text {
                                anchors.centerIn: parent
                                text: entry.badge
                                font.pixelSize: Theme.fontSizes.px12
                                color: Theme.colors.gray700
                            }
                        }
                    }
                }
            }
        }
    }
}
