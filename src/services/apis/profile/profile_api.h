#pragma once

#include "models/remote/usage_response/billing_stats_response.h"
#include "models/remote/usage_response/usage_filter_params.h"
#include "models/remote/user_response.h"
#include "services/apis/api.h"

#include <QList>

#include <optional>

namespace kestrum::api {

// One hand-over of a workspace the user owns: the workspace and its new
// owner (an empty text when none is known).
struct OwnerChange {
    QString orgId;
    QString userId;

    json::Json toJson() const;
    bool operator==(const OwnerChange &) const = default;
};

// The user's profile and account.
class ProfileApi : public Api {
public:
    using Api::Api;

    // Changes the name and/or the avatar (image address); only what is given
    // is sent ({} when neither). `identifier` goes out as "X-Org-Id" as it
    // is: the profile screens pass the signed-in user's identifier. The
    // answer is the user, itself or under "data".
    QCoro::Task<models::UserResponse> updateProfile(QString identifier, std::optional<QString> name,
                                                    std::optional<QString> avatar);
    // Deletes the account. "Authorization" only, no body.
    QCoro::Task<void> deleteAccount();
    // Hands several workspaces to new owners in one request; "X-Org-Id" is
    // the first change's workspace when there is one and it is not empty.
    QCoro::Task<void> changeOwnerMulti(QList<OwnerChange> changes);
    // The credit-usage figures shown with the profile: "timeRange", the
    // dates when given, then the filter's non-empty lists.
    QCoro::Task<models::BillingStatsResponse> getStatsAndUsage(QString timeRange, std::optional<QString> endDate,
                                                               models::UsageFilterParams filter,
                                                               std::optional<QString> startDate);
};

} // namespace kestrum::api
