/*
 * Builds what each usage card shows, with its status, formatted figures and colours, as variant
 * maps for the view. Each builder asks keptAnswers(): if true it reads the answers held by
 * provider() and returns early, otherwise it goes on to the state of ProfileProvider. Both
 * branches fill many of the same members but often with different map keys. refresh() runs the
 * builders in a fixed order and emits viewChanged() once at the end, because on the second path
 * some builders read what earlier ones stored.
 */
#include "pages/stats_usage/stats_usage_cards_state.h"

#include "app/utils/source_helpers.h"
#include "app/utils/time_format.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/stats_usage/daily_series.h"
#include "pages/stats_usage/stats_usage_provider.h"
#include "pages/stats_usage/usage_colors.h"
#include "pages/stats_usage/usage_figures.h"
#include "pages/stats_usage/usage_labels.h"
#include "pages/stats_usage/usage_log_navigation.h"
#include "pages/stats_usage/usage_numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// The cards, one builder a card, each for both paths: the kept answers of
// the desktop first, then the profile state of the handheld.

namespace kestrum {

using namespace stats_usage;

namespace {

// The status words the cards hand to the view. When there is something to draw, the chart says
// "chart" and the log says "rows" instead of "ready".
const QString kLoading = QStringLiteral("loading");
const QString kError = QStringLiteral("error");
const QString kReady = QStringLiteral("ready");
const QString kEmpty = QStringLiteral("empty");
const QString kDash = QStringLiteral("—");

// Offered in this order as the desktop's log types, whether or not the period has any use of them.
const QStringList kEventTypes{
    QStringLiteral("ai_chat_completion"), QStringLiteral("chat_completion"), QStringLiteral("document_analysis"),
    QStringLiteral("summarization"),      QStringLiteral("document_parse"),  QStringLiteral("knowledge_search"),
    QStringLiteral("image_generation"),   QStringLiteral("transcription"),   QStringLiteral("translation"),
    QStringLiteral("embedding"),          QStringLiteral("code_generation"), QStringLiteral("web_search")};

// A null answer counts as loading, so a card asked about before its fetch exists does not show an
// error. Ready only means neither loading nor failed: the data may still be absent, and the
// callers check for that themselves.
template <class T>
QString statusOf(const Fetched<T> *fetched)
{
    if (!fetched || fetched->isLoading())
        return kLoading;
    return fetched->isFailed() ? kError : kReady;
}

// An invalid `credits` means the figure is not given and leaves the text empty, whereas a valid 0
// is formatted like other figures. The initials come from the label, so they follow its fallbacks
// too.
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
    // The container's clock is also what the log takes its current time from, so the two agree.
    // The change to local time comes before date(), because near midnight the UTC day can be a
    // different one.
    return container ? container->clock().now().toLocalTime().date() : QDate::currentDate();
}

const QString kUsageOther = QStringLiteral("__other__");
constexpr int kUsageNamed = 5;

// The users of this list wrap their index with % 8, so its length and that number must change
// together.
const QList<QRgb> kUsagePalette{0xFF2563EB, 0xFFF97316, 0xFF16A34A, 0xFFA78BFA, 0xFF60A5FA, 0xFF4ADE80, 0xFF93C5FD, 0xFFFB923C};

// A missing or non-finite change gives an empty map, so there is no chip text. The tone runs
// against the sign: a rise is "negative" and a fall is "positive". The arrow carries the direction
// and the number is unsigned, so -12.34 reads "↓ 12.3%".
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

// Gives bar heights in percent of the highest bar, at most 22 of them. Up to 22 values are used as
// they are; longer lists are cut into 22 runs of neighbouring days and each run is averaged, so
// runs of different length stay comparable.
QVariantList kpiBars(const QList<double> &values)
{
    QList<double> bars = values;
    if (values.size() > 22) {
        bars.clear();
        // For 30 values w is about 1.36: run 0 covers index 0, run 1 covers index 1, and run 2
        // covers indexes 2 and 3, as its end is floor(4.09) = 4.
        const double w = values.size() / 22.0;
        for (int i = 0; i < 22; ++i) {
            const int start = static_cast<int>(std::floor(i * w));
            // The last run ends at the size of the list, so rounding cannot lose the final days.
            // The others hold at least one value, which keeps the division by end - start away
            // from zero.
            int end = i == 21 ? static_cast<int>(values.size()) : std::max(start + 1, static_cast<int>(std::floor((i + 1) * w)));
            double sum = 0;
            for (int k = start; k < end; ++k)
                sum += values[k];
            bars.append(sum / (end - start));
        }
    }
    // The empty list is caught first, because max_element() would return end() and must not be
    // read. The floor of 0 keeps a list of negative values from giving a negative scale.
    const double most = bars.isEmpty() ? 0 : std::max(0.0, *std::max_element(bars.begin(), bars.end()));
    QVariantList out;
    // Each bar is at least 8 high, so quiet days stay visible: 50, 100 and 2 become 50, 100 and 8.
    // If nothing was used, every bar is 8 and no division takes place.
    for (double bar : bars)
        out.append(most > 0 ? std::max(8.0, bar / most * 100) : 8.0);
    return out;
}

// Shortens with size: 4.25 keeps one decimal, 56.3 becomes "56", and from 1000 on formatNumber()
// takes over.
QString usageAxisText(double value)
{
    if (value >= 1000)
        return formatNumber(value);
    if (value >= 10)
        return QString::number(std::round(value), 'f', 0);
    return QString::number(value, 'f', 1);
}

} // namespace

