/*
 * Reads stored conversations, and both reads and writes their messages. Plain members go through
 * field tables, while dates and metadata are read separately because a value of the wrong kind
 * must not fail there. The message tables are split in two so that writing can set "metadata"
 * between them.
 */
#include "models/remote/agent_response/conversation_detail_response.h"

#include "core/json_record.h"

#include "models/remote/agent_response/answer_json_reading.h"

namespace kestrum::models {

using namespace answer_json;

json::DateTime parseAnswerDate(const std::optional<json::Value> &value)
{
    // Two reads of the same undated record can give different times, so such records need not
    // compare equal.
    if (value && value->is_string()) {
        if (auto parsed = json::DateTime::parse(value->toQString()))
            return *parsed;
    }
    return json::DateTime::fromQDateTime(QDateTime::currentDateTime());
}

namespace {

using Message = AgentConversationMessage;

const auto &messageTextFields()
{
    using namespace json;
    static const auto table = std::tuple{
        field("id", &Message::id),
        field("role", &Message::role, orDefault(QStringLiteral("assistant"))),
        field("content", &Message::content),
    };
    return table;
}

const auto &messageCountFields()
{
    using namespace json;
    static const auto table = std::tuple{
        field("model", &Message::model, omitUnset),
        field("tokensUsed", &Message::tokensUsed, omitUnset),
    };
    return table;
}

} // namespace

AgentConversationMessage AgentConversationMessage::fromJson(const Value &object, const Path &at)
{
    Message out = json::decodeFields<Message>(object, at, std::tuple_cat(messageTextFields(), messageCountFields()));
    if (const std::optional<Value> metadata = objectOrAbsent(object, "metadata"))
        out.metadata = MessageMetadata::fromJson(*metadata, Path(at, "metadata"));
    // A plain find is enough, since parseAnswerDate treats null like a missing value.
    out.createdAt = parseAnswerDate(json::find(object, "createdAt"));
    return out;
}

Json AgentConversationMessage::toJson() const
{
    Json out = json::encodeFields(*this, messageTextFields());
    if (metadata)
        out["metadata"] = metadata->toJson();
    out.update(json::encodeFields(*this, messageCountFields()));
    // Written unconditionally: a message read without a date leaves with the time at which it was
    // read.
    out["createdAt"] = createdAt.toIsoString().toStdString();
    return out;
}

ConversationDetailResponse ConversationDetailResponse::fromJson(const Value &object, const Path &at)
{
    using namespace json;
    static const auto table = std::tuple{
        field("messages", &ConversationDetailResponse::messages, lenient),
        field("id", &ConversationDetailResponse::id),
        field("title", &ConversationDetailResponse::title),
    };
    ConversationDetailResponse out = decodeFields<ConversationDetailResponse>(object, at, table);
    // The two dates fall back independently, each taking the clock at its own call, so a record
    // with neither can end up with slightly different times.
    out.createdAt = parseAnswerDate(find(object, "createdAt"));
    out.updatedAt = parseAnswerDate(find(object, "updatedAt"));
    // A missing or null "agentId" moves on to "agent_id", but a value of the wrong type under the
    // first key fails without trying the second.
    out.agentId = readFirst<QString>(object, at, {"agentId", "agent_id"});
    return out;
}

} // namespace kestrum::models
