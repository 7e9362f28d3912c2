/*
 * Ties the outcome of a processing retry, overall and per document, to its JSON keys and decodes
 * it from a response body. The success and failure counts are separate keys, taken as sent:
 * nothing here compares them with the entries in "results".
 */
#include "models/remote/knowledge_response/retry_rag_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(RetryRagResult,
    field("documentId", &Self::documentId),
    field("success", &Self::success),
    field("storagePath", &Self::storagePath),
    field("message", &Self::message),
    field("error", &Self::error))

KESTRUM_JSON_FIELDS(RetryRagResponse,
    field("success", &Self::success),
    field("documentsProcessed", &Self::documentsProcessed),
    field("successCount", &Self::successCount),
    field("failedCount", &Self::failedCount),
    field("results", &Self::results))

RetryRagResponse retryRagResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<RetryRagResponse>(body);
}

} // namespace kestrum::models
