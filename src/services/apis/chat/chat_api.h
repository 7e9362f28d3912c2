#pragma once

#include "models/remote/chat_request/chat_request.h"
#include "models/remote/chat_response/chat_setting_response.h"
#include "models/remote/chat_response/conversation_data_response.h"
#include "models/remote/chat_response/message_data_response.h"
#include "models/remote/chat_response/prompt_enhance_response.h"
#include "models/remote/chat_response/streaming_response.h"
#include "models/remote/page_request.h"
#include "models/remote/pre_signed_upload/pre_signed_download_response.h"
#include "services/apis/chat/streaming_api.h"

#include <QCoro/QCoroAsyncGenerator>

#include <optional>

namespace kestrum::api {

// The classic chat: the streamed chat completion, the conversation list,
// stored messages, chat settings, prompt enhancement and chat file
// downloads. Unless a method says otherwise it sends "X-Org-Id" with the
// caller's workspace. One instance serves any number of requests at once.
class ChatApi : public StreamingApi {
public:
    using StreamingApi::StreamingApi;

    // The texts of the error events.
    static const QString kUnknownError; // "Unknown error"
    static const QString kFailedToGetResponse; // "Failed to get response. Please try again."
    // The most one streamed answer may bring on the wire, as an agent's.
    static constexpr qint64 kMaxStreamBytes = 4LL * 1024 * 1024;

    // Posts a chat completion and yields its events as they complete. The
    // request goes out when the stream is first awaited. The stream never
    // throws: every failure is one event of type "error" whose content is
    // {"error": message}, after which it ends; cancelling `cancelToken` (or
    // destroying the generator) ends it without an event and stops the
    // transfer. An error status yields the service's message ("Unknown
    // error" without one); another success status than 200 ends it at once.
    // An answer that reaches kMaxStreamBytes, or stays silent for the idle
    // limit of streams, ends as a broken one: its events up to there, then
    // the error event (no byte past the cap is read into it).
    // The API object must outlive the stream.
    QCoro::AsyncGenerator<models::StreamingResponse> sendMessageStream(CancelToken cancelToken,
                                                                       models::ChatRequest request,
                                                                       QString workspaceId);

    // One page of conversations; "keyword" only when given.
    QCoro::Task<models::ListConversationResponse> getListConversation(QString workspaceId, models::PageRequest page,
                                                                      std::optional<QString> keyword = std::nullopt);
    // One page of a conversation's stored messages, 20 to a page.
    QCoro::Task<models::ListMessageResponse> getListMessage(QString conversationId, QString workspaceId, qint64 page);
    // Renames a conversation; true when the answer carries the conversation.
    QCoro::Task<bool> updateConversation(QString conversationId, QString workspaceId, QString title);
    // Deletes a conversation; the answer's "success" flag (false without one).
    QCoro::Task<bool> deleteConversation(QString conversationId, QString workspaceId);
    // The chat settings with the selectable models (current workspace).
    QCoro::Task<models::ChatSettingResponse> getChatSetting();
    QCoro::Task<models::PromptEnhanceResponse> enhancePrompt(QString workspaceId, QString prompt);
    QCoro::Task<models::InstructionAgentEnhanceResponse> enhanceAgentInstruction(QString workspaceId,
                                                                                 QString instruction);
    // A temporary download address for a file stored with a chat.
    QCoro::Task<models::PreSignedDownloadResponse> getPreSignedDownloadUrl(QString workspaceId, QString path);

private:
    models::StreamingResponse errorEvent(const QString &message);
};

} // namespace kestrum::api
