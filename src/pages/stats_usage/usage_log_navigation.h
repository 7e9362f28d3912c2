#pragma once

// Where a row of the handheld usage log leads. Pure: no state, no service.

#include <QString>

#include <optional>

namespace kestrum::stats_usage {

struct LogRowNavigation {
    enum Kind { Document, Conversation };
    Kind kind = Conversation;
    QString resourceId;
    bool operator==(const LogRowNavigation &) const = default;
};

// A knowledge document (an id that begins with "doc"), or the conversation
// of a chat or of an exported file; nothing for anything else or no id.
std::optional<LogRowNavigation> resolveLogRowNavigation(const std::optional<QString> &resourceType,
                                                        const std::optional<QString> &resourceId);

} // namespace kestrum::stats_usage
