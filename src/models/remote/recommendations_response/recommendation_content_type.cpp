/*
 * Turns a home tab key into the content type to request, and that type into its query text.
 */
#include "models/remote/recommendations_response/recommendation_content_type.h"

namespace kestrum::models::recommendation_content_type {

QString wireValue(RecommendationContentType type)
{
    return json::wireQString(type);
}

RecommendationContentType fromTab(const QString &tabKey)
{
    const QString key = tabKey.toLower();
    if (key == u"chat")
        return RecommendationContentType::chat;
    if (key == u"canvas")
        return RecommendationContentType::canvas;
    // The one tab whose key differs from the wire text: "Drive" becomes `file`, which is sent as
    // "file".
    if (key == u"drive")
        return RecommendationContentType::file;
    return RecommendationContentType::all;
}

} // namespace kestrum::models::recommendation_content_type
