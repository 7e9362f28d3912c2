pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One recommended chat, canvas or file: its icon, title, relative time and
// quick-prompt chips; while hovered the open button, otherwise the "NEW"
// badge of a new item. The card itself does nothing on a click.
Rectangle {
    id: root

    required property homeFileItem item

    signal quickPromptTapped(string prompt)
    signal openTapped()

    readonly property bool hovered: cardHover.hovered
    readonly property string kind: root.item.fileExtension.toLowerCase()

    implicitHeight: content.implicitHeight + 32
    radius: 14
    color: "white"
    border.color: root.hovered ? "#d5d7da" : "#e9eaeb"
    Behavior on border.color { ColorAnimation { duration: 150 } }

    HoverHandler { id: cardHover }

    Row {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        Item {
            width: 18
            height: 18
            AssetBuilder {
                anchors.fill: parent
                path: root.kind === "chat" ? AppAssets.chatIcon.path
                    : (root.kind === "canvas" ? "assets/app/svg/file_icon.svg" : AppAssets.folderIcon.path)
                color: Theme.colors.gray800
            }
        }

        Column {
            width: content.width - 18 - 8 - trailing.width - 8
            spacing: 8

            Row {
                spacing: 6
                AssetBuilder {
                    objectName: "fileKindIcon"
                    visible: root.kind !== "chat"
                    width: 18
                    height: 18
                    path: FileTypeIcons.ofFileName(root.kind, root.item.sourceType).path
                }
                Text {
                    objectName: "cardTitle"
                    width: Math.min(implicitWidth, 500)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: root.item.title
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: "#181d27"
                }
                Item { width: 2; height: 1 }
                Text {
                    text: root.item.timestamp
                    font.pixelSize: 12
                    color: "#a4a7ae"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Flow {
                visible: root.item.quickActions.length > 0
                width: parent.width
                spacing: 8
                Repeater {
                    model: root.item.quickActions
                    delegate: DesktopHomeChip {
                        required property var modelData
                        objectName: "quickPromptChip"
                        label: modelData.label ?? ""
                        onTapped: root.quickPromptTapped(modelData.prompt ?? "")
                    }
                }
            }
        }

        Item {
            id: trailing
            width: Math.max(openButton.width, badge.width + 8)
            height: 26
            DesktopHomeChip {
                id: openButton
                objectName: "openItemButton"
                visible: root.hovered
                anchors.right: parent.right
                height: 26
                label: root.item.openLabel
                onTapped: root.openTapped()
            }
            Rectangle {
                id: badge
                objectName: "newBadge"
                visible: !root.hovered && root.item.isNew
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: badgeText.implicitWidth + 12
                height: badgeText.implicitHeight + 4
                radius: 4
                color: "#eff8ff"
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: "NEW"
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: "#1570ef"
                }
            }
        }
    }
}
