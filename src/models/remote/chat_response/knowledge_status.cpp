/*
 * Looks up a knowledge state by its text, ignoring letter case and giving no value, rather than
 * the table's fallback, for an unknown text.
 */
#include "models/remote/chat_response/knowledge_status.h"

namespace kestrum::models::knowledge_status {

std::optional<KnowledgeStatus> fromString(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    for (const auto &[value, wire] : json::WireTexts<KnowledgeStatus>::values) {
        // The length is passed along because a string_view need not end in a null character.
        if (text->compare(QLatin1String(wire.data(), qsizetype(wire.size())), Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace kestrum::models::knowledge_status
