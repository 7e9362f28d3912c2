/*
 * Decodes a folder breadcrumb by reading each key by hand instead of through a field table.
 * Structure is read tolerantly and flags strictly: a missing or misshapen data, breadcrumb or step
 * is passed over, but a flag or status that is not a boolean fails the decode. The entry point
 * parses the body, runs fromJson on its root and hands foreign exceptions to rethrowAsDecodeError.
 */
#include "models/remote/knowledge_response/folder_breadcrumb_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

// A key read as text whatever JSON value it holds; none when absent or null.
std::optional<QString> crumbText(const json::Value &object, std::string_view key)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    return json::textFormOf(*value);
}

// Absent and null read as false; 0, 1 or the text "true" fail the decode, with the key added to
// the path.
bool crumbFlag(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return false;
    if (!value->is_boolean())
        json::failKind(json::Path(at, key), "boolean", *value);
    return value->boolean();
}

std::optional<QString> crumbPermissionWord(const json::Value &grant, const json::Path &at)
{
    const std::optional<json::Value> type = json::find(grant, "permissionType");
    if (!type || type->is_null())
        return std::nullopt;
    if (!type->is_string())
        json::failKind(json::Path(at, "permissionType"), "text", *type);
    return type->toQString();
}

} // namespace

// Does not check the kind of its input; the response's fromJson calls it only for steps that are
// objects.
FolderBreadcrumbItem FolderBreadcrumbItem::fromJson(const json::Value &object, const json::Path &at)
{
    FolderBreadcrumbItem out;
    // folderId is used only when id is absent or null, so {"folderId": 7} gives "7"; an empty id
    // text is kept and does not fall back.
    out.id = crumbText(object, "id").value_or(crumbText(object, "folderId").value_or(QString()));
    out.knowledgeId = crumbText(object, "knowledgeId");
    out.name = crumbText(object, "name").value_or(QString());
    out.parentId = crumbText(object, "parentId");
    out.path = crumbText(object, "path");
    out.isShared = crumbFlag(object, "isShared", at);
    out.canDelete = crumbFlag(object, "canDelete", at);
    out.isVirtualRoot = crumbFlag(object, "isVirtualRoot", at);
    // The grants may be one object or a list, of which only the first entry counts. An empty list,
    // a first entry that is no object, or any other kind leaves permissionType unset.
    if (const std::optional<json::Value> grants = json::find(object, "folderPermissions")) {
        const json::Path grantsAt(at, "folderPermissions");
        if (grants->is_object()) {
            out.permissionType = crumbPermissionWord(*grants, grantsAt);
        } else if (grants->is_array() && grants->size() > 0 && (*grants->begin()).is_object()) {
            const json::Path firstAt(grantsAt, qsizetype(0));
            out.permissionType = crumbPermissionWord(*grants->begin(), firstAt);
        }
    }
    return out;
}

FolderBreadcrumbResponse FolderBreadcrumbResponse::fromJson(const json::Value &object, const json::Path &at)
{
    // The status is checked but not stored: true, false, null and absent all go on to the same
    // reading of data.
    if (const std::optional<json::Value> status = json::find(object, "status");
        status && !status->is_null() && !status->is_boolean())
        json::failKind(json::Path(at, "status"), "boolean", *status);
    FolderBreadcrumbResponse out;
    const std::optional<json::Value> data = json::find(object, "data");
    // Without a usable data object the result is an empty breadcrumb, not an error.
    if (!data || !data->is_object())
        return out;
    const json::Path dataAt(at, "data");
    const std::optional<json::Value> path = json::find(*data, "breadcrumb");
    if (!path || !path->is_array())
        return out;
    const json::Path pathAt(dataAt, "breadcrumb");
    qsizetype index = 0;
    for (const json::Value step : *path) {
        // The index advances before the kind check, so skipped steps still count: in [null, {}]
        // the object is reported as step 1, its place in the answer.
        const json::Path stepAt(pathAt, index++);
        if (step.is_object())
            out.breadcrumb.append(FolderBreadcrumbItem::fromJson(step, stepAt));
    }
    return out;
}

FolderBreadcrumbResponse folderBreadcrumbResponseFromJson(const json::BodyText &body)
{
    const json::Document document = json::parseObjectDocument(body);
    try {
        return FolderBreadcrumbResponse::fromJson(document.root());
    } catch (const json::DecodeError &) {
        // This handler has to come before the catch-all, so that a decode error passes on
        // unchanged.
        throw;
    } catch (...) {
        json::rethrowAsDecodeError();
    }
}

} // namespace kestrum::models
