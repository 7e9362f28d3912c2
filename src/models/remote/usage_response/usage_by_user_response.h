#pragma once

// The credits per workspace member (the top consumers) of a period.

#include "core/json_record_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct UserUsageItem {
    std::optional<QString> userId;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> avatar; // picture address
    std::optional<double> totalCreditsUsed; // a numeric text reads as its number; no value otherwise
    std::optional<qint64> activityCount;
    std::optional<QString> lastActivityAt; // ISO 8601 date-time text as sent
    KESTRUM_JSON_RECORD(UserUsageItem)
};

struct UsageByUserData {
    QList<UserUsageItem> data;
    std::optional<double> totalCreditsUsed;
    std::optional<qint64> totalUsers;
    KESTRUM_JSON_RECORD(UsageByUserData)
};

struct UsageByUserResponse {
    std::optional<UsageByUserData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(UsageByUserResponse)
};

UsageByUserResponse usageByUserResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
