/*
 * Turns the usage rows of a period into one bar per calendar day, with a matching legend and axis
 * top. The rows are indexed by date, each day is split by the grouping, the keys are ranked by
 * their sum over the range, and each day is then cut into segments in that rank order. When no day
 * has a split to show, the bars fall back to the plain daily totals as a single series. Nothing is
 * kept between calls.
 */
#include "pages/stats_usage/daily_series.h"

#include "pages/stats_usage/usage_colors.h"

#include <QHash>

#include <algorithm>

namespace kestrum::stats_usage {

namespace {

const QString kOther = QStringLiteral("__other__");
const QString kTotal = QStringLiteral("__total__");

// The day's credits per key of the grouping, only entries above 0.
QList<std::pair<QString, double>> breakdownOf(const models::CustomerUsage *row, const QString &groupBy)
{
    QList<std::pair<QString, double>> out;
    // A day without a row and an unknown grouping both end in an empty list, so the caller needs
    // no check of its own.
    if (!row)
        return out;
    if (groupBy == u"model") {
        for (const auto &[key, value] : row->usageByModel.entries)
            if (value > 0)
                out.append({key, value});
    } else if (groupBy == u"activity") {
        for (const auto &[key, value] : row->usageByActivity.entries)
            if (value > 0)
                out.append({key, value});
    } else if (groupBy == u"user") {
        for (const auto &[key, entry] : row->usageByUser.entries) {
            const double value = entry.credits.value_or(0.0);
            if (value > 0)
                out.append({key, value});
        }
    }
    return out;
}

} // namespace

QString activityWords(const QString &type)
{
    // The copy is needed because replace() works in place. Two underscores in a row leave an empty
    // word, which has no first letter to raise.
    QStringList words = QString(type).replace(u'_', u' ').split(u' ');
    for (QString &word : words) {
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    }
    return words.join(u' ');
}

QString seriesLabel(const QString &key, const QString &groupBy)
{
    return groupBy == u"activity" ? activityWords(key) : key;
}

DailySeriesResult computeDailySeriesResult(const QString &groupBy, const QList<models::CustomerUsage> &rows,
                                           const PeriodRange &range)
{
    DailySeriesResult result;
    // An invalid or reversed range gives the default result: no days, yMax 0 and isEmpty true.
    if (!range.first.isValid() || !range.last.isValid() || range.first > range.last)
        return result;

    // The pointers go into `rows`, which outlives this map. Rows with the same date are not added
    // up: the later one replaces the earlier.
    QHash<QString, const models::CustomerUsage *> byDate;
    for (const models::CustomerUsage &row : rows) {
        if (row.date)
            byDate.insert(*row.date, &row);
    }

    struct Day {
        QString date;
        const models::CustomerUsage *row;
        QList<std::pair<QString, double>> breakdown;
    };
    QList<Day> days;
    days.reserve(range.dayCount());
    QStringList order;
    QHash<QString, double> sums;
    for (QDate day = range.first; day <= range.last; day = day.addDays(1)) {
        const QString date = day.toString(Qt::ISODate);
        const models::CustomerUsage *row = byDate.value(date, nullptr);
        Day entry{date, row, breakdownOf(row, groupBy)};
        for (const auto &[key, value] : entry.breakdown) {
            // Must come before the sum below, because operator[] inserts the key and contains()
            // would then be true.
            if (!sums.contains(key))
                order.append(key);
            sums[key] += value;
        }
        days.append(std::move(entry));
    }

    if (sums.isEmpty()) {
        // Looks at the given rows as a whole, while the bars below take only the days of the
        // range.
        const bool anyTotal = std::any_of(rows.begin(), rows.end(),
                                          [](const models::CustomerUsage &row) { return row.totalCreditsUsed.value_or(0) > 0; });
        double largest = 0;
        for (const Day &day : days) {
            DayPoint point{day.date, 0, {}};
            if (anyTotal) {
                point.total = day.row ? day.row->totalCreditsUsed.value_or(0.0) : 0.0;
                if (point.total > 0)
                    point.segments.append({kTotal, point.total, QColor::fromRgba(kTotalSeriesColor)});
                largest = std::max(largest, point.total);
            }
            result.days.append(std::move(point));
        }
        if (anyTotal) {
            double total = 0;
            for (const models::CustomerUsage &row : rows)
                total += row.totalCreditsUsed.value_or(0.0);
            result.series.append({kTotal, QStringLiteral("Credits"), QColor::fromRgba(kTotalSeriesColor), total});
            // Leaves 12% of room above the highest bar, and never less than 1: a largest day of 50
            // gives 56, one of 0.5 gives 1.
            result.yMax = std::max(largest * 1.12, 1.0);
            result.isEmpty = largest <= 0;
        }
        return result;
    }

    // Largest first; equal sums keep the order in which they first appeared.
    std::stable_sort(order.begin(), order.end(), [&sums](const QString &a, const QString &b) { return sums[a] > sums[b]; });
    const qsizetype named = std::min<qsizetype>(order.size(), kNamedSeries);
    const bool hasOther = order.size() > kNamedSeries;
    QHash<QString, int> rank;
    QList<QColor> colors;
    for (int i = 0; i < named; ++i) {
        rank.insert(order[i], i);
        // Models have a colour tied to their name, the other groupings one tied to their rank,
        // which can change with the period.
        colors.append(groupBy == u"model" ? modelDotColor(order[i]) : seriesPaletteColor(i));
    }
    const QColor otherColor = QColor::fromRgba(kOtherSeriesColor);

    double largest = 0;
    for (const Day &day : days) {
        DayPoint point{day.date, 0, {}};
        // Filled anew for each day. Segments follow the ranking, not the order of the day's
        // breakdown, so a series keeps its place in the stack.
        QList<double> values(named, 0.0);
        double other = 0;
        for (const auto &[key, value] : day.breakdown) {
            point.total += value;
            const auto found = rank.constFind(key);
            if (found != rank.cend())
                values[*found] += value;
            else
                other += value;
        }
        for (int i = 0; i < named; ++i) {
            if (values[i] > 0)
                point.segments.append({order[i], values[i], colors[i]});
        }
        if (hasOther && other > 0)
            point.segments.append({kOther, other, otherColor});
        largest = std::max(largest, point.total);
        result.days.append(std::move(point));
    }
    for (int i = 0; i < named; ++i)
        result.series.append({order[i], seriesLabel(order[i], groupBy), colors[i], sums[order[i]]});
    // With seven keys, five are named and the sums of the sixth and seventh make up this entry.
    if (hasOther) {
        double rest = 0;
        for (qsizetype i = named; i < order.size(); ++i)
            rest += sums[order[i]];
        result.series.append({kOther, QStringLiteral("Other"), otherColor, rest});
    }
    result.yMax = std::max(largest * 1.12, 1.0);
    result.isEmpty = largest <= 0;
    return result;
}

} // namespace kestrum::stats_usage
