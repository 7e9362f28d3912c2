#include "pages/stats_usage/stats_usage_dashboard_state.h"

#include "app/storage/cache_auth.h"
#include "app/utils/source_helpers.h"
#include "app/utils/time_format.h"
#include "core/clock.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_conversation_open_provider.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/stats_usage/stats_usage_period.h"
#include "pages/stats_usage/usage_colors.h"
#include "pages/stats_usage/usage_labels.h"
#include "pages/stats_usage/usage_log_navigation.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kestrum {

using namespace stats_usage;

namespace stats_usage {

QStringList toggleFilterOption(const QStringList &pending, const QStringList &allIds, const QString &id)
{
    QStringList working = pending.isEmpty() ? allIds : pending;
    if (working.contains(id))
        working.removeAll(id);
    else
        working.append(id);
    return working.size() >= allIds.size() ? QStringList() : working;
}

} // namespace stats_usage

namespace {

const QString kUsageLoading = QStringLiteral("loading");
const QString kUsageError = QStringLiteral("error");
const QString kUsageReady = QStringLiteral("ready");
const QString kUsageEmpty = QStringLiteral("empty");
const QString kUsageDash = QStringLiteral("—");
const QString kUsageOther = QStringLiteral("__other__");
constexpr int kUsageNamed = 5;

const QList<QRgb> kUsagePalette{0xFF2563EB, 0xFFF97316, 0xFF16A34A, 0xFFA78BFA, 0xFF60A5FA, 0xFF4ADE80, 0xFF93C5FD, 0xFFFB923C};

QVariantMap changeChip(std::optional<double> change)
{
    if (!change || !std::isfinite(*change))
        return {};
    const double value = *change;
    const QString arrow = value > 0 ? QStringLiteral("↑") : (value < 0 ? QStringLiteral("↓") : QString());
    const QString tone = value > 0 ? QStringLiteral("negative") : (value < 0 ? QStringLiteral("positive") : QStringLiteral("neutral"));
    return {{QStringLiteral("text"), arrow + u' ' + QString::number(std::abs(value) + 0.0, 'f', 1) + u'%'},
            {QStringLiteral("tone"), tone}};
}

QVariantList kpiBars(const QList<double> &values)
{
    QList<double> bars = values;
    if (values.size() > 22) {
        bars.clear();
        const double w = values.size() / 22.0;
        for (int i = 0; i < 22; ++i) {
            const int start = static_cast<int>(std::floor(i * w));
            int end = i == 21 ? static_cast<int>(values.size()) : std::max(start + 1, static_cast<int>(std::floor((i + 1) * w)));
            double sum = 0;
            for (int k = start; k < end; ++k)
                sum += values[k];
            bars.append(sum / (end - start));
        }
    }
    const double most = bars.isEmpty() ? 0 : std::max(0.0, *std::max_element(bars.begin(), bars.end()));
    QVariantList out;
    for (double bar : bars)
        out.append(most > 0 ? std::max(8.0, bar / most * 100) : 8.0);
    return out;
}

QString usageAxisText(double value)
{
    if (value >= 1000)
        return formatNumber(value);
    if (value >= 10)
        return QString::number(std::round(value), 'f', 0);
    return QString::number(value, 'f', 1);
}

} // namespace

StatsUsageDashboardState::StatsUsageDashboardState(QObject *parent)
    : core::Notifier<StatsUsageDashboardModel>(core::Scope::Workspace, StatsUsageDashboardModel::getDefault(), parent)
{
    connect(this, &NotifierBase::stateChanged, this, &StatsUsageDashboardState::refresh);
}

StatsUsageDashboardState::StatsUsageDashboardState(core::Container &container)
    : core::Notifier<StatsUsageDashboardModel>(container, core::Scope::Workspace)
{
    connect(this, &NotifierBase::stateChanged, this, &StatsUsageDashboardState::refresh);
    started();
}

void StatsUsageDashboardState::started()
{
    ProfileProvider &profile = container()->get<ProfileProvider>();
    connect(&profile, &NotifierBase::stateChanged, this, &StatsUsageDashboardState::refresh);
    m_planShown = planShown(profile.state());
    connect(&profile, &NotifierBase::stateChanged, this, &StatsUsageDashboardState::watchPlan);
    // A workspace that comes after the wait gave up: ask now.
    connect(&container()->get<CacheAuth>(), &CacheAuth::originalWorkspaceChanged, this, [this] {
        if (state().noWorkspace && !container()->get<CacheAuth>().xOrgId().isEmpty())
            loadAll();
    });
    refresh();
    loadAll();
}

void StatsUsageDashboardState::onReset()
{
    m_slowLoad.reset();
    m_memberNames.clear();
    m_resolvingRow = -1;
    Q_EMIT workspaceReset();
    refresh();
    // Every state of the workspace is back at its start once this turn of
    // the event loop ends: ask again then.
    QTimer::singleShot(0, this, [this] {
        if (container())
            loadAll();
    });
}

