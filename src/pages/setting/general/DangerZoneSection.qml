pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The end of the handheld general page: leave the workspace (members and
// admins), delete it (the owner of a one-member workspace) or either (any
// other owner), each through its questions, sheets and notice, and then on
// to the workspace choice.
Column {
    id: root

    objectName: "dangerZoneSection"
    spacing: 8 * Theme.hUnit

    DangerZoneSectionState {
        id: dangerZone
        onLeft: root.showNotice(confirmLeave)
        onDeleted: root.showNotice(workspaceDeleted)
    }

    function showNotice(component: Component) {
        const notice = component.createObject(root);
        notice.finished.connect(() => {
            notice.destroy();
            dangerZone.goToWorkspaceChoice();
        });
        notice.open();
    }
    function confirmAndLeaveMember() {
        if (!dangerZone.begin())
            return;
        const dialog = leaveQuestion.createObject(root);
        dialog.finished.connect(result => {
            dialog.destroy();
            if (result === true)
                dangerZone.leave();
        });
        dialog.open();
    }
    function handleDelete() {
        if (!dangerZone.begin())
            return;
        (deleteSheet.createObject(root) as DeleteWorkspaceSheet).open();
    }
    function handleLeave() {
        if (!dangerZone.begin())
            return;
        (leaveSheet.createObject(root) as LeaveWorkspaceSheet).open();
        dangerZone.loadCandidates();
    }
    function showFinalConfirmation() {
        const dialog = finalQuestion.createObject(root);
        dialog.finished.connect(result => {
            dialog.destroy();
            if (result === true)
                dangerZone.handOverAndLeave();
        });
        dialog.open();
    }

    Component {
        id: leaveQuestion
        LeaveWorkspaceDialog {
            workspaceName: dangerZone.targetName
        }
    }
    Component {
        id: finalQuestion
        FinalLeaveConfirmationDialog {
            workspaceName: dangerZone.targetName
        }
    }
    Component {
        id: confirmLeave
        ConfirmLeaveDialog {}
    }
    Component {
        id: workspaceDeleted
        WorkspaceDeletedDialog {}
    }
    Component {
        id: deleteSheet
        DeleteWorkspaceSheet {
            id: deleting
            zone: dangerZone
            onClosed: {
                if (deleting.confirmed)
                    dangerZone.deleteWorkspace();
                deleting.destroy();
            }
        }
    }
    Component {
        id: leaveSheet
        LeaveWorkspaceSheet {
            id: leaving
            zone: dangerZone
            onClosed: {
                if (leaving.confirmed)
                    root.showFinalConfirmation();
                leaving.destroy();
            }
        }
    }

    AppText {
        text: qsTrId("label_danger_zone")
        textStyle: Theme.text16SemiBold
        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
        color: Theme.colors.gray900
        Accessible.role: Accessible.Heading
        Accessible.name: qsTrId("label_danger_zone")
    }
    AppText {
        objectName: "dangerZoneLabel"
        text: dangerZone.actionLabel
        textStyle: Theme.text14Regular
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.red600
    }

    Item {
        width: root.width
        height: 44 * Theme.hUnit

        DialogActionButton {
            objectName: "dangerLeaveWorkspace"
            anchors.fill: parent
            visible: dangerZone.flow === "leave"
            enabled: !dangerZone.busy
            text: qsTrId("setting_danger_btn_leave_workspace")
            Accessible.name: text
            fillColor: Theme.colors.red600
            borderColor: Theme.colors.red600
            labelColor: Theme.colors.white
            labelStyle: Theme.text14SemiBold
            onClicked: root.confirmAndLeaveMember()
        }
        DialogActionButton {
            objectName: "dangerDeleteWorkspace"
            anchors.fill: parent
            visible: dangerZone.flow === "delete"
            enabled: !dangerZone.busy
            text: qsTrId("btn_delete_workspace")
            Accessible.name: text
            fillColor: Theme.colors.red600
            borderColor: Theme.colors.red600
            labelColor: Theme.colors.white
            labelStyle: Theme.text14SemiBold
            onClicked: root.handleDelete()
        }
        Row {
            anchors.fill: parent
            visible: dangerZone.flow === "leaveOrDelete"
            spacing: 12 * Theme.wUnit

            DialogActionButton {
                objectName: "dangerLeave"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                enabled: !dangerZone.busy
                text: qsTrId("setting_danger_btn_leave")
                Accessible.name: text
                fillColor: Theme.colors.gray800
                borderColor: Theme.colors.gray800
                labelColor: Theme.colors.white
                labelStyle: Theme.text14SemiBold
                onClicked: root.handleLeave()
            }
            DialogActionButton {
                objectName: "dangerDelete"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                enabled: !dangerZone.busy
                text: qsTrId("setting_danger_btn_delete")
                Accessible.name: text
                fillColor: Theme.colors.red600
                borderColor: Theme.colors.red600
                labelColor: Theme.colors.white
                labelStyle: Theme.text14SemiBold
                onClicked: root.handleDelete()
            }
        }
    }
}
