#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_response/group_data.h"
#include "models/remote/knowledge_response/member_detail.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kestrum {

struct GroupListState {
    QList<models::group_knowledge::GroupData> groups; // pages appended in order
    bool isLoading = false;
    bool isLoadingMore = false;
    bool hasMoreData = true;
    int currentPage = 1;
    std::optional<QString> error;
    qint64 totalGroups = 0; // as reported with the last first page
    bool isCreating = false;
    std::optional<QString> createError;
    bool isDeleting = false;
    std::optional<QString> deleteError;
    bool isUpdating = false;
    std::optional<QString> updateError;
    bool isUpdatingMembers = false;
    std::optional<QString> updateMembersError;

    static GroupListState getDefault() { return {}; }
};

// The workspace's member groups: the paged, searchable list (10 a page) and
// the group operations, each with its own busy flag and error text, and a
// plain lookup of one group's members. Workspace state. No operation throws.
class GroupListNotifier : public core::Notifier<GroupListState> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;

    explicit GroupListNotifier(core::Container &container);

    QCoro::Task<void> fetchGroupList(std::optional<QString> keyword = std::nullopt, int page = 1);
    QCoro::Task<void> loadMore();
    QCoro::Task<void> refresh(std::optional<QString> keyword = std::nullopt);
    QCoro::Task<bool> createNewGroup(QString name, QString description, QStringList memberIds);
    // The description is sent as given, also when empty (it then clears).
    QCoro::Task<bool> updateExistingGroup(QString groupId, QString name, QString description);
    // Local only: the groups with that id take the given name and
    // description (absent ones keep their own).
    void updateGroup(const QString &groupId, const std::optional<QString> &name, const std::optional<QString> &description);
    QCoro::Task<bool> updateGroupMembers(QString groupId, std::optional<QStringList> removeMemberIds,
                                         std::optional<QStringList> addMemberIds = std::nullopt);
    QCoro::Task<bool> deleteGroup(QString groupId);
    // Empty after any failure; the state is not touched.
    QCoro::Task<QList<models::group_knowledge::MemberDetail>> fetchGroupMembers(QString groupId);

protected:
    void onReset() override;

private:
    api::KnowledgeApi m_api;
    core::Lane m_listLane;
    std::optional<QString> m_keyword;
};

} // namespace kestrum
