#pragma once

// The bars and legend of the usage chart, built from the daily rows
// of a period: one bar per day, stacked by the five largest series of the
// grouping and an "Other" group for the rest.

#include "models/remote/usage_response/customer_usage_summary_response.h"
#include "pages/stats_usage/stats_usage_period.h"

#include <QColor>
#include <QList>
#include <QString>

namespace kestrum::stats_usage {

struct SeriesSegment {
    QString key; // a series key, "__other__" or "__total__"
    double value = 0;
    QColor color;
    bool operator==(const SeriesSegment &) const = default;
};

struct DayPoint {
    QString date; // "yyyy-MM-dd"
    double total = 0;
    QList<SeriesSegment> segments; // only pieces above 0, bottom first
    bool operator==(const DayPoint &) const = default;
};

struct SeriesInfo {
    QString key;
    QString label;
    QColor color;
    double total = 0;
    bool operator==(const SeriesInfo &) const = default;
};

struct DailySeriesResult {
    QList<DayPoint> days; // oldest first
    QList<SeriesInfo> series;
    double yMax = 0;
    bool isEmpty = true;
    bool operator==(const DailySeriesResult &) const = default;
};

inline constexpr int kNamedSeries = 5;

// `groupBy` is "model", "activity" or "user"; rows are matched to the days
// of `range` by their date text. Days follow the calendar, one per date.
DailySeriesResult computeDailySeriesResult(const QString &groupBy, const QList<models::CustomerUsage> &rows,
                                           const PeriodRange &range);

// The legend label of a series key: the key itself for models and users,
// words with capitals for activities ("chat_completion": "Chat Completion").
QString seriesLabel(const QString &key, const QString &groupBy);
// Words of an event type with capitals: "ai_chat_completion" gives
// "Ai Chat Completion".
QString activityWords(const QString &type);

} // namespace kestrum::stats_usage
