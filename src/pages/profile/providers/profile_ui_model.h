#pragma once

#include "models/remote/member_response/members_response.h"
#include "models/remote/usage_response/billing_stats_response.h"
#include "models/remote/usage_response/breakdown_credit_response.h"
#include "models/remote/usage_response/recent_activity_response.h"
#include "models/remote/usage_response/subscription_response.h"
#include "models/remote/usage_response/usage_by_user_response.h"
#include "models/remote/usage_response/usage_daily_response.h"
#include "models/remote/workspace_response/organization_detail_response.h"
#include "services/apis/profile/profile_api.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace kestrum {

// The signed-in person's profile as the screens show it, and the detail of
// the current workspace with its own loading flag and error text.
struct ProfileUIModel {
    // The text of the last failed profile or account operation.
    QString errorTextFromServer;
    // A profile or account operation runs.
    bool isLoading = false;
    QString userName;
    // The avatar reference as the service gives it; empty: no avatar.
    QString userAvatar;

    // The account deletion flow: the new owner chosen per owned workspace
    // (a key without a member: none chosen) and the hand-overs still to be
    // sent, at most one per workspace.
    QMap<QString, std::optional<models::MembersResponse>> newOwnerByWorkspaceId;
    QList<api::OwnerChange> pendingOwnerChanges;

    // The current workspace in detail; none until loaded. A failed load
    // keeps the previous one.
    std::optional<models::OrganizationDetail> organizationDetail;
    bool isLoadingOrganization = false;
    QString organizationError;

    // The figures of the usage screens, each slice with its own loading
    // flag and error text; a failed load keeps the slice's previous data.
    std::optional<models::SubscriptionData> currentSubscription;
    bool isLoadingSubscription = false;
    QString subscriptionError;
    std::optional<models::BillingStatsResponse> billingStats;
    // The time range of the last summary asked for.
    QString selectedTimeRange = QStringLiteral("today");
    bool isLoadingBillingStats = false;
    QString billingStatsError;
    std::optional<models::BreakdownCreditData> breakdownCredit; // by model
    bool isLoadingBreakdown = false;
    QString breakdownError;
    std::optional<models::BreakdownCreditData> breakdownCreditByActivity;
    bool isLoadingBreakdownByActivity = false;
    QString breakdownByActivityError;
    std::optional<models::UsageByUserData> usageByUser;
    bool isLoadingUsageByUser = false;
    QString usageByUserError;
    std::optional<models::RecentActivityResponse> recentActivity;
    // The rows of the last page of usage records.
    QList<models::ActivityItem> accumulatedActivities;
    bool isLoadingRecentActivity = false;
    QString recentActivityError;
    QList<models::DailyUsageRow> dailyUsage;
    std::optional<models::BreakdownTotals> dailyUsageTotals;
    // More days were asked for than one request brings.
    bool isDailyUsageTruncated = false;
    bool isLoadingDailyUsage = false;
    QString dailyUsageError;

    // Everything empty; the name and avatar are the caller's to fill from
    // the stored sign-in.
    static ProfileUIModel getDefault() { return {}; }
    bool operator==(const ProfileUIModel &) const = default;
};

} // namespace kestrum
