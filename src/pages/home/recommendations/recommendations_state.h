#pragma once

#include "models/remote/recommendations_response/recommendation_content_type.h"
#include "models/remote/recommendations_response/recommendations_response.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The recommendations a home screen shows under its content tabs: the last
// good answer, and while a reload runs the answer that was on screen when
// it started.
struct RecommendationsState {
    Q_GADGET
    QML_VALUE_TYPE(recommendationsState)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasError MEMBER hasError)
    Q_PROPERTY(bool isInitialLoad MEMBER isInitialLoad)
    Q_PROPERTY(bool isEmpty READ isEmpty)
    Q_PROPERTY(bool showSkeleton READ showSkeleton)
    Q_PROPERTY(bool isReloading READ isReloading)
    Q_PROPERTY(QString emptyMessage READ emptyMessage)
    Q_PROPERTY(QString emptyCtaLabel READ emptyCtaLabel)
public:
    bool isLoading = false;
    // The most recent finished load failed.
    bool hasError = false;
    // The text of the most recent failure; kept after a later success (read
    // `hasError` first).
    std::optional<QString> errorMessage;
    std::optional<models::RecommendationsResponse> data;
    // The type of the most recently started load.
    models::RecommendationContentType contentType = models::RecommendationContentType::all;
    // The running load started while there was no answer yet.
    bool isInitialLoad = true;
    std::optional<models::RecommendationsResponse> previousData;

    static RecommendationsState getDefault() { return {}; }

    // No answer, or no item in any section.
    bool isEmpty() const { return !data || data->isEmpty(); }
    // What the sections show: during a reload after the first load, the
    // earlier answer's items; otherwise the answer's; nothing without one.
    const models::RecommendationsResponse *shown() const;
    QList<models::RecommendationItem> recentItems() const;
    QList<models::RecommendationItem> relatedItems() const;
    QList<models::RecommendationItem> sharedItems() const;
    QList<models::RecommendationItem> popularItems() const;

    bool showSkeleton() const { return isLoading && isInitialLoad; }
    bool isReloading() const { return isLoading && !isInitialLoad; }
    // The empty state's texts, or the fixed ones without it.
    QString emptyMessage() const;
    QString emptyCtaLabel() const;
};

} // namespace kestrum
