#include "platforms/desktop/pages/setting/stats_usage/desktop_stats_usage_state.h"

#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/stats_usage/usage_colors.h"
#include "pages/stats_usage/usage_figures.h"
#include "pages/stats_usage/usage_numbers.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QLocale>

#include <algorithm>

namespace kestrum {

using namespace stats_usage;

namespace {

const QString kLoading = QStringLiteral("loading");
const QString kError = QStringLiteral("error");
const QString kReady = QStringLiteral("ready");
const QString kEmpty = QStringLiteral("empty");
const QString kDash = QStringLiteral("—");

const QStringList kEventTypes{
    QStringLiteral("ai_chat_completion"), QStringLiteral("chat_completion"), QStringLiteral("document_analysis"),
    QStringLiteral("summarization"),      QStringLiteral("document_parse"),  QStringLiteral("knowledge_search"),
    QStringLiteral("image_generation"),   QStringLiteral("transcription"),   QStringLiteral("translation"),
    QStringLiteral("embedding"),          QStringLiteral("code_generation"), QStringLiteral("web_search")};

template <class T>
QString statusOf(const Fetched<T> *fetched)
{
    if (!fetched || fetched->isLoading())
        return kLoading;
    return fetched->isFailed() ? kError : kReady;
}

QVariantMap option(const QString &value, const QString &label, const QString &sublabel, const QVariant &credits,
                   const QVariant &color, const QString &avatarUrl)
{
    return QVariantMap{{QStringLiteral("value"), value},
                       {QStringLiteral("label"), label},
                       {QStringLiteral("sublabel"), sublabel},
                       {QStringLiteral("credits"), credits.isValid() ? compactCredits(credits.toDouble()) : QString()},
                       {QStringLiteral("color"), color},
                       {QStringLiteral("avatarUrl"), avatarUrl},
                       {QStringLiteral("initials"), initials(label)}};
}

QDate today(core::Container *container)
{
    return container ? container->clock().now().toLocalTime().date() : QDate::currentDate();
}

} // namespace

DesktopStatsUsageState::DesktopStatsUsageState(QObject *parent)
    : core::Notifier<DesktopStatsUsageModel>(core::Scope::Workspace, DesktopStatsUsageModel::getDefault(), parent)
{
}

DesktopStatsUsageState::DesktopStatsUsageState(core::Container &container)
    : core::Notifier<DesktopStatsUsageModel>(container, core::Scope::Workspace)
{
    started();
}

StatsUsageProvider &DesktopStatsUsageState::provider() const
{
    return *m_provider;
}

void DesktopStatsUsageState::started()
{
    m_provider = &container()->get<StatsUsageProvider>();
    m_lastFilters = provider().state();
    connect(m_provider, &StatsUsageProvider::stateChanged, this, &DesktopStatsUsageState::filtersChanged);
    connect(m_provider, &StatsUsageProvider::answersChanged, this, &DesktopStatsUsageState::refresh);
    connect(m_provider, &StatsUsageProvider::answersDropped, this, [this] {
        m_lastFilters = provider().state();
        requestAll();
        refresh();
    });
    // The log's page, size and types ask for another page; the bar under
    // the pointer asks for nothing.
    connect(this, &DesktopStatsUsageState::stateChanged, this, [this] {
        const QString key = logKey().key();
        if (key == m_lastLogKey)
            return;
        m_lastLogKey = key;
        requestAll();
        refresh();
    });
    m_lastLogKey = logKey().key();
    container()->get<ProfileProvider>().startFetchOrganizationDetail();
    requestAll();
    refresh();
}

void DesktopStatsUsageState::onReset()
{
    if (m_provider)
        refresh();
}

void DesktopStatsUsageState::filtersChanged()
{
    const StatsFilterState &now = provider().state();
    const bool newRows = now.period != m_lastFilters.period || now.selectedModels != m_lastFilters.selectedModels
        || now.selectedMemberIds != m_lastFilters.selectedMemberIds;
    m_lastFilters = now;
    if (newRows && state().page != 1) {
        update([](DesktopStatsUsageModel &model) { model.page = 1; }); // requests through stateChanged
        return;
    }
    requestAll();
    refresh();
}

StatsLogParams DesktopStatsUsageState::logKey() const
{
    return {StatsFilterParams::fromState(provider().state()), state().selectedTypes, state().page, state().rowsPerPage};
}

void DesktopStatsUsageState::requestAll()
{
    if (!m_provider || !container()->get<CacheAuth>().isLogged())
        return;
    const StatsFilterParams filters = StatsFilterParams::fromState(provider().state());
    provider().loadBreakdown(filters);
    provider().loadByUser(filters);
    provider().loadStats(filters);
    provider().loadDaily(filters);
    provider().loadHistory(logKey());
    provider().loadSubscription();
}

void DesktopStatsUsageState::retry()
{
    requestAll();
    container()->get<ProfileProvider>().startFetchOrganizationDetail();
}

void DesktopStatsUsageState::refresh()
{
    if (!m_provider)
        return;
    const StatsFilterState &filters = provider().state();
    refreshFilterBar(filters);
    refreshChart(filters);
    refreshKpis(filters);
    refreshAllocation();
    refreshTop(filters);
    refreshLog();
    Q_EMIT viewChanged();
    Q_EMIT tooltipChanged();
}

QStringList DesktopStatsUsageState::selectedModels() const
{
    return m_provider ? provider().state().selectedModels : QStringList();
}

QStringList DesktopStatsUsageState::selectedMembers() const
{
    return m_provider ? provider().state().selectedMemberIds : QStringList();
}

QString DesktopStatsUsageState::periodSegment() const
{
    if (!m_provider)
        return {};
    const QString &key = provider().state().period.timeRange;
    return key == u"last_7_days" || key == u"last_30_days" || key == u"last_90_days" ? key : QString();
}

QString DesktopStatsUsageState::periodTimeRange() const
{
    return m_provider ? provider().state().period.timeRange : QString();
}

QString DesktopStatsUsageState::periodStart() const
{
    return m_provider ? provider().state().period.startDate.value_or(QString()) : QString();
}

QString DesktopStatsUsageState::groupBy() const
{
    return m_provider ? provider().state().groupBy : QStringLiteral("model");
}

QString DesktopStatsUsageState::chartSubtitle() const
{
    const QString grouping = groupBy();
    const QString word = grouping == u"model" ? S::current().statsUsageModel().toLower()
        : grouping == u"activity"              ? QStringLiteral("activity")
                                               : QStringLiteral("user");
    return S::current().statsUsageDailyConsumption(word);
}

void DesktopStatsUsageState::refreshFilterBar(const StatsFilterState &filters)
{
    const StatsFilterParams key = StatsFilterParams::fromState(filters);
    const StatsUsageProvider::Breakdown *breakdown = provider().breakdown(key);
    const StatsUsageProvider::ByUser *byUser = provider().byUser(key);
    m_modelsLoading = !breakdown || breakdown->isLoading();
    m_membersLoading = !byUser || byUser->isLoading();
    m_modelOptions.clear();
    if (breakdown && breakdown->isReady() && breakdown->data) {
        for (const models::BreakdownItem &item : breakdown->data->data) {
            const QString value = item.key.value_or(QString());
            const QString label = item.label && !item.label->isEmpty() ? *item.label : value;
            m_modelOptions.append(option(value, label, {},
                                         item.totalCreditsUsed ? QVariant(*item.totalCreditsUsed) : QVariant(),
                                         modelDotColor(value), {}));
        }
    }
    m_memberOptions.clear();
    if (byUser && byUser->isReady() && byUser->data) {
        for (const models::UserUsageItem &item : byUser->data->data) {
            const QString value = item.userId.value_or(QString());
            const QString label = item.name && !item.name->isEmpty() ? *item.name
                : item.email && !item.email->isEmpty()              ? *item.email
                                                                    : value;
            m_memberOptions.append(option(value, label, item.email.value_or(QString()),
                                          item.totalCreditsUsed ? QVariant(*item.totalCreditsUsed) : QVariant(),
                                          QVariant(), item.avatar.value_or(QString())));
        }
    }
}

void DesktopStatsUsageState::refreshChart(const StatsFilterState &filters)
{
    const StatsUsageProvider::Daily *daily = provider().daily(StatsFilterParams::fromState(filters));
    m_chartStatus = statusOf(daily);
    m_truncated = daily && daily->isReady() && daily->data.data && daily->data.data->isTruncated;
    m_legend.clear();
    if (m_chartStatus != kReady) {
        m_chartData = {};
        return;
    }
    const QList<models::CustomerUsage> rows = daily->data.data ? daily->data.data->rows : QList<models::CustomerUsage>();
    auto result = std::make_shared<DailySeriesResult>(
        computeDailySeriesResult(filters.groupBy, rows, computePeriodRange(filters.period, today(container()))));
    if (result->isEmpty) {
        m_chartStatus = kEmpty;
        m_chartData = {};
        return;
    }
    m_chartStatus = QStringLiteral("chart");
    for (const SeriesInfo &info : result->series) {
        m_legend.append(QVariantMap{{QStringLiteral("key"), info.key},
                                    {QStringLiteral("label"), info.label},
                                    {QStringLiteral("color"), info.color},
                                    {QStringLiteral("total"), compactCredits(info.total)}});
    }
    m_chartData.result = std::move(result);
}

QVariantMap DesktopStatsUsageState::tooltip() const
{
    const int index = state().hoveredDay;
    if (!m_chartData.result || index < 0 || index >= m_chartData.result->days.size())
        return {};
    const DayPoint &day = m_chartData.result->days[index];
    QList<SeriesSegment> segments = day.segments;
    std::stable_sort(segments.begin(), segments.end(),
                     [](const SeriesSegment &a, const SeriesSegment &b) { return a.value > b.value; });
    QVariantList rows;
    for (const SeriesSegment &segment : segments) {
        QString label = segment.key;
        if (segment.key == u"__other__") {
            label = QStringLiteral("Other");
        } else {
            for (const SeriesInfo &info : m_chartData.result->series) {
                if (info.key == segment.key) {
                    label = info.label;
                    break;
                }
            }
        }
        rows.append(QVariantMap{{QStringLiteral("label"), label},
                                {QStringLiteral("color"), segment.color},
                                {QStringLiteral("value"), compactCredits(segment.value)}});
    }
    const QDate date = QDate::fromString(day.date, Qt::ISODate);
    return QVariantMap{{QStringLiteral("index"), index},
                       {QStringLiteral("date"), date.isValid() ? QLocale().toString(date, QStringLiteral("MMM d, yyyy")) : day.date},
                       {QStringLiteral("rows"), rows},
                       {QStringLiteral("total"), compactCredits(day.total)}};
}

void DesktopStatsUsageState::refreshKpis(const StatsFilterState &filters)
{
    const StatsFilterParams key = StatsFilterParams::fromState(filters);
    const StatsUsageProvider::Stats *stats = provider().stats(key);
    const StatsUsageProvider::Daily *daily = provider().daily(key);
    m_kpis.clear();
    if (statusOf(stats) == kError || statusOf(daily) == kError) {
        m_kpiStatus = kError;
        return;
    }
    if (statusOf(stats) == kLoading || statusOf(daily) == kLoading) {
        m_kpiStatus = kLoading;
        return;
    }
    m_kpiStatus = kReady;
    const std::optional<models::UsageStats> &overview = stats->data;
    const QList<models::CustomerUsage> rows = daily->data.data ? daily->data.data->rows : QList<models::CustomerUsage>();
    const PeriodRange range = computePeriodRange(filters.period, today(container()));
    const S &texts = S::current();

    const auto card = [&](const QString &name, const QString &label, const QString &value, const QString &unit,
                          const QString &tip, std::optional<double> change, const QList<double> &perDay, QRgb color) {
        const Trend trend = change ? trendOf(*change) : Trend{};
        QVariantList bars;
        for (double bar : sparklineBars(perDay))
            bars.append(bar);
        m_kpis.append(QVariantMap{{QStringLiteral("name"), name},
                                  {QStringLiteral("label"), label},
                                  {QStringLiteral("value"), value},
                                  {QStringLiteral("unit"), unit},
                                  {QStringLiteral("tooltip"), tip},
                                  {QStringLiteral("hasTrend"), change.has_value()},
                                  {QStringLiteral("trendText"), trend.text},
                                  {QStringLiteral("trendDirection"), trend.direction},
                                  {QStringLiteral("bars"), bars},
                                  {QStringLiteral("color"), QColor::fromRgba(color)}});
    };
    const auto creditsOf = [](const models::CustomerUsage &row) { return row.totalCreditsUsed.value_or(0.0); };
    const auto countOf = [](const models::CustomerUsage &row) { return double(row.totalTransactions.value_or(0)); };
    const auto averageOf = [](const models::CustomerUsage &row) {
        const qint64 count = row.totalTransactions.value_or(0);
        return count < 1 ? 0.0 : row.totalCreditsUsed.value_or(0.0) / double(count);
    };
    card(QStringLiteral("credits"), texts.statsUsageCreditUsed(),
         compactCredits(overview ? overview->totalCreditsUsed.value_or(0.0) : 0.0), texts.statsUsageCredits(),
         texts.statsUsageTooltipCredits(),
         overview && overview->comparisonWithPreviousPeriod ? overview->comparisonWithPreviousPeriod->percentageChange
                                                            : std::nullopt,
         densify(range, rows, creditsOf), 0xFFBFDBFE);
    card(QStringLiteral("activities"), texts.statsUsageActivities(),
         groupedCount(overview ? overview->totalTransactions.value_or(0) : 0), texts.statsUsageRuns(),
         texts.statsUsageTooltipActivities(), overview ? activitiesChange(*overview) : std::nullopt,
         densify(range, rows, countOf), 0xFFE5E5E3);
    card(QStringLiteral("average"), texts.statsUsageAvgCredits(), QString::number(averageCredits(overview), 'f', 2),
         texts.statsUsageCredits(), texts.statsUsageTooltipAvgCredits(),
         overview ? averageChange(*overview) : std::nullopt, densify(range, rows, averageOf), 0xFFE5E5E3);
}

void DesktopStatsUsageState::refreshAllocation()
{
    const StatsUsageProvider::Subscription *subscription = provider().subscription();
    m_allocationStatus = statusOf(subscription);
    m_allocation.clear();
    if (m_allocationStatus != kReady)
        return;
    const std::optional<models::SubscriptionData> &data = subscription->data;
    const auto &detail = container()->get<ProfileProvider>().state().organizationDetail;
    const double cloud = data ? data->cloudStorage() : 0.0;
    const Allocation figures = computeAllocation(data ? data->creditsAllocation : std::nullopt,
                                                 data ? data->creditsUsed : std::nullopt, cloud,
                                                 detail ? detail->storageUsed : std::nullopt);
    const QString start = periodDate(data ? data->currentPeriodStart : std::nullopt, false);
    const QString end = periodDate(data ? data->currentPeriodEnd : std::nullopt, true);
    const S &texts = S::current();
    const QRgb donut = figures.creditsPercent >= 80 ? 0xFFEF4444 : figures.creditsPercent >= 50 ? 0xFFF59E0B : 0xFF2563EB;
    const QRgb storage = figures.storagePercent >= 90 ? 0xFFEF4444 : figures.storagePercent >= 75 ? 0xFFF59E0B : 0xFF3B82F6;
    m_allocation = QVariantMap{
        {QStringLiteral("cycle"), texts.statsUsagePlanAllocation() + QStringLiteral(" · ")
                                      + (!start.isEmpty() && !end.isEmpty() ? start + QStringLiteral(" – ") + end
                                                                            : texts.statsUsageCurrentBillingCycle())},
        {QStringLiteral("donutSweep"), figures.creditsPercent / 100.0 * 360.0},
        {QStringLiteral("donutText"), QString::number(figures.creditsPercent, 'f', 1) + u'%'},
        {QStringLiteral("donutColor"), figures.creditsPercent > 0 ? QColor::fromRgba(donut) : QColor(Qt::transparent)},
        {QStringLiteral("used"), compactCredits(figures.used)},
        {QStringLiteral("remaining"),
         texts.statsUsageRemaining(compactCredits(figures.remaining), compactCredits(figures.allocation))},
        {QStringLiteral("storageUsed"), formatBytes(figures.storageUsed)},
        {QStringLiteral("planStorage"), cloud > 0 ? QString::number(cloud, 'f', 0) + QStringLiteral(" GB") : kDash},
        {QStringLiteral("storageFraction"), figures.storagePercent / 100.0},
        {QStringLiteral("storageColor"), QColor::fromRgba(storage)},
        {QStringLiteral("storageCaption"), texts.statsUsageUsedPercent(QString::number(figures.storagePercent, 'f', 1))}};
}

void DesktopStatsUsageState::refreshTop(const StatsFilterState &filters)
{
    const StatsUsageProvider::Stats *stats = provider().stats(StatsFilterParams::fromState(filters));
    m_topStatus = statusOf(stats);
    m_topConsumers.clear();
    if (m_topStatus != kReady)
        return;
    const std::optional<models::UsageStats> &overview = stats->data;
    const auto credits = [](const std::optional<double> &value) { return value ? compactCredits(*value) : kDash; };
    const S &texts = S::current();
    const auto model = overview && overview->topModel ? *overview->topModel : models::TopUsageModel();
    const auto activity = overview && overview->topActivity ? *overview->topActivity : models::TopUsageActivity();
    const auto user = overview && overview->topUser ? *overview->topUser : models::TopUsageUser();
    const BadgeColors badge = modelBadgeColors(model.name.value_or(QString()));
    const QColor plainFill = QColor::fromRgba(0xFFFAFAFA);
    const QColor plainIcon = QColor::fromRgba(0xFF535862);
    const auto row = [](const QString &name, const QString &role, const QString &title, const QString &value,
                        const QColor &fill, const QColor &icon) {
        const QString glyph = name == u"model" ? QStringLiteral("usage_model_icon")
            : name == u"activity"             ? QStringLiteral("usage_activity_icon")
                                              : QStringLiteral("user_single_icon");
        return QVariantMap{{QStringLiteral("name"), name},   {QStringLiteral("role"), role},
                           {QStringLiteral("title"), title}, {QStringLiteral("value"), value},
                           {QStringLiteral("fill"), fill},   {QStringLiteral("icon"), icon},
                           {QStringLiteral("glyph"), QStringLiteral("assets/app/svg/%1.svg").arg(glyph)}};
    };
    m_topConsumers.append(row(QStringLiteral("model"), texts.statsUsageTopModel(), model.name.value_or(kDash),
                              credits(model.credits), badge.background, badge.text));
    const QString type = activity.type.value_or(QString());
    m_topConsumers.append(row(QStringLiteral("activity"), texts.statsUsageTopActivity(),
                              type.isEmpty() ? kDash : activityWords(type), credits(activity.credits), plainFill, plainIcon));
    const QString who = user.userName ? *user.userName : user.email ? *user.email : kDash;
    m_topConsumers.append(row(QStringLiteral("user"), texts.statsUsageTopUser(), who, credits(user.credits), plainFill, plainIcon));
}

void DesktopStatsUsageState::refreshLog()
{
    const StatsUsageProvider::History *history = provider().history(logKey());
    const QString status = statusOf(history);
    m_logRows.clear();
    m_records.clear();
    m_logTotal = 0;
    m_pageCount = 1;
    if (status != kReady) {
        m_logStatus = status;
        return;
    }
    m_records = history->data.data;
    m_logTotal = history->data.total.value_or(0);
    m_pageCount = int(history->data.totalPages.value_or(1));
    m_logStatus = m_records.isEmpty() ? kEmpty : QStringLiteral("rows");
    const QDateTime now = container()->clock().now();
    for (const models::UsageRecord &record : m_records) {
        const QString type = record.activityType.value_or(QString());
        const ActivityMeta meta = activityMeta(type);
        QStringList metaLine;
        if (record.userName && !record.userName->isEmpty())
            metaLine.append(*record.userName);
        if (const QString ago = relativeTime(record.createdAt, now); !ago.isEmpty())
            metaLine.append(ago);
        if (const QString time = timeOfDay(record.createdAt); !time.isEmpty())
            metaLine.append(time);
        const QString model = record.model.value_or(QString());
        const BadgeColors badge = modelBadgeColors(model);
        const bool named = record.resourceName && !record.resourceName->isEmpty();
        const QString id = record.resourceId.value_or(QString());
        QString resourceTip;
        if (named)
            resourceTip = id;
        else if (record.resourceId)
            resourceTip = QStringLiteral("This resource no longer exists, so it cannot be opened. Only its ID was kept "
                                         "on the usage record.\n")
                + id;
        m_logRows.append(QVariantMap{
            {QStringLiteral("label"), type.isEmpty() ? QStringLiteral("Unknown") : activityWords(type)},
            {QStringLiteral("meta"), metaLine.join(QStringLiteral(" · "))},
            {QStringLiteral("glyph"), glyphAsset(meta.glyph)},
            {QStringLiteral("light"), meta.light},
            {QStringLiteral("strong"), meta.strong},
            {QStringLiteral("model"), model.isEmpty() ? kDash : model},
            {QStringLiteral("hasModel"), !model.isEmpty()},
            {QStringLiteral("badgeFill"), badge.background},
            {QStringLiteral("badgeText"), badge.text},
            {QStringLiteral("resource"), named ? *record.resourceName : kDash},
            {QStringLiteral("hasResource"), named},
            {QStringLiteral("resourceTip"), resourceTip},
            {QStringLiteral("credits"), record.creditsUsed ? compactCredits(*record.creditsUsed) : kDash},
            {QStringLiteral("navigable"), named}});
    }
}

int DesktopStatsUsageState::placeholderRows() const
{
    return std::clamp(state().rowsPerPage, 1, 10);
}

QVariantList DesktopStatsUsageState::typeOptions() const
{
    QVariantList out;
    for (const QString &type : kEventTypes)
        out.append(option(type, activityWords(type), {}, QVariant(), QVariant(), {}));
    return out;
}

QString DesktopStatsUsageState::rangeText() const
{
    const qint64 first = qint64(state().rowsPerPage) * (state().page - 1) + 1;
    return S::current().statsUsageRange(first, endItem(state().page, state().rowsPerPage, m_logTotal), m_logTotal);
}

QVariantList DesktopStatsUsageState::pageButtons() const
{
    QVariantList out;
    for (int n : pageWindow(state().page, m_pageCount))
        out.append(n);
    return out;
}

void DesktopStatsUsageState::setGroupBy(const QString &groupBy)
{
    provider().setGroupBy(groupBy);
}

void DesktopStatsUsageState::selectSegment(const QString &timeRange)
{
    provider().selectPreset(timeRange);
}

void DesktopStatsUsageState::applyPeriod(const QString &timeRange, const QString &startDate, const QString &endDate)
{
    if (timeRange == u"custom")
        provider().selectCustomPeriod(startDate, endDate);
    else
        provider().selectPreset(timeRange);
}

void DesktopStatsUsageState::setModels(const QStringList &models)
{
    provider().setModels(models);
}

void DesktopStatsUsageState::setMembers(const QStringList &userIds)
{
    provider().setMembers(userIds);
}

void DesktopStatsUsageState::setTypes(const QStringList &types)
{
    update([&](DesktopStatsUsageModel &model) {
        model.selectedTypes = types;
        model.page = 1;
    });
}

void DesktopStatsUsageState::goToPage(int page)
{
    update([&](DesktopStatsUsageModel &model) { model.page = std::max(1, page); });
}

void DesktopStatsUsageState::setRowsPerPage(const QString &rows)
{
    bool ok = false;
    const int size = rows.toInt(&ok);
    update([&](DesktopStatsUsageModel &model) {
        if (ok && size > 0)
            model.rowsPerPage = size;
        model.page = 1;
    });
}

void DesktopStatsUsageState::hoverDay(int index)
{
    const bool valid = m_chartData.result && index >= 0 && index < m_chartData.result->days.size()
        && m_chartData.result->days[index].total > 0;
    const int next = valid ? index : -1;
    if (next == state().hoveredDay)
        return;
    update([next](DesktopStatsUsageModel &model) { model.hoveredDay = next; });
    Q_EMIT tooltipChanged();
}

void DesktopStatsUsageState::openRow(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    const models::UsageRecord &record = m_records[index];
    if (!record.resourceName || record.resourceName->isEmpty())
        return;
    const QString type = record.resourceType.value_or(QString());
    auto &navigation = container()->get<DesktopNavigationProvider>();
    if (type == u"conversation" || type == u"file_export")
        navigation.navigateToChat(record.resourceId);
    else if (type == u"document")
        navigation.navigateToDrive();
}

} // namespace kestrum
