pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop row of a workspace the person belongs to. The card turns a
// very light grey under the pointer; over the arrow the "Enter" hint opens
// beside it. A tap anywhere enters the workspace.
Rectangle {
    id: root

    required property var entry
    required property workspaceItemData item
    property int entranceMs: 300

    readonly property bool rowHovered: rowHover.hovered
    readonly property bool arrowHovered: arrowHover.hovered
    property real entrance

    implicitHeight: 34 + 2 * 14
    radius: 10
    color: root.rowHovered ? Theme.colors.gray50 : Theme.colors.white
    border.color: Theme.colors.gray200
    border.width: 1
    opacity: Math.min(1, root.entrance)
    scale: Math.min(1, root.entrance)

    NumberAnimation on entrance {
        from: 0
        to: 1
        duration: root.entranceMs
        easing.type: Easing.OutBack
    }

    HoverHandler {
        id: rowHover
        cursorShape: Qt.PointingHandCursor
    }

    Clickable {
        objectName: "desktopWorkspaceRowTap"
        anchors.fill: parent
        text: root.item.name
        accessibleDescription: root.item.memberCount
        focusRingRadius: root.radius
        onClicked: JoinWorkspaceProvider.startEnter(root.entry)
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12

        WorkspaceAvatar {
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            workspace: root.item
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 34 - arrowArea.width - 2 * parent.spacing
            spacing: 2

            AppText {
                objectName: "desktopWorkspaceRowName"
                width: parent.width
                text: root.item.name
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppText {
                width: parent.width
                text: root.item.memberCount
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Row {
            id: arrowArea
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Item {
                objectName: "desktopWorkspaceEnterHint"
                anchors.verticalCenter: parent.verticalCenter
                width: root.arrowHovered ? hint.implicitWidth : 0
                height: hint.implicitHeight
                clip: true
                opacity: root.arrowHovered ? 1 : 0

                Behavior on width {
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.OutCubic
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.OutCubic
                    }
                }

                AppText {
                    id: hint
                    text: qsTrId("btn_enter")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray500
                }
            }

            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                path: AppAssets.arrowRightIcon.path

                HoverHandler {
                    id: arrowHover
                    objectName: "desktopWorkspaceArrowHover"
                }
            }
        }
    }
}
