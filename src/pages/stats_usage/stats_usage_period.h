#pragma once

// The period of the usage page: a period key ("this_month",
// "last_7_days", ...) or "custom" with its first and last day, and the days
// it covers in local dates.

#include <QDate>
#include <QString>

#include <optional>

namespace kestrum::stats_usage {

struct StatsUsagePeriod {
    QString timeRange = QStringLiteral("this_month");
    std::optional<QString> startDate; // "yyyy-MM-dd", only for "custom"
    std::optional<QString> endDate;

    static StatsUsagePeriod preset(const QString &key) { return {key, std::nullopt, std::nullopt}; }
    static StatsUsagePeriod custom(const QString &start, const QString &end) { return {QStringLiteral("custom"), start, end}; }
    bool operator==(const StatsUsagePeriod &) const = default;
};

// The first and last day of a period; never starts after it ends.
struct PeriodRange {
    QDate first;
    QDate last;

    qint64 dayCount() const { return first.daysTo(last) + 1; }
    bool operator==(const PeriodRange &) const = default;
};

// The days a period covers, counted from `today`. A custom end after today
// stops at today; a custom date that is no date is today; a custom start
// after its end starts on the end day.
PeriodRange computePeriodRange(const StatsUsagePeriod &period, QDate today);

// The month `month` (1 to 12) of `year` as a custom period: its first day to
// its last, or to today for the current month. A month after today's is
// today's month: a period never starts after it ends.
StatsUsagePeriod monthPeriod(int year, int month, QDate today);

// The text of a preset key ("This month", "Last 7 days", ...); the key
// itself for a key without one.
QString presetLabel(const QString &key);
// The period picker's button text: the preset's text, the month of a custom
// period ("Mar 2025" in the interface language), else "This month".
QString periodLabel(const StatsUsagePeriod &period);
// A month as the picker shows it: "Mar 2025" / "Mar" in the interface language.
QString monthYearLabel(QDate date);
QString monthLabel(QDate date);

} // namespace kestrum::stats_usage
