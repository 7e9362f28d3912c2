/*
 * Holds the members list, its counts and the workspace's roles in one state, and sends the
 * requests that fill or change them. getMembers starts a list and remembers its search and page
 * size; the next page, the silent refresh and the retry build on those, so they continue the same
 * list. Each request is awaited through guarded: an answer is written into the state, while a
 * failure mostly leaves its message there and keeps the old data. Changes to a member report true
 * or false, and on success the list is adjusted or fetched again. Role names, labels and ids are
 * translated into one another here too.
 */
#include "pages/setting/members/members_provider.h"

#include "core/logging.h"
#include "generated/l10n.h"
#include "services/analytics/analytics_service.h"

#include <QCoro/QCoroTask>
#include <QLoggingCategory>

namespace kestrum {

namespace {

// A further page exists when the answer's "meta" has a "next" above 0.
bool hasNextPage(const models::ListMembersResponse &answer)
{
    return answer.meta && answer.meta->next.value_or(0) > 0;
}

// A role name as compared with a label: "_" and "-" read as blanks, lower
// case, trimmed.
QString normalisedRoleName(QString text)
{
    // Trimming comes last because a leading sign turns into a blank: "_Admin" becomes "admin".
    // Blanks inside are not merged, so "team - lead" does not equal "team lead".
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    text.replace(QLatin1Char('-'), QLatin1Char(' '));
    return text.toLower().trimmed();
}

} // namespace

QString UserRoleX::roleText(UserRole role)
{
    switch (role) {
    case UserRole::owner:
        return QStringLiteral("owner");
    case UserRole::admin:
        return QStringLiteral("admin");
    case UserRole::member:
        break;
    }
    return QStringLiteral("member");
}

// Anything but "owner" and "admin", an empty text included, is read as member, the role with the
// fewest rights. " Admin " gives admin.
UserRole UserRoleX::fromValue(const QString &text)
{
    const QString value = text.trimmed().toLower();
    for (const UserRole role : {UserRole::owner, UserRole::admin})
        if (value == roleText(role))
            return role;
    return UserRole::member;
}

QString UserRoleX::getLabel(UserRole role)
{
    const S &s = S::current();
    switch (role) {
    case UserRole::owner:
        return s.user_role_owner();
    case UserRole::admin:
        return s.user_role_admin();
    case UserRole::member:
        break;
    }
    return s.user_role_member();
}

bool UserRoleX::managesMembers(const QString &roleText)
{
    return fromValue(roleText) != UserRole::member;
}

QString MembersProvider::roleIdOfLabel(const QList<models::RoleListResponse> &roles, const QString &label)
{
    // A label of the current language stands for its role's name.
    const QString shown = label.trimmed();
    // A label that is none of the three stays as typed, so a role with another name is still found
    // by that name.
    QString value = shown;
    for (const UserRole role : {UserRole::owner, UserRole::admin, UserRole::member}) {
        if (shown == UserRoleX::getLabel(role)) {
            value = UserRoleX::roleText(role);
            break;
        }
    }
    return roleIdOf(roles, value.toLower().trimmed());
}

QString MembersProvider::roleIdOf(const QList<models::RoleListResponse> &roles, const QString &name)
{
    const QString wanted = normalisedRoleName(name);
    // Without this an empty name would match the first role that has no name.
    if (wanted.isEmpty())
        return QString();
    for (const models::RoleListResponse &role : roles) {
        // The first match wins. A match without an id gives "", the same answer as no match, which
        // callers treat as an unknown role.
        if (normalisedRoleName(role.name.value_or(QString())) == wanted)
            return role.id.value_or(QString());
    }
    return QString();
}

MembersProvider::MembersProvider(core::Container &container)
    : core::Notifier<MembersUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

// The filter sent with a list request: joined members, pending invitations, or no filter at all
// for the All tab.
std::optional<bool> MembersProvider::isJoinedOf(MemberTabType tab)
{
    switch (tab) {
    case MemberTab::Active:
        return true;
    case MemberTab::Waiting:
        return false;
    case MemberTab::All:
        break;
    }
    return std::nullopt;
}

// The message stays until another failure replaces it or getMembers clears it.
void MembersProvider::recordFailure(const QString &message)
{
    update([&message](MembersUIModel &model) { model.errorTextFromServer = message; });
}

QCoro::Task<void> MembersProvider::getMembers(models::PageRequest request, std::optional<QString> search)
{
    // The new list replaces whatever the earlier one was still waiting for.
    m_nextPage.take();
    // A late refresh of the earlier list would otherwise overwrite the rows of the new search.
    m_silentPage.take();
    m_search = search;
    // Remembered for the later pages. A size of 0 or less is kept as 1, so the row count worked
    // out in refreshMembersSilently never falls to 0.
    m_pageSize = std::max<qint64>(1, request.take);
    update([&request](MembersUIModel &model) {
        model.isLoading = true;
        model.firstPageFailed = false;
        // The next page dropped above will not lower this flag itself, and loadMoreMembers does
        // nothing while it is up.
        model.isLoadingMore = false;
        model.errorTextFromServer.clear();
        model.members.clear();
        model.currentPage = int(request.page);
    });
    // The tab is read from the state at this point, so a caller that changes it must do so before
    // calling.
    const auto answer = co_await guarded(m_firstPage, m_api.listMembers(request, search, isJoinedOf(state().selectedTab)),
                                         [this](const QString &message) {
        // The list stays empty; paging keeps what it knew.
        update([&message](MembersUIModel &model) {
            model.isLoading = false;
            model.firstPageFailed = true;
            model.errorTextFromServer = message;
        });
    });
    if (!answer)
        co_return;
    update([&answer, &request](MembersUIModel &model) {
        // Replaces the rows, where loadMoreMembers appends to them.
        model.members = answer->data;
        model.isLoading = false;
        model.hasMoreMembers = hasNextPage(*answer);
        model.currentPage = int(request.page);
    });
}

QCoro::Task<void> MembersProvider::reloadFirstPage()
{
    // The size is the one last used, so after a tab change a retry asks for the tab's page size,
    // not for kFirstPageSize.
    const models::PageRequest request{1, m_pageSize};
    co_await getMembers(request, m_search);
}

QCoro::Task<void> MembersProvider::refreshMembersSilently()
{
    // The shown list again: its search, and as many rows as its pages hold,
    // so that the next page still continues it.
    const models::PageRequest request{1, std::max<qint64>(kFirstPageSize, m_pageSize * std::max(1, state().currentPage))};
    // With pages of 20 and page 3 reached, the request above asks for page 1 with 60 rows, unless
    // kFirstPageSize is larger. The next page is then still page 4 of 20, rows 61 to 80.
    const std::optional<QString> search = m_search;
    const std::optional<bool> joined = isJoinedOf(state().selectedTab);
    const auto answer = co_await guarded(m_silentPage, m_api.listMembers(request, search, joined),
                                         [this](const QString &message) { recordFailure(message); });
    if (!answer)
        co_return;
    // Only the rows change: the page number and the loading flag stay, so the old rows remain on
    // show until the new ones replace them.
    update([&answer](MembersUIModel &model) { model.members = answer->data; });
}

QCoro::Task<void> MembersProvider::countMembers()
{
    const auto answer = co_await guarded(m_counts, m_api.countMembers(),
                                         [this](const QString &message) { recordFailure(message); });
    if (!answer)
        co_return;
    update([&answer](MembersUIModel &model) {
        // A bucket without an entry counts 0; an entry without a count
        // leaves that count as it was.
        const auto countOf = [&answer](models::RoleName bucket, int previous) {
            for (const models::CountMemberItem &item : answer->data) {
                if (item.roleName == bucket)
                    return item.count ? int(*item.count) : previous;
            }
            return 0;
        };
        // An answer with a single entry, allMembers at 12, sets allCount to 12 and the other two
        // to 0.
        model.allCount = countOf(models::RoleName::allMembers, model.allCount);
        model.adminCount = countOf(models::RoleName::admin, model.adminCount);
        model.memberCount = countOf(models::RoleName::member, model.memberCount);
    });
}

QCoro::Task<void> MembersProvider::getRoles()
{
    const auto answer = co_await guarded(m_roles, m_api.listRoles(),
                                         [this](const QString &message) { recordFailure(message); });
    if (!answer)
        co_return;
    update([&answer](MembersUIModel &model) { model.roles = *answer; });
}

QCoro::Task<void> MembersProvider::loadMoreMembers()
{
    // Scrolling near the end calls this again and again; a page already on its way, or the last
    // page reached, ends it here.
    if (state().isLoadingMore || !state().hasMoreMembers)
        co_return;
    // currentPage moves on only after success, so a page that failed is asked for again under the
    // same number.
    const models::PageRequest request{state().currentPage + 1, m_pageSize};
    const std::optional<QString> search = m_search;
    const std::optional<bool> joined = isJoinedOf(state().selectedTab);
    // Raised before the wait, so that a scroll arriving meanwhile does not ask for the same page
    // twice.
    update([](MembersUIModel &model) { model.isLoadingMore = true; });
    const auto answer = co_await guarded(m_nextPage, m_api.listMembers(request, search, joined),
                                         [this](const QString &message) {
        qCDebug(lcState).noquote() << "error loading more members:" << message;
        update([&message](MembersUIModel &model) {
            // Lowered on failure too, or no further page could be asked for until a new list
            // starts. The rows already shown stay.
            model.isLoadingMore = false;
            model.errorTextFromServer = message;
        });
    });
    if (!answer)
        co_return;
    update([&answer, &request](MembersUIModel &model) {
        model.members.append(answer->data);
        model.isLoadingMore = false;
        model.hasMoreMembers = hasNextPage(*answer);
        model.currentPage = int(request.page);
    });
}

QCoro::Task<void> MembersProvider::setTabAndFetch(MemberTabType tab, std::optional<QString> search)
{
    // Must come before getMembers, which takes its filter from selectedTab. hasMoreMembers is a
    // first assumption that the answer corrects; after a failure it stays true.
    update([tab](MembersUIModel &model) {
        model.selectedTab = tab;
        model.members.clear();
        model.currentPage = 1;
        model.hasMoreMembers = true;
    });
    const models::PageRequest request{1, kTabPageSize};
    co_await getMembers(request, std::move(search));
}

QCoro::Task<void> MembersProvider::getWaitingCount()
{
    // One row is enough, since the number is read from the answer's total: a total of 7 gives 7
    // although a single row came. No search is sent, so the count covers pending invitations
    // outside the current search.
    const models::PageRequest request{1, 1};
    // A failure is dropped without a message, and the old count stays.
    const auto answer = co_await guarded(m_waiting, m_api.listMembers(request, std::nullopt, false),
                                         [](const QString &) {});
    if (!answer)
        co_return;
    update([&answer](MembersUIModel &model) {
        model.waitingCount = answer->meta ? int(answer->meta->total.value_or(0)) : 0;
    });
}

QCoro::Task<bool> MembersProvider::removeMember(QStringList ids)
{
    // With no ids nothing is sent, and the caller is told that nothing was removed.
    if (ids.isEmpty())
        co_return false;
    const QStringList sent = ids;
    const bool removed = co_await guarded(m_api.removeMember(sent), [this](const QString &message) { recordFailure(message); });
    if (!removed)
        co_return false;
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("member_removed"),
                                                      {{QStringLiteral("file_count"), int(ids.size())}});
    update([&ids](MembersUIModel &model) {
        // Takes the rows out here, so no new list is needed; rows without an id stay. The counts
        // are left to the caller.
        model.members.removeIf([&ids](const models::MembersResponse &row) { return row.id && ids.contains(*row.id); });
    });
    co_return true;
}

