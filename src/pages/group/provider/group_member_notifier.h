#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_response/member_detail.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kestrum {

struct GroupMemberState {
    QList<models::group_knowledge::MemberDetail> members; // pages appended in order
    bool isLoading = false;
    bool isLoadingMore = false;
    bool hasMoreData = true;
    int currentPage = 1; // the last page that arrived
    std::optional<QString> error;
    std::optional<QString> searchKeyword; // the search the list was loaded with
    std::optional<QString> groupId; // whose members these are
    bool isRemoving = false;

    static GroupMemberState getDefault() { return {}; }
};

// The members of one member group, 30 a page, optionally searched, and the
// removal of one of them. One holder for the application; it always holds
// the group loaded last, and only that group: loading another group drops
// the previous group's members at once, a page asked for one group or
// search never lands in the list of another, and a removal names only a
// member held for the group it is asked for. Workspace state. No operation
// throws.
class GroupMemberNotifier : public core::Notifier<GroupMemberState> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 30;

    explicit GroupMemberNotifier(core::Container &container);

    // The first page of `groupId`'s members; `search` is sent when not empty.
    QCoro::Task<void> fetchMembers(QString groupId, std::optional<QString> search = std::nullopt);
    // The next page of the group and search held.
    QCoro::Task<void> loadMore();
    // Takes the member out of `groupId` on the service (through the group
    // list, which reloads itself) and then out of the list. False without a
    // request unless the list held is `groupId`'s and holds the member.
    QCoro::Task<bool> removeMember(QString groupId, QString memberId);

private:
    QCoro::Task<void> loadPage(QString groupId, std::optional<QString> search, int page);

    core::Container &m_container;
    api::KnowledgeApi m_api;
    core::Lane m_pages; // first pages and further pages alike: the newest wins
};

} // namespace kestrum
