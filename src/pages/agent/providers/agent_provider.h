#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/agent/providers/agent_list_ui_model.h"
#include "services/apis/agent/agent_api.h"

#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The agent builder's state for both layouts and the chat pickers: the
// workspace's agents page by page (with search), the active agents the
// pickers offer, one agent's detail, its members and share link, and the
// create, update and delete requests. No operation throws: a list failure
// is kept as `error`, the others answer false or nothing.
//
// Workspace state: a switch or a sign-out empties it, and an answer for the
// previous workspace is dropped. A list fetch replaces the one before it (a
// new search drops the answer of the old one); so does a load of the active
// agents.
#ifdef Q_MOC_RUN
class AgentProvider : public kestrum::core::NotifierBase {
#else
class AgentProvider : public core::Notifier<AgentListUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(AgentProvider)
    Q_PROPERTY(kestrum::AgentListUIModel state READ state NOTIFY stateChanged)
public:
    static constexpr qint64 kFirstPageSize = 16;
    static constexpr qint64 kNextPageSize = 10;

    struct ListFetch {
        qint64 page = 1;
        qint64 take = kFirstPageSize;
        std::optional<QString> keyword;
        std::optional<QString> status; // "active" or "inactive"
        bool forceReplace = false; // a later page replaces the list
        bool isLoadingMore = false;
    };

    explicit AgentProvider(core::Container &container);

    QCoro::Task<void> fetchAgentList(ListFetch fetch);
    // The next page (10 agents) with the last keyword; nothing while a
    // fetch runs or when the last page was not full.
    QCoro::Task<void> loadMore();
    // Page 1 again with `keyword`, or the last keyword when none is given.
    QCoro::Task<void> refresh(std::optional<QString> keyword = std::nullopt);
    // The workspace's agents and the service's own, asked at once; merged
    // without duplicates and kept when active and not deleted. A failure of
    // either keeps the list as it was.
    QCoro::Task<void> loadActiveAgents();
    Q_INVOKABLE void reloadActiveAgents();

    QCoro::Task<std::optional<models::AgentDetailResponse>> getDetailAgent(QString agentId);
    QCoro::Task<bool> createAgent(models::CreateAgentRequest request);
    // Reloads the active agents once the service took it.
    QCoro::Task<bool> updateAgent(QString agentId, models::UpdateAgentRequest request);
    // Local only: the status text of the agent in the list.
    void updateAgentStatus(const QString &agentId, const QString &status);
    QCoro::Task<bool> deleteAgent(QString agentId);
    // Local only: drops the agent from the list.
    void removeAgent(const QString &agentId);

    // True when the members arrived; a failure leaves the list empty.
    QCoro::Task<bool> fetchAgentMembers(QString agentId);
    // Nothing when added; else the service's message, or "error".
    QCoro::Task<std::optional<QString>> addAgentMember(QString agentId, models::AgentAddMemberRequest request);
    QCoro::Task<bool> updateAgentMemberRole(QString agentId, QString memberId, QString role);
    QCoro::Task<bool> removeAgentMember(QString agentId, QString memberId);
    QCoro::Task<std::optional<models::AgentShareLinkResponse>> fetchAgentShareLink(QString agentId);
    QCoro::Task<bool> revokeAgentShareLink(QString agentId);

private:
    void syncAgentShareCount(const QString &agentId);
    void logEvent(const QString &name);

    core::Container &m_container;
    api::AgentApi m_api;
    core::Lane m_list;
    core::Lane m_active;
    core::Lane m_detail;
    core::Lane m_members;
    core::Lane m_shareLink;
};

} // namespace kestrum
