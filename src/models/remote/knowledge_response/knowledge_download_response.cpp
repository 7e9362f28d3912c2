/*
 * Decodes the answer that describes one prepared download.
 */
#include "models/remote/knowledge_response/knowledge_download_response.h"

#include "core/json_record.h"

namespace kestrum::models {

// With every key required, a fileSize of 0 after decoding was sent by the service and is not the
// member's default.
KESTRUM_JSON_FIELDS(DownloadData,
    field("downloadUrl", &Self::downloadUrl, required),
    field("fileName", &Self::fileName, required),
    field("fileSize", &Self::fileSize, required))

KESTRUM_JSON_FIELDS(KnowledgeDownloadResponse,
    field("status", &Self::status, required),
    field("data", &Self::data, required))

KnowledgeDownloadResponse knowledgeDownloadResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<KnowledgeDownloadResponse>(body);
}

} // namespace kestrum::models
