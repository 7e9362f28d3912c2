/*
 * Maps the trash list and the answers of restoring and deleting entries between JSON and records,
 * and works out a few values that screens show for an entry. A page is decoded through nested
 * tables: an entry holds its owner, the deleting user, its tags and a document or folder record
 * with the grants on it. The derived values are computed from those decoded members on each call
 * and nothing is cached, so they follow later changes to the entry.
 */
#include "models/remote/knowledge_response/trash_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

// Pairs with the extern declaration in the header; without it, users of the trash page type would
// have nothing to link against.
template struct PagedResponse<TrashItem>;

// Key tables follow for the records nested in an entry. Their members are optional, so a user
// without a name stays distinct from one whose name is empty.
KESTRUM_JSON_FIELDS(TrashOwner,
    field("id", &Self::id),
    field("name", &Self::name),
    field("email", &Self::email),
    field("avatar", &Self::avatar))

KESTRUM_JSON_FIELDS(PermissionInfo,
    field("isOwner", &Self::isOwner),
    field("highestPermission", &Self::highestPermission),
    field("canRestore", &Self::canRestore),
    field("canDeleteForever", &Self::canDeleteForever))

KESTRUM_JSON_FIELDS(DocumentCount,
    field("documentPermissions", &Self::documentPermissions))

namespace trash {

// These tables sit in the inner namespace because the records they describe are declared there.
KESTRUM_JSON_FIELDS(FolderCount,
    field("folderPermissions", &Self::folderPermissions))

KESTRUM_JSON_FIELDS(DocumentPermission,
    field("id", &Self::id),
    field("permissionType", &Self::permissionType),
    field("entityType", &Self::entityType),
    field("entityId", &Self::entityId))

KESTRUM_JSON_FIELDS(FolderPermission,
    field("id", &Self::id),
    field("permissionType", &Self::permissionType),
    field("entityType", &Self::entityType),
    field("entityId", &Self::entityId))

} // namespace trash

// In both the document and the folder table the member name differs from its key for "_count". The
// grant total inside it is separate from the grant list, and the owner check below uses only the
// list.
KESTRUM_JSON_FIELDS(TrashDocument,
    field("id", &Self::id),
    field("deletedAt", &Self::deletedAt),
    field("createdBy", &Self::createdBy),
    field("_count", &Self::count),
    field("documentPermissions", &Self::documentPermissions),
    field("memo", &Self::memo),
    field("createdByUser", &Self::createdByUser))

KESTRUM_JSON_FIELDS(TrashFolder,
    field("id", &Self::id),
    field("deletedAt", &Self::deletedAt),
    field("createdBy", &Self::createdBy),
    field("_count", &Self::count),
    field("folderPermissions", &Self::folderPermissions),
    field("createdByUser", &Self::createdByUser))

KESTRUM_JSON_FIELDS(TrashItem,
    field("id", &Self::id),
    field("orgId", &Self::orgId),
    field("itemId", &Self::itemId),
    field("originalFilename", &Self::originalFilename),
    field("description", &Self::description),
    field("parentId", &Self::parentId),
    field("fileSize", &Self::fileSize),
    field("mimeType", &Self::mimeType),
    field("sourceType", &Self::sourceType),
    field("storagePath", &Self::storagePath),
    field("status", &Self::status),
    field("path", &Self::path),
    field("level", &Self::level),
    field("ownerId", &Self::ownerId),
    field("documentId", &Self::documentId),
    field("folderId", &Self::folderId),
    field("userId", &Self::userId),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("createdBy", &Self::createdBy),
    field("deletedAt", &Self::deletedAt),
    field("deletedBy", &Self::deletedBy),
    field("originalPath", &Self::originalPath),
    field("sourceCreatedAt", &Self::sourceCreatedAt),
    field("displayOrder", &Self::displayOrder),
    field("owner", &Self::owner),
    field("deletedByUser", &Self::deletedByUser),
    field("permissionInfo", &Self::permissionInfo),
    field("document", &Self::document),
    field("folder", &Self::folder),
    field("tags", &Self::tags),
    field("isKnowledgeShared", &Self::isKnowledgeShared))

bool TrashItem::hasOwnerPermission() const
{
    // Document and folder are tested one after the other rather than as alternatives, so an owner
    // grant in either is enough. With neither record present the answer is false.
    if (document) {
        for (const trash::DocumentPermission &grant : document->documentPermissions) {
            // permissionType is optional, and an unset one compares unequal to the word, so no
            // separate check is needed. The match is exact, letter case included.
            if (grant.permissionType == u"owner")
                return true;
        }
    }
    if (folder) {
        for (const trash::FolderPermission &grant : folder->folderPermissions) {
            if (grant.permissionType == u"owner")
                return true;
        }
    }
    return false;
}

QString TrashItem::deletedByName() const
{
    // A deleting user that was sent without a name is passed over in favour of the owner. A name
    // that was sent but is empty still counts and is returned.
    if (deletedByUser && deletedByUser->name)
        return *deletedByUser->name;
    return owner ? owner->name.value_or(QString()) : QString();
}

QString TrashItem::deletedByAvatar() const
{
    // Tests the name, not the avatar, so that the picture belongs to the same person as
    // deletedByName. A named deleting user without a picture therefore gives empty text, not the
    // owner's picture.
    if (deletedByUser && deletedByUser->name)
        return deletedByUser->avatar.value_or(QString());
    return owner ? owner->avatar.value_or(QString()) : QString();
}

QVariantList TrashItem::tagValues() const
{
    QVariantList out;
    out.reserve(tags.size());
    // Each tag is wrapped in a QVariant because the property hands QML a QVariantList; the order
    // of the tags is kept.
    for (const Tag &tag : tags)
        out.append(QVariant::fromValue(tag));
    return out;
}

// DeletedCounts inherits its three members from RestoredCounts but is a record type of its own, so
// it has its own table. A key added to one must be added to the other as well.
KESTRUM_JSON_FIELDS(RestoredCounts,
    field("knowledgeItems", &Self::knowledgeItems),
    field("documents", &Self::documents),
    field("folders", &Self::folders))

KESTRUM_JSON_FIELDS(DeletedCounts,
    field("knowledgeItems", &Self::knowledgeItems),
    field("documents", &Self::documents),
    field("folders", &Self::folders))

KESTRUM_JSON_FIELDS(RestoreData,
    field("success", &Self::success),
    field("restored", &Self::restored))

KESTRUM_JSON_FIELDS(DeleteData,
    field("success", &Self::success),
    field("deleted", &Self::deleted),
    field("failedAIServiceDeletes", &Self::failedAIServiceDeletes))

KESTRUM_JSON_FIELDS(TrashRestoreResponse,
    field("data", &Self::data),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(TrashDeleteResponse,
    field("data", &Self::data),
    field("status", &Self::status))

TrashListResponse trashListResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<TrashListResponse>(body);
}

TrashRestoreResponse trashRestoreResponseFromJson(const json::BodyText &body)
{
    // Decoding alone does not mean that entries were restored; callers learn that from succeeded()
    // on the result.
    return json::decodeBody<TrashRestoreResponse>(body);
}

TrashDeleteResponse trashDeleteResponseFromJson(const json::BodyText &body)
{
    // As with restoring, the outcome is in succeeded(), which looks at the success flag inside
    // "data" and not at "status".
    return json::decodeBody<TrashDeleteResponse>(body);
}

} // namespace kestrum::models
