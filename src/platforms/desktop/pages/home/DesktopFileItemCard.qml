pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One recommended chat, canvas or file: its icon, title, relative time and
// quick-prompt chips; while hovered, or while the keyboard is in it, the
// open button, otherwise the "NEW" badge of a new item. The card itself does
// nothing on a click; by the keyboard it is one stop, named by its title,
// that Return and Space open as its open button does.
Rectangle {
    id: root

    required property homeFileItem item

    signal quickPromptTapped(string prompt)
    signal openTapped()

    readonly property bool hovered: cardHover.hovered
    // The keyboard is on the card, one of its chips or its open button.
    readonly property bool keyboardInside: FocusTools.holds(root, root.Window.activeFocusItem)
    readonly property bool showsOpen: root.hovered || root.keyboardInside
    readonly property string kind: root.item.fileExtension.toLowerCase()

    implicitHeight: content.implicitHeight + 32
    radius: 14
    color: Theme.colors.white
    border.color: root.hovered ? Theme.colors.gray300 : Theme.colors.gray200
    Behavior on border.color { ColorAnimation { duration: 150 } }

    HoverHandler { id: cardHover }

    // First in the card, so Tab reaches the card before its chips.
    Clickable {
        objectName: "recommendationCardKeys"
        anchors.fill: parent
        handlesPointer: false
        focusRingRadius: root.radius
        text: root.item.title
        accessibleDescription: root.item.timestamp
        onClicked: root.openTapped()
    }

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
                    font.pixelSize: Theme.fontSizes.px14
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray850
                }
                Item { width: 2; height: 1 }
                Text {
                    text: root.item.timestamp
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray400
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
                visible: root.showsOpen
                anchors.right: parent.right
                height: 26
                label: root.item.openLabel
                onTapped: root.openTapped()
            }
            Rectangle {
                id: badge
                objectName: "newBadge"
                visible: !root.showsOpen && root.item.isNew
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: badgeText.implicitWidth + 12
                height: badgeText.implicitHeight + 4
                radius: 4
                color: Theme.colors.blue50
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: "NEW"
                    font.pixelSize: Theme.fontSizes.px10
                    font.weight: Font.DemiBold
                    color: Theme.colors.blue600
                }
            }
        }
    }
}
