#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

namespace kestrum::api {

// Adds the period of a usage query after the keys already in `query`:
// "timeRange", then "startDate" and "endDate" when given.
inline void addPeriodQuery(json::Json &query, const QString &timeRange, const std::optional<QString> &startDate,
                           const std::optional<QString> &endDate)
{
    query["timeRange"] = timeRange.toStdString();
    if (startDate)
        query["startDate"] = startDate->toStdString();
    if (endDate)
        query["endDate"] = endDate->toStdString();
}

} // namespace kestrum::api
