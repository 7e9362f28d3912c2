#include "models/remote/knowledge_request/knowledge_download_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(DownloadItem,
    field("type", &Self::type),
    field("id", &Self::id))

KESTRUM_JSON_FIELDS(KnowledgeDownloadRequest,
    field("items", &Self::items))

} // namespace kestrum::models