void StatsUsageDashboardState::loadAll()
{
    ++m_recordsRun;
    update([](StatsUsageDashboardModel &model) {
        model.noWorkspace = false;
        model.page = 1;
        model.isLoadingRecords = true;
        model.recordsError.clear();
        model.moreError.clear();
    });
    loadOptions();
    loadFigures();
    loadAllocation();
    loadRecords(false);
    loadTypeOptions();
}

QCoro::Task<bool> StatsUsageDashboardState::waitForWorkspace()
{
    core::Container *home = container();
    const qint64 began = home->clock().monotonicMs();
    while (home->get<CacheAuth>().xOrgId().isEmpty()) {
        if (home->clock().monotonicMs() - began >= 3000) {
            update([](StatsUsageDashboardModel &model) {
                model.noWorkspace = true;
                model.isLoadingRecords = false;
                model.isLoadingMore = false;
                model.isLoadingOptions = false;
            });
            co_return false;
        }
        // Nothing once the state is gone or reset meanwhile.
        if (!co_await guarded(home->clock().sleep(150)))
            co_return false;
    }
    co_return true;
}

QCoro::Task<void> StatsUsageDashboardState::loadOptions()
{
    const int run = ++m_optionsRun;
    update([](StatsUsageDashboardModel &model) { model.isLoadingOptions = true; });
    if (!co_await waitForWorkspace())
        co_return;
    auto &profile = container()->get<ProfileProvider>();
    const auto period = state();
    // One after the other: each answer is awaited while the state exists.
    if (!co_await guarded(profile.fetchBreakdownCredit(period.preset, period.startDate, period.endDate)))
        co_return;
    if (!co_await guarded(profile.fetchUsageByUser(period.preset, period.startDate, period.endDate)) || run != m_optionsRun)
        co_return;
    update([](StatsUsageDashboardModel &model) { model.isLoadingOptions = false; });
}

QCoro::Task<void> StatsUsageDashboardState::loadFigures()
{
    const int run = ++m_figuresRun;
    if (!co_await waitForWorkspace() || run != m_figuresRun)
        co_return;
    auto &profile = container()->get<ProfileProvider>();
    const StatsUsageDashboardModel now = state();
    const PeriodRange range = periodRange(now);
    models::UsageFilterParams filter;
    filter.model = now.models;
    filter.userId = now.memberIds;
    if (!co_await guarded(profile.fetchDailyCreditUsage(int(range.dayCount()), now.preset, now.startDate, now.endDate, filter)))
        co_return;
    co_await guarded(profile.fetchBillingStats(now.preset, now.startDate, now.endDate, filter));
}

QCoro::Task<void> StatsUsageDashboardState::loadAllocation()
{
    if (!co_await waitForWorkspace())
        co_return;
    auto &profile = container()->get<ProfileProvider>();
    if (!co_await guarded(profile.fetchCurrentSubscription()))
        co_return;
    co_await guarded(profile.fetchOrganizationDetail());
}

QCoro::Task<void> StatsUsageDashboardState::loadRecords(bool append)
{
    const int run = append ? ++m_recordsRun : m_recordsRun;
    update([append](StatsUsageDashboardModel &model) {
        model.isLoadingRecords = !append;
        model.isLoadingMore = append;
        model.recordsError.clear();
        model.moreError.clear();
        model.isSlowLoad = false;
    });
    m_slowLoad = container()->clock().createTimer();
    m_slowLoad->setSingleShot(true);
    connect(m_slowLoad.get(), &core::ClockTimer::timeout, this, [this, run] {
        if (run == m_recordsRun && (state().isLoadingRecords || state().isLoadingMore))
            update([](StatsUsageDashboardModel &model) { model.isSlowLoad = true; });
    });
    m_slowLoad->start(8000);
    if (!co_await waitForWorkspace() || run != m_recordsRun)
        co_return;
    auto &profile = container()->get<ProfileProvider>();
    const StatsUsageDashboardModel now = state();
    models::UsageFilterParams filter;
    filter.model = now.models;
    filter.userId = now.memberIds;
    filter.activityType = now.activityTypes;
    const auto answered =
        co_await guarded(profile.fetchRecentActivity(now.page, now.preset, now.startDate, now.endDate, filter));
    if (!answered || run != m_recordsRun)
        co_return;
    const bool ok = *answered;
    m_slowLoad.reset();
    const ProfileUIModel &answer = profile.state();
    if (ok) {
        const QList<models::ActivityItem> rows = answer.recentActivity ? answer.recentActivity->data : QList<models::ActivityItem>();
        const std::optional<qint64> total = answer.recentActivity ? answer.recentActivity->total : std::nullopt;
        update([&](StatsUsageDashboardModel &model) {
            if (append)
                model.loadedRows.append(rows);
            else
                model.loadedRows = rows;
            model.total = total.value_or(model.total);
            model.isLoadingRecords = false;
            model.isLoadingMore = false;
            model.isSlowLoad = false;
        });
    } else {
        const QString error = answer.recentActivityError.isEmpty() ? S::current().stats_usage_log_error_body()
                                                                   : answer.recentActivityError;
        update([&](StatsUsageDashboardModel &model) {
            if (append) {
                // The next request asks for the same page again.
                model.page = std::max(1, model.page - 1);
                model.moreError = error;
            } else {
                model.recordsError = error;
            }
            model.isLoadingRecords = false;
            model.isLoadingMore = false;
            model.isSlowLoad = false;
        });
    }
}

