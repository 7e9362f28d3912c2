#include "pages/setting/members/members_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// A further page exists when the answer's "meta" has a "next" above 0.
bool hasNextPage(const models::ListMembersResponse &answer)
{
    return answer.meta && answer.meta->next.value_or(0) > 0;
}

} // namespace

MembersProvider::MembersProvider(core::Container &container)
    : core::Notifier<MembersUIModel>(core::Scope::Workspace)
    , m_api(container)
{
}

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

void MembersProvider::recordFailure(const QString &message)
{
    update([&message](MembersUIModel &model) { model.errorTextFromServer = message; });
}

QCoro::Task<void> MembersProvider::getMembers(models::PageRequest request, std::optional<QString> search)
{
    update([&request](MembersUIModel &model) {
        model.isLoading = true;
        model.errorTextFromServer.clear();
        model.members.clear();
        model.currentPage = int(request.page);
    });
    const auto answer = co_await guarded(m_firstPage, m_api.listMembers(request, search, isJoinedOf(state().selectedTab)),
                                         [this](const QString &message) {
        // The list stays empty; paging keeps what it knew.
        update([&message](MembersUIModel &model) {
            model.isLoading = false;
            model.errorTextFromServer = message;
        });
    });
    if (!answer)
        co_return;
    update([&answer, &request](MembersUIModel &model) {
        model.members = answer->data;
        model.isLoading = false;
        model.hasMoreMembers = hasNextPage(*answer);
        model.currentPage = int(request.page);
    });
}

QCoro::Task<void> MembersProvider::refreshMembersSilently()
{
    const auto answer = co_await guarded(
        m_silentPage, m_api.listMembers(models::PageRequest{1, kFirstPageSize}, std::nullopt, isJoinedOf(state().selectedTab)),
        [this](const QString &message) { recordFailure(message); });
    if (!answer)
        co_return;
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

} // namespace kestrum
