/*
 * Decodes the answer of removing a share; a false status still decodes, and success() looks at the
 * message alone, so callers check both.
 */
#include "models/remote/knowledge_response/delete_knowledge_user_share_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(DeleteUserShareData,
    field("message", &Self::message))

KESTRUM_JSON_FIELDS(DeleteUserShareResponse,
    field("data", &Self::data, required),
    field("status", &Self::status, required))

DeleteUserShareResponse deleteUserShareResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<DeleteUserShareResponse>(body);
}

} // namespace kestrum::models