QCoro::Task<void> StatsUsageDashboardState::loadTypeOptions()
{
    const int run = ++m_typesRun;
    if (!co_await waitForWorkspace() || run != m_typesRun)
        co_return;
    const StatsUsageDashboardModel now = state();
    co_await guarded(container()->get<ProfileProvider>().fetchBreakdownCreditByActivity(now.preset, now.startDate, now.endDate));
}

QString StatsUsageDashboardState::periodLabel() const
{
    return stats_usage::periodLabel({state().preset, state().startDate, state().endDate}, kPhonePeriods);
}

PeriodRange StatsUsageDashboardState::periodRange(const StatsUsageDashboardModel &model) const
{
    // The service's days.
    return computePeriodRange({model.preset, model.startDate, model.endDate}, container()->clock().now().toUTC().date(),
                              kPhonePeriods);
}

QString StatsUsageDashboardState::modelOptionsError() const
{
    return container() ? container()->get<ProfileProvider>().state().breakdownError : QString();
}

QString StatsUsageDashboardState::memberOptionsError() const
{
    return container() ? container()->get<ProfileProvider>().state().usageByUserError : QString();
}

bool StatsUsageDashboardState::truncated() const
{
    return container() && container()->get<ProfileProvider>().state().isDailyUsageTruncated;
}

QVariantMap StatsUsageDashboardState::tooltip() const
{
    const int index = state().selectedDay;
    if (index < 0 || index >= m_days.size())
        return {};
    QVariantMap day = m_days[index].toMap();
    QVariantList rows;
    QVariantList segments = day.value(QStringLiteral("segments")).toList();
    std::stable_sort(segments.begin(), segments.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value(QStringLiteral("value")).toDouble() > b.toMap().value(QStringLiteral("value")).toDouble();
    });
    for (const QVariant &segment : segments) {
        const QVariantMap piece = segment.toMap();
        if (piece.value(QStringLiteral("value")).toDouble() > 0)
            rows.append(piece);
    }
    const QDate date = QDate::fromString(day.value(QStringLiteral("date")).toString(), Qt::ISODate);
    return {{QStringLiteral("date"), date.isValid() ? QLocale(QLocale::English).toString(date, QStringLiteral("MMM d, yyyy"))
                                                    : day.value(QStringLiteral("date")).toString()},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("total"), formatCredits(day.value(QStringLiteral("total")).toDouble())},
            {QStringLiteral("index"), index}};
}

QString StatsUsageDashboardState::logCount() const
{
    return S::current().stats_usage_log_loaded_of_total(formatCount(state().loadedRows.size()), formatCount(state().total));
}

bool StatsUsageDashboardState::canLoadMore() const
{
    return state().loadedRows.size() < state().total;
}

QStringList StatsUsageDashboardState::toggled(const QStringList &pending, const QVariantList &options, const QString &id) const
{
    QStringList all;
    for (const QVariant &option : options)
        all.append(option.toMap().value(QStringLiteral("id")).toString());
    return toggleFilterOption(pending, all, id);
}

QVariantMap StatsUsageDashboardState::monthPeriod(int year, int monthIndex) const
{
    const QDate today = container() ? container()->clock().now().toUTC().date() : QDate::currentDate();
    const StatsUsagePeriod month = stats_usage::monthPeriod(year, monthIndex + 1, today, kPhonePeriods);
    return {{QStringLiteral("startDate"), month.startDate.value_or(QString())},
            {QStringLiteral("endDate"), month.endDate.value_or(QString())}};
}

QString StatsUsageDashboardState::periodLabelOf(const QString &preset, const QString &startDate) const
{
    return stats_usage::periodLabel({preset, startDate.isEmpty() ? std::nullopt : std::optional<QString>(startDate), std::nullopt},
                                    kPhonePeriods);
}

int StatsUsageDashboardState::currentYear() const
{
    return (container() ? container()->clock().now().toLocalTime().date() : QDate::currentDate()).year();
}

int StatsUsageDashboardState::currentMonth() const
{
    return (container() ? container()->clock().now().toLocalTime().date() : QDate::currentDate()).month();
}

