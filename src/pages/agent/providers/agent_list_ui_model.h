#pragma once

#include "models/remote/agent_response/agent_data_response.h"
#include "models/remote/agent_response/agent_member_response.h"
#include "models/remote/agent_response/agent_response.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The workspace's agents page by page, one agent's detail, members and
// share link, and the active agents the chat pickers offer.
struct AgentListUIModel {
    Q_GADGET
    QML_VALUE_TYPE(agentListUIModel)
    Q_PROPERTY(int agentCount READ agentCount)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(bool hasMoreData MEMBER hasMoreData)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(int totalAgents MEMBER totalAgents)
    Q_PROPERTY(int pageCount MEMBER pageCount)
    Q_PROPERTY(QString error READ errorText)
    Q_PROPERTY(QString searchKeyword READ searchKeywordText)
    Q_PROPERTY(bool isLoadingDetail MEMBER isLoadingDetail)
    Q_PROPERTY(int activeAgentCount READ activeAgentCount)
    Q_PROPERTY(bool isLoadingMembers MEMBER isLoadingMembers)
    Q_PROPERTY(bool isAddingMember MEMBER isAddingMember)
    Q_PROPERTY(bool isLoadingShareLink MEMBER isLoadingShareLink)
public:
    // The agents loaded so far: one page, or several appended.
    QList<models::AgentDataResponse> agents;
    // A list fetch other than a next page runs.
    bool isLoading = false;
    bool isLoadingMore = false;
    // The last page came back full.
    bool hasMoreData = true;
    // The page of the last fetch.
    int currentPage = 1;
    int totalAgents = 0;
    int pageCount = 1;
    // Why the last list fetch failed.
    std::optional<QString> error;
    // The keyword of the last list fetch.
    std::optional<QString> searchKeyword;
    std::optional<models::AgentDetailResponse> agentDetail;
    bool isLoadingDetail = false;
    // Active agents for the chat pickers: the workspace's, then the
    // service's own that the workspace list does not hold.
    QList<models::AgentResponse> activeAgents;
    QList<models::AgentMemberResponse> agentMembers;
    bool isLoadingMembers = false;
    bool isAddingMember = false;
    std::optional<QString> updatingMemberId;
    std::optional<QString> removingMemberId;
    std::optional<models::AgentShareLinkResponse> agentShareLink;
    bool isLoadingShareLink = false;

    int agentCount() const { return int(agents.size()); }
    int activeAgentCount() const { return int(activeAgents.size()); }
    QString errorText() const { return error.value_or(QString()); }
    QString searchKeywordText() const { return searchKeyword.value_or(QString()); }

    static AgentListUIModel getDefault() { return {}; }
    bool operator==(const AgentListUIModel &) const = default;
};

} // namespace kestrum
