#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "pages/auth/join_workspace/providers/join_workspace_ui_model.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"

#include <qqmlintegration.h>

namespace kestrum {

// Choosing, creating and joining workspaces: the operations of the
// join-workspace screens, the workspace switchers and the workspace popup.
// The two lists themselves are WorkspaceListModel's rows.
//
// Choosing a workspace saves it as the current workspace; a new identifier
// is a workspace switch (CacheAuth's hook): every piece of workspace state
// goes back to its start, this one included, and the workspace epoch grows.
// The flows then reload what the new workspace needs, so their requests
// carry its identifier.
//
// Workspace state: after a switch or a sign-out an answer to a request made
// before changes nothing. A failed create or join keeps its text in
// `errorTextFromServer`, leaves the lists as they were, and is told to the
// view through `failed` with the service's message.
// The QML tools cannot follow a template base: they are shown the
// non-template one, which holds every signal QML reaches.
#ifdef Q_MOC_RUN
class JoinWorkspaceProvider : public kestrum::core::NotifierBase {
#else
class JoinWorkspaceProvider : public core::Notifier<JoinWorkspaceUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(JoinWorkspaceProvider)
    Q_PROPERTY(kestrum::JoinWorkspaceUIModel state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool appLoading READ appLoading NOTIFY stateChanged)
public:
    explicit JoinWorkspaceProvider(core::Container &container);

    bool appLoading() const { return state().appLoading; }

    // Asks the service for a new workspace, makes it the current workspace
    // and reloads the workspace list. True when a workspace came back.
    QCoro::Task<bool> createWorkspace();
    // Accepts the invitation to `workspaceId` (sent as its "X-Org-Id");
    // saves nothing. True when the service returned the workspace.
    QCoro::Task<bool> joinWorkspace(QString workspaceId);
    // Counts the members of the current workspace. A failure keeps the
    // previous count.
    QCoro::Task<void> fetchMemberCount();

    // The flows of the screens' controls.
    // Create, while the owned-workspace limit allows it (else nothing is
    // asked): on success the settings show the new workspace, the handheld
    // layout logs the sign-up, and `workspaceCreated` tells the view to
    // leave.
    QCoro::Task<bool> create();
    // Entering a workspace the person belongs to: it becomes the current
    // workspace (a switch when it is another one), the settings show it,
    // `workspaceEntered` tells the view to leave, and the new workspace's
    // first members page and detail are reloaded.
    QCoro::Task<void> enterWorkspace(models::OrgInviteResponse entry);
    // Accepting an invitation: on success the joined workspace (identifier,
    // logo, name and role only) becomes the current workspace and
    // `invitationAccepted` tells the view to leave. Either way the current
    // workspace's first members page and detail are reloaded. True when
    // joined.
    QCoro::Task<bool> acceptInvitation(models::OrgInviteResponse entry);

    // The same, started from QML.
    Q_INVOKABLE void startCreate();
    Q_INVOKABLE void startEnter(const kestrum::models::OrgInviteResponse &entry);
    Q_INVOKABLE void startAccept(const kestrum::models::OrgInviteResponse &entry);
    // A row's tap: accepts an invitation or enters a workspace.
    Q_INVOKABLE void choose(const kestrum::models::OrgInviteResponse &entry, bool invited);
    Q_INVOKABLE void startMemberCount();

Q_SIGNALS:
    void workspaceCreated();
    void workspaceEntered();
    void invitationAccepted();

private:
    void setAppLoading(bool loading);
    // A failed create or join: kept, told to the view, the overlay gone.
    void showFailure(const QString &message);
    // The tail of every choice: the current workspace's first members
    // page, then its detail.
    QCoro::Task<void> reloadCurrentWorkspace();

    core::Container &m_container;
    api::OrganizationApi m_organizationApi;
    api::MembersApi m_membersApi;
    core::Lane m_create;
    core::Lane m_join;
    core::Lane m_count;
};

} // namespace kestrum
