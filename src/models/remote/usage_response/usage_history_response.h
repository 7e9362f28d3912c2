#pragma once

// The usage log as the desktop usage screens read it: one record per
// credit-consuming action, paged. Strict: one row of the wrong shape fails
// the whole answer.

#include "core/json_record_fwd.h"
#include "models/remote/usage_response/recent_activity_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// The desktop log reads its rows exactly as the handheld log does.
using UsageRecordMetadata = ChatCompletionMetadata;
using UsageRecord = ActivityItem;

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
    static UsageHistoryResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const UsageHistoryResponse &) const = default;
};

UsageHistoryResponse usageHistoryResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
