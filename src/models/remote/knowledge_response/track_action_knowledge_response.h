#pragma once

// The answer of recording a view; callers ignore it.

#include "core/json_record_fwd.h"

namespace kestrum::models {

struct TrackActionKnowledgeResponse {
    bool success = false;
    KESTRUM_JSON_RECORD(TrackActionKnowledgeResponse)
};

TrackActionKnowledgeResponse trackActionKnowledgeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
