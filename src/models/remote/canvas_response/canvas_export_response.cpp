/*
 * Decodes the answer of a canvas export and encodes it again. One field table drives both
 * directions: reading first picks the object that holds the fields, while writing puts them at the
 * top level, so a wrapped answer is not wrapped again when written.
 */
#include "models/remote/canvas_response/canvas_export_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

const auto &exportFields()
{
    using namespace json;
    static const auto table = std::tuple{field("url", &CanvasExportResponse::url),
                                         field("storagePath", &CanvasExportResponse::storagePath)};
    return table;
}

} // namespace

CanvasExportResponse CanvasExportResponse::fromJson(const json::Value &object, const json::Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
    const std::optional<json::Value> data = json::find(object, "data");
    // Once "data" is present and not null there is no way back to the top level: {"data": null,
    // "url": "a"} reads "a", but {"data": {}, "url": "a"} looks for "url" only in the empty
    // object.
    if (data && !data->is_null())
        return json::decodeFields<CanvasExportResponse>(*data, json::Path(at, "data"), exportFields());
    return json::decodeFields<CanvasExportResponse>(object, at, exportFields());
}

json::Json CanvasExportResponse::toJson() const
{
    return json::encodeFields(*this, exportFields());
}

CanvasExportResponse canvasExportResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CanvasExportResponse>(body);
}

} // namespace kestrum::models
