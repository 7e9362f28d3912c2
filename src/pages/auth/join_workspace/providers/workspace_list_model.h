#pragma once

#include "core/container.h"
#include "core/list_model.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "services/apis/organization/organization_api.h"

#include <QList>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// One row of the workspace list: a workspace entry, and whether it is an
// invitation rather than a workspace the person belongs to.
struct WorkspaceRow {
    models::OrgInviteResponse entry;
    bool invited = false;
};

// The signed-in person's workspaces for the join-workspace flow: first the
// workspaces they belong to (whatever their role), in the order the service
// sends them, then the workspaces they are invited to. Each of the two
// lists is loaded by its own request and replaces only its own rows; the
// newest request of each kind wins. Loading the own workspaces also brings
// the stored current workspace's name, role and member count up to date,
// unless that workspace's details were stored again after the list was
// asked for (its rename's answer came first): the newer of the two stays.
//
// User state: the list is the person's, whichever workspace is current. A
// sign-out empties it and an answer to a request made before is dropped; a
// workspace switch keeps it (the join screen and the popup still show it
// while they go).
class WorkspaceListModel : public core::ListModel<WorkspaceRow> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(WorkspaceListModel)
    // A list request runs. Both requests share it: the first to end clears it.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    // The text of the last failed request; a later success leaves it.
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(int ownedCount READ ownedCount NOTIFY stateChanged)
    Q_PROPERTY(int invitedCount READ invitedCount NOTIFY stateChanged)
    Q_PROPERTY(bool hasInvitations READ hasInvitations NOTIFY stateChanged)
    Q_PROPERTY(bool canCreateWorkspace READ canCreateWorkspace NOTIFY stateChanged)
    // The create control's look: dimmed and the limit message shown at the limit.
    Q_PROPERTY(bool limitReached READ limitReached NOTIFY stateChanged)
    Q_PROPERTY(qreal createOpacity READ createOpacity NOTIFY stateChanged)
    // Placeholder rows to show: three while a list loads.
    Q_PROPERTY(int skeletonRows READ skeletonRows NOTIFY stateChanged)

public:
    enum Role {
        OrgIdRole = Qt::UserRole + 1,
        NameRole,
        MemberCountRole,
        LogoRole,
        UserRoleRole,
        AvatarTextRole,
        InvitedRole,
        ItemRole, // the WorkspaceItemData
        EntryRole, // the whole entry, for the row's tap
        FirstInvitedRole, // the first invitation: the "Invited" label goes above it
        EntranceMsRole, // how long the row's entrance runs: later rows of a section take longer
    };
    Q_ENUM(Role)

    // A person may own at most this many workspaces.
    static constexpr int kMaxOwnedWorkspaces = 5;
    // A row's entrance: the base, and what each earlier row of its section adds.
    static constexpr int kEntranceMs = 300;
    static constexpr int kEntranceStepMs = 100;
    static constexpr qreal kLimitOpacity = 0.1;
    static constexpr int kSkeletonRows = 3;

    explicit WorkspaceListModel(core::Container &container);

    QHash<int, QByteArray> roleNames() const override;

    bool isLoading() const { return m_isLoading; }
    QString errorText() const { return m_errorText; }
    // Workspaces of the own list whose role is exactly "owner".
    int ownedCount() const;
    int invitedCount() const { return int(rows().size()) - m_ownRows; }
    bool hasInvitations() const { return invitedCount() > 0; }
    bool canCreateWorkspace() const { return ownedCount() < kMaxOwnedWorkspaces; }
    bool limitReached() const { return !canCreateWorkspace(); }
    qreal createOpacity() const { return canCreateWorkspace() ? 1.0 : kLimitOpacity; }
    int skeletonRows() const { return m_isLoading ? kSkeletonRows : 0; }
    QList<models::OrgInviteResponse> ownWorkspaces() const;
    QList<models::OrgInviteResponse> invitedWorkspaces() const;

    // Starts both loads without waiting for them.
    Q_INVOKABLE void load();
    // Each completes when its answer is applied, dropped or failed.
    QCoro::Task<void> getWorkspaces();
    QCoro::Task<void> getInvitedWorkspaces();

    QVariant data(const QModelIndex &index, int role) const override;

protected:
    QVariant roleData(const WorkspaceRow &row, int role) const override;
    void resetState() override;

private:
    void beginLoading();
    // `storesBefore`: `m_detailStores` when the list was asked for.
    void showOwn(QList<models::OrgInviteResponse> workspaces, quint64 storesBefore);
    void showInvited(QList<models::OrgInviteResponse> workspaces);
    void showFailure(const QString &message);
    // The place-dependent roles of every row may have changed.
    void placesChanged();
    // Brings the stored current workspace up to date from its entry in `workspaces`.
    void refreshCurrentWorkspace(const QList<models::OrgInviteResponse> &workspaces);

    core::Container &m_container;
    api::OrganizationApi m_api;
    core::Lane m_ownLoad;
    core::Lane m_invitedLoad;
    int m_ownRows = 0;
    // The stored current workspace's identifier, and how often that same
    // workspace has been stored again (new details rather than a switch),
    // whoever stored it.
    std::optional<QString> m_storedId;
    quint64 m_detailStores = 0;
    bool m_isLoading = false;
    QString m_errorText;
};

} // namespace kestrum
