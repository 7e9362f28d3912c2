// ProfileProvider's loaders of the usage screens' figures.

#include "pages/profile/providers/profile_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

// Works in the pattern the other loaders here share: raise the slice's flag, run the request under
// the slice's lane, then store the answer or the failure. The parameters are taken by value
// because the body goes on after a suspension, when a caller's own strings may be gone.
QCoro::Task<bool> ProfileProvider::fetchBillingStats(QString timeRange, std::optional<QString> startDate,
                                                     std::optional<QString> endDate, models::UsageFilterParams filter)
{
    // Done before the request is made, so the screen shows the load at once and the last attempt's
    // error disappears. The figures themselves are not touched, which lets the old ones stay
    // visible meanwhile.
    update([&timeRange](ProfileUIModel &model) {
        model.selectedTimeRange = timeRange;
        model.isLoadingBillingStats = true;
        model.billingStatsError.clear();
    });
    // Runs in place of the storing step below. It must lower the flag itself, since the early
    // return after the await writes nothing. It captures this, so the provider has to outlive the
    // request.
    core::FailureHandler onFailure = [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingBillingStats = false;
            model.billingStatsError = message;
        });
    };
    // The end date goes before the filter and the start date after it. Both dates have the same
    // type, so swapping them would still compile and ask for a reversed period.
    QCoro::Task<models::BillingStatsResponse> request =
        m_profileApi.getStatsAndUsage(timeRange, endDate, filter, startDate);
    // The lane is this slice's own. Sharing one between slices would make a load of one figure
    // drop the answer of another.
    const auto answer = co_await guarded(m_billingStats, std::move(request), onFailure);
    // Nothing is written on this path: a failure has already been recorded by onFailure, and after
    // a newer load of the slice the flag is that load's to lower.
    if (!answer)
        co_return false;
    // Data and flag change in one update, so no observer sees the new figures still marked as
    // loading. This answer is stored whole, without the optional data part that the other
    // summaries check for.
    update([&answer](ProfileUIModel &model) {
        model.billingStats = *answer;
        model.isLoadingBillingStats = false;
    });
    co_return true;
}

QCoro::Task<bool> ProfileProvider::fetchUsageByUser(QString timeRange, std::optional<QString> startDate,
                                                    std::optional<QString> endDate)
{
    update([](ProfileUIModel &model) {
        model.isLoadingUsageByUser = true;
        model.usageByUserError.clear();
    });
    core::FailureHandler onFailure = [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingUsageByUser = false;
            model.usageByUserError = message;
        });
    };
    // Here too the end date comes first, then the start date, then the range, unlike the order of
    // this method's own parameters.
    QCoro::Task<models::UsageByUserResponse> request = m_organizationApi.getUsageByUser(endDate, startDate, timeRange);
    const auto answer = co_await guarded(m_usageByUser, std::move(request), onFailure);
    if (!answer)
        co_return false;
    update([&answer](ProfileUIModel &model) {
        // An answer can arrive without data. It still counts as a success and lowers the flag, but
        // the previous figures stay instead of being replaced by none.
        if (answer->data)
            model.usageByUser = answer->data;
        model.isLoadingUsageByUser = false;
    });
    co_return true;
}

QCoro::Task<bool> ProfileProvider::fetchBreakdownCredit(QString timeRange, std::optional<QString> startDate,
                                                        std::optional<QString> endDate)
{
    update([](ProfileUIModel &model) {
        model.isLoadingBreakdown = true;
        model.breakdownError.clear();
    });
    core::FailureHandler onFailure = [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingBreakdown = false;
            model.breakdownError = message;
        });
    };
    // The same service call serves both breakdowns, and its first argument picks the grouping.
    // This one fills breakdownCredit, the "activity" one breakdownCreditByActivity.
    QCoro::Task<models::BreakdownCreditResponse> request =
        m_organizationApi.getBreakdownCredit(QStringLiteral("model"), endDate, startDate, timeRange);
    const auto answer = co_await guarded(m_breakdown, std::move(request), onFailure);
    if (!answer)
        co_return false;
    update([&answer](ProfileUIModel &model) {
        if (answer->data)
            model.breakdownCredit = answer->data;
        model.isLoadingBreakdown = false;
    });
    co_return true;
}

