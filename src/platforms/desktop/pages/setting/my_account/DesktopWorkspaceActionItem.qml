pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// One workspace of the deletion review: its picture, name, member total
// and new owner, and the menu of what becomes of it.
Rectangle {
    id: root

    required property DeleteAccountProvider flow
    required property int index
    required property var workspace
    required property string workspaceId
    required property string name
    required property string memberText
    required property string ownerLine
    required property string action
    required property string actionLabel
    required property bool canLeave
    required property bool canChangeOwner

    objectName: "workspaceActionItem_" + root.index
    height: card.implicitHeight + 24
    radius: 8
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    Row {
        id: card
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12
        WorkspaceAvatar {
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            workspace: root.workspace
            textStyle: Theme.text16SemiBold
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: card.width - 36 - menuButton.width - 24
            spacing: 2
            AppText {
                width: parent.width
                elide: Text.ElideRight
                text: root.name
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                text: root.memberText
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
            AppText {
                objectName: "workspaceActionOwner_" + root.index
                width: parent.width
                visible: root.ownerLine !== ""
                elide: Text.ElideRight
                text: root.ownerLine
                textStyle: Theme.text12Regular
                color: Theme.colors.gray700
            }
        }
        Rectangle {
            id: menuButton
            objectName: "workspaceActionMenu_" + root.index
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 32
            radius: 8
            border.width: 1
            border.color: Theme.colors.gray300
            color: menuHover.hovered ? Theme.colors.gray50 : Theme.colors.white
            Row {
                anchors.centerIn: parent
                spacing: 4
                AppText {
                    objectName: "workspaceActionLabel_" + root.index
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.actionLabel
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray800
                }
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: AppAssets.arrowDownIcon.path
                    color: Theme.colors.gray500
                }
            }
            HoverHandler {
                id: menuHover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: menu.open()
            }
            Popup {
                id: menu
                objectName: "workspaceActionPopup_" + root.index
                property string accessibleName: qsTrId("a11y_more_actions")
                y: menuButton.height + 4
                x: menuButton.width - width
                width: 160
                padding: 4
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                background: Rectangle {
                    radius: 8
                    color: Theme.colors.white
                    border.color: Theme.colors.gray200
                }
                Column {
                    Repeater {
                        model: [
                            { value: "delete", shown: true },
                            { value: "leave", shown: root.canLeave },
                            { value: "changeOwner", shown: root.canChangeOwner }
                        ]
                        delegate: Rectangle {
                            id: entry
                            required property var modelData
                            objectName: "workspaceAction_" + root.index + "_" + entry.modelData.value
                            visible: entry.modelData.shown
                            width: 152
                            height: 32
                            radius: 6
                            color: root.action === entry.modelData.value || entryHover.hovered
                                   ? Theme.colors.gray100 : Theme.colors.white
                            AssetBuilder {
                                id: tick
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                opacity: root.action === entry.modelData.value ? 1 : 0
                                path: AppAssets.checkGrayIcon.path
                            }
                            AppText {
                                anchors.left: tick.right
                                anchors.leftMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.flow.actionLabel(entry.modelData.value)
                                textStyle: Theme.text14Medium
                                color: entry.modelData.value === "delete" ? Theme.colors.gray900 : Theme.colors.gray700
                            }
                            HoverHandler {
                                id: entryHover
                                cursorShape: Qt.PointingHandCursor
                            }
                            TapHandler {
                                gesturePolicy: TapHandler.ReleaseWithinBounds
                                onTapped: {
                                    menu.close();
                                    root.flow.chooseAction(root.workspaceId, entry.modelData.value);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
