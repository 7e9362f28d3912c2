/*
 * Binds the two keys of the latest-canvas answer to their members and decodes a response body
 * through that binding.
 */
#include "models/remote/canvas_response/canvas_latest_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CanvasLatestResponse,
    field("hasCanvas", &Self::hasCanvas),
    field("latestCanvas", &Self::latestCanvas))

CanvasLatestResponse canvasLatestResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CanvasLatestResponse>(body);
}

} // namespace kestrum::models
