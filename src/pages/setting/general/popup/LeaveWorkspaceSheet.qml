pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The owner's leave sheet: the workspace with the member who takes over
// ownership (the first eligible one unless another is picked). Without a
// member to hand over to, or when they could not be loaded, it says so and
// offers no leave. `confirmed` tells, after closing, whether "Leave
// workspace" was pressed.
BottomSheet {
    id: root

    required property DangerZoneSectionState zone
    property bool confirmed: false

    objectName: "leaveWorkspaceSheet"
    accessibleName: Tr.format(qsTrId("setting_leave_sheet_title"), [root.zone.targetNameOrEmpty])
    maximumHeightFraction: 0.9

    Item {
        width: parent ? parent.width : 0
        implicitHeight: content.height + 24 * Theme.hUnit

        Column {
            id: content
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            spacing: 12 * Theme.hUnit

            SheetWarningHeader {
                width: content.width
                title: Tr.format(qsTrId("setting_leave_sheet_title"), [root.zone.targetNameOrEmpty])
                message: qsTrId("setting_leave_sheet_desc_mobile")
            }
            AppText {
                text: qsTrId("setting_leave_sheet_label_workspaces")
                textStyle: Theme.text14Medium
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray700
            }
            SheetWorkspaceCard {
                width: content.width
                workspace: root.zone.targetWorkspace
                name: root.zone.targetName

                Item {
                    width: root.zone.loadingCandidates ? 20 * Theme.wUnit : picker.width
                    height: 32 * Theme.hUnit
                    LoadingIndicator {
                        objectName: "leaveCandidatesLoading"
                        anchors.centerIn: parent
                        size: 18 * Theme.wUnit
                        color: Theme.colors.gray400
                        visible: root.zone.loadingCandidates
                    }
                    MemberSelectorDropdown {
                        id: picker
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.zone.showsPicker
                        zone: root.zone
                    }
                }
            }
            AppText {
                objectName: "leaveSheetProblem"
                width: content.width
                visible: root.zone.leaveSheetProblem !== ""
                text: root.zone.leaveSheetProblem
                wrapMode: Text.Wrap
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.red600
            }

            DialogActionButton {
                objectName: "leaveWorkspaceConfirm"
                width: content.width
                height: 44 * Theme.hUnit
                enabled: root.zone.canLeaveAsOwner
                opacity: root.zone.canLeaveAsOwner ? 1 : 0.3
                text: qsTrId("setting_leave_sheet_btn_leave")
                Accessible.name: text
                fillColor: Theme.colors.red600
                borderColor: Theme.colors.red600
                labelColor: Theme.colors.white
                labelStyle: Theme.text14SemiBold
                onClicked: {
                    root.confirmed = true;
                    root.close();
                }
            }
            DialogActionButton {
                objectName: "leaveWorkspaceCancel"
                width: content.width
                height: 44 * Theme.hUnit
                text: qsTrId("setting_leave_btn_cancel")
                Accessible.name: text
                fillColor: Theme.colors.white
                borderColor: Theme.colors.gray300
                labelColor: Theme.colors.gray800
                labelStyle: Theme.text14SemiBold
                onClicked: root.close()
            }
        }
    }
}
