/*
 * Holds one row per owned workspace and answers a view's role queries from it. setWorkspaces
 * builds the rows from scratch, while setOwners and setAction copy the current rows, change one
 * field and hand the copy back, so edits go through the list base class and not straight into its
 * rows. A workspace's id, empty when it has none, ties together rows, chosen owners and lookups.
 * Texts are worked out when a role is read, some in fixed English and some in the interface
 * language.
 */
#include "pages/profile/common/workspace_action_list_model.h"

#include "generated/l10n.h"

#include <algorithm>

namespace kestrum {

namespace {

// Tells applyRows which row is which by workspace id, so a changed action or owner still belongs
// to the same row.
QString keyOf(const WorkspaceActionRow &row)
{
    return row.key();
}

} // namespace

WorkspaceActionListModel::WorkspaceActionListModel(QObject *parent)
    : core::ListModel<WorkspaceActionRow>(core::Scope::User, parent)
{
}

QString WorkspaceActionListModel::memberText(const std::optional<qint64> &total)
{
    // An absent total counts as 0 and takes the plural: nothing gives "0 members", 1 gives "1
    // member", 3 gives "3 members".
    const qint64 count = total.value_or(0);
    return QString::number(count) + (count == 1 ? QStringLiteral(" member") : QStringLiteral(" members"));
}

QString WorkspaceActionListModel::ownerLine(const WorkspaceActionRow &row)
{
    const QString email = row.ownerEmail();
    return email.isEmpty() ? QString() : QStringLiteral("Owner : ") + email;
}

void WorkspaceActionListModel::setWorkspaces(const QList<models::OrgInviteResponse> &workspaces,
                                             const QMap<QString, std::optional<models::MembersResponse>> &owners)
{
    QList<WorkspaceActionRow> next;
    next.reserve(workspaces.size());
    for (const models::OrgInviteResponse &workspace : workspaces) {
        // A new row starts on Delete, so calling this again drops the actions chosen before;
        // setOwners is the call that keeps them.
        WorkspaceActionRow row;
        row.workspace = workspace;
        row.newOwner = owners.value(row.key(), std::nullopt);
        next.append(row);
    }
    setRows(std::move(next));
}

void WorkspaceActionListModel::setOwners(const QMap<QString, std::optional<models::MembersResponse>> &owners)
{
    QList<WorkspaceActionRow> next = rows();
    // The map is the whole truth here: a workspace it lacks loses the owner it had, and with it
    // canChangeOwner().
    for (WorkspaceActionRow &row : next)
        row.newOwner = owners.value(row.key(), std::nullopt);
    applyRows(std::move(next), keyOf);
}

void WorkspaceActionListModel::setAction(const QString &workspaceId, WorkspaceAction action)
{
    QList<WorkspaceActionRow> next = rows();
    // The loop does not stop at a match, so rows sharing an id would all change; an unknown id
    // changes none.
    for (WorkspaceActionRow &row : next) {
        if (row.key() == workspaceId)
            row.action = action;
    }
    applyRows(std::move(next), keyOf);
}

std::optional<WorkspaceActionRow> WorkspaceActionListModel::find(const QString &workspaceId) const
{
    for (const WorkspaceActionRow &row : rows()) {
        if (row.key() == workspaceId)
            return row;
    }
    return std::nullopt;
}

bool WorkspaceActionListModel::hasLeaveWithoutOwner() const
{
    return std::any_of(rows().cbegin(), rows().cend(), [](const WorkspaceActionRow &row) {
        // Only Leave is checked for an owner, and an empty list gives false.
        return row.action == WorkspaceAction::Leave && !row.newOwner;
    });
}

QHash<int, QByteArray> WorkspaceActionListModel::roleNames() const
{
    return {{WorkspaceRole, "workspace"},       {IdRole, "workspaceId"},         {NameRole, "name"},
            {MemberTextRole, "memberText"},     {OwnerLineRole, "ownerLine"},    {ActionRole, "action"},
            {ActionLabelRole, "actionLabel"},   {CanLeaveRole, "canLeave"},      {CanChangeOwnerRole, "canChangeOwner"},
            {LocalNameRole, "localName"},       {LocalMemberTextRole, "localMemberText"},
            {LocalOwnerLineRole, "localOwnerLine"}};
}

QVariant WorkspaceActionListModel::roleData(const WorkspaceActionRow &row, int role) const
{
    switch (role) {
    case WorkspaceRole:
        return QVariant::fromValue(row.workspace);
    case IdRole:
        return row.key();
    case NameRole: {
        // An absent name and an empty one are treated alike, so the row still has something to
        // show.
        const QString name = row.workspace.name.value_or(QString());
        return name.isEmpty() ? QStringLiteral("Workspace") : name;
    }
    case MemberTextRole:
        return memberText(row.workspace.totalMember);
    case OwnerLineRole:
        return ownerLine(row);
    case ActionRole:
        return workspace_action::value(row.action);
    case ActionLabelRole:
        // The label follows the interface language, unlike ActionRole, whose fixed text can be
        // compared and passed to fromValue().
        return workspace_action::label(row.action);
    case CanLeaveRole:
        return row.canLeave();
    case CanChangeOwnerRole:
        return row.canChangeOwner();
    case LocalNameRole: {
        const QString name = row.workspace.name.value_or(QString());
        return name.isEmpty() ? S::current().profile_default_workspace() : name;
    }
    case LocalMemberTextRole: {
        const qint64 count = row.workspace.totalMember.value_or(0);
        const S &s = S::current();
        return QString::number(count) + QLatin1Char(' ') + (count == 1 ? s.profile_label_member() : s.profile_label_members());
    }
    case LocalOwnerLineRole: {
        const QString email = row.ownerEmail();
        return email.isEmpty() ? QString() : S::current().profile_label_owner(email);
    }
    default:
        return QVariant();
    }
}

} // namespace kestrum
