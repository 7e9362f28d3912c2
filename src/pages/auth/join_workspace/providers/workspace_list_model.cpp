/*
 * Keeps two sections in one row list: the person's own workspaces fill the first m_ownRows rows
 * and the invitations follow, so m_ownRows marks the border. A load raises the loading flag, sends
 * a request on its section's lane and ends in showOwn, showInvited or showFailure, which lower the
 * flag and emit stateChanged. An own-list answer may also write fresher details into CacheAuth,
 * whose change signal feeds the counter m_detailStores. Comparing that counter with its value at
 * request time keeps an older answer from overwriting newer details.
 */
#include "pages/auth/join_workspace/providers/workspace_list_model.h"

#include "app/storage/cache_auth.h"
#include "pages/auth/join_workspace/providers/workspace_item_data.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

QList<WorkspaceRow> rowsOf(const QList<models::OrgInviteResponse> &workspaces, bool invited)
{
    QList<WorkspaceRow> rows;
    rows.reserve(workspaces.size());
    for (const models::OrgInviteResponse &entry : workspaces)
        rows.append(WorkspaceRow{entry, invited});
    return rows;
}

} // namespace

WorkspaceListModel::WorkspaceListModel(core::Container &container)
    : core::ListModel<WorkspaceRow>(core::Scope::User)
    , m_container(container)
    , m_api(container)
{
    CacheAuth &auth = container.get<CacheAuth>();
    // The identifier is read before connecting, so the first signal already has something to
    // compare with. Storing "a" over "a" raises m_detailStores from 0 to 1; storing "b" over "a"
    // leaves the counter alone and only moves m_storedId.
    m_storedId = auth.originalWorkspace().id;
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, [this, &auth] {
        // The same workspace stored again has newer details; another one
        // is a switch.
        const std::optional<QString> id = auth.originalWorkspace().id;
        if (id == m_storedId)
            ++m_detailStores;
        m_storedId = id;
    });
}

QHash<int, QByteArray> WorkspaceListModel::roleNames() const
{
    return {{OrgIdRole, "orgId"},       {NameRole, "name"},         {MemberCountRole, "memberCount"},
            {LogoRole, "logo"},         {UserRoleRole, "userRole"}, {AvatarTextRole, "avatarText"},
            {InvitedRole, "invited"},   {ItemRole, "item"},         {EntryRole, "entry"},
            {FirstInvitedRole, "firstInvited"}, {EntranceMsRole, "entranceMs"}};
}

QVariant WorkspaceListModel::data(const QModelIndex &index, int role) const
{
    // What depends on the row's place in its section rather than on the row.
    if ((role == FirstInvitedRole || role == EntranceMsRole)
        && checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        // With m_ownRows = 2, row 3 is the second invitation: its position is 3 - 2 = 1, so its
        // entrance runs 300 + 100 * 1 = 400 ms. Row 2, the first invitation, starts again at 300
        // ms.
        const int position = index.row() < m_ownRows ? index.row() : index.row() - m_ownRows;
        if (role == FirstInvitedRole)
            return index.row() == m_ownRows;
        return kEntranceMs + kEntranceStepMs * position;
    }
    return core::ListModel<WorkspaceRow>::data(index, role);
}

QVariant WorkspaceListModel::roleData(const WorkspaceRow &row, int role) const
{
    const WorkspaceItemData item = WorkspaceItemData::fromOrgInvite(row.entry);
    switch (role) {
    case OrgIdRole:
        return item.orgIdText();
    case NameRole:
        return item.name;
    case MemberCountRole:
        return item.memberCount;
    case LogoRole:
        return item.logo;
    case UserRoleRole:
        return item.userRole;
    case AvatarTextRole:
        return row.entry.avatarText();
    case InvitedRole:
        return row.invited;
    case ItemRole:
        return QVariant::fromValue(item);
    case EntryRole:
        return QVariant::fromValue(row.entry);
    default:
        return QVariant();
    }
}

int WorkspaceListModel::ownedCount() const
{
    const QList<WorkspaceRow> &all = rows();
    // The count stops at the border, so an invitation that carries the owner role doesn't use up
    // the limit. The comparison is case-sensitive, and an absent role doesn't match.
    return int(std::count_if(all.begin(), all.begin() + m_ownRows, [](const WorkspaceRow &row) {
        return row.entry.userRole == QStringLiteral("owner");
    }));
}

QList<models::OrgInviteResponse> WorkspaceListModel::ownWorkspaces() const
{
    QList<models::OrgInviteResponse> list;
    for (qsizetype i = 0; i < m_ownRows; ++i)
        list.append(rows().at(i).entry);
    return list;
}

QList<models::OrgInviteResponse> WorkspaceListModel::invitedWorkspaces() const
{
    QList<models::OrgInviteResponse> list;
    for (qsizetype i = m_ownRows; i < rows().size(); ++i)
        list.append(rows().at(i).entry);
    return list;
}

