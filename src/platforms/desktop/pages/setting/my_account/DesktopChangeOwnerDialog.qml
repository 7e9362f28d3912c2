pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Who takes over one workspace when the person deletes their account: its
// members who may own it, one of them selected. A click outside closes it
// and changes nothing.
Popup {
    id: root

    required property DeleteAccountProvider flow

    objectName: "changeOwnerDialog"
    property string accessibleName: "Change Owner"
    parent: Overlay.overlay
    visible: root.flow.changeOwnerOpen
    modal: true
    dim: true
    padding: 20
    width: 410
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: root.flow.cancelChangeOwner()

    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha35 }

    background: Rectangle {
        radius: 16
        color: Theme.colors.white
    }

    Column {
        width: root.availableWidth
        spacing: 12

        AppText {
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            text: "Change Owner"
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            objectName: "changeOwnerText"
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.flow.changeOwnerText
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        Column {
            objectName: "changeOwnerPlaceholders"
            width: root.availableWidth
            spacing: 8
            visible: root.flow.loadingMembers
            Repeater {
                model: 6
                delegate: Rectangle {
                    width: root.availableWidth
                    height: 44
                    radius: 8
                    color: Theme.colors.gray50
                    Rectangle {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 28
                        radius: 14
                        color: Theme.colors.gray200
                    }
                    Column {
                        x: 48
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Rectangle {
                            width: 140
                            height: 10
                            radius: 3
                            color: Theme.colors.gray200
                        }
                        Rectangle {
                            width: 100
                            height: 8
                            radius: 3
                            color: Theme.colors.gray200
                        }
                    }
                }
            }
        }
        AppText {
            objectName: "changeOwnerEmpty"
            width: root.availableWidth
            visible: root.flow.noCandidates
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "No eligible members to transfer ownership."
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        AppText {
            objectName: "changeOwnerFailed"
            width: root.availableWidth
            visible: root.flow.membersFailed
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "The members of this workspace could not be loaded. Close this and try again."
            textStyle: Theme.text14Regular
            color: Theme.colors.red600
        }
        ListView {
            id: candidateList
            objectName: "changeOwnerCandidates"
            width: root.availableWidth
            height: Math.min(contentHeight, 320)
            visible: !root.flow.loadingMembers && candidateList.count > 0
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: root.flow.candidates
            delegate: Rectangle {
                id: row
                required property int index
                required property var member
                required property string memberId
                required property string name
                required property string email
                required property string roleText
                required property string shownName
                required property string roleLabel
                required property bool picked
                objectName: "changeOwnerCandidate_" + row.index
                width: ListView.view.width
                height: 52
                radius: 8
                color: row.picked ? Theme.colors.blue50 : (rowHover.hovered ? Theme.colors.gray50 : Theme.colors.white)
                border.width: 1
                border.color: row.picked ? Theme.colors.blue500 : Theme.colors.gray200
                MemberAvatar {
                    id: avatar
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    member: row.member
                    avatarWidth: 30
                    avatarHeight: 30
                    useExactSize: true
                }
                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 10
                    anchors.right: trailing.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: row.shownName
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
                Item {
                    id: trailing
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(roleLabel.implicitWidth, 20)
                    height: 20
                    AppText {
                        id: roleLabel
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !row.picked
                        text: row.roleLabel
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray600
                    }
                    Rectangle {
                        anchors.right: parent.right
                        width: 20
                        height: 20
                        radius: 4
                        visible: row.picked
                        color: Theme.colors.gray900
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.white
                        }
                    }
                }
                HoverHandler {
                    id: rowHover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: root.flow.pickCandidate(row.memberId)
                }
            }
        }
        Item {
            width: 1
            height: 4
        }
        DesktopSettingDialogButton {
            objectName: "changeOwnerConfirm"
            width: root.availableWidth
            label: "Confirm"
            active: root.flow.canConfirmOwner
            dimmedOpacity: 1
            fillColor: root.flow.canConfirmOwner ? Theme.colors.gray800 : Theme.colors.gray200
            textColor: root.flow.canConfirmOwner ? Theme.colors.white : Theme.colors.gray400
            onClicked: root.flow.confirmOwner()
        }
        DesktopSettingDialogButton {
            objectName: "changeOwnerCancel"
            width: root.availableWidth
            label: "Cancel"
            lineColor: Theme.colors.gray300
            textColor: Theme.colors.gray800
            onClicked: root.flow.cancelChangeOwner()
        }
    }
}
