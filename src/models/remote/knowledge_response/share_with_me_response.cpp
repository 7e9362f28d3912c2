/*
 * Decodes a page of shared items and turns single items back into JSON. Each item is read from one
 * JSON object in three passes: the whole object as a knowledge entry, then the few sharing keys
 * through a small field table, then the permission word, which is worked out from the grants
 * nested inside the object. The sharer is not read separately but taken from the knowledge entry's
 * owner.
 */
#include "models/remote/knowledge_response/share_with_me_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

// The header declares this instantiation extern, so code elsewhere that uses the page type links
// against the one made here.
template struct PagedResponse<ShareWithMeItem>;

json::Json SharerInfo::toJson() const
{
    json::Json out = json::Json::object();
    out["userId"] = json::toStd(userId);
    out["name"] = json::toStd(name);
    out["email"] = json::toStd(email);
    if (avatar)
        out["avatar"] = json::toStd(*avatar);
    return out;
}

namespace {

// Holds the sharing keys on their own, so that a field table can read them without touching the
// knowledge entry; fromJson then copies them over.
struct ShareKeys {
    std::optional<QString> sharedAt;
    bool canDelete = true;
    bool isKnowledgeShared = false;
};

const auto &shareKeyFields()
{
    static const auto table = std::tuple{json::field("sharedAt", &ShareKeys::sharedAt),
                                         json::field("canDelete", &ShareKeys::canDelete, json::orDefault(true)),
                                         json::field("isKnowledgeShared", &ShareKeys::isKnowledgeShared)};
    return table;
}

// The user's permission on the shared item, from the item's own grants.
QString permissionOf(const json::Value &item, const json::Path &at)
{
    static const QString viewer = QStringLiteral("viewer");
    const std::optional<json::Value> mimeType = json::find(item, "mimeType");
    // The kind is tested before the text is read. A missing or non-text mimeType makes the item
    // count as a document.
    const bool isFolder = mimeType && mimeType->is_string() && mimeType->text() == "folder";
    const std::string_view sideKey = isFolder ? "folder" : "document";
    const std::optional<json::Value> side = json::find(item, sideKey);
    if (!side || side->is_null())
        return viewer;
    const json::Path sideAt(at, sideKey);
    const std::string_view grantsKey = isFolder ? "folderPermissions" : "documentPermissions";
    const std::optional<json::Value> grants = json::find(*side, grantsKey);
    if (!grants || grants->is_null())
        return viewer;
    const json::Path grantsAt(sideAt, grantsKey);
    // Absent or null grants mean "viewer", but a value of another kind is reported as an error at
    // its own path.
    if (!grants->is_array())
        json::failKind(grantsAt, "array", *grants);
    // An empty list must leave here, because the fallback below dereferences begin().
    if (grants->size() == 0)
        return viewer;

    // A folder takes its own grant (not inherited) when it has one, else the first.
    std::optional<json::Value> grant;
    // Stays 0 unless a folder grant is chosen in the loop, which matches the first-grant fallback.
    // With isInherited true, then false, the second grant is taken and picked is 1.
    qsizetype picked = 0;
    if (isFolder) {
        qsizetype index = 0;
        for (const json::Value candidate : *grants) {
            const std::optional<json::Value> inherited = json::find(candidate, "isInherited");
            // Only an explicit false counts as the folder's own grant; a missing, null or
            // non-boolean flag is passed over.
            if (inherited && inherited->is_boolean() && !inherited->boolean()) {
                grant = candidate;
                picked = index;
                break;
            }
            ++index;
        }
    }
    if (!grant)
        grant = *grants->begin();
    // Carries the index of the chosen grant, so an error in its permissionType points at the right
    // list entry.
    const json::Path grantAt(grantsAt, picked);
    const std::optional<json::Value> type = json::find(*grant, "permissionType");
    if (!type || type->is_null())
        return viewer;
    return json::Kind<QString>::read(*type, json::Path(grantAt, "permissionType"));
}

} // namespace

ShareWithMeItem ShareWithMeItem::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    ShareWithMeItem out;
    out.knowledge = KnowledgeDataResponse::fromJson(object, at);
    const ShareKeys keys = json::decodeFields<ShareKeys>(object, at, shareKeyFields());
    out.sharedAt = keys.sharedAt;
    out.canDelete = keys.canDelete;
    out.isKnowledgeShared = keys.isKnowledgeShared;
    out.permissionType = permissionOf(object, at);
    return out;
}

json::Json ShareWithMeItem::toJson() const
{
    json::Json out = knowledge.toJson();
    out["canDelete"] = canDelete;
    out["isKnowledgeShared"] = isKnowledgeShared;
    // An unset date is written as null, so the key is present either way.
    out["sharedAt"] = sharedAt ? json::Json(json::toStd(*sharedAt)) : json::Json(nullptr);
    return out;
}

SharerInfo ShareWithMeItem::sharedBy() const
{
    return {.userId = knowledge.owner.id,
            .name = knowledge.owner.name,
            .email = knowledge.owner.email,
            .avatar = knowledge.owner.avatar};
}

ShareWithMeResponse shareWithMeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ShareWithMeResponse>(body);
}

} // namespace kestrum::models
