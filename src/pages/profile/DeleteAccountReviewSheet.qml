pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld review before an account is deleted: every workspace the
// person owns with what becomes of it (deleted with the account, or left to
// a new owner). Dragged down, a tap outside or "Cancel" end the deletion.
BottomSheet {
    id: root

    required property DeleteAccountProvider flow

    objectName: "deleteAccountReviewSheet"
    accessibleName: qsTrId("profile_bottom_sheet_delete_review")
    maximumHeightFraction: 0.92
    visible: root.flow.reviewOpen
    onClosed: {
        if (root.flow.reviewOpen)
            root.flow.cancelReview();
    }
    onOpened: nextButton.forceActiveFocus(Qt.TabFocusReason)

    Column {
        objectName: "deleteAccountReviewSheetContent"
        x: 16 * Theme.wUnit
        width: root.availableWidth - 32 * Theme.wUnit
        spacing: 12 * Theme.hUnit
        bottomPadding: 16 * Theme.hUnit

        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28 * Theme.wUnit
            height: 28 * Theme.wUnit
            path: AppAssets.alertCircleIcon.path
            color: Theme.colors.red600
        }
        HandheldText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("profile_bottom_sheet_delete_review")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        HandheldText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("profile_bottom_sheet_delete_instructions")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        HandheldText {
            text: qsTrId("profile_label_workspaces_owned")
            textStyle: Theme.text12Medium
            color: Theme.colors.gray500
        }
        ListView {
            id: rows
            objectName: "deleteAccountReviewRows"
            width: parent.width
            height: Math.min(contentHeight + 2 * Theme.hUnit, 200 * Theme.hUnit)
            clip: true
            spacing: 4 * Theme.hUnit
            boundsBehavior: Flickable.StopAtBounds
            model: root.flow.reviewRows
            delegate: WorkspaceActionItem {
                width: rows.width
                flow: root.flow
            }
        }
        AppButton {
            id: nextButton
            objectName: "deleteAccountReviewNext"
            width: parent.width
            kind: root.flow.canGoNext ? AppButtons.Primary : AppButtons.Disabled
            text: qsTrId("profile_btn_next")
            onClicked: root.flow.next()
        }
        AppButton {
            objectName: "deleteAccountReviewCancel"
            width: parent.width
            kind: AppButtons.Secondary
            text: qsTrId("profile_btn_cancel")
            onClicked: root.flow.cancelReview()
        }
    }
}
