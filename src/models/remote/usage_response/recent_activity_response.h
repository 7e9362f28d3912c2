#pragma once

// The usage log as the handheld usage screens read it: one record per
// credit-consuming action, paged.

#include "core/json_record_fwd.h"
#include "models/remote/meta_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct ChatCompletionMetadata {
    std::optional<QString> model;
    std::optional<qint64> tokens;
    std::optional<QString> conversationTitle;
    KESTRUM_JSON_RECORD(ChatCompletionMetadata)
};

struct ActivityItem {
    std::optional<QString> id;
    std::optional<double> creditsUsed; // a numeric text reads as its number; no value otherwise
    std::optional<QString> activityType; // "chat_completion", "document_analysis", ... carried unchanged
    std::optional<QString> resourceId;
    std::optional<QString> model;
    std::optional<QString> resourceName;
    std::optional<QString> resourceType;
    std::optional<QString> userId;
    std::optional<QString> userName;
    std::optional<ChatCompletionMetadata> metadata;
    std::optional<QString> createdAt; // ISO 8601 date-time text as sent
    KESTRUM_JSON_RECORD(ActivityItem)
};

struct RecentActivityResponse {
    QList<ActivityItem> data;
    std::optional<MetaResponse> meta;
    std::optional<qint64> total;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<qint64> page;
    std::optional<qint64> totalPages;

    // An answer wrapped once more ({"data": {"data": [...], "meta": ...}}) is
    // read from the inner object. "data" that is an array gives the rows (each
    // must be a valid row); any other "data" gives no rows.
    static RecentActivityResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    json::Json toJson() const;
    bool operator==(const RecentActivityResponse &) const = default;
};

RecentActivityResponse recentActivityResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
