pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld choice of a new owner for one workspace the person owns: the
// members who may take it over; "Confirm" records the chosen one.
BottomSheet {
    id: root

    required property DeleteAccountProvider flow

    objectName: "changeOwnerSheet"
    accessibleName: qsTrId("profile_bottom_sheet_change_owner")
    maximumHeightFraction: 0.92
    visible: root.flow.changeOwnerOpen
    onClosed: {
        if (root.flow.changeOwnerOpen)
            root.flow.cancelChangeOwner();
    }

    Column {
        objectName: "changeOwnerSheetContent"
        x: 16 * Theme.wUnit
        width: root.availableWidth - 32 * Theme.wUnit
        spacing: 12 * Theme.hUnit
        bottomPadding: 16 * Theme.hUnit

        HandheldText {
            width: parent.width
            text: qsTrId("profile_bottom_sheet_change_owner")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        HandheldText {
            objectName: "changeOwnerText"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.flow.localChangeOwnerText
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        LoadingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.flow.loadingMembers
            size: 24 * Theme.wUnit
            strokeWidth: 2 * Theme.wUnit
        }
        HandheldText {
            objectName: "changeOwnerEmpty"
            width: parent.width
            visible: root.flow.noCandidates
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("profile_error_no_eligible_members")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        HandheldText {
            objectName: "changeOwnerFailed"
            width: parent.width
            visible: root.flow.membersFailed
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("profile_error_load_members")
            textStyle: Theme.text14Regular
            color: Theme.colors.red600
        }
        ListView {
            id: candidateList
            objectName: "changeOwnerCandidates"
            width: parent.width
            height: Math.min(contentHeight, 380 * Theme.hUnit)
            visible: !root.flow.loadingMembers && candidateList.count > 0
            clip: true
            spacing: 6 * Theme.hUnit
            boundsBehavior: Flickable.StopAtBounds
            model: root.flow.candidates
            delegate: Clickable {
                id: row
                required property int index
                required property var member
                required property string memberId
                required property string email
                required property string shownName
                required property string roleLabel
                required property bool picked
                objectName: "changeOwnerCandidate_" + row.index
                width: candidateList.width
                height: 56 * Theme.hUnit
                text: row.shownName
                accessibleDescription: row.email
                checkable: true
                checked: row.picked
                onClicked: root.flow.pickCandidate(row.memberId)
                Rectangle {
                    anchors.fill: parent
                    radius: 8 * Theme.wUnit
                    color: row.picked ? Theme.colors.blue50 : Theme.colors.white
                    border.width: 1
                    border.color: row.picked ? Theme.colors.blue500 : Theme.colors.gray200
                }
                MemberAvatar {
                    id: face
                    x: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    member: row.member
                    avatarWidth: 32 * Theme.wUnit
                    avatarHeight: 32 * Theme.wUnit
                    useExactSize: true
                }
                Column {
                    anchors.left: face.right
                    anchors.leftMargin: 10 * Theme.wUnit
                    anchors.right: badge.left
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    HandheldText {
                        width: parent.width
                        text: row.shownName
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                    }
                    HandheldText {
                        width: parent.width
                        text: row.email
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                        elide: Text.ElideRight
                    }
                }
                Item {
                    id: badge
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(check.width, role.implicitWidth)
                    height: 24 * Theme.hUnit
                    Rectangle {
                        id: check
                        anchors.centerIn: parent
                        visible: row.picked
                        width: 24 * Theme.wUnit
                        height: 24 * Theme.wUnit
                        radius: 6 * Theme.wUnit
                        color: Theme.colors.gray900
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.white
                        }
                    }
                    HandheldText {
                        id: role
                        anchors.centerIn: parent
                        visible: !row.picked
                        text: row.roleLabel
                        textStyle: Theme.text12Medium
                        color: Theme.colors.gray600
                    }
                }
            }
        }
        AppButton {
            objectName: "changeOwnerConfirm"
            width: parent.width
            kind: root.flow.canConfirmOwner ? AppButtons.Primary : AppButtons.Disabled
            text: qsTrId("profile_btn_confirm")
            onClicked: root.flow.confirmOwner()
        }
        AppButton {
            objectName: "changeOwnerCancel"
            width: parent.width
            kind: AppButtons.Secondary
            text: qsTrId("profile_btn_cancel")
            onClicked: root.flow.cancelChangeOwner()
        }
    }
}
