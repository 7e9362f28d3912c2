/*
 * Decodes the answer of loading a sample set through one field table, in which none of the four
 * keys is marked required.
 */
#include "models/remote/knowledge_response/add_knowledge_sample_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(AddKnowledgeSampleResponse,
    field("message", &Self::message),
    field("sampleKey", &Self::sampleKey),
    field("documentsCreated", &Self::documentsCreated),
    field("permissionsCreated", &Self::permissionsCreated))

AddKnowledgeSampleResponse addKnowledgeSampleResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AddKnowledgeSampleResponse>(body);
}

} // namespace kestrum::models
