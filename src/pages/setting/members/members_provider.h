#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/setting/members/members_ui_model.h"
#include "services/apis/members/members_api.h"

#include <qqmlintegration.h>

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

    explicit MembersProvider(core::Container &container);

    // Loads one page as the new list (emptied at once, so the views show
    // their loading look). `search` is the trimmed text, or none.
    QCoro::Task<void> getMembers(models::PageRequest request, std::optional<QString> search = std::nullopt);
    // Page 1 of the selected tab, unfiltered, in place of the list; no
    // loading state, paging unchanged.
    QCoro::Task<void> refreshMembersSilently();
    // The counts of all members, admins and members.
    QCoro::Task<void> countMembers();
    QCoro::Task<void> getRoles();

private:
    static std::optional<bool> isJoinedOf(MemberTabType tab);
    void recordFailure(const QString &message);

    api::MembersApi m_api;
    core::Lane m_firstPage;
    core::Lane m_silentPage;
    core::Lane m_counts;
    core::Lane m_roles;
};

} // namespace kestrum
