/*
 * Turns the state of the shared usage cards into what the desktop page shows: a segment key, the
 * chart's subtitle and tooltip, and the log's range and page buttons. The getters compute from the
 * current state at each call, and the setters pass the user's choice to the base class. The
 * tooltip has its own signal, sent after each viewChanged() and by hoverDay() when the day
 * changes. Links lead to DesktopNavigationProvider.
 */
#include "platforms/desktop/pages/setting/stats_usage/desktop_stats_usage_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/stats_usage/usage_figures.h"
#include "pages/stats_usage/usage_numbers.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QLocale>

#include <algorithm>

namespace kestrum {

using namespace stats_usage;

DesktopStatsUsageState::DesktopStatsUsageState(QObject *parent)
    : StatsUsageCardsState({.source = Source::KeptAnswers}, parent)
{
    // New chart data can change the tooltip while the pointer rests, so each viewChanged() is
    // passed on as tooltipChanged().
    connect(this, &StatsUsageCardsState::viewChanged, this, &DesktopStatsUsageState::tooltipChanged);
}

DesktopStatsUsageState::DesktopStatsUsageState(core::Container &container)
    : StatsUsageCardsState({.source = Source::KeptAnswers}, container)
{
    connect(this, &StatsUsageCardsState::viewChanged, this, &DesktopStatsUsageState::tooltipChanged);
    started();
}

void DesktopStatsUsageState::showConversation(const std::optional<QString> &id, const QString &)
{
    container()->get<DesktopNavigationProvider>().navigateToChat(id);
}

void DesktopStatsUsageState::showDrive()
{
    container()->get<DesktopNavigationProvider>().navigateToDrive();
}

QString DesktopStatsUsageState::periodSegment() const
{
    const QString key = period().timeRange;
    // Any other period, such as "custom", gives an empty string, which matches no segment.
    return key == u"last_7_days" || key == u"last_30_days" || key == u"last_90_days" ? key : QString();
}

QString DesktopStatsUsageState::chartSubtitle() const
{
    const QString grouping = groupBy();
    // Any grouping other than "model" and "activity" reads as "user".
    const QString word = grouping == u"model" ? S::current().statsUsageModel().toLower()
        : grouping == u"activity"              ? QStringLiteral("activity")
                                               : QStringLiteral("user");
    return S::current().statsUsageDailyConsumption(word);
}

QVariantMap DesktopStatsUsageState::tooltip() const
{
    const int index = state().selectedDay;
    // The index is -1 with no bar under the pointer, and it can outlast its data: day 20 of a
    // 30-day chart is out of range once 7 days are loaded.
    if (!chartData().result || index < 0 || index >= chartData().result->days.size())
        return {};
    const DayPoint &day = chartData().result->days[index];
    QList<SeriesSegment> segments = day.segments;
    // Sorts a copy, largest value first, and leaves the chart's own order alone. Equal values keep
    // their order: a = 5, b = 9, c = 5 becomes b, a, c.
    std::stable_sort(segments.begin(), segments.end(),
                     [](const SeriesSegment &a, const SeriesSegment &b) { return a.value > b.value; });
    QVariantList rows;
    for (const SeriesSegment &segment : segments) {
        QString label = segment.key;
        // This key gets a fixed label without a search in the series. Any other key that no series
        // has is shown as it is.
        if (segment.key == u"__other__") {
            label = QStringLiteral("Other");
        } else {
            for (const SeriesInfo &info : chartData().result->series) {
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
    // A date that isn't in ISO form is shown as received.
    const QDate date = QDate::fromString(day.date, Qt::ISODate);
    return QVariantMap{{QStringLiteral("index"), index},
                       {QStringLiteral("date"), date.isValid() ? QLocale().toString(date, QStringLiteral("MMM d, yyyy")) : day.date},
                       {QStringLiteral("rows"), rows},
                       {QStringLiteral("total"), compactCredits(day.total)}};
}

QString DesktopStatsUsageState::rangeText() const
{
    // Pages count from 1, so page 3 with 20 rows starts at 20 * 2 + 1 = 41. The cast comes before
    // the multiplication, which keeps the product from overflowing an int.
    const qint64 first = qint64(state().rowsPerPage) * (state().page - 1) + 1;
    return S::current().statsUsageRange(first, endItem(state().page, state().rowsPerPage, logTotal()), logTotal());
}

QVariantList DesktopStatsUsageState::pageButtons() const
{
    QVariantList out;
    for (int n : pageWindow(state().page, pageCount()))
        out.append(n);
    return out;
}

void DesktopStatsUsageState::setRowsPerPage(const QString &rows)
{
    bool ok = false;
    const int size = rows.toInt(&ok);
    // Text that isn't a whole number is passed on as 0; zero and negative numbers go through
    // unchanged.
    setPageSize(ok ? size : 0);
}

void DesktopStatsUsageState::hoverDay(int index)
{
    // Compared with the value after selectDay(), so pointer moves within one bar, or an index that
    // selectDay() doesn't take, send no signal.
    const int before = state().selectedDay;
    selectDay(index);
    if (state().selectedDay != before)
        Q_EMIT tooltipChanged();
}

} // namespace kestrum
