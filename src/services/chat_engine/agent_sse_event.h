#pragma once

// One event of an agent answer stream: a line "data: {"type": ..., "content": ...}".

#include "core/json.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::chat {

struct AgentSseEvent {
    static inline const QString kDone = QStringLiteral("__done__");
    static inline const QString kUnknown = QStringLiteral("unknown");

    QString type;
    std::optional<json::Json> content;

    // The event of one line of UTF-8 text, or none when the line is not an
    // event. The line is trimmed; it must begin with "data:" (exact case);
    // the payload after it, trimmed, is "[DONE]" (the end event, type
    // "__done__") or a JSON object whose "type" is a text (absent or null:
    // "unknown"). Comments (":..."), empty lines and everything else give
    // none. A key given twice counts with its last value.
    static std::optional<AgentSseEvent> parse(QByteArrayView line);
    static std::optional<AgentSseEvent> parse(QStringView line);
    // The same reading with every payload parsed into a document, as each
    // was before the common shape (a type and a text) got a reading of its
    // own: what `parse` must give for any line (the fuzz target holds them
    // the same).
    static std::optional<AgentSseEvent> parseByDocument(QByteArrayView line);

    bool isDone() const { return type == kDone; }
    bool operator==(const AgentSseEvent &) const = default;
};

} // namespace kestrum::chat
