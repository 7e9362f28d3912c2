/*
 * Maps agent operations to HTTP requests and decodes the answers into models. Most methods build
 * an ApiRequest and leave sending, error handling and decoding to call, or to callWithoutResult
 * when no result is expected. Three take their own path: chatAgent hands over a stream, while
 * getAgents and getConversationDetail replace a failed answer with a fixed message. Arguments are
 * taken by value because a coroutine keeps its copies across co_await, whereas a reference could
 * outlive what it refers to.
 */
#include "services/apis/agent/agent_api.h"

#include "core/json_kinds.h"
#include "core/json_record.h"
#include "services/apis/agent/agent_chat_request.h"
#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

// Fixed texts carried by AgentLoadError in place of whatever the server answered.
const QString AgentApi::kFailedToLoadAgents = QStringLiteral("Failed to load agents");
const QString AgentApi::kFailedToLoadMessages = QStringLiteral("Failed to load agent conversation messages");

// Returns while the answer may still be arriving: the caller gets the unread body and consumes it.
// The token travels with the request.
QCoro::Task<AgentChatStreamResult> AgentApi::chatAgent(QString agentId, AgentChatRequest request,
                                                      CancelToken cancelToken)
{
    StreamedResponse response = co_await sendStreamed(
        ApiRequest::post(endpoint().agentChat(agentId)).body(request.toJson()).cancelWith(cancelToken));
    // The status is checked before the body is handed over. Only a failed answer is read to its
    // end here, because errorOf works on a complete ApiResponse.
    if (response.status() > 299) {
        // An error answer is reported as an error, never handed over as the
        // answer's text.
        ApiResponse failed;
        failed.statusCode = response.statusCode;
        failed.headers = response.headers;
        failed.body = co_await response.body.readAll();
        throw errorOf(failed);
    }
    AgentChatStreamResult result;
    // The conversation id comes in a header, so it is known before any of the answer is read.
    // Without the header the result's conversationId keeps its default.
    if (const std::optional<QByteArray> id = response.header("x-conversation-id"))
        result.conversationId = QString::fromUtf8(*id);
    result.answerBytes = std::move(response.body);
    co_return result;
}

QCoro::Task<models::AgentListResponse> AgentApi::getAgents(std::optional<QString> scope,
                                                           std::optional<bool> withDeleted)
{
    // An absent argument is left out of the query. withDeleted set to false is still sent, so
    // "false" and "not given" remain distinct for the server.
    json::Json query = json::Json::object();
    if (scope)
        query["scope"] = scope->toStdString();
    if (withDeleted)
        query["withDeleted"] = *withDeleted;
    const ApiResponse response = co_await wrapE(ApiRequest::get(endpoint().listAgents()).query(std::move(query)));
    // Checked before decoding, so an unsuccessful answer is never parsed as a list. getListAgent
    // asks the same address but leaves its errors to call.
    if (!response.isSuccess())
        throw AgentLoadError(kFailedToLoadAgents);
    co_return decodeSuccess(response, [](const json::BodyText &body) {
        return models::AgentListResponse::fromJson(json::parseObject(body), json::Path());
    });
}

QCoro::Task<models::ListAgentResponse> AgentApi::getListAgent(models::ListAgentRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().listAgents()).query(request.toJson()),
                            &models::listAgentResponseFromJson);
}

QCoro::Task<models::AgentDetailResponse> AgentApi::getDetailAgent(QString agentId)
{
    co_return co_await call(ApiRequest::get(endpoint().agentDetail(agentId)),
                            &models::agentDetailResponseFromJson);
}

// Creating posts to the address that listing reads; the HTTP method alone tells them apart.
QCoro::Task<models::CreateAgentResponse> AgentApi::createAgent(models::CreateAgentRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().listAgents()).body(request.toJson()),
                            &models::createAgentResponseFromJson);
}

QCoro::Task<models::UpdateAgentResponse> AgentApi::updateAgent(QString agentId, models::UpdateAgentRequest request)
{
    co_return co_await call(ApiRequest::patch(endpoint().agentDetail(agentId)).body(request.toJson()),
                            &models::updateAgentResponseFromJson);
}

