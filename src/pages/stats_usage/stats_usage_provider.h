#pragma once

// The usage page's filters and the answers it has loaded, shared by
// all its sections. Every answer is kept per request key (the period and the
// model and member lists; the grouping is no part of it, so regrouping the
// chart asks for nothing), and a key seen before shows its answer at once.
// A failed load is kept only until the key is asked for again: it is never
// served as an answer.
//
// Workspace state: the filters name the workspace's members and models, and
// the answers are the workspace's figures, so a switch or a sign-out puts
// the filters back to their start and drops every answer, and an answer
// still on its way for the previous workspace is dropped when it arrives.

#include "core/notifier.h"
#include "models/remote/usage_response/breakdown_credit_response.h"
#include "models/remote/usage_response/customer_usage_summary_response.h"
#include "models/remote/usage_response/subscription_response.h"
#include "models/remote/usage_response/usage_by_user_response.h"
#include "models/remote/usage_response/usage_history_response.h"
#include "models/remote/usage_response/usage_stats_response.h"
#include "pages/stats_usage/stats_usage_period.h"
#include "services/apis/billing/billing_api.h"
#include "services/apis/organization/organization_api.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace kestrum {

struct StatsFilterState {
    stats_usage::StatsUsagePeriod period;
    QStringList selectedModels; // empty: all models
    QStringList selectedMemberIds; // empty: all members
    QString groupBy = QStringLiteral("model"); // "model", "activity" or "user"

    static StatsFilterState getDefault() { return {}; }
    bool operator==(const StatsFilterState &) const = default;
};

// The key of every answer that follows the period and the model and member
// filters. Lists count in their order.
struct StatsFilterParams {
    stats_usage::StatsUsagePeriod period;
    QStringList models;
    QStringList memberIds;

    static StatsFilterParams fromState(const StatsFilterState &state)
    {
        return {state.period, state.selectedModels, state.selectedMemberIds};
    }
    // The same period without model and member lists: the filter options.
    StatsFilterParams periodOnly() const { return {period, {}, {}}; }
    QString key() const;
    bool operator==(const StatsFilterParams &) const = default;
};

// The key of one page of the usage log.
struct StatsLogParams {
    StatsFilterParams filters;
    QStringList activityTypes; // empty: all types
    int page = 1;
    int take = 10;

    QString key() const;
    bool operator==(const StatsLogParams &) const = default;
};

// One kept answer: loading, its data, or the failure of its last load.
template <class T>
struct Fetched {
    enum class Status { Loading, Ready, Failed };
    Status status = Status::Loading;
    T data{};
    QString error;

    bool isLoading() const { return status == Status::Loading; }
    bool isReady() const { return status == Status::Ready; }
    bool isFailed() const { return status == Status::Failed; }
};

#ifdef Q_MOC_RUN
class StatsUsageProvider : public kestrum::core::NotifierBase {
#else
class StatsUsageProvider : public core::Notifier<StatsFilterState> {
#endif
    Q_OBJECT
public:
    using Stats = Fetched<std::optional<models::UsageStats>>;
    using Daily = Fetched<models::CustomerUsageSummaryResponse>;
    using History = Fetched<models::UsageHistoryData>;
    using ByUser = Fetched<std::optional<models::UsageByUserData>>;
    using Breakdown = Fetched<std::optional<models::BreakdownCreditData>>;
    using Subscription = Fetched<std::optional<models::SubscriptionData>>;

    explicit StatsUsageProvider(core::Container &container);

    // The filters; each call replaces the state.
    void setGroupBy(const QString &groupBy);
    void selectPreset(const QString &timeRange);
    // "custom" with these days; a start after the end starts on the end day.
    void selectCustomPeriod(const QString &startDate, const QString &endDate);
    void setMembers(const QStringList &userIds);
    void setModels(const QStringList &models);

    // Starts loading a key that has no answer yet or whose last load failed;
    // a key that is loading or loaded is left alone.
    void loadStats(const StatsFilterParams &key);
    void loadDaily(const StatsFilterParams &key);
    void loadHistory(const StatsLogParams &key);
    void loadByUser(const StatsFilterParams &key);
    void loadBreakdown(const StatsFilterParams &key);
    void loadSubscription();

    // What is kept for a key; null before its first load.
    const Stats *stats(const StatsFilterParams &key) const { return find(m_stats, key.key()); }
    const Daily *daily(const StatsFilterParams &key) const { return find(m_daily, key.key()); }
    const History *history(const StatsLogParams &key) const { return find(m_history, key.key()); }
    const ByUser *byUser(const StatsFilterParams &key) const { return find(m_byUser, key.periodOnly().key()); }
    const Breakdown *breakdown(const StatsFilterParams &key) const { return find(m_breakdown, key.periodOnly().key()); }
    const Subscription *subscription() const { return m_subscription ? &*m_subscription : nullptr; }

Q_SIGNALS:
    // A kept answer changed: a load started, ended or failed.
    void answersChanged();
    // A switch or a sign-out dropped every answer: ask again for what is shown.
    void answersDropped();

protected:
    void onReset() override;

private:
    template <class T>
    static const Fetched<T> *find(const QHash<QString, Fetched<T>> &cache, const QString &key)
    {
        const auto found = cache.constFind(key);
        return found == cache.cend() ? nullptr : &*found;
    }
    template <class T, class Answer>
    void load(QHash<QString, Fetched<T>> &cache, const QString &key, QCoro::Task<Answer> task);

    api::BillingApi m_billing;
    api::OrganizationApi m_organization;
    QHash<QString, Stats> m_stats;
    QHash<QString, Daily> m_daily;
    QHash<QString, History> m_history;
    QHash<QString, ByUser> m_byUser;
    QHash<QString, Breakdown> m_breakdown;
    std::optional<Subscription> m_subscription;
};

} // namespace kestrum
