/*
 * Loads the workspace's groups page by page and runs create, update, member and delete requests
 * against the service. Each operation raises its busy flag and clears its old error, awaits the
 * answer, then lowers the flag and either stores a mapped error text or applies the result.
 * Creating, deleting and changing members reload the first page, while an edit of name and
 * description is patched into the loaded rows.
 */
#include "pages/knowledge/group_list_notifier.h"

#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_outcome.h"

namespace kestrum {

using knowledge_outcome::outcomeOf;
namespace gk = models::group_knowledge;

GroupListNotifier::GroupListNotifier(core::Container &container)
    : core::Notifier<GroupListState>(core::Scope::Workspace)
    , m_api(container)
{
}

void GroupListNotifier::onReset()
{
    // The keyword lives outside the state, so it needs its own reset; otherwise `loadMore` could
    // carry an old search on.
    m_keyword.reset();
}

QCoro::Task<void> GroupListNotifier::fetchGroupList(std::optional<QString> keyword, int page)
{
    // Kept before the request goes out, so that `loadMore` continues the same search.
    m_keyword = keyword;
    update([&](GroupListState &next) {
        // Both flags are written each time: a first page that takes over from a pending page 2
        // sets `isLoading` and also lowers `isLoadingMore`.
        next.isLoading = page == 1;
        next.isLoadingMore = page > 1;
        next.error.reset();
    });
    gk::ListGroupRequest request;
    request.page = page;
    request.take = kPageSize;
    // An empty keyword is left out of the request, the same as no keyword.
    if (keyword && !keyword->isEmpty())
        request.keyword = keyword;
    const auto answer = co_await guarded(m_listLane, outcomeOf(m_api.getListGroups(std::move(request))));
    // Without an answer the flags stay untouched, since a newer fetch in the same lane may already
    // have set them for itself.
    if (!answer)
        co_return;
    // The failure is checked first because `value` is read only on success. The groups loaded so
    // far stay in place.
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](GroupListState &next) {
            next.isLoading = false;
            next.isLoadingMore = false;
            next.error = text;
        });
        co_return;
    }
    const gk::ListGroupResponse &list = *answer->value;
    update([&](GroupListState &next) {
        if (page == 1)
            next.groups = list.data;
        else
            next.groups.append(list.data);
        // A full page counts as a sign of more. With 20 groups, pages 1 and 2 both come back full,
        // and page 3 comes back empty, appends nothing and ends the paging.
        next.hasMoreData = list.data.size() >= kPageSize;
        if (page == 1)
            next.totalGroups = list.meta ? list.meta->total.value_or(0) : 0;
        // Moves on only after a success, so when page 2 fails `currentPage` stays 1 and the next
        // `loadMore` asks for page 2 again.
        next.currentPage = page;
        next.isLoading = false;
        next.isLoadingMore = false;
    });
}

QCoro::Task<void> GroupListNotifier::loadMore()
{
    const GroupListState &now = state();
    // One page at a time: a second call during a load would ask for the same page number again.
    if (!now.hasMoreData || now.isLoading || now.isLoadingMore)
        co_return;
    co_await fetchGroupList(m_keyword, now.currentPage + 1);
}

QCoro::Task<void> GroupListNotifier::refresh(std::optional<QString> keyword)
{
    // Called without a keyword, this also clears the stored search, so the list returns to the
    // first page of all groups.
    return fetchGroupList(std::move(keyword), 1);
}

QCoro::Task<bool> GroupListNotifier::createNewGroup(QString name, QString description, QStringList memberIds)
{
    update([](GroupListState &next) {
        next.isCreating = true;
        next.createError.reset();
    });
    gk::CreateGroupRequest request;
    request.name = std::move(name);
    // An empty description is left out here, unlike in `updateExistingGroup`.
    if (!description.isEmpty())
        request.description = std::move(description);
    request.memberIds = std::move(memberIds);
    const auto answer = co_await guarded(outcomeOf(m_api.createGroup(std::move(request))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](GroupListState &next) {
            next.isCreating = false;
            next.createError = text;
        });
        co_return false;
    }
    update([](GroupListState &next) { next.isCreating = false; });
    // A request that went through can still carry a false status; that gives false with no
    // `createError`.
    if (!answer->value->status)
        co_return false;
    // The group exists by now, so the outcome of the reload does not change the result. A failed
    // reload shows in `error`, not in `createError`.
    const bool refreshed = co_await guarded(refresh());
    Q_UNUSED(refreshed);
    co_return true;
}

