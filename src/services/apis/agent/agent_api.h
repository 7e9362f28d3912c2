#pragma once

#include "models/remote/agent_request/agent_add_member_request.h"
#include "models/remote/agent_request/create_agent_request.h"
#include "models/remote/agent_request/list_agent_request.h"
#include "models/remote/agent_request/update_agent_request.h"
#include "models/remote/agent_response/agent_data_response.h"
#include "models/remote/agent_response/agent_member_response.h"
#include "models/remote/agent_response/agent_response.h"
#include "models/remote/agent_response/conversation_detail_response.h"
#include "models/remote/knowledge_response/add_to_knowledge_response.h"
#include "services/apis/agent/agent_load_error.h"
#include "services/apis/chat/streaming_api.h"

#include <optional>

namespace kestrum::api {

struct AgentChatRequest;

// The answer of an agent chat: its body as the network delivers it (the
// chat engine decodes it) and the conversation the service created or
// continued.
struct AgentChatStreamResult {
    ByteChunkStream answerBytes;
    // The answer header "x-conversation-id"; none without it.
    std::optional<QString> conversationId;
};

// Agents: the streamed agent chat, the agent lists, one agent's detail,
// creation, change and deletion, its members and share link, stored agent
// conversations and adding an exported document to the knowledge base.
// Every request sends "X-Org-Id" of the current workspace.
class AgentApi : public StreamingApi {
public:
    using StreamingApi::StreamingApi;

    static const QString kFailedToLoadAgents; // "Failed to load agents"
    static const QString kFailedToLoadMessages; // "Failed to load agent conversation messages"

    // Posts one prompt to an agent and returns once the answer has begun.
    // An error status throws CommonErrorResponse with the service's message
    // (the 401 rule applies first). Cancelling `cancelToken` before the
    // answer begins throws RequestCancelled; after, the byte stream's
    // reader gets RequestCancelled. The API object must outlive the stream.
    QCoro::Task<AgentChatStreamResult> chatAgent(QString agentId, AgentChatRequest request, CancelToken cancelToken);

    // The agents of the chat pickers; "scope" and "withDeleted" only when
    // given. An error status throws AgentLoadError("Failed to load agents").
    QCoro::Task<models::AgentListResponse> getAgents(std::optional<QString> scope = std::nullopt,
                                                     std::optional<bool> withDeleted = std::nullopt);
    QCoro::Task<models::ListAgentResponse> getListAgent(models::ListAgentRequest request);
    QCoro::Task<models::AgentDetailResponse> getDetailAgent(QString agentId);
    QCoro::Task<models::CreateAgentResponse> createAgent(models::CreateAgentRequest request);
    QCoro::Task<models::UpdateAgentResponse> updateAgent(QString agentId, models::UpdateAgentRequest request);
    QCoro::Task<models::DeleteAgentResponse> deleteAgent(QString agentId);

    QCoro::Task<models::AgentMemberListResponse> getAgentMembers(QString agentId, qint64 take = 20);
    QCoro::Task<models::AgentMemberResponse> addAgentMember(QString agentId, models::AgentAddMemberRequest request);
    QCoro::Task<models::AgentMemberResponse> updateAgentMember(QString agentId, QString memberId, QString role);
    QCoro::Task<void> removeAgentMember(QString agentId, QString memberId);
    QCoro::Task<models::AgentShareLinkResponse> getOrCreateAgentShareLink(QString agentId);
    QCoro::Task<void> revokeAgentShareLink(QString agentId);

    // The stored messages of an agent conversation ("page" and "take" only
    // when given). An error status throws AgentLoadError("Failed to load
    // agent conversation messages").
    QCoro::Task<models::ConversationDetailResponse> getConversationDetail(QString conversationId,
                                                                          std::optional<qint64> page = std::nullopt,
                                                                          std::optional<qint64> take = std::nullopt);
    // Adds an exported document to the knowledge base; no folder: the root.
    QCoro::Task<models::AddToKnowledgeResponse> addDocumentToKnowledge(QString documentId,
                                                                       std::optional<QString> folderId);
};

} // namespace kestrum::api
