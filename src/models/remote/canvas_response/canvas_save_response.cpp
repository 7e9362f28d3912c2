/*
 * Binds the save answer and its nested data record to their JSON keys. The body is decoded as the
 * outer record, and the canvas details sit one level down under "data".
 */
#include "models/remote/canvas_response/canvas_save_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CanvasSaveData,
    field("id", &Self::id),
    field("externalCanvasId", &Self::externalCanvasId),
    field("version", &Self::version),
    field("createdAt", &Self::createdAt),
    field("title", &Self::title))

KESTRUM_JSON_FIELDS(CanvasSaveResponse,
    field("status", &Self::status),
    field("data", &Self::data))

CanvasSaveResponse canvasSaveResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CanvasSaveResponse>(body);
}

} // namespace kestrum::models
