#pragma once

// The query of the knowledge suggestions of the chat's knowledge picker.

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

struct KnowledgeSuggestionsRequest {
    qint64 folderLimit = 10;
    qint64 documentLimit = 10;
    std::optional<QString> keyword; // sent only when not empty
    KESTRUM_JSON_RECORD(KnowledgeSuggestionsRequest)
};

} // namespace kestrum::models
