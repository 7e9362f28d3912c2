#pragma once

// The daily credit usage as the desktop usage screens read it. Tolerant of
// bad rows: a row that is no object or cannot be read is left out and the
// others are kept, and so are unreadable entries of a row's maps. The totals
// are not protected: a totals value of the wrong kind fails the answer.

#include "core/json_record_fwd.h"
#include "models/remote/usage_response/usage_map.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct CustomerUsageTotals {
    std::optional<double> totalCreditsUsed;
    std::optional<qint64> totalTransactions;
    std::optional<qint64> totalInputTokens;
    std::optional<qint64> totalOutputTokens;
    KESTRUM_JSON_RECORD(CustomerUsageTotals)
};

struct UserCreditEntry {
    std::optional<double> credits;
    std::optional<qint64> transactions;
    KESTRUM_JSON_RECORD(UserCreditEntry)
};

// One usage row. Its maps drop the entries they cannot read; a map that is
// not sent, is no object or ends up with no entry is empty.
struct CustomerUsage {
    std::optional<QString> id;
    std::optional<QString> orgId;
    std::optional<QString> userId;
    std::optional<QString> date; // as sent; its first ten characters are the day "yyyy-MM-dd"
    std::optional<QString> periodType;
    std::optional<double> totalCreditsUsed;
    std::optional<qint64> totalTransactions;
    std::optional<qint64> totalInputTokens;
    std::optional<qint64> totalOutputTokens;
    UsageMap<double, UsageMapRule::skipBadEntries> usageByActivity;
    UsageMap<double, UsageMapRule::skipBadEntries> usageByModel;
    UsageMap<UserCreditEntry, UsageMapRule::skipBadEntries> usageByUser; // by user identifier
    UsageMap<qint64, UsageMapRule::skipBadEntries> transactionsByModel;
    UsageMap<qint64, UsageMapRule::skipBadEntries> transactionsByActivity;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    KESTRUM_JSON_RECORD(CustomerUsage)
};

struct CustomerUsageSummaryData {
    QList<CustomerUsage> rows; // read from "data", or from "items" when "data" is absent or null
    std::optional<CustomerUsageTotals> totals;
    bool isTruncated = false;

    // The row array is "data", or "items" when "data" is absent or null. When
    // it is no array the data part has no rows, no totals and is not
    // truncated. Fails only on totals or "isTruncated" of the wrong kind.
    static CustomerUsageSummaryData fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const CustomerUsageSummaryData &) const = default;
};

struct CustomerUsageSummaryResponse {
    std::optional<CustomerUsageSummaryData> data;
    std::optional<CustomerUsageTotals> totals; // the top-level totals of the answer
    std::optional<bool> status;

    // "data" may hold the rows directly: an array is read as the rows, with
    // the totals and "isTruncated" of the top level. An absent or null "data"
    // gives no data part; any other value must be an object.
    static CustomerUsageSummaryResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const CustomerUsageSummaryResponse &) const = default;
};

CustomerUsageSummaryResponse customerUsageSummaryResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