void StatsUsageCardsState::refresh()
{
    // Without a container there is nothing to read from, but the view is still told to look again.
    if (!container()) {
        Q_EMIT viewChanged();
        return;
    }
    // The kept answers are read through the provider. Until it is set nothing is rebuilt and no
    // signal goes out, so the members keep their earlier content.
    if (keptAnswers() && !m_provider)
        return;
    // Keep this order. buildChart() and buildTopConsumers() look names up in m_memberNames, filled
    // here, and buildKpis() reads the daily figures and status left by buildChart(). Swapped, they
    // would work with the values of the previous refresh.
    buildFilterOptions();
    buildChart();
    buildKpis();
    buildAllocation();
    buildTopConsumers();
    buildTypeOptions();
    buildLog();
    Q_EMIT viewChanged();
}

// The model and member options of the filters, for the period alone.
void StatsUsageCardsState::buildFilterOptions()
{
    if (keptAnswers()) {
        const StatsFilterState &filters = provider().state();
        // The breakdown and the member usage are looked up with the same key, so both lists belong
        // to the same filter state.
        const StatsFilterParams key = StatsFilterParams::fromState(filters);
        const StatsUsageProvider::Breakdown *breakdown = provider().breakdown(key);
        const StatsUsageProvider::ByUser *byUser = provider().byUser(key);
        // An answer that does not exist yet counts as loading too. A failed one does not: it
        // simply leaves its list empty.
        m_modelsLoading = !breakdown || breakdown->isLoading();
        m_membersLoading = !byUser || byUser->isLoading();
        m_modelOptions.clear();
        if (breakdown && breakdown->isReady() && breakdown->data) {
            for (const models::BreakdownItem &item : breakdown->data->data) {
                // An item without a key still gets an option, with the empty string as its value.
                // A missing or empty label falls back to the key.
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
                // The first of name, email and id that is not empty becomes the label. The email
                // is passed again as the second line, so a member without a name shows it twice.
                const QString label = item.name && !item.name->isEmpty() ? *item.name
                    : item.email && !item.email->isEmpty()              ? *item.email
                                                                        : value;
                // Missing credits are passed as an invalid variant rather than 0, so that option()
                // leaves the text empty.
                m_memberOptions.append(option(value, label, item.email.value_or(QString()),
                                              item.totalCreditsUsed ? QVariant(*item.totalCreditsUsed) : QVariant(),
                                              QVariant(), item.avatar.value_or(QString())));
            }
        }
        return;
    }
    // The maps of this path have their own keys, such as "id", "subtitle" and "creditsLabel" in
    // place of "value", "sublabel" and "credits". A change to one shape does not reach the other.
    // The two loading flags are not touched here.
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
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
    // Both are cleared before the check for data, so names of an earlier answer do not live on
    // when the new state has none.
    m_memberOptions.clear();
    m_memberNames.clear();
    if (profile.usageByUser) {
        for (const models::UserUsageItem &item : profile.usageByUser->data) {
            const QString id = item.userId.value_or(QString());
            const QString name = item.name && !item.name->isEmpty() ? *item.name
                                                                   : (item.email ? *item.email : id);
            // Only items with a user id can be looked up later. An email that is present but empty
            // can leave the name empty, and the id is stored then, so that the chart has something
            // to show as label.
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
}

// The chart: its days and series, stacked by the grouping.
void StatsUsageCardsState::buildChart()
{
    if (keptAnswers()) {
        const StatsFilterState &filters = provider().state();
        const StatsUsageProvider::Daily *daily = provider().daily(StatsFilterParams::fromState(filters));
        m_chartStatus = statusOf(daily);
        // Stays false unless a ready answer with data says otherwise, so the mark of an earlier
        // answer goes away while a new one loads.
        m_truncated = daily && daily->isReady() && daily->data.data && daily->data.data->isTruncated;
        m_legend.clear();
        // The old result is dropped along with the legend, so no earlier bars are left behind a
        // loading or error state.
        if (m_chartStatus != kReady) {
            m_chartData = {};
            return;
        }
        // A ready answer without data is treated as having no rows. computeDailySeriesResult()
        // then reports isEmpty, and the card ends as empty rather than failed.
        const QList<models::CustomerUsage> rows = daily->data.data ? daily->data.data->rows : QList<models::CustomerUsage>();
        auto result = std::make_shared<DailySeriesResult>(
            computeDailySeriesResult(filters.groupBy, rows, computePeriodRange(filters.period, today(container()))));
        // True when no day of the range has use above 0. The days themselves may be there, but
        // they are not handed on.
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
        // Handed over last, because the legend above still reads from it.
        m_chartData.result = std::move(result);
        return;
    }
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    const StatsUsageCardsModel &now = state();
    const S &s = S::current();
    const bool blocked = now.noWorkspace;
    const PeriodRange range = periodRange(now);
    // The pointers go into profile.dailyUsage and are used only within this call. Of two rows for
    // one day the later wins. left(10) cuts a timestamp such as "yyyy-MM-ddTHH:mm" down to the
    // date, the form the days below are looked up by.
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
    // Days without a row are added as well, with zeros, so bars and daily figures stay in step
    // with the calendar.
    for (qint64 i = 0; i < range.dayCount(); ++i) {
        PerDay day{range.first.addDays(i).toString(Qt::ISODate)};
        if (const models::DailyUsageRow *row = byDate.value(day.date)) {
            day.credits = row->totalCreditsUsed;
            day.activities = static_cast<double>(row->totalTransactions);
            // A grouping other than "model" and "activity" is read as use by member.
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
            // Asked before the sum is touched, as operator[] adds the key. `order` thus lists each
            // key once, by first appearance.
            if (!sums.contains(key))
                order.append(key);
            sums[key] += value;
        }
        perDay.append(std::move(day));
    }
    // Values of 0 were let in above, so keys without any use are taken out here. This has to come
    // before the count of named series, or they could make hasOther true with nothing to show for
    // it.
    order.erase(std::remove_if(order.begin(), order.end(), [&sums](const QString &key) { return sums[key] <= 0; }), order.end());
    // Largest first. The sort is stable, so keys with equal sums keep the order of their first
    // appearance and do not swap places between refreshes of the same data.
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
            // Counts the models seen so far per provider. operator[] starts at 0, so the first,
            // second and third model of one provider ask for shades 0, 1 and 2, and the largest
            // comes first.
            color = modelProviderShade(key, perProvider[provider]++);
            label = formatModelName(key);
        } else {
            color = QColor::fromRgba(kUsagePalette[i % 8]);
            // A member whose name is not known is labelled with the key itself.
            label = now.groupBy == u"activity" ? formatActivityLabel(key) : m_memberNames.value(key, key);
        }
        colors.insert(key, color);
        labels.insert(key, label);
        m_series.append(QVariantMap{{QStringLiteral("key"), key},
                                    {QStringLiteral("label"), label},
                                    {QStringLiteral("color"), color},
                                    {QStringLiteral("total"), formatCredits(sums[key])}});
    }
    // With eight keys, the sums of the sixth to eighth are added up here. The entry needs its own
    // colour and label, as the loop over the days looks them up by this key.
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
    m_dailyCredits.clear();
    m_dailyActivities.clear();
    for (const PerDay &day : perDay) {
        QHash<QString, double> values;
        // Having a colour is the mark of a named series, so values of all other keys are gathered
        // under kUsageOther. If hasOther is false, that sum is not drawn: it holds only keys that
        // were removed for having no use.
        for (const auto &[key, value] : day.breakdown)
            values[colors.contains(key) && key != kUsageOther ? key : kUsageOther] += value;
        QVariantList segments;
        double total = 0;
        // Bottom first: "Other", then the series from the smallest up.
        QStringList keys(order.begin(), order.begin() + named);
        if (hasOther)
            keys.append(kUsageOther);
        // Each day gets the same keys in the same order, even where the value is 0, so its
        // segments line up with those of the other days.
        for (const QString &key : keys) {
            const double value = values.value(key);
            // The bar's total is the sum of its drawn segments, not the credits of the row, so the
            // pieces fill the bar exactly.
            total += value;
            segments.append(QVariantMap{{QStringLiteral("key"), key},
                                        {QStringLiteral("label"), labels.value(key, key)},
                                        {QStringLiteral("value"), value},
                                        {QStringLiteral("valueText"), formatCredits(value)},
                                        {QStringLiteral("color"), colors.value(key, QColor::fromRgba(kOtherSeriesColor))}});
        }
        largest = std::max(largest, total);
        // Kept for buildKpis(). These come from the row's own totals, so the key figures do not
        // change when the grouping does.
        m_dailyCredits.append(day.credits);
        m_dailyActivities.append(day.activities);
        m_days.append(QVariantMap{{QStringLiteral("date"), day.date}, {QStringLiteral("total"), total},
                                  {QStringLiteral("segments"), segments}});
    }
    // Leaves 12% above the highest bar. The 1.0 for a period without use keeps the division below
    // away from zero.
    const double yMax = largest > 0 ? largest * 1.12 : 1.0;
    // A second pass, since the scale is known only after the last day. With a largest total of 200
    // the scale is 224, and a day of 112 gets the height 0.5. toMap() returns a copy, so the
    // extended map has to be written back.
    for (QVariant &day : m_days) {
        QVariantMap map = day.toMap();
        map.insert(QStringLiteral("height"), map.value(QStringLiteral("total")).toDouble() / yMax);
        day = map;
    }
    // Five labels from the top down, in quarters of the scale: for 224 they are "224", "168",
    // "112", "56" and "0.0".
    m_yLabels.clear();
    for (int i = 0; i <= 4; ++i)
        m_yLabels.append(usageAxisText(yMax * (4 - i) / 4.0));

    // Loading and errors are shown only when there are no rows, so a reload or a failed one leaves
    // the earlier days in view. A missing workspace comes first and is an error whatever rows are
    // held.
    const bool noRows = profile.dailyUsage.isEmpty();
    if (blocked)
        m_chartStatus = kError;
    else if (profile.isLoadingDailyUsage && noRows)
        m_chartStatus = kLoading;
    else if (!profile.dailyUsageError.isEmpty() && noRows)
        m_chartStatus = kError;
    else
        m_chartStatus = m_series.isEmpty() ? kEmpty : QStringLiteral("chart");
}

