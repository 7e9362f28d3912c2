#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/setting/members/members_ui_model.h"
#include "services/apis/members/members_api.h"

#include <qqmlintegration.h>

#include <QStringList>

#include <optional>

namespace kestrum {

// The members of the current workspace for both layouts: the list, loaded
// page by page for the selected tab, the counts per role and the roles.
// Sign-in, the workspace choice and the switchers reload it through
// `getMembers`, `countMembers`, `getRoles` and `refreshMembersSilently`.
// No operation throws: a failure is kept as `errorTextFromServer`.
//
// Workspace state: a switch or a sign-out empties it, and an answer for the
// previous workspace is dropped when it arrives.
// The QML tools cannot follow a template base: they are shown the
// non-template one, which holds every signal QML reaches.
#ifdef Q_MOC_RUN
class MembersProvider : public kestrum::core::NotifierBase {
#else
class MembersProvider : public core::Notifier<MembersUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(MembersProvider)
    Q_PROPERTY(kestrum::MembersUIModel state READ state NOTIFY stateChanged)
public:
    // Page sizes of the list requests.
    static constexpr qint64 kFirstPageSize = 20;
    static constexpr qint64 kTabPageSize = 30;

    explicit MembersProvider(core::Container &container);

    // Loads one page as the new list (emptied at once, so the views show
    // their loading look). `search` is the trimmed text, or none.
    QCoro::Task<void> getMembers(models::PageRequest request, std::optional<QString> search = std::nullopt);
    // The first page again, with the search and page size of the last one.
    QCoro::Task<void> reloadFirstPage();
    // Page 1 of the selected tab, unfiltered, in place of the list; no
    // loading state, paging unchanged.
    QCoro::Task<void> refreshMembersSilently();
    // The counts of all members, admins and members.
    QCoro::Task<void> countMembers();
    QCoro::Task<void> getRoles();
    // Appends the next page of the list as it was loaded (its search and
    // page size); nothing while one is on its way or none is left. A first
    // page loaded meanwhile drops it.
    QCoro::Task<void> loadMoreMembers();
    // Switches the tab and loads its first page (30 rows).
    QCoro::Task<void> setTabAndFetch(MemberTabType tab, std::optional<QString> search = std::nullopt);
    // The number of pending invitations; a failure changes nothing.
    QCoro::Task<void> getWaitingCount();

    // The changes: each answers whether it succeeded (a failure is kept as
    // `errorTextFromServer` and leaves the list as it was).
    // Removes all `ids` in one request and drops their rows.
    QCoro::Task<bool> removeMember(QStringList ids);
    // Gives a member the role `roleId`; an empty id is refused here, never
    // sent.
    QCoro::Task<bool> updateMemberRole(QString roleId, QString memberId);
    // Turns AI access on or off, then reloads the rows quietly.
    QCoro::Task<bool> updateMemberUsingAI(QString memberId, bool usingAi);
    // True when the invitation was cancelled; the rows then reload quietly.
    QCoro::Task<bool> cancelInvite(QString email);

    // The identifier of the role whose name is `name` (compared lower-case,
    // "_" and "-" read as blanks, trimmed); "" when none is.
    static QString roleIdOf(const QList<models::RoleListResponse> &roles, const QString &name);
    // The role id of a label shown in either interface language ("Admin",
    // its Korean label) or of a role name; "" when no role is called so.
    static QString roleIdOfLabel(const QList<models::RoleListResponse> &roles, const QString &label);

private:
    static std::optional<bool> isJoinedOf(MemberTabType tab);
    void recordFailure(const QString &message);

    core::Container &m_container;
    api::MembersApi m_api;
    core::Lane m_firstPage;
    core::Lane m_nextPage;
    core::Lane m_silentPage;
    core::Lane m_waiting;
    // The search and page size the shown list was loaded with; further
    // pages and quiet reloads continue it.
    std::optional<QString> m_search;
    qint64 m_pageSize = kFirstPageSize;
    core::Lane m_counts;
    core::Lane m_roles;
};

} // namespace kestrum
