/*
 * Loads a group's members page by page into the notifier's state and removes single members
 * through the group list. fetchMembers and loadMore set the loading flags and hand over to
 * loadPage, which writes the arriving rows and the page number. Both go through the m_pages lane,
 * so an answer overtaken by a newer load leaves the state alone. removeMember works outside that
 * lane and so compares the held group again once its request is answered.
 */
#include "pages/group/provider/group_member_notifier.h"

#include "core/container.h"
#include "pages/knowledge/group_list_notifier.h"
#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_outcome.h"

#include <algorithm>

namespace kestrum {

using knowledge_outcome::outcomeOf;
namespace gk = models::group_knowledge;

GroupMemberNotifier::GroupMemberNotifier(core::Container &container)
    : core::Notifier<GroupMemberState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

QCoro::Task<void> GroupMemberNotifier::fetchMembers(QString groupId, std::optional<QString> search)
{
    // For the group already held, a new search or a reload leaves the old rows in the list until
    // page 1 replaces them.
    update([&](GroupMemberState &next) {
        if (next.groupId != groupId) {
            // Another group's members never show under this one.
            next.members.clear();
            next.hasMoreData = true;
            next.currentPage = 1;
        }
        next.isLoading = true;
        next.isLoadingMore = false; // a page still on its way is dropped
        next.error.reset();
        next.groupId = groupId;
        next.searchKeyword = search;
    });
    co_await loadPage(std::move(groupId), std::move(search), 1);
}

QCoro::Task<void> GroupMemberNotifier::loadMore()
{
    const GroupMemberState &now = state();
    if (!now.hasMoreData || now.isLoading || now.isLoadingMore || !now.groupId)
        co_return;
    const QString groupId = *now.groupId;
    const std::optional<QString> search = now.searchKeyword;
    // currentPage moves only when rows arrive, so a failed page is asked for again: with page 2
    // held, each try asks for 3.
    const int page = now.currentPage + 1;
    update([](GroupMemberState &next) { next.isLoadingMore = true; });
    co_await loadPage(groupId, search, page);
}

QCoro::Task<void> GroupMemberNotifier::loadPage(QString groupId, std::optional<QString> search, int page)
{
    gk::ListGroupMemberRequest request;
    request.page = page;
    request.take = kPageSize;
    if (search && !search->isEmpty())
        request.search = search;
    const auto answer = co_await guarded(m_pages, outcomeOf(m_api.getListMemberInGroup(groupId, std::move(request))));
    if (!answer)
        co_return; // a newer load of this or another group took over
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](GroupMemberState &next) {
            next.isLoading = false;
            next.isLoadingMore = false;
            next.error = text;
        });
        co_return;
    }
    const QList<gk::MemberDetail> &rows = answer->value->data;
    update([&](GroupMemberState &next) {
        if (page == 1)
            next.members = rows;
        else
            next.members.append(rows);
        next.currentPage = page;
        // A full page counts as a sign of more: 30 rows keep this true, 12 end the paging. With
        // exactly 60 members, page 3 comes back empty and ends it.
        next.hasMoreData = rows.size() >= kPageSize;
        next.isLoading = false;
        next.isLoadingMore = false;
    });
}

QCoro::Task<bool> GroupMemberNotifier::removeMember(QString groupId, QString memberId)
{
    const GroupMemberState &now = state();
    const bool held = now.groupId == groupId
                      && std::any_of(now.members.begin(), now.members.end(),
                                     [&](const gk::MemberDetail &member) { return member.id == memberId; });
    if (!held || memberId.isEmpty())
        co_return false;
    update([](GroupMemberState &next) { next.isRemoving = true; });
    GroupListNotifier &groups = m_container.get<GroupListNotifier>();
    const std::optional<QStringList> ids = QStringList{memberId};
    const core::FailureHandler onFailure = [this](const QString &message) {
        update([&](GroupMemberState &next) {
            next.isRemoving = false;
            next.error = message;
        });
    };
    const auto removed = co_await guarded(groups.updateGroupMembers(groupId, ids), onFailure);
    if (!removed)
        co_return false;
    // Another group may have been loaded during the request. Its list is then left as it is,
    // though the result still reports the removal. An answer of false keeps the member listed.
    update([&](GroupMemberState &next) {
        next.isRemoving = false;
        if (*removed && next.groupId == groupId)
            next.members.removeIf([&](const gk::MemberDetail &member) { return member.id == memberId; });
    });
    co_return *removed;
}

} // namespace kestrum
