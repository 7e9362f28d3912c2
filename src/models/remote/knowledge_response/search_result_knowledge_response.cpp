/*
 * Reads and writes the hits of a knowledge search and turns a hit into a plain list entry. One key
 * table serves both directions; the reader extends it by a single key, so reading and writing
 * cannot drift apart in the rest. The conversion goes one way, since it drops what only a search
 * hit has.
 */
#include "models/remote/knowledge_response/search_result_knowledge_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

// The instantiation promised by the header's extern template; without it, users of the page type
// would not link.
template struct PagedResponse<SearchResultKnowledgeDataResponse>;

KESTRUM_JSON_FIELDS(LocationBreadcrumb,
    field("id", &Self::id),
    field("knowledgeId", &Self::knowledgeId),
    field("name", &Self::name),
    field("path", &Self::path),
    field("parentId", &Self::parentId))

namespace {

using Hit = SearchResultKnowledgeDataResponse;

// Every key the writer writes, in its order.
const auto &hitWrittenFields()
{
    using namespace json;
    // A key added here is both read and written, at its place in this order. A key that must not
    // be sent belongs in the read table instead.
    static const auto table = std::tuple{
        field("id", &Hit::id),
        field("orgId", &Hit::orgId),
        field("itemId", &Hit::itemId),
        field("folderId", &Hit::folderId),
        field("originalFilename", &Hit::originalFilename),
        field("description", &Hit::description),
        field("parentId", &Hit::parentId),
        field("mimeType", &Hit::mimeType),
        field("fileSize", &Hit::fileSize),
        field("sourceType", &Hit::sourceType),
        field("status", &Hit::status),
        field("storagePath", &Hit::storagePath),
        field("path", &Hit::path),
        field("level", &Hit::level),
        field("ownerId", &Hit::ownerId),
        field("documentId", &Hit::documentId),
        field("createdAt", &Hit::createdAt),
        field("updatedAt", &Hit::updatedAt),
        field("sourceCreatedAt", &Hit::sourceCreatedAt),
        field("deletedAt", &Hit::deletedAt),
        field("deletedBy", &Hit::deletedBy),
        field("createdBy", &Hit::createdBy),
        field("originalPath", &Hit::originalPath),
        field("displayOrder", &Hit::displayOrder),
        field("owner", &Hit::owner),
        field("tags", &Hit::tags),
        field("document", &Hit::document),
        field("folder", &Hit::folder),
        field("location", &Hit::location),
        field("permissionType", &Hit::permissionType),
        field("canDelete", &Hit::canDelete),
        field("isKnowledgeShared", &Hit::isKnowledgeShared),
    };
    return table;
}

// The written keys and "ragFlag", which is read but never written.
const auto &hitReadFields()
{
    // A hit read with "ragFlag": true keeps it in memory, but its written form no longer has the
    // key.
    static const auto table = std::tuple_cat(hitWrittenFields(), std::tuple{json::field("ragFlag", &Hit::ragFlag)});
    return table;
}

} // namespace

SearchResultKnowledgeDataResponse SearchResultKnowledgeDataResponse::fromJson(const json::Value &viewed,
                                                                              const json::Path &at)
{
    const json::Value &object = viewed;
    return json::decodeFields<Hit>(object, at, hitReadFields());
}

json::Json SearchResultKnowledgeDataResponse::toJson() const
{
    return json::encodeFields(*this, hitWrittenFields());
}

KnowledgeDataResponse SearchResultKnowledgeDataResponse::toKnowledgeDataResponse() const
{
    // Not carried over: itemId, parentId, deletedBy, originalPath, displayOrder, location and
    // permissionType. Code that needs the permission word or the breadcrumbs must keep the hit
    // itself.
    KnowledgeDataResponse out;
    out.id = id;
    out.orgId = orgId;
    out.folderId = folderId;
    out.originalFilename = originalFilename;
    out.description = description;
    out.mimeType = mimeType;
    out.fileSize = fileSize;
    out.sourceType = sourceType;
    // The list entry is given plain text here, so an unset status and an empty one both become "".
    // The same holds for storagePath and documentId.
    out.status = status.value_or(QString());
    out.storagePath = storagePath.value_or(QString());
    out.path = path;
    out.level = level;
    out.ownerId = ownerId;
    out.createdAt = createdAt;
    out.updatedAt = updatedAt;
    out.sourceCreatedAt = sourceCreatedAt;
    out.deletedAt = deletedAt;
    out.createdBy = createdBy;
    out.documentId = documentId.value_or(QString());
    out.document = document;
    out.owner = owner;
    out.tags = tags;
    out.isKnowledgeShared = isKnowledgeShared;
    out.folder = folder;
    // Set outright rather than copied, so a hit with canDelete true still gives an entry with
    // false.
    out.canDelete = false;
    out.ragFlag = ragFlag;
    // A hit has no review status to pass on.
    out.reviewStatus = std::nullopt;
    return out;
}

QVariantList SearchResultKnowledgeDataResponse::tagValues() const
{
    // Wraps each tag in a QVariant, in list order, because the QML property is a QVariantList. The
    // list is built anew on each call, so later changes to it do not reach the hit's tags.
    QVariantList out;
    out.reserve(tags.size());
    for (const Tag &tag : tags)
        out.append(QVariant::fromValue(tag));
    return out;
}

SearchResultKnowledgeResponse searchResultKnowledgeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SearchResultKnowledgeResponse>(body);
}

} // namespace kestrum::models
