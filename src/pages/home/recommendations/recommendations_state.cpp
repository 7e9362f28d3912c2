/*
 * Chooses which answer the sections read and supplies the texts for an empty one. The item getters
 * go through shown() and turn its null into an empty list, so their callers need no check.
 */
#include "pages/home/recommendations/recommendations_state.h"

namespace kestrum {

const models::RecommendationsResponse *RecommendationsState::shown() const
{
    // The returned pointer leads into this object and must not outlive it or a change to its
    // answers; the getters copy their list at once.
    if (isLoading && !isInitialLoad && previousData)
        return &*previousData;
    return data ? &*data : nullptr;
}

QList<models::RecommendationItem> RecommendationsState::recentItems() const
{
    const auto *answer = shown();
    return answer ? answer->recommendations.recent.items : QList<models::RecommendationItem>();
}

QList<models::RecommendationItem> RecommendationsState::relatedItems() const
{
    const auto *answer = shown();
    return answer ? answer->recommendations.related.items : QList<models::RecommendationItem>();
}

QList<models::RecommendationItem> RecommendationsState::sharedItems() const
{
    const auto *answer = shown();
    return answer ? answer->recommendations.shared.items : QList<models::RecommendationItem>();
}

QList<models::RecommendationItem> RecommendationsState::popularItems() const
{
    const auto *answer = shown();
    return answer ? answer->recommendations.popular.items : QList<models::RecommendationItem>();
}

QString RecommendationsState::emptyMessage() const
{
    // An empty text counts as absent. Message and label are decided separately, so one may come
    // from the answer and the other be the fixed text.
    if (data && data->emptyState && !data->emptyState->message.isEmpty())
        return data->emptyState->message;
    return QStringLiteral("No items found");
}

QString RecommendationsState::emptyCtaLabel() const
{
    if (data && data->emptyState && !data->emptyState->ctaLabel.isEmpty())
        return data->emptyState->ctaLabel;
    return QStringLiteral("Try selecting a different category");
}

} // namespace kestrum
