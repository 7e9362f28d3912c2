/*
 * Maps the resource type and id of a log row to the screen kind and id to open, or to nothing when
 * either is missing, the id is empty or the type is unknown.
 */
#include "pages/stats_usage/usage_log_navigation.h"

namespace kestrum::stats_usage {

std::optional<LogRowNavigation> resolveLogRowNavigation(const std::optional<QString> &resourceType,
                                                        const std::optional<QString> &resourceId)
{
    if (!resourceId || resourceId->isEmpty() || !resourceType)
        return std::nullopt;
    if (*resourceType == u"document") {
        // The prefix test is case-sensitive and applies to documents only; conversation ids pass
        // unchecked.
        if (!resourceId->startsWith(u"doc"))
            return std::nullopt;
        return LogRowNavigation{LogRowNavigation::Document, *resourceId};
    }
    // An exported file opens the conversation it was made in.
    if (*resourceType == u"conversation" || *resourceType == u"file_export")
        return LogRowNavigation{LogRowNavigation::Conversation, *resourceId};
    return std::nullopt;
}

} // namespace kestrum::stats_usage
