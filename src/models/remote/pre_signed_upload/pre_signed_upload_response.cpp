/*
 * Maps the upload request and its answer to JSON and decodes the answer from a body. The address
 * and path are nested under "data", while `status` is a separate optional beside it, so neither
 * implies the other.
 */
#include "models/remote/pre_signed_upload/pre_signed_upload_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(PreSignedUploadRequest,
    field("filename", &Self::filename),
    field("dataSource", &Self::dataSource))

KESTRUM_JSON_FIELDS(UtilsPreSignedUploadData,
    field("preSignedUrl", &Self::preSignedUrl),
    field("path", &Self::path))

KESTRUM_JSON_FIELDS(GetPreSignedUploadResponse,
    field("data", &Self::data),
    field("status", &Self::status))

GetPreSignedUploadResponse getPreSignedUploadResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<GetPreSignedUploadResponse>(body);
}

} // namespace kestrum::models
