#include "models/remote/knowledge_response/get_share_knowledge_permissions_response.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ShareKnowledgePermissionsData,
    field("data", &Self::data, skipping))

GetShareKnowledgePermissionsResponse GetShareKnowledgePermissionsResponse::fromJson(const json::Json &object,
                                                                                    const json::Path &at)
{
    static const auto table = std::tuple{json::field("data", &GetShareKnowledgePermissionsResponse::data)};
    GetShareKnowledgePermissionsResponse out = json::decodeFields<GetShareKnowledgePermissionsResponse>(object, at, table);
    const json::Json *status = json::find(object, "status");
    out.status = status != nullptr && status->is_boolean() && status->get<bool>();
    return out;
}

GetShareKnowledgePermissionsResponse getShareKnowledgePermissionsResponseFromJson(const json::BodyText &body)
{
    const json::Json object = json::parseObject(body);
    try {
        return GetShareKnowledgePermissionsResponse::fromJson(object);
    } catch (const nlohmann::json::exception &error) {
        throw json::DecodeError(error.what());
    }
}

} // namespace kestrum::models
