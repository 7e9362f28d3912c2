/*
 * Turns usage statistics, daily rows and log fields into the numbers and short texts of the usage
 * page. The functions are free and keep no state; missing or unreadable input ends in an empty
 * result or a plain default, not in an error. Optional fields are tested before they are read, and
 * divisors before they divide. The bar functions share one geometry: barWidth gives the width, and
 * tooltipLeft and barAt step along the bars with it. The time functions share parsed(), and
 * computeAllocation reads its credit texts through parseCreditFigure.
 */
#include "pages/stats_usage/usage_figures.h"

#include "pages/stats_usage/usage_numbers.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kestrum::stats_usage {

// transactionsChange is a difference in counts, not a percentage, so the previous count is the
// total minus it. A total of 120 with a change of 20 means 100 before, which gives 20 per cent.
std::optional<double> activitiesChange(const models::UsageStats &stats)
{
    const auto &comparison = stats.comparisonWithPreviousPeriod;
    if (!comparison || !comparison->transactionsChange || !stats.totalTransactions)
        return std::nullopt;
    const double previous = double(*stats.totalTransactions) - *comparison->transactionsChange;
    if (previous == 0)
        return std::nullopt;
    return *comparison->transactionsChange / previous * 100.0;
}

std::optional<double> averageChange(const models::UsageStats &stats)
{
    const auto &comparison = stats.comparisonWithPreviousPeriod;
    if (!comparison || !comparison->creditsChange || !comparison->transactionsChange || !stats.totalCreditsUsed
        || !stats.totalTransactions)
        return std::nullopt;
    const double previousCount = double(*stats.totalTransactions) - *comparison->transactionsChange;
    if (previousCount == 0)
        return std::nullopt;
    const double previousAverage = (*stats.totalCreditsUsed - *comparison->creditsChange) / previousCount;
    if (previousAverage == 0)
        return std::nullopt;
    const double current = *stats.totalTransactions < 1 ? 0.0 : *stats.totalCreditsUsed / double(*stats.totalTransactions);
    return (current - previousAverage) / previousAverage * 100.0;
}

double averageCredits(const std::optional<models::UsageStats> &stats)
{
    if (!stats)
        return 0;
    // The totals decide when there is at least one activity; otherwise the average carried in the
    // stats is used, or 0.
    const qint64 count = stats->totalTransactions.value_or(0);
    if (count >= 1)
        return stats->totalCreditsUsed.value_or(0.0) / double(count);
    return stats->avgCreditsPerTransaction.value_or(0.0);
}

QList<double> densify(const PeriodRange &range, const QList<models::CustomerUsage> &rows,
                      const std::function<double(const models::CustomerUsage &)> &value)
{
    // The map points into rows, so rows must stay unchanged until the loop below has ended.
    QHash<QString, const models::CustomerUsage *> byDay;
    for (const models::CustomerUsage &row : rows) {
        if (row.date)
            byDay.insert(row.date->left(10), &row);
    }
    QList<double> out;
    if (range.first > range.last)
        return out;
    out.reserve(range.dayCount());
    for (QDate day = range.first; day <= range.last; day = day.addDays(1)) {
        // Qt::ISODate writes yyyy-MM-dd, the same ten characters that form the key above.
        const models::CustomerUsage *row = byDay.value(day.toString(Qt::ISODate), nullptr);
        out.append(row ? value(*row) : 0.0);
    }
    return out;
}

QList<double> sparklineBars(const QList<double> &values)
{
    constexpr int kBars = 22;
    if (values.size() <= kBars)
        return values;
    // With 30 values the width is about 1.36, so bucket 0 takes value 0, bucket 1 takes value 1
    // and bucket 2 averages values 2 and 3.
    const double width = double(values.size()) / kBars;
    QList<double> out;
    out.reserve(kBars);
    for (int i = 0; i < kBars; ++i) {
        const qsizetype from = qsizetype(std::floor(i * width));
        // The last bucket runs to the end of the list, so rounding of the product cannot drop the
        // last value.
        const qsizetype to = i == kBars - 1 ? values.size() : qsizetype(std::floor((i + 1) * width));
        double sum = 0;
        for (qsizetype j = from; j < to; ++j)
            sum += values[j];
        out.append(to > from ? sum / double(to - from) : 0.0);
    }
    return out;
}

Trend trendOf(double change)
{
    if (change > 0)
        return {QStringLiteral("↑ %1%").arg(QString::number(change, 'f', 1)), 1};
    // The arrow carries the sign, so the number is written without it.
    if (change < 0)
        return {QStringLiteral("↓ %1%").arg(QString::number(-change, 'f', 1)), -1};
    return {QStringLiteral("0%"), 0};
}

int axisLabelStep(int days)
{
    if (days <= 7)
        return 1;
    if (days <= 31)
        return 5;
    return 15;
}

double barWidth(int count, double width)
{
    if (count < 1)
        return 0;
    // There is one gap of 2 fewer than there are bars: 22 bars in 174 are (174 - 42) / 22 = 6
    // wide. UsageSparklineItem::paint uses the same formula.
    return std::max(0.0, (width - (count - 1) * 2.0) / count);
}

