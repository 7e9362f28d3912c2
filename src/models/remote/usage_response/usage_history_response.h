#pragma once

// The usage log as the desktop usage screens read it: one record per
// credit-consuming action, paged. Strict: one row of the wrong shape fails
// the whole answer.

#include "core/json_record.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct UsageRecordMetadata {
    std::optional<QString> model;
    std::optional<qint64> tokens;
    std::optional<QString> conversationTitle;
    KESTRUM_JSON_RECORD(UsageRecordMetadata)
};

struct UsageRecord {
    std::optional<QString> id;
    std::optional<double> creditsUsed; // a numeric text reads as its number; no value otherwise
    std::optional<QString> activityType; // "chat_completion", "document_analysis", ... carried unchanged
    std::optional<QString> resourceId;
    std::optional<QString> model;
    std::optional<QString> resourceName;
    std::optional<QString> resourceType;
    std::optional<QString> userId;
    std::optional<QString> userName;
    std::optional<UsageRecordMetadata> metadata;
    std::optional<QString> createdAt; // ISO 8601 date-time text as sent
    KESTRUM_JSON_RECORD(UsageRecord)
};

struct UsageHistoryData {
    QList<UsageRecord> data;
    std::optional<qint64> total;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<qint64> page;
    std::optional<qint64> totalPages;
    KESTRUM_JSON_RECORD(UsageHistoryData)
};

struct UsageHistoryResponse {
    UsageHistoryData data; // never absent
    std::optional<bool> status;

    // The data part is the answer's "data" object, or, when "data" is no
    // object, the answer itself (rows and paging numbers at the top level).
    static UsageHistoryResponse fromJson(const json::Json &object, const json::Path &at = json::Path());
    bool operator==(const UsageHistoryResponse &) const = default;
};

UsageHistoryResponse usageHistoryResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