// The key figures with their change and per-day bars.
void StatsUsageCardsState::buildKpis()
{
    if (keptAnswers()) {
        const StatsFilterState &filters = provider().state();
        const StatsFilterParams key = StatsFilterParams::fromState(filters);
        const StatsUsageProvider::Stats *stats = provider().stats(key);
        const StatsUsageProvider::Daily *daily = provider().daily(key);
        m_kpis.clear();
        // The card needs both answers, one for the figures and one for the bars. Errors are tested
        // before loading, so one failure shows at once, even while the other answer is on its way.
        if (statusOf(stats) == kError || statusOf(daily) == kError) {
            m_kpiStatus = kError;
            return;
        }
        if (statusOf(stats) == kLoading || statusOf(daily) == kLoading) {
            m_kpiStatus = kLoading;
            return;
        }
        m_kpiStatus = kReady;
        // May be empty although the answer is ready. The figures then read as 0 and the changes
        // are absent.
        const std::optional<models::UsageStats> &overview = stats->data;
        const QList<models::CustomerUsage> rows = daily->data.data ? daily->data.data->rows : QList<models::CustomerUsage>();
        const PeriodRange range = computePeriodRange(filters.period, today(container()));
        const S &texts = S::current();

        const auto card = [&](const QString &name, const QString &label, const QString &value, const QString &unit,
                              const QString &tip, std::optional<double> change, const QList<double> &perDay, QRgb color) {
            // Without a change the trend is a default one, and "hasTrend" lets the view tell this
            // case from a change of 0.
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
        // A day without runs counts as 0 instead of dividing by zero. A day with 12 credits in 4
        // runs gives 3.
        const auto averageOf = [](const models::CustomerUsage &row) {
            const qint64 count = row.totalTransactions.value_or(0);
            return count < 1 ? 0.0 : row.totalCreditsUsed.value_or(0.0) / double(count);
        };
        // The figure and its change come from the stats answer, the bars from the daily rows. The
        // two are fetched separately, so neither is worked out from the other.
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
        return;
    }
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    const S &s = S::current();
    // Follows the status buildChart() has just set, as both cards rest on the same daily rows. An
    // empty chart counts as ready here, so the figures appear as zeros.
    m_kpiStatus = m_chartStatus == kError ? kError : (m_chartStatus == kLoading ? kLoading : kReady);
    // Added up from the chart's days, so the figures cover exactly the range that is drawn. Only
    // the changes below come from the billing stats.
    double totalCredits = 0;
    double totalActivities = 0;
    for (double credits : m_dailyCredits)
        totalCredits += credits;
    for (double activities : m_dailyActivities)
        totalActivities += activities;
    std::optional<double> creditsChange;
    std::optional<double> activitiesChange;
    if (profile.billingStats) {
        creditsChange = profile.billingStats->comparisonWithPreviousPeriod.percentageChange;
        // The count of the previous period is worked back from the present one: 120 runs with a
        // change of 20 mean 100 before, so the change is 20%. If nothing came before, there is no
        // base for a percentage and the chip stays empty. The 100.0 keeps the division in floating
        // point.
        const qint64 previous = profile.billingStats->totalTransactions - profile.billingStats->comparisonWithPreviousPeriod.transactionsChange;
        if (previous > 0)
            activitiesChange = profile.billingStats->comparisonWithPreviousPeriod.transactionsChange * 100.0 / previous;
    }
    // This path has two cards and no average. Their maps hold "hint" and "chip" where the other
    // path has "tooltip" and the trend fields.
    m_kpis = {QVariantMap{{QStringLiteral("label"), s.stats_usage_kpi_credits_label()},
                          {QStringLiteral("value"), formatCredits(totalCredits)},
                          {QStringLiteral("unit"), QString()},
                          {QStringLiteral("hint"), s.stats_usage_kpi_hint_credits()},
                          {QStringLiteral("chip"), changeChip(creditsChange)},
                          {QStringLiteral("bars"), kpiBars(m_dailyCredits)},
                          {QStringLiteral("color"), QColor::fromRgba(0xFFBFDBFE)}},
              QVariantMap{{QStringLiteral("label"), s.stats_usage_kpi_activities_label()},
                          {QStringLiteral("value"), formatCount(totalActivities)},
                          {QStringLiteral("unit"), s.stats_usage_kpi_runs_unit()},
                          {QStringLiteral("hint"), s.stats_usage_kpi_hint_activities()},
                          {QStringLiteral("chip"), changeChip(activitiesChange)},
                          {QStringLiteral("bars"), kpiBars(m_dailyActivities)},
                          {QStringLiteral("color"), QColor::fromRgba(0xFFE5E5E3)}}};
}

// The plan's credits and the workspace's storage.
void StatsUsageCardsState::buildAllocation()
{
    if (keptAnswers()) {
        const StatsUsageProvider::Subscription *subscription = provider().subscription();
        m_allocationStatus = statusOf(subscription);
        m_allocation.clear();
        // The storage taken comes with the workspace's detail: until its
        // first answer the card loads, rather than read nothing as 0 B.
        const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
        // Waits only while the detail is both missing and on its way. If it is missing and no
        // longer loading, the card goes on without a figure for the storage used, so it cannot
        // stay in loading for good.
        if (m_allocationStatus == kReady && !profile.organizationDetail && profile.isLoadingOrganization)
            m_allocationStatus = kLoading;
        if (m_allocationStatus != kReady)
            return;
        // The subscription can be ready without data. The storage size then counts as 0 and the
        // other inputs are passed on as absent.
        const std::optional<models::SubscriptionData> &data = subscription->data;
        const auto &detail = profile.organizationDetail;
        const double cloud = data ? data->cloudStorage() : 0.0;
        const Allocation figures = computeAllocation(data ? data->creditsAllocation : std::nullopt,
                                                     data ? data->creditsUsed : std::nullopt, cloud,
                                                     detail ? detail->storageUsed : std::nullopt);
        const QString start = periodDate(data ? data->currentPeriodStart : std::nullopt, false);
        const QString end = periodDate(data ? data->currentPeriodEnd : std::nullopt, true);
        const S &texts = S::current();
        // The limits belong to the higher colour: exactly 80 is red and 79.9 is amber. Storage has
        // later limits, 90 and 75.
        const QRgb donut = figures.creditsPercent >= 80 ? 0xFFEF4444 : figures.creditsPercent >= 50 ? 0xFFF59E0B : 0xFF2563EB;
        const QRgb storage = figures.storagePercent >= 90 ? 0xFFEF4444 : figures.storagePercent >= 75 ? 0xFFF59E0B : 0xFF3B82F6;
        // The period is shown only if both of its dates have a text, otherwise the wording for the
        // current cycle stands in. The sweep is in degrees, so 25% gives 90, while the storage
        // fraction runs on a scale of 1. At 0% the donut's colour is transparent.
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
        return;
    }
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    const S &s = S::current();
    const bool blocked = state().noWorkspace;
    // Loading and errors count only as long as there is no plan. Once one is held, it stays in
    // view through a reload or a failed one.
    const bool noPlan = !profile.currentSubscription;
    if (blocked) {
        m_allocationStatus = kError;
        m_allocationError = QString();
    } else if ((profile.isLoadingSubscription || profile.isLoadingOrganization) && noPlan) {
        m_allocationStatus = kLoading;
    } else if ((!profile.subscriptionError.isEmpty() || !profile.organizationError.isEmpty()) && noPlan) {
        m_allocationStatus = kError;
        // The subscription's message goes first; the organization's is used only when that one is
        // empty.
        m_allocationError = !profile.subscriptionError.isEmpty() ? profile.subscriptionError : profile.organizationError;
    } else {
        // Also reached with no plan, when nothing is loading and no error is set. The figures are
        // then 0, and the texts for no credits and no storage take their place.
        m_allocationStatus = kReady;
        const auto &plan = profile.currentSubscription;
        const double allocation = plan ? parseCredits(plan->creditsAllocation) : 0;
        const double used = plan ? parseCredits(plan->creditsUsed) : 0;
        // Use beyond the plan is capped: 150 of 100 gives 100% and 0 remaining, not 150% and -50.
        // Without an allocation the share is 0, which avoids dividing by zero.
        const double percent = allocation > 0 ? std::min(100.0, used / allocation * 100) : 0;
        const double remaining = std::max(0.0, allocation - used);
        const double cloud = plan ? plan->cloudStorage() : 0;
        // 1073741824 is 1024 cubed, so a plan of 2 gives 2147483648, in the same unit as the
        // storage used. llround() goes to the nearest whole number where a cast would cut off.
        const qint64 available = std::llround(cloud * 1073741824.0);
        const qint64 storageUsed = profile.organizationDetail ? profile.organizationDetail->storageUsed.value_or(0) : 0;
        const double storagePercent = available >= 1 ? std::min(100.0, storageUsed * 100.0 / available) : 0;
        // `inclusive` says whether a limit itself counts as passed. The credits pass false, so
        // exactly 80 is still amber; the storage passes true, so exactly 90 is already red.
        const auto tint = [](double p, double red, double amber, bool inclusive) {
            const bool isRed = inclusive ? p >= red : p > red;
            const bool isAmber = inclusive ? p >= amber : p > amber;
            return QColor::fromRgba(isRed ? 0xFFF04438 : (isAmber ? 0xFFF79009 : 0xFF2E90FA));
        };
        // Stays in place unless both dates are there and both can be parsed, so half a period is
        // never shown. The year is written once, after the end date.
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
        // The precision falls as the share grows: 0.4 reads "<1", 7.31 reads "7.3" and 42.6 reads
        // "43". The tests run from the lowest case up and rely on the cap at 100 above.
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
}

// The model, activity and member that used the most.
void StatsUsageCardsState::buildTopConsumers()
{
    if (keptAnswers()) {
        const StatsFilterState &filters = provider().state();
        const StatsUsageProvider::Stats *stats = provider().stats(StatsFilterParams::fromState(filters));
        m_topStatus = statusOf(stats);
        m_topConsumers.clear();
        if (m_topStatus != kReady)
            return;
        const std::optional<models::UsageStats> &overview = stats->data;
        // A missing figure is shown as a dash, while a real 0 is formatted as a number.
        const auto credits = [](const std::optional<double> &value) { return value ? compactCredits(*value) : kDash; };
        const S &texts = S::current();
        // A missing top entry is replaced by a default one, so the three rows are there in any
        // case and the fallbacks below fill in dashes.
        const auto model = overview && overview->topModel ? *overview->topModel : models::TopUsageModel();
        const auto activity = overview && overview->topActivity ? *overview->topActivity : models::TopUsageActivity();
        const auto user = overview && overview->topUser ? *overview->topUser : models::TopUsageUser();
        const BadgeColors badge = modelBadgeColors(model.name.value_or(QString()));
        const QColor plainFill = QColor::fromRgba(0xFFFAFAFA);
        const QColor plainIcon = QColor::fromRgba(0xFF535862);
        const auto row = [](const QString &name, const QString &role, const QString &title, const QString &value,
                            const QColor &fill, const QColor &icon) {
            // The name picks the icon, and a name other than "model" and "activity" gets the user
            // icon.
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
        // The desktop panel names no member from the member list.
        const QString who = topUserName(user.userName, QString(), user.email, {});
        m_topConsumers.append(row(QStringLiteral("user"), texts.statsUsageTopUser(), who.isEmpty() ? kDash : who, credits(user.credits), plainFill, plainIcon));
        return;
    }
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    const S &s = S::current();
    const bool blocked = state().noWorkspace;
    // Stats that are already there win over loading and errors, so a reload does not blank the
    // card. Only a missing workspace goes before them.
    if (blocked)
        m_topStatus = kError;
    else if (profile.isLoadingBillingStats && !profile.billingStats)
        m_topStatus = kLoading;
    else if (!profile.billingStatsError.isEmpty() && !profile.billingStats)
        m_topStatus = kError;
    else
        m_topStatus = kReady;
    {
        const auto row = [](const QString &role, const QString &name, const QString &value, const QString &model) {
            return QVariantMap{{QStringLiteral("role"), role}, {QStringLiteral("name"), name},
                               {QStringLiteral("value"), value}, {QStringLiteral("model"), model}};
        };
        // Each row starts out with dashes and is replaced only when there is a name for it. The
        // list thus holds three rows in every state, also while loading.
        QVariantMap modelRow = row(s.stats_usage_top_consumers_top_model(), kDash, kDash, QString());
        QVariantMap activityRow = row(s.stats_usage_top_consumers_top_activity(), kDash, kDash, QString());
        QVariantMap userRow = row(s.stats_usage_top_consumers_top_user(), kDash, kDash, QString());
        if (const auto &stats = profile.billingStats) {
            if (!stats->topModel.name.isEmpty())
                modelRow = row(s.stats_usage_top_consumers_top_model(), formatModelName(stats->topModel.name),
                               formatCredits(stats->topModel.credits), stats->topModel.name);
            if (!stats->topActivity.type.isEmpty())
                activityRow = row(s.stats_usage_top_consumers_top_activity(), formatActivityLabel(stats->topActivity.type),
                                  formatCredits(stats->topActivity.credits), QString());
            // m_memberNames was filled by buildFilterOptions() in the same refresh.
            const QString name = topUserName(stats->topUser.userName, stats->topUser.userId, stats->topUser.email, m_memberNames);
            if (!name.isEmpty())
                userRow = row(s.stats_usage_top_consumers_top_user(), name, formatCredits(stats->topUser.credits), QString());
        }
        // "model" holds the raw name, which the badge colours are looked up by; the visible name
        // has been formatted. A row without a model gets no colour entries at all, so the view
        // must allow for their absence.
        if (!modelRow.value(QStringLiteral("model")).toString().isEmpty()) {
            const BadgeColors badge = modelBadgeColors(modelRow.value(QStringLiteral("model")).toString());
            modelRow.insert(QStringLiteral("background"), badge.background);
            modelRow.insert(QStringLiteral("foreground"), badge.text);
        }
        m_topConsumers = {modelRow, activityRow, userRow};
    }
}

// The usage log: a page of records, or the rows loaded so far.
void StatsUsageCardsState::buildLog()
{
    if (keptAnswers()) {
        const StatsUsageProvider::History *history = provider().history(logKey());
        const QString status = statusOf(history);
        // Reset before the status is looked at, so a page that is loading or has failed shows
        // neither rows nor counts of the page before it. The page count falls back to 1, not 0.
        m_logRows.clear();
        m_records.clear();
        m_logTotal = 0;
        m_pageCount = 1;
        if (status != kReady) {
            m_logStatus = status;
            return;
        }
        // One row is added per record and in the same order, so a row's index also finds its
        // record in m_records.
        m_records = history->data.data;
        m_logTotal = history->data.total.value_or(0);
        m_pageCount = int(history->data.totalPages.value_or(1));
        m_logStatus = m_records.isEmpty() ? kEmpty : QStringLiteral("rows");
        // Taken once for the whole page, so that records with the same time get the same relative
        // text.
        const QDateTime now = container()->clock().now();
        for (const models::UsageRecord &record : m_records) {
            const QString type = record.activityType.value_or(QString());
            const ActivityMeta meta = activityMeta(type);
            // Only the parts that exist are collected, so the join leaves no stray separators. A
            // record without a user name starts with its time.
            QStringList metaLine;
            if (record.userName && !record.userName->isEmpty())
                metaLine.append(*record.userName);
            if (const QString ago = relativeTime(record.createdAt, now); !ago.isEmpty())
                metaLine.append(ago);
            if (const QString time = timeOfDay(record.createdAt); !time.isEmpty())
                metaLine.append(time);
            const QString model = record.model.value_or(QString());
            const BadgeColors badge = modelBadgeColors(model);
            // A name decides whether the resource counts as present. With a name the tip is the
            // id; with only an id it is the note about the lost resource; with neither it stays
            // empty.
            const bool named = record.resourceName && !record.resourceName->isEmpty();
            const QString id = record.resourceId.value_or(QString());
            QString resourceTip;
            if (named)
                resourceTip = id;
            else if (record.resourceId)
                resourceTip = QStringLiteral("This resource no longer exists, so it cannot be opened. Only its ID was kept "
                                             "on the usage record.\n")
                    + id;
            // "navigable" follows from the name alone here, whereas the rows of the other path
            // also need a target that can be resolved.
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
        return;
    }
    const StatsUsageCardsModel &now = state();
    const bool blocked = now.noWorkspace;
    m_logRows.clear();
    // One moment for all rows, so their relative times agree with each other.
    const QDateTime moment = container()->clock().now();
    for (const models::ActivityItem &item : now.loadedRows) {
        const QString type = item.activityType.value_or(QString());
        const ActivityMeta meta = activityMeta(type);
        QString time;
        // A missing or unreadable time leaves an invalid date, and the time text then stays empty
        // instead of showing a wrong one.
        const QDateTime created = item.createdAt ? QDateTime::fromString(*item.createdAt, Qt::ISODateWithMs) : QDateTime();
        if (created.isValid())
            time = formatRelativeTime(std::optional<QDateTime>(created), moment) + QStringLiteral(" · ") + created.toLocalTime().toString(QStringLiteral("HH:mm"));
        const QString user = item.userName.value_or(QString());
        // The separator is used only when both user and time are there, so neither stands next to
        // a loose dot.
        const QString subtitle = user.isEmpty() ? time : (time.isEmpty() ? user : user + QStringLiteral(" · ") + time);
        // The item's own model goes first, and the one in its metadata is used only when the item
        // has none.
        const QString model = item.model ? *item.model : (item.metadata && item.metadata->model ? *item.metadata->model : QString());
        const bool named = item.resourceName && !item.resourceName->isEmpty();
        // Needs both a name and a target that resolveLogRowNavigation() can find, so a row does
        // not offer to open something that leads nowhere.
        const bool openable = named && resolveLogRowNavigation(item.resourceType, item.resourceId).has_value();
        // Without a name the id is shown in its place and "unavailable" is set, so the view can
        // tell an id from a name.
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
        // The badge entries exist only for rows with a model, so the view must allow for their
        // absence.
        if (!model.isEmpty()) {
            const BadgeColors badge = modelBadgeColors(model);
            row.insert(QStringLiteral("badgeBackground"), badge.background);
            row.insert(QStringLiteral("badgeText"), badge.text);
        }
        m_logRows.append(row);
    }
    // Rows that are loaded stay in view while more are fetched, and also when that fetch fails.
    // Loading and errors take over the card only when there are none.
    if (blocked)
        m_logStatus = kError;
    else if (now.isLoadingRecords && now.loadedRows.isEmpty())
        m_logStatus = kLoading;
    else if (!now.recordsError.isEmpty() && now.loadedRows.isEmpty())
        m_logStatus = kError;
    else
        m_logStatus = now.loadedRows.isEmpty() ? kEmpty : QStringLiteral("rows");
}

// The log's event types: a fixed list on the desktop, the period's types
// with their credits on the handheld.
void StatsUsageCardsState::buildTypeOptions()
{
    // Cleared for both paths, so on the handheld the list is empty until the breakdown by activity
    // is there.
    m_typeOptions.clear();
    if (keptAnswers()) {
        // The fixed list is not tied to any use, so credits and colour are passed as invalid
        // variants and the options carry no figure.
        for (const QString &type : kEventTypes)
            m_typeOptions.append(option(type, activityWords(type), {}, QVariant(), QVariant(), {}));
        return;
    }
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    if (profile.breakdownCreditByActivity) {
        // Moves on with each option, so neighbours differ in colour and the ninth type starts
        // again with the first one.
        int i = 0;
        for (const models::BreakdownItem &item : profile.breakdownCreditByActivity->data) {
            const QString id = item.key.value_or(QString());
            m_typeOptions.append(QVariantMap{{QStringLiteral("id"), id},
                                             {QStringLiteral("label"), formatActivityLabel(id)},
                                             {QStringLiteral("creditsLabel"), formatCredits(item.totalCreditsUsed.value_or(0))},
                                             {QStringLiteral("color"), QColor::fromRgba(kUsagePalette[i++ % 8])}});
        }
    }
}

} // namespace kestrum
