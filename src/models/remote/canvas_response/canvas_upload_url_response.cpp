/*
 * Binds the upload-address answer to its JSON keys. The body is decoded as the outer record, and
 * the address, storage path and expiry sit in the nested record under "data".
 */
#include "models/remote/canvas_response/canvas_upload_url_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CanvasUploadUrlData,
    field("preSignedUrl", &Self::preSignedUrl),
    field("storagePath", &Self::storagePath),
    field("expiresIn", &Self::expiresIn))

KESTRUM_JSON_FIELDS(CanvasUploadUrlResponse,
    field("data", &Self::data),
    field("status", &Self::status))

CanvasUploadUrlResponse canvasUploadUrlResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CanvasUploadUrlResponse>(body);
}

} // namespace kestrum::models
