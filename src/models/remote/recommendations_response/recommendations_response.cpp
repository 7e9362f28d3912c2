/*
 * Maps the home recommendations to and from JSON, from the whole answer down through sections and
 * items to owners and quick actions. A body is decoded through these tables, and the decoded
 * records then answer two questions: which kind label an item carries, and whether the home has
 * any item to show. In these records every std::optional member is marked omitUnset and the plain
 * members are not.
 */
#include "models/remote/recommendations_response/recommendations_response.h"

#include "core/json_record.h"

#include "core/ascii.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(RecommendationOwner,
    field("id", &Self::id),
    field("name", &Self::name),
    field("email", &Self::email))

KESTRUM_JSON_FIELDS(QuickAction,
    field("key", &Self::key),
    field("label", &Self::label),
    field("prompt", &Self::prompt),
    field("icon", &Self::icon))

KESTRUM_JSON_FIELDS(EmptyState,
    field("message", &Self::message),
    field("ctaLabel", &Self::ctaLabel),
    field("ctaAction", &Self::ctaAction))

KESTRUM_JSON_FIELDS(RecommendationItem,
    field("id", &Self::id),
    field("type", &Self::type),
    field("title", &Self::title),
    field("timestamp", &Self::timestamp),
    field("owner", &Self::owner, omitUnset),
    field("isNew", &Self::isNew),
    field("quickActions", &Self::quickActions),
    field("url", &Self::url, omitUnset),
    field("extension", &Self::extension, omitUnset),
    field("fileSize", &Self::fileSize, omitUnset),
    field("mimeType", &Self::mimeType, omitUnset),
    field("sourceType", &Self::sourceType, omitUnset),
    field("sourceUrl", &Self::sourceUrl, omitUnset),
    field("preSignedUrl", &Self::preSignedUrl, omitUnset),
    field("conversationId", &Self::conversationId, omitUnset),
    field("storagePath", &Self::storagePath, omitUnset))

KESTRUM_JSON_FIELDS(RecommendationSection,
    field("count", &Self::count),
    field("items", &Self::items))

KESTRUM_JSON_FIELDS(RecommendationsData,
    field("recent", &Self::recent),
    field("related", &Self::related),
    field("shared", &Self::shared),
    field("popular", &Self::popular))

KESTRUM_JSON_FIELDS(RecommendationsResponse,
    field("recommendations", &Self::recommendations),
    field("emptyState", &Self::emptyState, omitUnset))

QString RecommendationItem::fileExtension() const
{
    // The type decides before any file name does: a chat titled "notes.pdf" gives "chat", not
    // "pdf".
    if (type == RecommendationType::chat)
        return QStringLiteral("chat");
    if (type == RecommendationType::canvas)
        return QStringLiteral("canvas");
    // An extension sent as an empty text counts as absent, so the title still gets its turn.
    if (extension && !extension->isEmpty())
        return core::asciiLower(*extension);
    // Only the last dot counts, so "Report.tar.GZ" gives "gz". Without a dot lastIndexOf returns
    // -1, and in "draft." nothing follows the dot; both end up as "file".
    const qsizetype dot = title.lastIndexOf(u'.');
    if (dot >= 0 && dot < title.size() - 1)
        return core::asciiLower(title.mid(dot + 1));
    return QStringLiteral("file");
}

// Names each section by hand, so a section added to RecommendationsData must be added here too, or
// a home holding only its items would count as empty.
bool RecommendationsResponse::isEmpty() const
{
    return recommendations.recent.items.isEmpty() && recommendations.related.items.isEmpty()
        && recommendations.shared.items.isEmpty() && recommendations.popular.items.isEmpty();
}

RecommendationsResponse recommendationsResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<RecommendationsResponse>(body);
}

} // namespace kestrum::models
