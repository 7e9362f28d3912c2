#include "services/chat_engine/agent_sse_event.h"

#include "core/json_value.h"
#include "core/utf8_line_reader.h"

#include <array>
#include <string_view>

namespace kestrum::chat {

namespace {

// The event types the handler knows, made into texts once: most events of
// an answer are of a few types.
QString typeText(std::string_view type)
{
    static const std::array<std::pair<std::string_view, QString>, 19> known{{
        {"text", QStringLiteral("text")},
        {"status", QStringLiteral("status")},
        {"reasoning", QStringLiteral("reasoning")},
        {"tool_calls", QStringLiteral("tool_calls")},
        {"citation_results", QStringLiteral("citation_results")},
        {"conversation_title", QStringLiteral("conversation_title")},
        {"filename_resolution", QStringLiteral("filename_resolution")},
        {"canvas_start", QStringLiteral("canvas_start")},
        {"canvas_delta", QStringLiteral("canvas_delta")},
        {"canvas_finish", QStringLiteral("canvas_finish")},
        {"follow_up_questions", QStringLiteral("follow_up_questions")},
        {"file_export_document", QStringLiteral("file_export_document")},
        {"code_execution", QStringLiteral("code_execution")},
        {"sandbox_execution", QStringLiteral("sandbox_execution")},
        {"file_export_start", QStringLiteral("file_export_start")},
        {"file_export_ready", QStringLiteral("file_export_ready")},
        {"error", QStringLiteral("error")},
        {"__done__", AgentSseEvent::kDone},
        {"unknown", AgentSseEvent::kUnknown},
    }};
    for (const auto &[bytes, text] : known) {
        if (bytes == type)
            return text;
    }
    return json::toQString(type);
}

} // namespace

std::optional<AgentSseEvent> AgentSseEvent::parse(QByteArrayView line)
{
    const QByteArrayView trimmed = core::trimmedUtf8(line);
    if (!trimmed.startsWith("data:"))
        return std::nullopt;
    const QByteArrayView payload = core::trimmedUtf8(trimmed.sliced(5));
    if (payload == "[DONE]")
        return AgentSseEvent{kDone, std::nullopt};
    // Cheap refusal of what cannot be an object before the parser runs.
    if (!payload.startsWith('{'))
        return std::nullopt;
    std::optional<json::Document> document;
    try {
        document = json::Document::parse(payload);
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
    const json::Value object = document->root();
    if (!object.is_object())
        return std::nullopt;
    // As a tree of the object holds it: the last of a repeated key counts.
    std::optional<json::Value> type;
    std::optional<json::Value> content;
    for (const json::Member member : object.members()) {
        if (member.key == "type")
            type = member.value;
        else if (member.key == "content")
            content = member.value;
    }
    AgentSseEvent event;
    if (!type || type->is_null())
        event.type = kUnknown;
    else if (type->is_string())
        event.type = typeText(type->text());
    else
        return std::nullopt;
    if (content)
        event.content = content->toJson();
    return event;
}

std::optional<AgentSseEvent> AgentSseEvent::parse(QStringView line)
{
    const QByteArray bytes = line.toUtf8();
    return parse(QByteArrayView(bytes));
}

} // namespace kestrum::chat
