#pragma once

// The workspaces the person owns as the account deletion dialogs list
// them: each with its member total, the new owner chosen for it (if any)
// and, in the review, the action chosen for it.

#include "core/list_model.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/member_response/members_response.h"
#include "pages/profile/common/workspace_action.h"

#include <QMap>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct WorkspaceActionRow {
    models::OrgInviteResponse workspace;
    WorkspaceAction action = WorkspaceAction::Delete;
    std::optional<models::MembersResponse> newOwner;

    QString key() const { return workspace.id.value_or(QString()); }
    // More than one member: someone else may take it over.
    bool canLeave() const { return workspace.totalMember.value_or(0) > 1; }
    bool canChangeOwner() const { return canLeave() && newOwner.has_value(); }
    QString ownerEmail() const { return newOwner ? newOwner->email.value_or(QString()) : QString(); }
    bool operator==(const WorkspaceActionRow &) const = default;
};

class WorkspaceActionListModel : public core::ListModel<WorkspaceActionRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account deletion flow")
public:
    enum Role {
        WorkspaceRole = Qt::UserRole + 1,
        IdRole,
        NameRole,
        MemberTextRole,
        OwnerLineRole,
        ActionRole,
        ActionLabelRole,
        CanLeaveRole,
        CanChangeOwnerRole,
        // The same texts in the interface language, for the handheld sheets.
        LocalNameRole,
        LocalMemberTextRole,
        LocalOwnerLineRole,
    };

    explicit WorkspaceActionListModel(QObject *parent = nullptr);

    // "1 member", "0 members", "3 members".
    static QString memberText(const std::optional<qint64> &total);
    // "Owner : " and the new owner's e-mail; empty without one.
    static QString ownerLine(const WorkspaceActionRow &row);

    // Every workspace on delete, with the owners chosen so far.
    void setWorkspaces(const QList<models::OrgInviteResponse> &workspaces,
                       const QMap<QString, std::optional<models::MembersResponse>> &owners);
    // The chosen owners again; the actions stay.
    void setOwners(const QMap<QString, std::optional<models::MembersResponse>> &owners);
    void setAction(const QString &workspaceId, WorkspaceAction action);
    std::optional<WorkspaceActionRow> find(const QString &workspaceId) const;
    // A row left on "Leave" without a new owner.
    bool hasLeaveWithoutOwner() const;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const WorkspaceActionRow &row, int role) const override;
};

} // namespace kestrum
