#pragma once

// A stored agent conversation with its messages, as the agent API reads it.

#include "core/json_date_time.h"
#include "core/json_record_fwd.h"
#include "models/remote/agent_response/message_metadata.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// Date-times: a text is read as ISO 8601 (a zone gives a UTC time, none a
// local time); a missing value, a value of another kind or a text that does
// not parse gives the current local time.
struct AgentConversationMessage {
    QString id;
    QString role = QStringLiteral("assistant"); // "user" or "assistant"; any text is kept
    QString content;
    std::optional<MessageMetadata> metadata; // an object; any other value reads as none
    std::optional<QString> model;
    std::optional<qint64> tokensUsed;
    json::DateTime createdAt;

    static AgentConversationMessage fromJson(const json::Value &object, const json::Path &at = json::Path());
    // "id", "role", "content", then "metadata", "model" and "tokensUsed" when
    // set, and "createdAt" as ISO 8601 text.
    json::Json toJson() const;
    bool operator==(const AgentConversationMessage &) const = default;
};

// Reader only. The application uses the identifier, the agent and the
// messages (objects only; other elements are skipped).
struct ConversationDetailResponse {
    QList<AgentConversationMessage> messages;
    QString id;
    std::optional<QString> title;
    json::DateTime createdAt;
    json::DateTime updatedAt;
    std::optional<QString> agentId; // "agentId", else "agent_id"

    static ConversationDetailResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
};

// The date-time of a stored agent record (see AgentConversationMessage).
json::DateTime parseAnswerDate(const std::optional<json::Value> &value);

} // namespace kestrum::models
