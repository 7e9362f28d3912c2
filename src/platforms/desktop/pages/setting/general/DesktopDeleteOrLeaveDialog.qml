pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The owner of a shared workspace chooses between deleting it and leaving
// it after handing it over: the main step with the workspace card and its
// action menu, and the change-owner step listing who may take over. The
// two steps cross-fade. A click outside closes it.
Popup {
    id: root

    required property DesktopDangerZoneState zone

    parent: Overlay.overlay
    visible: root.zone.deleteOrLeaveOpen
    modal: true
    dim: true
    padding: 24
    width: 400
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: root.zone.closeDeleteOrLeave()

    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha35 }

    background: Rectangle {
        radius: 16
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
    }

    Item {
        width: root.availableWidth
        implicitHeight: root.zone.changeOwnerStep ? ownerStep.implicitHeight : mainStep.implicitHeight
        height: implicitHeight

        Column {
            id: mainStep
            width: parent.width
            spacing: 12
            opacity: root.zone.changeOwnerStep ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 180 } }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                radius: 24
                color: Theme.colors.red50
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    path: AppAssets.alertCircleIcon.path
                    color: Theme.colors.red600
                }
            }
            AppText {
                id: title
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Permanently delete your entire workspace?\nPlease review the workspace"
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                objectName: "deleteOrLeaveText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.zone.deleteOrLeaveText
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
            AppText {
                text: "Workspaces you own"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
            Rectangle {
                width: parent.width
                height: card.implicitHeight + 24
                radius: 8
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
                        workspace: root.zone.targetWorkspace
                        textStyle: Theme.text16SemiBold
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: card.width - 36 - actionMenuButton.width - 24
                        spacing: 2
                        AppText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: root.zone.targetName
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        AppText {
                            objectName: "deleteOrLeaveMemberCount"
                            text: root.zone.memberCountText
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                        }
                        AppText {
                            objectName: "deleteOrLeaveOwnerLine"
                            width: parent.width
                            visible: root.zone.ownerLine !== ""
                            elide: Text.ElideRight
                            text: root.zone.ownerLine
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray700
                        }
                    }
                    Clickable {
                        id: actionMenuButton
                        objectName: "dangerActionMenu"
                        anchors.verticalCenter: parent.verticalCenter
                        width: menuLabel.implicitWidth + 40
                        height: 32
                        text: root.zone.menuLabel
                        accessibleRole: Accessible.ComboBox
                        focusRingRadius: 8
                        onClicked: actionMenu.open()
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            border.width: 1
                            border.color: Theme.colors.gray300
                            color: actionMenuButton.hovered ? Theme.colors.gray50 : Theme.colors.white
                        }
                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            AppText {
                                id: menuLabel
                                objectName: "dangerActionMenuLabel"
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.zone.menuLabel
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
                        // The choices as a menu: the keyboard goes to the
                        // first, the arrows move between them, Return
                        // chooses and Escape goes back to the button.
                        Popup {
                            id: actionMenu
                            property string accessibleName: root.zone.menuLabel
                            objectName: "dangerActionMenuPopup"
                            y: actionMenuButton.height + 4
                            x: actionMenuButton.width - width
                            width: 160
                            padding: 4
                            focus: true
                            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                            onOpened: entries.children[0].forceActiveFocus(Qt.TabFocusReason)
                            onClosed: actionMenuButton.forceActiveFocus(Qt.PopupFocusReason)
                            background: Rectangle {
                                radius: 8
                                color: Theme.colors.white
                                border.color: Theme.colors.gray200
                            }
                            Column {
                                id: entries
                                Accessible.role: Accessible.PopupMenu
                                Repeater {
                                    model: [
                                        { value: "delete", label: "Delete", shown: true },
                                        { value: "leave", label: "Leave", shown: root.zone.canLeave },
                                        { value: "changeOwner", label: "Change Owner", shown: root.zone.canChangeOwner }
                                    ]
                                    delegate: Clickable {
                                        id: entry
                                        required property var modelData
                                        objectName: "dangerActionMenu_" + entry.modelData.value
                                        visible: entry.modelData.shown
                                        width: 152
                                        height: 32
                                        text: entry.modelData.label
                                        accessibleRole: Accessible.MenuItem
                                        checkable: true
                                        checked: root.zone.action === entry.modelData.value
                                        focusRingRadius: 6
                                        onClicked: {
                                            actionMenu.close();
                                            root.zone.chooseAction(entry.modelData.value);
                                        }
                                        Rectangle {
                                            anchors.fill: parent
                                            radius: 6
                                            color: entry.hovered || entry.activeFocus ? Theme.colors.gray50 : Theme.colors.white
                                        }
                                        AppText {
                                            x: 10
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: entry.modelData.label
                                            textStyle: Theme.text14Medium
                                            color: Theme.colors.gray800
                                        }
                                        AssetBuilder {
                                            anchors.right: parent.right
                                            anchors.rightMargin: 10
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 16
                                            height: 16
                                            visible: entry.checked
                                            path: AppAssets.checkIcon.path
                                            color: Theme.colors.gray800
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            DesktopSettingDialogButton {
                objectName: "deleteOrLeaveNext"
                width: parent.width
                label: root.zone.mainButtonLabel
                fillColor: root.zone.mainButtonDanger ? Theme.colors.red600 : Theme.colors.gray800
                active: !root.zone.busy
                onClicked: root.zone.next()
            }
            DesktopSettingDialogButton {
                objectName: "deleteOrLeaveCancel"
                width: parent.width
                label: "Cancel"
                lineColor: Theme.colors.gray300
                textColor: Theme.colors.gray800
                onClicked: root.close()
            }
        }

        Column {
            id: ownerStep
            width: parent.width
            spacing: 12
            opacity: root.zone.changeOwnerStep ? 1 : 0
            visible: opacity > 0
            // The step that comes in takes the keyboard: this one as it
            // shows, the first once this one has gone (a closed dialog's
            // steps take nothing).
            onVisibleChanged: FocusTools.focusInto(ownerStep.visible ? ownerStep : mainStep)
            Behavior on opacity { NumberAnimation { duration: 180 } }

            Item {
                width: parent.width
                height: 32
                Clickable {
                    id: backButton
                    objectName: "changeOwnerBack"
                    width: 32
                    height: 32
                    accessibleName: qsTrId("label_back")
                    focusRingRadius: 8
                    onClicked: root.zone.backToMain()
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: backButton.hovered ? Theme.colors.gray100 : Theme.colors.white
                    }
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        path: AppAssets.chevronLeftIcon.path
                        color: Theme.colors.gray700
                    }
                }
                AppText {
                    anchors.centerIn: parent
                    text: "Change Owner"
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                }
            }
            LoadingIndicator {
                objectName: "changeOwnerLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.zone.loadingCandidates
                running: visible
                color: Theme.colors.gray500
            }
            AppText {
                objectName: "changeOwnerEmpty"
                width: parent.width
                visible: root.zone.noCandidates
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "No eligible members to transfer ownership to."
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
            AppText {
                objectName: "changeOwnerError"
                width: parent.width
                visible: !root.zone.loadingCandidates && root.zone.errorText !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.zone.errorText
                textStyle: Theme.text14Regular
                color: Theme.colors.red600
            }
            ListView {
                id: candidateList
                objectName: "changeOwnerList"
                width: parent.width
                height: Math.min(contentHeight, 240)
                visible: !root.zone.loadingCandidates && candidateList.count > 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.zone.candidates
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property var member
                    required property string memberId
                    required property string name
                    required property string email
                    required property string roleText
                    required property bool picked
                    objectName: "ownerCandidate_" + row.index
                    width: ListView.view.width
                    height: 52
                    color: rowHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                    Item {
                        id: avatarBox
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: 30
                        MemberAvatar {
                            anchors.centerIn: parent
                            member: row.member
                            avatarWidth: 30
                            avatarHeight: 30
                            useExactSize: true
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 15
                            visible: row.picked
                            color: Theme.colors.blackAlpha40
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 16
                                height: 16
                                path: AppAssets.checkIcon.path
                                color: Theme.colors.white
                            }
                        }
                    }
                    Column {
                        anchors.left: avatarBox.right
                        anchors.leftMargin: 10
                        anchors.right: roleLabel.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: row.name
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray900
                        }
                        AppText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: row.email
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                        }
                    }
                    AppText {
                        id: roleLabel
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.roleText
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray600
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.colors.gray100
                    }
                    HoverHandler {
                        id: rowHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: root.zone.pickCandidate(row.memberId)
                    }
                }
            }
            DesktopSettingDialogButton {
                objectName: "changeOwnerConfirm"
                width: parent.width
                label: "Confirm"
                active: root.zone.canConfirmOwner
                dimmedOpacity: 1
                fillColor: root.zone.canConfirmOwner ? Theme.colors.gray800 : Theme.colors.gray200
                textColor: root.zone.canConfirmOwner ? Theme.colors.white : Theme.colors.gray400
                onClicked: root.zone.confirmOwner()
            }
        }
    }
}