QCoro::Task<models::DeleteAgentResponse> AgentApi::deleteAgent(QString agentId)
{
    // The path is put together here from the list address, so the id goes through
    // AppApiEndpoint::segment before it is joined.
    co_return co_await call(ApiRequest::del(endpoint().listAgents() + QLatin1Char('/') + AppApiEndpoint::segment(agentId)),
                            &models::deleteAgentResponseFromJson);
}

QCoro::Task<models::AgentMemberListResponse> AgentApi::getAgentMembers(QString agentId, qint64 take)
{
    // The page is fixed at 1, so a call returns at most the first page: with take 50, a 51st
    // member needs a larger take.
    ApiRequest request = ApiRequest::get(endpoint().agentMembers(agentId)).query({{"page", 1}, {"take", take}});
    co_return co_await call(std::move(request), &models::agentMemberListResponseFromJson);
}

QCoro::Task<models::AgentMemberResponse> AgentApi::addAgentMember(QString agentId,
                                                                  models::AgentAddMemberRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().agentMembers(agentId)).body(request.toJson()),
                            &models::agentMemberResponseFromJson);
}

// Sends the role as the sole field of the body; agent and member are named by the address.
QCoro::Task<models::AgentMemberResponse> AgentApi::updateAgentMember(QString agentId, QString memberId, QString role)
{
    ApiRequest request =
        ApiRequest::patch(endpoint().agentMember(agentId, memberId)).body({{"role", role.toStdString()}});
    co_return co_await call(std::move(request), &models::agentMemberResponseFromJson);
}

QCoro::Task<void> AgentApi::removeAgentMember(QString agentId, QString memberId)
{
    co_await callWithoutResult(ApiRequest::del(endpoint().agentMember(agentId, memberId)));
}

// Posts without a body. revokeAgentShareLink sends DELETE to the same address, so the agent id is
// enough to find the link again.
QCoro::Task<models::AgentShareLinkResponse> AgentApi::getOrCreateAgentShareLink(QString agentId)
{
    co_return co_await call(ApiRequest::post(endpoint().agentShareLink(agentId)),
                            &models::agentShareLinkResponseFromJson);
}

QCoro::Task<void> AgentApi::revokeAgentShareLink(QString agentId)
{
    co_await callWithoutResult(ApiRequest::del(endpoint().agentShareLink(agentId)));
}

QCoro::Task<models::ConversationDetailResponse> AgentApi::getConversationDetail(QString conversationId,
                                                                                std::optional<qint64> page,
                                                                                std::optional<qint64> take)
{
    // As in getAgents, a missing page or take is left out, which leaves the choice to the server.
    json::Json query = json::Json::object();
    if (page)
        query["page"] = *page;
    if (take)
        query["take"] = *take;
    const ApiResponse response = co_await wrapE(
        ApiRequest::get(endpoint().agentConversationDetail(conversationId)).query(std::move(query)));
    if (!response.isSuccess())
        throw AgentLoadError(kFailedToLoadMessages);
    co_return decodeSuccess(response, [](const json::BodyText &body) {
        const json::Json object = json::parseObject(body);
        const json::Json *data = json::find(object, "data");
        // The conversation sits under "data". If that is missing, null or a list, decoding stops
        // with a DecodeError here instead of reaching fromJson.
        if (!data || !data->is_object())
            throw json::DecodeError("\"data\" must be an object");
        const json::Path root;
        // The path starts at "data", so positions inside the model are counted from the whole body
        // and not from the unwrapped object.
        return models::ConversationDetailResponse::fromJson(*data, json::Path(root, "data"));
    });
}

QCoro::Task<models::AddToKnowledgeResponse> AgentApi::addDocumentToKnowledge(QString documentId,
                                                                             std::optional<QString> folderId)
{
    json::Json body = json::Json::object();
    // Unlike the optional query values above, the key is sent even without a folder, as
    // {"folderId": null}.
    body["folderId"] = folderId ? json::Json(folderId->toStdString()) : json::Json(nullptr);
    ApiRequest request = ApiRequest::post(endpoint().agentDocumentAddToKnowledge(documentId)).body(std::move(body));
    co_return co_await call(std::move(request), &models::addToKnowledgeResponseFromJson);
}

} // namespace kestrum::api
