#pragma once

#include "core/json_record_fwd.h"
#include "models/remote/recommendations_response/recommendations_response.h"

#include <optional>

namespace kestrum::models {

// The latest canvas of the home screen. `hasCanvas` holds no value (not
// false) when the service leaves it out.
struct CanvasLatestResponse {
    std::optional<bool> hasCanvas;
    std::optional<RecommendationItem> latestCanvas;
    KESTRUM_JSON_RECORD(CanvasLatestResponse)
};

CanvasLatestResponse canvasLatestResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
