/*
 * Maps a message's attachments as two separate lists, plain storage keys and items with addresses.
 * Nothing here matches an item's `key` against `keysToAsk`.
 */
#include "models/remote/pre_signed_upload/presigned_urls_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(PresignedUrlItemResponse,
    field("key", &Self::key),
    field("url", &Self::url),
    field("mimeType", &Self::mimeType),
    field("sourceType", &Self::sourceType),
    field("documentId", &Self::documentId),
    field("title", &Self::title))

KESTRUM_JSON_FIELDS(PresignedUrlsResponse,
    field("keysToAsk", &Self::keysToAsk),
    field("presignedUrls", &Self::presignedUrls))

} // namespace kestrum::models
