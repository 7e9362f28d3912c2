#include "services/chat_engine/agent_sse_event.h"

namespace kestrum::chat {

std::optional<AgentSseEvent> AgentSseEvent::parse(QStringView line)
{
    static constexpr QLatin1String kField("data:");
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || !trimmed.startsWith(kField))
        return std::nullopt;
    const QStringView payload = trimmed.sliced(kField.size()).trimmed();
    if (payload == QLatin1String("[DONE]"))
        return AgentSseEvent{kDone, std::nullopt};
    // Cheap refusal of what cannot be an object before the parser runs.
    if (!payload.startsWith(QLatin1Char('{')))
        return std::nullopt;
    json::Json object;
    try {
        object = json::parse(payload.toString());
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
    if (!object.is_object())
        return std::nullopt;
    AgentSseEvent event;
    const auto type = object.find("type");
    if (type == object.end() || type->is_null())
        event.type = kUnknown;
    else if (type->is_string())
        event.type = json::toQString(type->get_ref<const std::string &>());
    else
        return std::nullopt;
    const auto content = object.find("content");
    if (content != object.end())
        event.content = std::move(*content);
    return event;
}

} // namespace kestrum::chat
