#pragma once

// The period of the usage page: a period key ("this_month",
// "last_7_days", ...) or "custom" with its first and last day, the days it
// covers, and its texts. Both layouts read a period by these functions; the
// few points on which they read it differently are their PeriodRules.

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

// Where the phone's and the desktop's usage pages read a period differently
// (the days themselves are counted from the `today` each passes: the
// service's date on the phone, the local one on the desktop).
struct PeriodRules {
    // A custom period with a day that cannot be read covers this month;
    // else today stands for that day.
    bool unreadableIsThisMonth = false;
    // A custom end after today stops at today.
    bool endsByToday = true;
    // A custom period that ends before it starts is its first day alone;
    // else its last day alone.
    bool reversedIsFirstDay = false;
    // A month that has not begun by today is its first day alone; else it
    // is today's month.
    bool laterMonthIsOneDay = false;
    // Texts in English, whatever the interface language; else in the
    // interface language, and a key without a text is shown as it is.
    bool englishTexts = false;
};
inline constexpr PeriodRules kPhonePeriods{.unreadableIsThisMonth = true,
                                           .endsByToday = false,
                                           .reversedIsFirstDay = true,
                                           .laterMonthIsOneDay = true,
                                           .englishTexts = true};
inline constexpr PeriodRules kDesktopPeriods{};

// The days a period covers, counted from `today`. Keys without days of
// their own ("this_month" and any unknown one) are this month to today.
PeriodRange computePeriodRange(const StatsUsagePeriod &period, QDate today, const PeriodRules &rules = kDesktopPeriods);

// The month `month` (1 to 12) of `year` as a custom period: its first day to
// its last, or to today for the current month. A month that is no month is
// today's.
StatsUsagePeriod monthPeriod(int year, int month, QDate today, const PeriodRules &rules = kDesktopPeriods);

// The text of a preset key ("This month", "Last 7 days", ...).
QString presetLabel(const QString &key, const PeriodRules &rules = kDesktopPeriods);
// The text of a period: its preset's, or the month of a custom period ("Mar
// 2025"), else "This month".
QString periodLabel(const StatsUsagePeriod &period, const PeriodRules &rules = kDesktopPeriods);
// A month as the pickers show it: "Mar 2025" / "Mar" in the interface
// language (or in English, by the rules).
QString monthYearLabel(QDate date, const PeriodRules &rules = kDesktopPeriods);
QString monthLabel(QDate date);

} // namespace kestrum::stats_usage
