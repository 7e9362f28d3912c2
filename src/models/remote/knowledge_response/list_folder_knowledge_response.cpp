/*
 * Decodes the paged folder list and the short answer to creating, moving or renaming. Each record
 * has its own field table, and the two functions at the end run the decode from the response body.
 */
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

// The single instantiation behind the header's extern template; it needs the paged field
// definitions included above.
template struct PagedResponse<FolderData>;

KESTRUM_JSON_FIELDS(FolderTag,
    field("id", &Self::id),
    field("name", &Self::name),
    field("colorCode", &Self::colorCode))

namespace folder_knowledge {

// The scope keeps these apart from list_knowledge's records of the same names, whose keys differ:
// that FolderPermission also has an "id".
KESTRUM_JSON_FIELDS(FolderPermission,
    field("permissionType", &Self::permissionType),
    field("entityType", &Self::entityType),
    field("entityId", &Self::entityId))

KESTRUM_JSON_FIELDS(FolderCount,
    field("children", &Self::children))

} // namespace folder_knowledge

// Two entries stand out: a missing "knowledgeParentId" becomes "0" instead of empty text, and
// "_count" fills the member count, from which childCount() takes its number.
KESTRUM_JSON_FIELDS(FolderData,
    field("id", &Self::id),
    field("name", &Self::name),
    field("path", &Self::path),
    field("level", &Self::level),
    field("parentId", &Self::parentId),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("inheritParent", &Self::inheritParent),
    field("knowledgeId", &Self::knowledgeId),
    field("folderPermissions", &Self::folderPermissions),
    field("isShared", &Self::isShared),
    field("isOwner", &Self::isOwner),
    field("tags", &Self::tags),
    field("canMove", &Self::canMove),
    field("canMoveToRoot", &Self::canMoveToRoot),
    field("knowledgeParentId", &Self::knowledgeParentId, orDefault(QStringLiteral("0"))),
    field("_count", &Self::count))

KESTRUM_JSON_FIELDS(CreateFolderData,
    field("success", &Self::success))

KESTRUM_JSON_FIELDS(CreateFolderResponse,
    field("data", &Self::data, required),
    field("status", &Self::status, required))

ListFolderKnowledgeResponse listFolderKnowledgeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListFolderKnowledgeResponse>(body);
}

// A decoded answer does not yet mean success: "status" and "data" must be there, but "success"
// inside may be missing and then stays unset.
CreateFolderResponse createFolderResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CreateFolderResponse>(body);
}

} // namespace kestrum::models