void WorkspaceListModel::load()
{
    beginLoading();
    const auto failure = [this](const QString &message) { showFailure(message); };
    // Taken before the request is made, so details stored while the answer is on its way make the
    // two counts differ in showOwn.
    const quint64 storesBefore = m_detailStores;
    run(m_ownLoad, m_api.listWorkspaces(),
        [this, storesBefore](models::WorkspaceResponse answer) { showOwn(std::move(answer.data), storesBefore); },
        failure);
    run(m_invitedLoad, m_api.listInvitedWorkspaces(),
        [this](models::WorkspaceResponse answer) { showInvited(std::move(answer.data)); }, failure);
}

QCoro::Task<void> WorkspaceListModel::getWorkspaces()
{
    beginLoading();
    const quint64 storesBefore = m_detailStores;
    const auto answer = co_await guarded(m_ownLoad, m_api.listWorkspaces(),
                                         [this](const QString &message) { showFailure(message); });
    // No answer means the request failed or was dropped; the rows then stay as they are.
    if (answer)
        showOwn(answer->data, storesBefore);
}

QCoro::Task<void> WorkspaceListModel::getInvitedWorkspaces()
{
    beginLoading();
    const auto answer = co_await guarded(m_invitedLoad, m_api.listInvitedWorkspaces(),
                                         [this](const QString &message) { showFailure(message); });
    if (answer)
        showInvited(answer->data);
}

void WorkspaceListModel::beginLoading()
{
    // A second request made while the flag is up changes nothing a view can see, so it emits no
    // signal.
    if (m_isLoading)
        return;
    m_isLoading = true;
    Q_EMIT stateChanged();
}

void WorkspaceListModel::showOwn(QList<models::OrgInviteResponse> workspaces, quint64 storesBefore)
{
    // The current workspace's details were stored again after the list was
    // asked for (a rename or a logo answered first): the list's entry of it
    // is the older one and stays out. After a switch the list still brings
    // the new workspace's details.
    if (storesBefore == m_detailStores)
        refreshCurrentWorkspace(workspaces);
    m_isLoading = false;
    const int count = int(workspaces.size());
    // The old m_ownRows tells how many rows to take out, so it may change only after this call.
    // With 2 own rows and 3 in the answer, rows 0 and 1 give way to three new ones and the first
    // invitation moves from row 2 to row 3.
    replaceRows(0, m_ownRows, rowsOf(workspaces, false));
    m_ownRows = count;
    placesChanged();
    Q_EMIT stateChanged();
}

void WorkspaceListModel::showInvited(QList<models::OrgInviteResponse> workspaces)
{
    m_isLoading = false;
    // The section runs from the border to the end: with 5 rows, 2 of them own, it replaces 5 - 2 =
    // 3 rows starting at row 2. The border itself doesn't move.
    replaceRows(m_ownRows, int(rows().size()) - m_ownRows, rowsOf(workspaces, true));
    placesChanged();
    Q_EMIT stateChanged();
}

void WorkspaceListModel::placesChanged()
{
    // Rows made while a section was replaced read their place before the
    // section's new size was known.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {FirstInvitedRole, EntranceMsRole});
}

void WorkspaceListModel::showFailure(const QString &message)
{
    // The rows stay as they were.
    m_isLoading = false;
    m_errorText = message;
    Q_EMIT stateChanged();
}

void WorkspaceListModel::refreshCurrentWorkspace(const QList<models::OrgInviteResponse> &workspaces)
{
    if (workspaces.isEmpty())
        return;
    CacheAuth &auth = m_container.get<CacheAuth>();
    const models::OrgInviteResponse &current = auth.originalWorkspace();
    const auto found = std::find_if(workspaces.begin(), workspaces.end(),
                                    [&current](const models::OrgInviteResponse &entry) { return entry.id == current.id; });
    // Two absent identifiers compare equal in the search above, so a match without a usable
    // identifier is turned away here.
    if (found == workspaces.end() || found->id.value_or(QString()).isEmpty())
        return;
    // Same identifier: no workspace switch, only fresher details.
    models::OrgInviteResponse refreshed = current;
    // The changes go into a copy because current is a const reference. Fields not assigned here,
    // the logo among them, keep their stored values.
    refreshed.name = found->name;
    refreshed.id = found->id;
    refreshed.userRole = found->userRole;
    refreshed.totalMember = found->totalMember;
    auth.saveOriginalWorkspace(refreshed);
}

void WorkspaceListModel::resetState()
{
    // The border goes to 0 before the rows do: ownedCount() walks up to begin() + m_ownRows, which
    // would pass the end of an emptied list if a signal of the reset made a view ask for it.
    m_ownRows = 0;
    core::ListModel<WorkspaceRow>::resetState();
    m_isLoading = false;
    m_errorText.clear();
    Q_EMIT stateChanged();
}

} // namespace kestrum
