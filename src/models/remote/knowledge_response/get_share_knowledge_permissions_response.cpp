/*
 * Decodes the answer on who has access to several knowledge items. The body is parsed into a
 * document first, then fromJson takes "data" through a field table and "status" by hand.
 */
#include "models/remote/knowledge_response/get_share_knowledge_permissions_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ShareKnowledgePermissionsData,
    field("data", &Self::data, skipping))

GetShareKnowledgePermissionsResponse GetShareKnowledgePermissionsResponse::fromJson(const json::Value &object,
                                                                                    const json::Path &at)
{
    // Holds "data" alone; putting "status" in here as well would lose the lenient reading below.
    static const auto table = std::tuple{json::field("data", &GetShareKnowledgePermissionsResponse::data)};
    GetShareKnowledgePermissionsResponse out = json::decodeFields<GetShareKnowledgePermissionsResponse>(object, at, table);
    const std::optional<json::Value> status = json::find(object, "status");
    // A missing status, the number 1 or the text "true" gives false instead of failing the decode.
    out.status = status && status->is_boolean() && status->boolean();
    return out;
}

GetShareKnowledgePermissionsResponse getShareKnowledgePermissionsResponseFromJson(const json::BodyText &body)
{
    const json::Document document = json::parseObjectDocument(body);
    try {
        return GetShareKnowledgePermissionsResponse::fromJson(document.root());
    } catch (const json::DecodeError &) {
        // Decode errors leave as they are; the handler below is for every other exception type.
        throw;
    } catch (...) {
        json::rethrowAsDecodeError();
    }
}

} // namespace kestrum::models
