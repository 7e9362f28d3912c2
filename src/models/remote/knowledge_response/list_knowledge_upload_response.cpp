/*
 * Ties the upload outcome's members to their JSON keys through field tables. An entry that sets
 * only "reason" is written without "docId", "ragFlag" and "knowledgeId", since omitUnset drops
 * unset optionals.
 */
#include "models/remote/knowledge_response/list_knowledge_upload_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(KnowledgeUploadDataResponse,
    field("status", &Self::status),
    field("filename", &Self::filename),
    field("docId", &Self::docId, omitUnset),
    field("ragFlag", &Self::ragFlag, omitUnset),
    field("knowledgeId", &Self::knowledgeId, omitUnset),
    field("reason", &Self::reason, omitUnset))

KESTRUM_JSON_FIELDS(ListKnowledgeUploadResponse,
    field("data", &Self::data))

} // namespace kestrum::models