// Differs from fetchBreakdownCredit in the grouping it asks for, the fields it writes and the lane
// it uses. With separate lanes and fields, a screen can load both at the same time and one can
// fail without touching the other.
QCoro::Task<bool> ProfileProvider::fetchBreakdownCreditByActivity(QString timeRange, std::optional<QString> startDate,
                                                                  std::optional<QString> endDate)
{
    update([](ProfileUIModel &model) {
        model.isLoadingBreakdownByActivity = true;
        model.breakdownByActivityError.clear();
    });
    core::FailureHandler onFailure = [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingBreakdownByActivity = false;
            model.breakdownByActivityError = message;
        });
    };
    QCoro::Task<models::BreakdownCreditResponse> request =
        m_organizationApi.getBreakdownCredit(QStringLiteral("activity"), endDate, startDate, timeRange);
    const auto answer = co_await guarded(m_breakdownByActivity, std::move(request), onFailure);
    if (!answer)
        co_return false;
    update([&answer](ProfileUIModel &model) {
        if (answer->data)
            model.breakdownCreditByActivity = answer->data;
        model.isLoadingBreakdownByActivity = false;
    });
    co_return true;
}

QCoro::Task<bool> ProfileProvider::fetchDailyCreditUsage(int days, QString timeRange, std::optional<QString> startDate,
                                                         std::optional<QString> endDate,
                                                         models::UsageFilterParams filter)
{
    const int most = api::OrganizationApi::kMaxDailyRows;
    // Strictly greater: asking for exactly the most is still complete. If the most were 100, then
    // 100 days would send 100 unmarked, while 120 would send 100 and be marked truncated.
    const bool truncated = days > most;
    // The truncation mark describes the request being made, so it is set here from the days asked
    // for and does not wait for the answer.
    update([truncated](ProfileUIModel &model) {
        model.isDailyUsageTruncated = truncated;
        model.isLoadingDailyUsage = true;
        model.dailyUsageError.clear();
    });
    core::FailureHandler onFailure = [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingDailyUsage = false;
            model.dailyUsageError = message;
        });
    };
    // Only the upper end is limited. A count of zero or below is passed on as it is, so the caller
    // has to give a sensible period.
    const int limit = truncated ? most : days;
    QCoro::Task<models::UsageDailyResponse> request =
        m_organizationApi.getDailyCreditUsage(endDate, filter, limit, startDate, timeRange);
    const auto answer = co_await guarded(m_dailyUsage, std::move(request), onFailure);
    if (!answer)
        co_return false;
    update([&answer](ProfileUIModel &model) {
        // Unlike the optional slices, the rows are a plain list, so an answer without data empties
        // them. The data is checked before it is read because the outer optional may hold nothing.
        model.dailyUsage = answer->data ? answer->data->data : QList<models::DailyUsageRow>();
        if (answer->data && answer->data->totals)
            model.dailyUsageTotals = answer->data->totals;
        model.isLoadingDailyUsage = false;
    });
    co_return true;
}

// The page number goes to the service unchanged, with no range check here. All pages share one
// lane, so when pages are turned quickly the last one asked for is the one kept.
QCoro::Task<bool> ProfileProvider::fetchRecentActivity(int page, QString timeRange, std::optional<QString> startDate,
                                                       std::optional<QString> endDate, models::UsageFilterParams filter)
{
    update([](ProfileUIModel &model) {
        model.isLoadingRecentActivity = true;
        model.recentActivityError.clear();
    });
    core::FailureHandler onFailure = [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingRecentActivity = false;
            model.recentActivityError = message;
        });
    };
    QCoro::Task<models::RecentActivityResponse> request =
        m_organizationApi.getRecentActivity(endDate, filter, page, startDate, timeRange);
    const auto answer = co_await guarded(m_recentActivity, std::move(request), onFailure);
    if (!answer)
        co_return false;
    update([&answer](ProfileUIModel &model) {
        model.recentActivity = *answer;
        // Assigned, not appended: loading page 2 after page 1 leaves only the rows of page 2.
        // Loading the same page again therefore creates no duplicates.
        model.accumulatedActivities = answer->data;
        model.isLoadingRecentActivity = false;
    });
    co_return true;
}

// Takes no period or filter, as the plan does not depend on the range picked for the other
// figures.
QCoro::Task<bool> ProfileProvider::fetchCurrentSubscription()
{
    update([](ProfileUIModel &model) {
        model.isLoadingSubscription = true;
        model.subscriptionError.clear();
    });
    core::FailureHandler onFailure = [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingSubscription = false;
            model.subscriptionError = message;
        });
    };
    const auto answer = co_await guarded(m_subscription, m_organizationApi.getCurrentPlan(), onFailure);
    if (!answer)
        co_return false;
    // As with the breakdowns, an answer without data leaves the known plan in place and still ends
    // the load with true.
    update([&answer](ProfileUIModel &model) {
        if (answer->data)
            model.currentSubscription = answer->data;
        model.isLoadingSubscription = false;
    });
    co_return true;
}

} // namespace kestrum
