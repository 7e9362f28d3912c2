/*
 * Maps the download answer, whose address sits one level down under "data", and decodes a whole
 * body into it. No field is marked required, so callers check `data` first and then
 * `preSignedUrl`.
 */
#include "models/remote/pre_signed_upload/pre_signed_download_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(PreSignedDownloadData,
    field("preSignedUrl", &Self::preSignedUrl),
    field("path", &Self::path),
    field("expiresIn", &Self::expiresIn))

KESTRUM_JSON_FIELDS(PreSignedDownloadResponse,
    field("data", &Self::data))

PreSignedDownloadResponse preSignedDownloadResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<PreSignedDownloadResponse>(body);
}

} // namespace kestrum::models