QCoro::Task<bool> MembersProvider::updateMemberRole(QString roleId, QString memberId)
{
    // An unknown label arrives as an empty role id. It is refused before a request goes out, with
    // a message of its own.
    if (roleId.trimmed().isEmpty() || memberId.isEmpty()) {
        recordFailure(QStringLiteral("No role matches the chosen label"));
        co_return false;
    }
    const bool changed = co_await guarded(m_api.updateRole(roleId, memberId),
                                          [this](const QString &message) { recordFailure(message); });
    if (!changed)
        co_return false;
    // The row shows its new role at once, before any reload. The name is looked up by id in the
    // loaded roles; when the id is not among them the row's role becomes empty.
    update([&roleId, &memberId](MembersUIModel &model) {
        QString name;
        for (const models::RoleListResponse &role : model.roles) {
            if (role.id == roleId) {
                name = role.name.value_or(QString());
                break;
            }
        }
        for (models::MembersResponse &row : model.members) {
            if (row.id == memberId)
                row.userRole = name;
        }
    });
    co_return true;
}

QCoro::Task<bool> MembersProvider::updateMemberUsingAI(QString memberId, bool usingAi)
{
    const bool changed = co_await guarded(m_api.updateUsingAI(memberId, usingAi),
                                          [this](const QString &message) { recordFailure(message); });
    if (!changed)
        co_return false;
    // The change has already gone through, so a refresh that fails leaves its message but the
    // result is still true.
    co_await refreshMembersSilently();
    co_return true;
}

QCoro::Task<bool> MembersProvider::cancelInvite(QString email)
{
    const auto cancelled = co_await guarded(m_api.cancelInvite(email), [this](const QString &message) { recordFailure(message); });
    // Two ways to fail: the request got no answer, which leaves a message, or the answer itself
    // was false, which leaves none.
    if (!cancelled || !*cancelled)
        co_return false;
    // The list is fetched again rather than edited, because only the address is known here, not
    // the row's id.
    co_await refreshMembersSilently();
    co_return true;
}

} // namespace kestrum
