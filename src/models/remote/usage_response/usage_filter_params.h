#pragma once

// The filter of the usage queries: models, members and activity types. Built
// by the usage screens, never decoded.

#include "core/json_fwd.h"
#include "core/json_record_fwd.h"

#include <QStringList>

namespace kestrum::models {

struct UsageFilterParams {
    QStringList model;
    QStringList userId;
    QStringList activityType;

    // True when all three lists are empty: the filter adds no query keys.
    bool isEmpty() const { return model.isEmpty() && userId.isEmpty() && activityType.isEmpty(); }

    // The query keys "model", "userId" and "activityType", in this order, each
    // only when its list is not empty; a list is sent as its key once per
    // element (see json::queryString).
    json::Json toQueryParameters() const;
    // Adds the query keys after the keys already in `query` (an object).
    void appendTo(json::Json &query) const;

    template <class... Changes>
    UsageFilterParams copyWith(Changes &&...changes) const
    {
        return json::copyWith(*this, std::forward<Changes>(changes)...);
    }
    bool operator==(const UsageFilterParams &) const = default;
};

} // namespace kestrum::models