void StatsUsageDashboardState::selectPeriod(const QString &preset, const QString &startDate, const QString &endDate)
{
    const bool custom = preset == u"custom";
    const std::optional<QString> start = custom ? std::optional<QString>(startDate) : std::nullopt;
    const std::optional<QString> end = custom ? std::optional<QString>(endDate) : std::nullopt;
    if (state().preset == preset && state().startDate == start && state().endDate == end)
        return;
    ++m_recordsRun;
    update([&](StatsUsageDashboardModel &model) {
        model.preset = preset;
        model.startDate = start;
        model.endDate = end;
        model.selectedDay = -1;
        model.page = 1;
    });
    loadOptions();
    loadFigures();
    loadRecords(false);
    loadTypeOptions();
}

void StatsUsageDashboardState::setModels(const QStringList &models)
{
    if (state().models == models)
        return;
    ++m_recordsRun;
    update([&](StatsUsageDashboardModel &model) {
        model.models = models;
        model.selectedDay = -1;
        model.page = 1;
    });
    loadFigures();
    loadRecords(false);
}

void StatsUsageDashboardState::setMembers(const QStringList &userIds)
{
    if (state().memberIds == userIds)
        return;
    ++m_recordsRun;
    update([&](StatsUsageDashboardModel &model) {
        model.memberIds = userIds;
        model.selectedDay = -1;
        model.page = 1;
    });
    loadFigures();
    loadRecords(false);
}

void StatsUsageDashboardState::setGroupBy(const QString &groupBy)
{
    update([&](StatsUsageDashboardModel &model) {
        model.groupBy = groupBy;
        model.selectedDay = -1;
    });
}

void StatsUsageDashboardState::setActivityTypes(const QStringList &types)
{
    ++m_recordsRun;
    update([&](StatsUsageDashboardModel &model) {
        model.activityTypes = types;
        model.page = 1;
    });
    loadRecords(false);
}

void StatsUsageDashboardState::tapDay(int index)
{
    if (index < 0 || index >= m_days.size() || m_days[index].toMap().value(QStringLiteral("total")).toDouble() <= 0)
        return;
    update([index](StatsUsageDashboardModel &model) { model.selectedDay = model.selectedDay == index ? -1 : index; });
}

void StatsUsageDashboardState::dismissTooltip()
{
    if (state().selectedDay >= 0)
        update([](StatsUsageDashboardModel &model) { model.selectedDay = -1; });
}

void StatsUsageDashboardState::loadMore()
{
    const auto &now = state();
    if (now.isLoadingMore || now.isLoadingRecords || now.noWorkspace || now.loadedRows.size() >= now.total)
        return;
    update([](StatsUsageDashboardModel &model) { ++model.page; });
    loadRecords(true);
}

void StatsUsageDashboardState::retry()
{
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    if (state().noWorkspace) {
        loadAll();
        return;
    }
    if (!profile.breakdownError.isEmpty() || !profile.usageByUserError.isEmpty())
        loadOptions();
    if (!profile.dailyUsageError.isEmpty() || !profile.billingStatsError.isEmpty())
        loadFigures();
    if (!profile.subscriptionError.isEmpty() || !profile.organizationError.isEmpty())
        loadAllocation();
    if (!profile.breakdownByActivityError.isEmpty())
        loadTypeOptions();
}

bool StatsUsageDashboardState::planShown(const ProfileUIModel &profile)
{
    return profile.currentSubscription && profile.subscriptionError.isEmpty() && profile.organizationError.isEmpty();
}

void StatsUsageDashboardState::watchPlan()
{
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    // Figures that were shown and failed to refresh stay, with a word.
    const bool failed = !profile.subscriptionError.isEmpty() || !profile.organizationError.isEmpty();
    if (m_planShown && failed)
        container()->get<ToastHelper>().showError(S::current().stats_usage_allocation_refresh_failed());
    m_planShown = planShown(profile);
}

void StatsUsageDashboardState::openRow(int index)
{
    const QList<models::ActivityItem> &rows = state().loadedRows;
    if (index < 0 || index >= rows.size())
        return;
    const models::ActivityItem &item = rows[index];
    const QString name = item.resourceName.value_or(QString());
    if (name.isEmpty())
        return;
    const std::optional<LogRowNavigation> target = resolveLogRowNavigation(item.resourceType, item.resourceId);
    if (!target)
        return;
    if (target->kind == LogRowNavigation::Document) {
        if (!container() || m_resolvingRow == index)
            return;
        m_resolvingRow = index;
        Q_EMIT viewChanged();
        run(openDocument(index, target->resourceId, name), [] {});
        return;
    }
    container()->get<PendingConversationOpenProvider>().open(target->resourceId, name);
    container()->get<PageIndexProvider>().navigateToHome();
}

QCoro::Task<void> StatsUsageDashboardState::openDocument(int row, QString documentId, QString title)
{
    auto &launcher = container()->get<preview::FilePreviewLauncher>();
    QCoro::Task<void> opening =
        launcher.openDocumentAndWait(documentId, title, preview::FilePreviewLauncher::PreviewSource::statsUsage, false);
    const auto opened = co_await guarded(std::move(opening));
    if (!opened || m_resolvingRow != row)
        co_return;
    m_resolvingRow = -1;
    Q_EMIT viewChanged();
}

