#include "models/remote/knowledge_request/delete_file_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(DeleteFileRequest,
    field("documentIds", &Self::documentIds),
    field("folderIds", &Self::folderIds))

} // namespace kestrum::models
