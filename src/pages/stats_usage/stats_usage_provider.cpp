/*
 * Holds the usage page's filter state and fetches the figures for it, keeping answers in hashes
 * under a text built from the request. The setters change only the filters; the load methods look
 * up what is kept and start a request when there is nothing or a failure. load() marks the key as
 * loading, runs the task and stores its answer or error, emitting answersChanged after each step.
 * Per-user and breakdown answers are kept by period alone, and the subscription without a key.
 */
#include "pages/stats_usage/stats_usage_provider.h"

#include "core/container.h"

namespace kestrum {

namespace {

// A list in a key: its length and its items, so no item can pass for a
// separator.
QString listKey(const QStringList &items)
{
    // The sizes keep the text unambiguous even when an item holds the separator. The items "gpt"
    // and "a" give 2, 3:gpt and 1:a, joined by U+001F; an empty list gives just 0.
    QString out = QString::number(items.size());
    for (const QString &item : items)
        out += u'\x1f' + QString::number(item.size()) + u':' + item;
    return out;
}

} // namespace

QString StatsFilterParams::key() const
{
    // The '=' keeps a missing day (empty) apart from a day given as empty text ("="). Each level
    // has its own separator: U+001F inside a list, U+001E between these fields, U+001D in
    // StatsLogParams::key.
    return QStringList{period.timeRange, period.startDate ? u'=' + *period.startDate : QString(),
                       period.endDate ? u'=' + *period.endDate : QString(), listKey(models), listKey(memberIds)}
        .join(u'\x1e');
}

QString StatsLogParams::key() const
{
    return QStringList{filters.key(), listKey(activityTypes), QString::number(page), QString::number(take)}.join(u'\x1d');
}

StatsUsageProvider::StatsUsageProvider(core::Container &container)
    : core::Notifier<StatsFilterState>(core::Scope::Workspace)
    , m_billing(container)
    , m_organization(container)
{
}

void StatsUsageProvider::setGroupBy(const QString &groupBy)
{
    update([&](StatsFilterState &state) { state.groupBy = groupBy; });
}

void StatsUsageProvider::selectPreset(const QString &timeRange)
{
    update([&](StatsFilterState &state) { state.period = stats_usage::StatsUsagePeriod::preset(timeRange); });
}

void StatsUsageProvider::selectCustomPeriod(const QString &startDate, const QString &endDate)
{
    // A period never starts after it ends: such a range is its last day.
    const QDate first = QDate::fromString(startDate, Qt::ISODate);
    const QDate last = QDate::fromString(endDate, Qt::ISODate);
    // Only two readable days are compared; other text is stored as given and left to
    // computePeriodRange. 2025-03-10 to 2025-03-05 is stored as 2025-03-05 twice.
    const QString start = first.isValid() && last.isValid() && first > last ? endDate : startDate;
    update([&](StatsFilterState &state) { state.period = stats_usage::StatsUsagePeriod::custom(start, endDate); });
}

void StatsUsageProvider::setMembers(const QStringList &userIds)
{
    update([&](StatsFilterState &state) { state.selectedMemberIds = userIds; });
}

void StatsUsageProvider::setModels(const QStringList &models)
{
    update([&](StatsFilterState &state) { state.selectedModels = models; });
}

// `cache` is captured by reference in both handlers, so it must be a member of this provider and
// not a local. Inserting can move a QHash's entries: a pointer from stats() or its siblings must
// not be held across a load.
template <class T, class Answer>
void StatsUsageProvider::load(QHash<QString, Fetched<T>> &cache, const QString &key, QCoro::Task<Answer> task)
{
    // Goes in before run(), so a second call for the same key finds it loading and starts nothing.
    // It also replaces the entry of a failed load, error included.
    cache.insert(key, Fetched<T>{});
    Q_EMIT answersChanged();
    run(
        std::move(task),
        [this, &cache, key](Answer answer) {
            Fetched<T> done;
            done.status = Fetched<T>::Status::Ready;
            done.data = std::move(answer);
            cache.insert(key, std::move(done));
            Q_EMIT answersChanged();
        },
        [this, &cache, key](const QString &message) {
            Fetched<T> failed;
            failed.status = Fetched<T>::Status::Failed;
            failed.error = message;
            cache.insert(key, std::move(failed));
            Q_EMIT answersChanged();
        });
}

void StatsUsageProvider::loadStats(const StatsFilterParams &key)
{
    const Stats *kept = stats(key);
    if (kept && !kept->isFailed())
        return;
    const auto &p = key.period;
    load(m_stats, key.key(), m_billing.getUsageStats(p.timeRange, p.startDate, p.endDate, key.models, key.memberIds));
}

void StatsUsageProvider::loadDaily(const StatsFilterParams &key)
{
    const Daily *kept = daily(key);
    if (kept && !kept->isFailed())
        return;
    const auto &p = key.period;
    load(m_daily, key.key(), m_billing.getCreditUsageDaily(p.timeRange, p.startDate, p.endDate, key.models, key.memberIds));
}

void StatsUsageProvider::loadHistory(const StatsLogParams &key)
{
    const History *kept = history(key);
    if (kept && !kept->isFailed())
        return;
    const auto &f = key.filters;
    load(m_history, key.key(),
         m_billing.getCreditUsageHistory(f.period.timeRange, f.period.startDate, f.period.endDate, f.models,
                                         f.memberIds, key.activityTypes, key.page, key.take));
}

namespace {

// `period` is taken by value so that the coroutine owns it: a reference to the caller's key could
// dangle after the first suspension. `api` stays a reference and must outlive the task.
QCoro::Task<std::optional<models::UsageByUserData>> usageByUser(api::OrganizationApi &api,
                                                                stats_usage::StatsUsagePeriod period)
{
    // The end day comes before the start day; both have the same type, so a swap would compile
    // unnoticed.
    const models::UsageByUserResponse answer = co_await api.getUsageByUser(period.endDate, period.startDate,
                                                                           period.timeRange);
    co_return answer.data;
}

QCoro::Task<std::optional<models::BreakdownCreditData>> modelBreakdown(api::OrganizationApi &api,
                                                                       stats_usage::StatsUsagePeriod period)
{
    const models::BreakdownCreditResponse answer = co_await api.getBreakdownCredit(
        QStringLiteral("model"), period.endDate, period.startDate, period.timeRange);
    co_return answer.data;
}

QCoro::Task<std::optional<models::SubscriptionData>> currentSubscription(api::OrganizationApi &api)
{
    const models::SubscriptionResponse answer = co_await api.getCurrentPlan();
    co_return answer.data;
}

} // namespace

void StatsUsageProvider::loadByUser(const StatsFilterParams &key)
{
    const ByUser *kept = byUser(key);
    if (kept && !kept->isFailed())
        return;
    // Must be the same periodOnly() key that byUser() looks up, or the answer would not be found
    // and each call would load again. A change of models or members alone reuses the answer.
    load(m_byUser, key.periodOnly().key(), usageByUser(m_organization, key.period));
}

void StatsUsageProvider::loadBreakdown(const StatsFilterParams &key)
{
    const Breakdown *kept = breakdown(key);
    if (kept && !kept->isFailed())
        return;
    load(m_breakdown, key.periodOnly().key(), modelBreakdown(m_organization, key.period));
}

void StatsUsageProvider::loadSubscription()
{
    if (m_subscription && !m_subscription->isFailed())
        return;
    // An empty optional means never asked; emplace() puts in a Fetched in its Loading state, which
    // holds back a second request.
    m_subscription.emplace();
    Q_EMIT answersChanged();
    run(
        currentSubscription(m_organization),
        [this](std::optional<models::SubscriptionData> answer) {
            Subscription done;
            done.status = Subscription::Status::Ready;
            done.data = std::move(answer);
            m_subscription = std::move(done);
            Q_EMIT answersChanged();
        },
        [this](const QString &message) {
            Subscription failed;
            failed.status = Subscription::Status::Failed;
            failed.error = message;
            m_subscription = std::move(failed);
            Q_EMIT answersChanged();
        });
}

void StatsUsageProvider::onReset()
{
    m_stats.clear();
    m_daily.clear();
    m_history.clear();
    m_byUser.clear();
    m_breakdown.clear();
    m_subscription.reset();
    Q_EMIT answersChanged();
    // Comes after the caches are emptied: a listener that asks again from this signal finds
    // nothing kept, so its load starts a request.
    Q_EMIT answersDropped();
}

} // namespace kestrum
