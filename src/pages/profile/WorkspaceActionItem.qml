pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// One workspace of the handheld deletion review: its picture, name, member
// total and new owner, and the menu of what becomes of it.
Rectangle {
    id: root

    required property DeleteAccountProvider flow
    required property int index
    required property var workspace
    required property string workspaceId
    required property string localName
    required property string localMemberText
    required property string localOwnerLine
    required property string action
    required property string actionLabel
    required property bool canLeave
    required property bool canChangeOwner

    objectName: "workspaceActionItem_" + root.index
    height: card.implicitHeight + 20 * Theme.hUnit
    radius: 8 * Theme.wUnit
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    Row {
        id: card
        x: 12 * Theme.wUnit
        y: 10 * Theme.hUnit
        width: parent.width - 24 * Theme.wUnit
        spacing: 10 * Theme.wUnit
        WorkspaceAvatar {
            anchors.verticalCenter: parent.verticalCenter
            width: 36 * Theme.wUnit
            height: 36 * Theme.wUnit
            workspace: root.workspace
            textStyle: Theme.text16SemiBold
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: card.width - 36 * Theme.wUnit - menuButton.width - 2 * card.spacing
            spacing: 2 * Theme.hUnit
            HandheldText {
                width: parent.width
                elide: Text.ElideRight
                text: root.localName
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray900
            }
            HandheldText {
                text: root.localMemberText
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
            }
            HandheldText {
                objectName: "workspaceActionOwner_" + root.index
                width: parent.width
                visible: root.localOwnerLine !== ""
                elide: Text.ElideRight
                text: root.localOwnerLine
                textStyle: Theme.text12Regular
                color: Theme.colors.gray700
            }
        }
        Clickable {
            id: menuButton
            objectName: "workspaceActionMenu_" + root.index
            anchors.verticalCenter: parent.verticalCenter
            width: 80 * Theme.wUnit
            height: 32 * Theme.hUnit
            text: root.actionLabel
            accessibleDescription: root.localName
            hasMenu: true
            focusRingRadius: 8 * Theme.wUnit
            onClicked: menu.open()
            onMenuRequested: menu.open()
            Rectangle {
                anchors.fill: parent
                radius: 8 * Theme.wUnit
                border.width: 1
                border.color: Theme.colors.gray300
                color: Theme.colors.white
            }
            Row {
                anchors.centerIn: parent
                spacing: 2 * Theme.wUnit
                HandheldText {
                    objectName: "workspaceActionLabel_" + root.index
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.actionLabel
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray800
                }
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14 * Theme.wUnit
                    height: 14 * Theme.wUnit
                    path: AppAssets.arrowDownIcon.path
                    color: Theme.colors.gray500
                }
            }
            Popup {
                id: menu
                objectName: "workspaceActionPopup_" + root.index
                property string accessibleName: qsTrId("a11y_more_actions")
                y: menuButton.height + 4 * Theme.hUnit
                x: menuButton.width - width
                width: 200 * Theme.wUnit
                padding: 4 * Theme.wUnit
                focus: true
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                onOpened: entries.itemAt(0)?.forceActiveFocus(Qt.TabFocusReason)
                background: Rectangle {
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.white
                    border.color: Theme.colors.gray200
                }
                Column {
                    Repeater {
                        id: entries
                        model: [
                            { value: "delete", shown: true },
                            { value: "leave", shown: root.canLeave },
                            { value: "changeOwner", shown: root.canChangeOwner }
                        ]
                        delegate: Clickable {
                            id: entry
                            required property var modelData
                            objectName: "workspaceAction_" + root.index + "_" + entry.modelData.value
                            visible: entry.modelData.shown
                            width: 192 * Theme.wUnit
                            height: 40 * Theme.hUnit
                            text: root.flow.actionLabel(entry.modelData.value)
                            checkable: true
                            checked: root.action === entry.modelData.value
                            onClicked: {
                                menu.close();
                                root.flow.chooseAction(root.workspaceId, entry.modelData.value);
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 6 * Theme.wUnit
                                color: entry.checked ? Theme.colors.gray100 : Theme.colors.white
                            }
                            AssetBuilder {
                                id: tick
                                x: 8 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16 * Theme.wUnit
                                height: 16 * Theme.wUnit
                                opacity: entry.checked ? 1 : 0
                                path: AppAssets.checkGrayIcon.path
                            }
                            HandheldText {
                                anchors.left: tick.right
                                anchors.leftMargin: 8 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.text
                                textStyle: Theme.text14Medium
                                color: entry.modelData.value === "delete" ? Theme.colors.gray900 : Theme.colors.gray700
                            }
                        }
                    }
                }
            }
        }
    }
}
