pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// What the join-workspace screens show when a choice ends: a toast, and the
// move to "/home". Made with the screen, so nothing of it runs once the
// screen is gone.
Connections {
    target: JoinWorkspaceProvider

    function onWorkspaceCreated() {
        ToastHelper.showSuccess(qsTrId("toast_create_workspace_success"));
        AppRoute.navigateWithFade("/home");
    }

    function onInvitationAccepted() {
        ToastHelper.showSuccess(qsTrId("toast_join_workspace_success"));
        AppRoute.navigateWithFade("/home");
    }

    function onWorkspaceEntered() {
        AppRoute.navigateWithFade("/home");
    }

    function onFailed(message: string) {
        ToastHelper.showError(message);
    }
}
