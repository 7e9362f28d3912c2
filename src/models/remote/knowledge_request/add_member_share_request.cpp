#include "models/remote/knowledge_request/add_member_share_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ShareAccessItem,
    field("entityId", &Self::entityId),
    field("entityType", &Self::entityType),
    field("permissionType", &Self::permissionType))

KESTRUM_JSON_FIELDS(KnowledgeShareRequest,
    field("knowledgeId", &Self::knowledgeId),
    field("accessLevel", &Self::accessLevel),
    field("permissionType", &Self::permissionType),
    field("sendEmail", &Self::sendEmail),
    field("shareAccess", &Self::shareAccess))

KESTRUM_JSON_FIELDS(KnowledgeShareData,
    field("success", &Self::success),
    field("message", &Self::message))

KESTRUM_JSON_FIELDS(KnowledgeShareResponse,
    field("data", &Self::data),
    field("status", &Self::status))

KnowledgeShareResponse knowledgeShareResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<KnowledgeShareResponse>(body);
}

} // namespace kestrum::models