double tooltipLeft(int index, int count, double width, double tooltipWidth)
{
    if (count < 1 || width <= 0)
        return 0;
    const double bw = barWidth(count, width);
    const double centre = index * (bw + 2) + bw / 2;
    // Near the ends the tooltip stops following the bar. In a width of 1000, a centre at 20 is
    // moved to 140, so a tooltip 192 wide starts at 44.
    const double fraction = std::clamp(centre / width, 0.14, 0.86);
    return std::clamp(fraction * width - tooltipWidth / 2, 0.0, std::max(0.0, width - tooltipWidth));
}

int barAt(double x, int count, double width)
{
    if (count < 1 || x < 0 || x >= width)
        return -1;
    const double bw = barWidth(count, width);
    const int index = int(x / (bw + 2));
    // A point in the gap after a bar belongs to no bar. With bars 10 wide, x = 23 falls 11 into
    // step 1 and gives -1, while x = 25 gives bar 2.
    if (index >= count || x - index * (bw + 2) > bw)
        return -1;
    return index;
}

QList<int> pageWindow(int page, int pages)
{
    QList<int> out;
    if (pages < 1)
        return out;
    // The window slides back near the end so that it still shows five pages: page 9 of 10 starts
    // at 6, not 7, and gives 6 to 10.
    const int upperStart = std::clamp(pages - 4, 1, pages);
    const int start = std::clamp(page - 2, 1, upperStart);
    const int end = std::clamp(start + 4, 1, pages);
    for (int n = start; n <= end; ++n)
        out.append(n);
    return out;
}

qint64 endItem(int page, int rowsPerPage, qint64 total)
{
    // The product is taken in 64 bits so that it cannot overflow an int. Page 3 with 25 rows and a
    // total of 60 gives 60, not 75.
    return std::clamp<qint64>(qint64(page) * rowsPerPage, 0, std::max<qint64>(total, 0));
}

namespace {

QDateTime parsed(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return {};
    return QDateTime::fromString(*text, Qt::ISODateWithMs);
}

} // namespace

QString relativeTime(const std::optional<QString> &createdAt, const QDateTime &now)
{
    const QDateTime at = parsed(createdAt);
    if (!at.isValid())
        return {};
    // A time later than now gives a negative number and so reads "just now".
    const qint64 seconds = at.secsTo(now);
    if (seconds < 60)
        return QStringLiteral("just now");
    if (seconds < 3600)
        return QStringLiteral("%1m ago").arg(seconds / 60);
    if (seconds < 86400)
        return QStringLiteral("%1h ago").arg(seconds / 3600);
    const qint64 days = seconds / 86400;
    if (days < 7)
        return QStringLiteral("%1d ago").arg(days);
    if (days < 30)
        return QStringLiteral("%1w ago").arg(days / 7);
    // Months count as 30 days and years as 365, so 100 days read "3mo ago".
    if (days < 365)
        return QStringLiteral("%1mo ago").arg(days / 30);
    return QStringLiteral("%1y ago").arg(days / 365);
}

QString timeOfDay(const std::optional<QString> &createdAt)
{
    const QDateTime at = parsed(createdAt);
    if (!at.isValid())
        return {};
    return at.toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString initials(const QString &name)
{
    const QStringList parts = name.simplified().split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("?");
    if (parts.size() < 2)
        return parts[0].left(1).toUpper();
    return (parts[0].left(1) + parts[1].left(1)).toUpper();
}

Allocation computeAllocation(const std::optional<QString> &creditsAllocation, const std::optional<QString> &creditsUsed,
                             double cloudStorageGb, std::optional<qint64> storageUsed)
{
    Allocation out;
    // A missing figure and one that cannot be read both count as 0.
    out.allocation = creditsAllocation ? parseCreditFigure(*creditsAllocation).value_or(0.0) : 0.0;
    out.used = creditsUsed ? parseCreditFigure(*creditsUsed).value_or(0.0) : 0.0;
    // Use may exceed the allocation: 1,250 of 1,000 leaves 0 remaining and 100 per cent, while
    // used keeps 1,250.
    out.remaining = std::max(0.0, out.allocation - out.used);
    out.creditsPercent = out.allocation > 0 ? std::clamp(out.used / out.allocation * 100.0, 0.0, 100.0) : 0.0;
    const double available = 1073741824.0 * (std::isfinite(cloudStorageGb) ? std::max(0.0, cloudStorageGb) : 0.0);
    // The bound comes before the cast because converting a double outside the range of qint64 is
    // undefined; such a size becomes 0.
    out.storageAvailable = available < 9.2e18 ? qint64(available) : 0;
    out.storageUsed = std::max<qint64>(0, storageUsed.value_or(0));
    out.storagePercent = out.storageAvailable >= 1
        ? std::clamp(double(out.storageUsed) / double(out.storageAvailable) * 100.0, 0.0, 100.0)
        : 0.0;
    return out;
}

QString formatBytes(qint64 bytes)
{
    if (bytes >= 1073741824)
        return QString::number(double(bytes) / 1073741824.0, 'f', 1) + QStringLiteral(" GB");
    if (bytes >= 1048576)
        return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
}

QString periodDate(const std::optional<QString> &iso, bool withYear)
{
    const QDateTime at = parsed(iso);
    if (!at.isValid())
        return {};
    // Converting to local time comes before taking the date, since the day can differ from the one
    // in the text. Month names follow the application's default locale.
    return QLocale().toString(at.toLocalTime().date(), withYear ? QStringLiteral("MMM d, yyyy") : QStringLiteral("MMM d"));
}

} // namespace kestrum::stats_usage
