#pragma once

// The small computations of the usage page: changes against the
// previous period, per-day sparkline values, chart geometry, log paging and
// times, and the allocation figures.

#include "models/remote/usage_response/customer_usage_summary_response.h"
#include "models/remote/usage_response/usage_stats_response.h"
#include "pages/stats_usage/stats_usage_period.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace kestrum::stats_usage {

// Activities against the previous period, in per cent; none without a
// comparison or when the previous count is 0.
std::optional<double> activitiesChange(const models::UsageStats &stats);
// Average credits per activity against the previous period, in per cent.
std::optional<double> averageChange(const models::UsageStats &stats);
// Average credits per activity of the period.
double averageCredits(const std::optional<models::UsageStats> &stats);

// One value per day of `range` (0 for a day without a row), rows matched by
// the first ten characters of their date; a later row of a day wins.
QList<double> densify(const PeriodRange &range, const QList<models::CustomerUsage> &rows,
                      const std::function<double(const models::CustomerUsage &)> &value);
// At most 22 bars: longer lists are averaged into 22 buckets.
QList<double> sparklineBars(const QList<double> &values);

// A trend chip: its text ("↑ 12.5%", "↓ 3.0%", "0%") and whether it rose,
// fell or stayed.
struct Trend {
    QString text;
    int direction = 0; // 1 rise, -1 fall, 0 none
};
Trend trendOf(double change);

// Chart geometry. The x-axis labels every 1, 5 or 15 days.
int axisLabelStep(int days);
// The left edge of the tooltip over bar `index` of `count` bars in a bar
// area `width` wide; the tooltip is `tooltipWidth` wide.
double tooltipLeft(int index, int count, double width, double tooltipWidth = 192);
// The width of one of `count` bars in `width`, 2 apart.
double barWidth(int count, double width);
// The bar under `x`; -1 when none.
int barAt(double x, int count, double width);

// Log paging: at most five page numbers around `page` of `pages`.
QList<int> pageWindow(int page, int pages);
qint64 endItem(int page, int rowsPerPage, qint64 total);

// "just now", "5m ago", "3h ago", "2d ago", "1w ago", "4mo ago", "1y ago";
// empty for a time that does not parse.
QString relativeTime(const std::optional<QString> &createdAt, const QDateTime &now);
// "09:05" in local time; empty for a time that does not parse.
QString timeOfDay(const std::optional<QString> &createdAt);

// Up to two upper-case initials of a name; "?" for an empty one.
QString initials(const QString &name);

// The allocation panel's figures.
struct Allocation {
    double allocation = 0;
    double used = 0;
    double remaining = 0;
    double creditsPercent = 0;
    qint64 storageAvailable = 0;
    qint64 storageUsed = 0;
    double storagePercent = 0;
};
Allocation computeAllocation(const std::optional<QString> &creditsAllocation, const std::optional<QString> &creditsUsed,
                             double cloudStorageGb, std::optional<qint64> storageUsed);
// "0 B", "12.3 KB", "1.5 MB", "1.5 GB".
QString formatBytes(qint64 bytes);
// "Jan 1" / "Jan 31, 2026" of an ISO-8601 time in local time; empty when it
// does not parse.
QString periodDate(const std::optional<QString> &iso, bool withYear);

} // namespace kestrum::stats_usage