QCoro::Task<bool> GroupListNotifier::updateExistingGroup(QString groupId, QString name, QString description)
{
    update([](GroupListState &next) {
        next.isUpdating = true;
        next.updateError.reset();
    });
    gk::UpdateGroupRequest request;
    // Copied, not moved, because `updateGroup` needs the name and description again after the
    // answer.
    request.name = name;
    // Always sent: an emptied description is cleared, never silently kept.
    request.description = description;
    const auto answer = co_await guarded(outcomeOf(m_api.updateGroup(groupId, std::move(request))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](GroupListState &next) {
            next.isUpdating = false;
            next.updateError = text;
        });
        co_return false;
    }
    update([](GroupListState &next) { next.isUpdating = false; });
    if (!answer->value->status)
        co_return false;
    // Patching the rows keeps the loaded pages and the search, which a reload would reset to page
    // 1.
    updateGroup(groupId, name, description);
    co_return true;
}

void GroupListNotifier::updateGroup(const QString &groupId, const std::optional<QString> &name,
                                    const std::optional<QString> &description)
{
    // An absent value keeps the old one, while a present but empty one overwrites it. The loop
    // runs to the end, so a group that appended pages hold twice changes in both rows.
    update([&](GroupListState &next) {
        for (gk::GroupData &group : next.groups) {
            if (group.id != groupId)
                continue;
            if (name)
                group.name = *name;
            if (description)
                group.description = *description;
        }
    });
}

QCoro::Task<bool> GroupListNotifier::updateGroupMembers(QString groupId, std::optional<QStringList> removeMemberIds,
                                                        std::optional<QStringList> addMemberIds)
{
    // Absent and empty lists count alike: with nothing to add or remove, no request is sent and
    // neither the busy flag nor the old error changes.
    if (removeMemberIds.value_or(QStringList()).isEmpty() && addMemberIds.value_or(QStringList()).isEmpty())
        co_return false;
    update([](GroupListState &next) {
        next.isUpdatingMembers = true;
        next.updateMembersError.reset();
    });
    gk::UpdateMembersGroupRequest request;
    request.addMemberIds = addMemberIds.value_or(QStringList());
    request.removeMemberIds = removeMemberIds.value_or(QStringList());
    const auto answer = co_await guarded(outcomeOf(m_api.updateMembersGroup(std::move(groupId), std::move(request))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](GroupListState &next) {
            next.isUpdatingMembers = false;
            next.updateMembersError = text;
        });
        co_return false;
    }
    update([](GroupListState &next) { next.isUpdatingMembers = false; });
    if (!answer->value->status)
        co_return false;
    const bool refreshed = co_await guarded(refresh());
    Q_UNUSED(refreshed);
    co_return true;
}

QCoro::Task<bool> GroupListNotifier::deleteGroup(QString groupId)
{
    update([](GroupListState &next) {
        next.isDeleting = true;
        next.deleteError.reset();
    });
    const auto answer = co_await guarded(outcomeOf(m_api.deleteGroup(std::move(groupId))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](GroupListState &next) {
            next.isDeleting = false;
            next.deleteError = text;
        });
        co_return false;
    }
    update([](GroupListState &next) { next.isDeleting = false; });
    // For a deletion, success is read from the answer's data, not from `status` as in the other
    // operations.
    if (!answer->value->data.success)
        co_return false;
    const bool refreshed = co_await guarded(refresh());
    Q_UNUSED(refreshed);
    co_return true;
}

QCoro::Task<QList<gk::MemberDetail>> GroupListNotifier::fetchGroupMembers(QString groupId)
{
    const auto answer = co_await guarded(outcomeOf(m_api.getListGroupMembers(std::move(groupId))));
    // A failure gives the same empty list as a group without members; no error text is stored.
    if (!answer || answer->failure)
        co_return QList<gk::MemberDetail>();
    co_return answer->value->data;
}

} // namespace kestrum
