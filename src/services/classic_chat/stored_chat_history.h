#pragma once

// Stored classic conversations as the chat screen shows them. The service
// keeps an answer as it was streamed ("data:" lines of events, often ending
// with "[DONE]"), older answers as plain text; the events are replayed into
// the answer's text and document data, a conversation reference found in an
// answer goes to the user message before it, and a user message's files
// become attachments with their download addresses.

#include "core/json.h"
#include "models/local/chat_message.h"
#include "models/remote/chat_response/message_data_response.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::classic_chat {

struct ConversationMetaSse {
    QString source; // the referenced conversation's id
    QString title;
};

struct ParsedSseContent {
    QString text;
    std::optional<json::Json> docs;
    std::optional<ConversationMetaSse> conversationMeta;
    // The message of an "error" event: the answer failed and shows it.
    std::optional<QString> error;
};

// Replays stored event text. Lines are trimmed (CR-LF reads like LF); only
// "data:" lines count; "[DONE]" ends the replay. The first document results
// ("citation_results", "doc_results" or "web_search_results" object) are
// the docs; the last complete "conversation_meta" is the reference; the
// "content_chunk" texts are the answer, which an "error" event replaces by
// its message ("Unknown error" without one). Never fails.
ParsedSseContent parseAssistantSseContent(QStringView text);

// One stored message in the form the conversion works on.
struct ServerMessage {
    QString id;
    models::ChatRole role = models::ChatRole::user;
    std::optional<QString> content;
    std::optional<QString> model;
    std::optional<QString> createdAt;
    std::optional<QStringList> sources;
    std::optional<QList<models::PresignedUrlItemResponse>> presignedUrls;
    std::optional<QString> canvasConversationId;

    static ServerMessage fromMessageDataResponse(const models::MessageDataResponse &message);
};

// Oldest first by "createdAt"; unreadable or absent dates count as the epoch.
QList<ServerMessage> sortByCreatedAtAsc(QList<ServerMessage> messages);
QList<ChatMessage> toUiMessages(const QList<ServerMessage> &messages);
QList<ChatMessage> convertMessageDataResponseToChatMessages(const QList<models::MessageDataResponse> &messages);

} // namespace kestrum::classic_chat