bool StatsUsageDashboardState::typeOptionsFailed() const
{
    return m_typeOptions.isEmpty() && container()
        && !container()->get<ProfileProvider>().state().breakdownByActivityError.isEmpty();
}

void StatsUsageDashboardState::retryTypeOptions()
{
    loadTypeOptions();
}

void StatsUsageDashboardState::retryLog()
{
    ++m_recordsRun;
    loadRecords(false);
}

void StatsUsageDashboardState::refresh()
{
    if (!container()) {
        Q_EMIT viewChanged();
        return;
    }
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    const StatsUsageDashboardModel &now = state();
    const S &s = S::current();
    const bool blocked = now.noWorkspace;

    // Option lists.
    m_modelOptions.clear();
    if (profile.breakdownCredit) {
        for (const models::BreakdownItem &item : profile.breakdownCredit->data) {
            const QString id = item.key.value_or(QString());
            m_modelOptions.append(QVariantMap{{QStringLiteral("id"), id},
                                              {QStringLiteral("label"), formatModelName(id)},
                                              {QStringLiteral("subtitle"), modelProviderName(id)},
                                              {QStringLiteral("creditsLabel"), formatCredits(item.totalCreditsUsed.value_or(0))},
                                              {QStringLiteral("color"), modelProviderAccent(id)}});
        }
    }
    m_memberOptions.clear();
    m_memberNames.clear();
    if (profile.usageByUser) {
        for (const models::UserUsageItem &item : profile.usageByUser->data) {
            const QString id = item.userId.value_or(QString());
            const QString name = item.name && !item.name->isEmpty() ? *item.name
                                                                   : (item.email ? *item.email : id);
            if (item.userId)
                m_memberNames.insert(id, !name.isEmpty() ? name : id);
            m_memberOptions.append(QVariantMap{{QStringLiteral("id"), id},
                                               {QStringLiteral("label"), name},
                                               {QStringLiteral("subtitle"), item.email.value_or(QString())},
                                               {QStringLiteral("creditsLabel"), formatCredits(item.totalCreditsUsed.value_or(0))},
                                               {QStringLiteral("initials"), toInitials(name)},
                                               {QStringLiteral("avatarUrl"), item.avatar.value_or(QString())}});
        }
    }

    // Days, series and figures.
    const PeriodRange range = periodRange(now);
    QHash<QString, const models::DailyUsageRow *> byDate;
    for (const models::DailyUsageRow &row : profile.dailyUsage) {
        if (row.date && !row.date->isEmpty())
            byDate.insert(row.date->left(10), &row);
    }
    struct PerDay {
        QString date;
        double credits = 0;
        double activities = 0;
        QList<std::pair<QString, double>> breakdown;
    };
    QList<PerDay> perDay;
    QStringList order;
    QHash<QString, double> sums;
    for (qint64 i = 0; i < range.dayCount(); ++i) {
        PerDay day{range.first.addDays(i).toString(Qt::ISODate)};
        if (const models::DailyUsageRow *row = byDate.value(day.date)) {
            day.credits = row->totalCreditsUsed;
            day.activities = static_cast<double>(row->totalTransactions);
            if (now.groupBy == u"model") {
                for (const auto &[key, value] : row->usageByModel.entries)
                    day.breakdown.append({key, value});
            } else if (now.groupBy == u"activity") {
                for (const auto &[key, value] : row->usageByActivity.entries)
                    day.breakdown.append({key, value});
            } else {
                for (const auto &[key, entry] : row->usageByUser.entries)
                    day.breakdown.append({key, entry.credits});
            }
        }
        for (const auto &[key, value] : day.breakdown) {
            if (!sums.contains(key))
                order.append(key);
            sums[key] += value;
        }
        perDay.append(std::move(day));
    }
    order.erase(std::remove_if(order.begin(), order.end(), [&sums](const QString &key) { return sums[key] <= 0; }), order.end());
    std::stable_sort(order.begin(), order.end(), [&sums](const QString &a, const QString &b) { return sums[a] > sums[b]; });
    const qsizetype named = std::min<qsizetype>(order.size(), kUsageNamed);
    const bool hasOther = order.size() > kUsageNamed;
    QHash<QString, QColor> colors;
    QHash<QString, QString> labels;
    QHash<QString, int> perProvider;
    m_series.clear();
    for (qsizetype i = 0; i < named; ++i) {
        const QString &key = order[i];
        QColor color;
        QString label;
        if (now.groupBy == u"model") {
            const QString provider = modelProviderOf(key);
            color = modelProviderShade(key, perProvider[provider]++);
            label = formatModelName(key);
        } else {
            color = QColor::fromRgba(kUsagePalette[i % 8]);
            label = now.groupBy == u"activity" ? formatActivityLabel(key) : m_memberNames.value(key, key);
        }
        colors.insert(key, color);
        labels.insert(key, label);
        m_series.append(QVariantMap{{QStringLiteral("key"), key},
                                    {QStringLiteral("label"), label},
                                    {QStringLiteral("color"), color},
                                    {QStringLiteral("total"), formatCredits(sums[key])}});
    }
    if (hasOther) {
        double rest = 0;
        for (qsizetype i = named; i < order.size(); ++i)
            rest += sums[order[i]];
        colors.insert(kUsageOther, QColor::fromRgba(kOtherSeriesColor));
        labels.insert(kUsageOther, s.stats_usage_chart_series_other());
        m_series.append(QVariantMap{{QStringLiteral("key"), kUsageOther},
                                    {QStringLiteral("label"), s.stats_usage_chart_series_other()},
                                    {QStringLiteral("color"), QColor::fromRgba(kOtherSeriesColor)},
                                    {QStringLiteral("total"), formatCredits(rest)}});
    }
    m_days.clear();
    double largest = 0;
    double totalCredits = 0;
    double totalActivities = 0;
    QList<double> dailyCredits;
    QList<double> dailyActivities;
    for (const PerDay &day : perDay) {
        QHash<QString, double> values;
        for (const auto &[key, value] : day.breakdown)
            values[colors.contains(key) && key != kUsageOther ? key : kUsageOther] += value;
        QVariantList segments;
        double total = 0;
        // Bottom first: "Other", then the series from the smallest up.
        QStringList keys(order.begin(), order.begin() + named);
        if (hasOther)
            keys.append(kUsageOther);
        for (const QString &key : keys) {
            const double value = values.value(key);
            total += value;
            segments.append(QVariantMap{{QStringLiteral("key"), key},
                                        {QStringLiteral("label"), labels.value(key, key)},
                                        {QStringLiteral("value"), value},
                                        {QStringLiteral("valueText"), formatCredits(value)},
                                        {QStringLiteral("color"), colors.value(key, QColor::fromRgba(kOtherSeriesColor))}});
        }
        largest = std::max(largest, total);
        totalCredits += day.credits;
        totalActivities += day.activities;
        dailyCredits.append(day.credits);
        dailyActivities.append(day.activities);
        m_days.append(QVariantMap{{QStringLiteral("date"), day.date}, {QStringLiteral("total"), total},
                                  {QStringLiteral("segments"), segments}});
    }
    const double yMax = largest > 0 ? largest * 1.12 : 1.0;
    for (QVariant &day : m_days) {
        QVariantMap map = day.toMap();
        map.insert(QStringLiteral("height"), map.value(QStringLiteral("total")).toDouble() / yMax);
        day = map;
    }
    m_yLabels.clear();
    for (int i = 0; i <= 4; ++i)
        m_yLabels.append(usageAxisText(yMax * (4 - i) / 4.0));

    const bool noRows = profile.dailyUsage.isEmpty();
    if (blocked)
        m_chartStatus = kUsageError;
    else if (profile.isLoadingDailyUsage && noRows)
        m_chartStatus = kUsageLoading;
    else if (!profile.dailyUsageError.isEmpty() && noRows)
        m_chartStatus = kUsageError;
    else
        m_chartStatus = m_series.isEmpty() ? kUsageEmpty : QStringLiteral("chart");
    m_kpiStatus = m_chartStatus == kUsageError ? kUsageError : (m_chartStatus == kUsageLoading ? kUsageLoading : kUsageReady);

    std::optional<double> creditsChange;
    std::optional<double> activitiesChange;
    if (profile.billingStats) {
        creditsChange = profile.billingStats->comparisonWithPreviousPeriod.percentageChange;
        const qint64 previous = profile.billingStats->totalTransactions - profile.billingStats->comparisonWithPreviousPeriod.transactionsChange;
        if (previous > 0)
            activitiesChange = profile.billingStats->comparisonWithPreviousPeriod.transactionsChange * 100.0 / previous;
    }
    m_kpis = {QVariantMap{{QStringLiteral("label"), s.stats_usage_kpi_credits_label()},
                          {QStringLiteral("value"), formatCredits(totalCredits)},
                          {QStringLiteral("unit"), QString()},
                          {QStringLiteral("hint"), s.stats_usage_kpi_hint_credits()},
                          {QStringLiteral("chip"), changeChip(creditsChange)},
                          {QStringLiteral("bars"), kpiBars(dailyCredits)},
                          {QStringLiteral("color"), QColor::fromRgba(0xFFBFDBFE)}},
              QVariantMap{{QStringLiteral("label"), s.stats_usage_kpi_activities_label()},
                          {QStringLiteral("value"), formatCount(totalActivities)},
                          {QStringLiteral("unit"), s.stats_usage_kpi_runs_unit()},
                          {QStringLiteral("hint"), s.stats_usage_kpi_hint_activities()},
                          {QStringLiteral("chip"), changeChip(activitiesChange)},
                          {QStringLiteral("bars"), kpiBars(dailyActivities)},
                          {QStringLiteral("color"), QColor::fromRgba(0xFFE5E5E3)}}};

    // Allocation.
    const bool noPlan = !profile.currentSubscription;
    if (blocked) {
        m_allocationStatus = kUsageError;
        m_allocationError = QString();
    } else if ((profile.isLoadingSubscription || profile.isLoadingOrganization) && noPlan) {
        m_allocationStatus = kUsageLoading;
    } else if ((!profile.subscriptionError.isEmpty() || !profile.organizationError.isEmpty()) && noPlan) {
        m_allocationStatus = kUsageError;
        m_allocationError = !profile.subscriptionError.isEmpty() ? profile.subscriptionError : profile.organizationError;
    } else {
        m_allocationStatus = kUsageReady;
        const auto &plan = profile.currentSubscription;
        const double allocation = plan ? parseCredits(plan->creditsAllocation) : 0;
        const double used = plan ? parseCredits(plan->creditsUsed) : 0;
        const double percent = allocation > 0 ? std::min(100.0, used / allocation * 100) : 0;
        const double remaining = std::max(0.0, allocation - used);
        const double cloud = plan ? plan->cloudStorage() : 0;
        const qint64 available = std::llround(cloud * 1073741824.0);
        const qint64 storageUsed = profile.organizationDetail ? profile.organizationDetail->storageUsed.value_or(0) : 0;
        const double storagePercent = available >= 1 ? std::min(100.0, storageUsed * 100.0 / available) : 0;
        const auto tint = [](double p, double red, double amber, bool inclusive) {
            const bool isRed = inclusive ? p >= red : p > red;
            const bool isAmber = inclusive ? p >= amber : p > amber;
            return QColor::fromRgba(isRed ? 0xFFF04438 : (isAmber ? 0xFFF79009 : 0xFF2E90FA));
        };
        QString cycle = s.stats_usage_allocation_cycle_fallback();
        if (plan && plan->currentPeriodStart && plan->currentPeriodEnd) {
            const QDateTime start = QDateTime::fromString(*plan->currentPeriodStart, Qt::ISODateWithMs);
            const QDateTime end = QDateTime::fromString(*plan->currentPeriodEnd, Qt::ISODateWithMs);
            if (start.isValid() && end.isValid()) {
                const QLocale locale;
                cycle = locale.toString(start.toLocalTime().date(), QStringLiteral("MMM d")) + QStringLiteral(" – ")
                        + locale.toString(end.toLocalTime().date(), QStringLiteral("MMM d, yyyy"));
            }
        }
        const QString percentText = storagePercent < 1 ? QStringLiteral("<1")
                                    : storagePercent >= 100 ? QStringLiteral("100")
                                    : storagePercent >= 10 ? QString::number(std::round(storagePercent), 'f', 0)
                                                           : QString::number(storagePercent, 'f', 1);
        m_allocation = {{QStringLiteral("percent"), percent},
                        {QStringLiteral("percentText"), QString::number(percent, 'f', 1) + u'%'},
                        {QStringLiteral("color"), tint(percent, 80, 50, false)},
                        {QStringLiteral("used"), formatCredits(used)},
                        {QStringLiteral("remaining"), allocation != 0
                             ? s.stats_usage_allocation_remaining_of(formatCredits(remaining), formatCount(allocation))
                             : s.stats_usage_allocation_no_credits()},
                        {QStringLiteral("subtitle"), s.stats_usage_allocation_subtitle(cycle)},
                        {QStringLiteral("storageUsed"), formatStorageSize(storageUsed)},
                        {QStringLiteral("storageOf"), s.stats_usage_allocation_storage_of(formatStorageSize(storageUsed),
                                                                                          formatStorageSize(available))},
                        {QStringLiteral("storagePercent"), storagePercent},
                        {QStringLiteral("storageColor"), tint(storagePercent, 90, 75, true)},
                        {QStringLiteral("caption"), available != 0 ? s.stats_usage_allocation_storage_caption(percentText)
                                                                   : s.stats_usage_allocation_no_storage()}};
    }

    // Top consumers.
    if (blocked)
        m_topStatus = kUsageError;
    else if (profile.isLoadingBillingStats && !profile.billingStats)
        m_topStatus = kUsageLoading;
    else if (!profile.billingStatsError.isEmpty() && !profile.billingStats)
        m_topStatus = kUsageError;
    else
        m_topStatus = kUsageReady;
    {
        const auto row = [](const QString &role, const QString &name, const QString &value, const QString &model) {
            return QVariantMap{{QStringLiteral("role"), role}, {QStringLiteral("name"), name},
                               {QStringLiteral("value"), value}, {QStringLiteral("model"), model}};
        };
        QVariantMap modelRow = row(s.stats_usage_top_consumers_top_model(), kUsageDash, kUsageDash, QString());
        QVariantMap activityRow = row(s.stats_usage_top_consumers_top_activity(), kUsageDash, kUsageDash, QString());
        QVariantMap userRow = row(s.stats_usage_top_consumers_top_user(), kUsageDash, kUsageDash, QString());
        if (const auto &stats = profile.billingStats) {
            if (!stats->topModel.name.isEmpty())
                modelRow = row(s.stats_usage_top_consumers_top_model(), formatModelName(stats->topModel.name),
                               formatCredits(stats->topModel.credits), stats->topModel.name);
            if (!stats->topActivity.type.isEmpty())
                activityRow = row(s.stats_usage_top_consumers_top_activity(), formatActivityLabel(stats->topActivity.type),
                                  formatCredits(stats->topActivity.credits), QString());
            QString name = stats->topUser.userName;
            if (name.isEmpty() && !stats->topUser.userId.isEmpty())
                name = m_memberNames.value(stats->topUser.userId);
            if (name.isEmpty())
                name = stats->topUser.email.value_or(QString());
            if (!name.isEmpty())
                userRow = row(s.stats_usage_top_consumers_top_user(), name, formatCredits(stats->topUser.credits), QString());
        }
        if (!modelRow.value(QStringLiteral("model")).toString().isEmpty()) {
            const BadgeColors badge = modelBadgeColors(modelRow.value(QStringLiteral("model")).toString());
            modelRow.insert(QStringLiteral("background"), badge.background);
            modelRow.insert(QStringLiteral("foreground"), badge.text);
        }
        m_topConsumers = {modelRow, activityRow, userRow};
    }

    // Event type options and the log.
    m_typeOptions.clear();
    if (profile.breakdownCreditByActivity) {
        int i = 0;
        for (const models::BreakdownItem &item : profile.breakdownCreditByActivity->data) {
            const QString id = item.key.value_or(QString());
            m_typeOptions.append(QVariantMap{{QStringLiteral("id"), id},
                                             {QStringLiteral("label"), formatActivityLabel(id)},
                                             {QStringLiteral("creditsLabel"), formatCredits(item.totalCreditsUsed.value_or(0))},
                                             {QStringLiteral("color"), QColor::fromRgba(kUsagePalette[i++ % 8])}});
        }
    }
    m_logRows.clear();
    const QDateTime moment = container()->clock().now();
    for (const models::ActivityItem &item : now.loadedRows) {
        const QString type = item.activityType.value_or(QString());
        const ActivityMeta meta = activityMeta(type);
        QString time;
        const QDateTime created = item.createdAt ? QDateTime::fromString(*item.createdAt, Qt::ISODateWithMs) : QDateTime();
        if (created.isValid())
            time = formatRelativeTime(std::optional<QDateTime>(created), moment) + QStringLiteral(" · ") + created.toLocalTime().toString(QStringLiteral("HH:mm"));
        const QString user = item.userName.value_or(QString());
        const QString subtitle = user.isEmpty() ? time : (time.isEmpty() ? user : user + QStringLiteral(" · ") + time);
        const QString model = item.model ? *item.model : (item.metadata && item.metadata->model ? *item.metadata->model : QString());
        const bool named = item.resourceName && !item.resourceName->isEmpty();
        const bool openable = named && resolveLogRowNavigation(item.resourceType, item.resourceId).has_value();
        QVariantMap row{{QStringLiteral("label"), formatActivityLabel(type)},
                        {QStringLiteral("subtitle"), subtitle},
                        {QStringLiteral("credits"), formatCredits(item.creditsUsed.value_or(0))},
                        {QStringLiteral("resource"), named ? *item.resourceName : item.resourceId.value_or(QString())},
                        {QStringLiteral("unavailable"), !named},
                        {QStringLiteral("openable"), openable},
                        {QStringLiteral("glyph"), glyphAsset(meta.glyph)},
                        {QStringLiteral("light"), meta.light},
                        {QStringLiteral("strong"), meta.strong},
                        {QStringLiteral("model"), formatModelName(model)}};
        if (!model.isEmpty()) {
            const BadgeColors badge = modelBadgeColors(model);
            row.insert(QStringLiteral("badgeBackground"), badge.background);
            row.insert(QStringLiteral("badgeText"), badge.text);
        }
        m_logRows.append(row);
    }
    if (blocked)
        m_logStatus = kUsageError;
    else if (now.isLoadingRecords && now.loadedRows.isEmpty())
        m_logStatus = kUsageLoading;
    else if (!now.recordsError.isEmpty() && now.loadedRows.isEmpty())
        m_logStatus = kUsageError;
    else
        m_logStatus = now.loadedRows.isEmpty() ? kUsageEmpty : QStringLiteral("rows");
    Q_EMIT viewChanged();
}

} // namespace kestrum
