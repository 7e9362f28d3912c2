/*
 * Turns a period key or a pair of custom days into the dates it covers, and into the text shown
 * for it. computePeriodRange and monthPeriod count from the caller's `today`, while presetLabel
 * and periodLabel look keys up in one table, kPresetTexts. monthPeriod writes its days as ISO
 * text, which dayOf reads back when the period is later computed or labelled. Nothing is kept
 * between calls, and the layouts' differences come in through PeriodRules.
 */
#include "pages/stats_usage/stats_usage_period.h"

#include "generated/l10n.h"

#include <QLocale>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace kestrum::stats_usage {

namespace {

// A day of a custom period: its year, month and day.
QDate dayOf(const std::optional<QString> &text)
{
    // Cutting to ten characters lets a day with a time behind it, such as "2025-03-04T08:00", read
    // as 2025-03-04. A missing or unreadable text gives an invalid QDate, which callers must test
    // for.
    return text ? QDate::fromString(text->left(10), Qt::ISODate) : QDate();
}

QDate mondayOf(QDate day)
{
    // Qt counts Monday as 1 and Sunday as 7, so Wednesday 2025-03-12 moves by 1 - 3 = -2 days to
    // Monday the 10th.
    return day.addDays(1 - day.dayOfWeek());
}

// The keys with a text: the catalogue's, where the desktop shows them, and
// the phone's further keys, which it names in English alone.
struct PresetText {
    const char16_t *key;
    // Either `text` and `id` are set or `english` is: textOf picks its branch by `text` alone.
    QString (S::*text)() const;
    const char *id; // the catalogue's message
    const char16_t *english; // without one
};
const PresetText kPresetTexts[] = {
    {u"this_month", &S::statsUsagePeriodThisMonth, "statsUsagePeriodThisMonth", nullptr},
    {u"last_month", &S::statsUsagePeriodLastMonth, "statsUsagePeriodLastMonth", nullptr},
    {u"last_90_days", &S::statsUsagePeriodLast90, "statsUsagePeriodLast90", nullptr},
    {u"this_year", &S::statsUsagePeriodYearToDate, "statsUsagePeriodYearToDate", nullptr},
    {u"last_7_days", &S::statsUsagePeriodLast7, "statsUsagePeriodLast7", nullptr},
    {u"last_30_days", &S::statsUsagePeriodLast30, "statsUsagePeriodLast30", nullptr},
    {u"today", nullptr, nullptr, u"Today"},
    {u"yesterday", nullptr, nullptr, u"Yesterday"},
    {u"this_week", nullptr, nullptr, u"This week"},
    {u"last_week", nullptr, nullptr, u"Last week"},
    {u"last_year", nullptr, nullptr, u"Last year"},
};

// The catalogue's English of a message.
QString englishOf(const char *id)
{
    const auto messages = S::messages();
    // The binary search needs the messages sorted by id in strcmp order. It stops at the first id
    // that is not less, so the id still has to be compared.
    const auto found = std::lower_bound(messages.begin(), messages.end(), id, [](const S::Message &message, const char *wanted) {
        return std::strcmp(message.id, wanted) < 0;
    });
    return found != messages.end() && std::strcmp(found->id, id) == 0 ? QString::fromUtf16(found->english) : QString();
}

// The key's text by the rules; none for a key without one.
std::optional<QString> textOf(const QString &key, const PeriodRules &rules)
{
    const auto row = std::find_if(std::begin(kPresetTexts), std::end(kPresetTexts),
                                  [&key](const PresetText &text) { return key == QStringView(text.key); });
    if (row == std::end(kPresetTexts))
        return std::nullopt;
    // Under rules without English texts these keys have no text, and presetLabel falls back to the
    // key itself.
    if (!row->text)
        return rules.englishTexts ? std::optional(QString::fromUtf16(row->english)) : std::nullopt;
    return rules.englishTexts ? englishOf(row->id) : (S::current().*(row->text))();
}

} // namespace

PeriodRange computePeriodRange(const StatsUsagePeriod &period, QDate today, const PeriodRules &rules)
{
    const QString &key = period.timeRange;
    const QDate monthStart(today.year(), today.month(), 1);
    if (key == u"today")
        return {today, today};
    if (key == u"yesterday")
        return {today.addDays(-1), today.addDays(-1)};
    if (key == u"this_week")
        return {mondayOf(today), today};
    // Both ends hang on this week's Monday: from Wednesday 2025-03-12 that is the 3rd to the 9th.
    if (key == u"last_week")
        return {mondayOf(today).addDays(-7), mondayOf(today).addDays(-1)};
    if (key == u"last_month")
        return {monthStart.addMonths(-1), monthStart.addDays(-1)};
    // Today is one of the days, so seven days reach back six.
    if (key == u"last_7_days")
        return {today.addDays(-6), today};
    if (key == u"last_30_days")
        return {today.addDays(-29), today};
    if (key == u"last_90_days")
        return {today.addDays(-89), today};
    if (key == u"this_year")
        return {QDate(today.year(), 1, 1), today};
    if (key == u"last_year")
        return {QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31)};
    if (key == u"custom") {
        QDate first = dayOf(period.startDate);
        QDate last = dayOf(period.endDate);
        if (rules.unreadableIsThisMonth && (!first.isValid() || !last.isValid()))
            return {monthStart, today};
        if (!first.isValid())
            first = today;
        if (!last.isValid() || (rules.endsByToday && last > today))
            last = today;
        // Must follow the cut to today, which can itself reverse the range: with today 2025-03-12
        // and the desktop's rules, 20 to 25 March becomes 20 to 12 March and then the 12th alone.
        if (first > last) {
            if (rules.reversedIsFirstDay)
                last = first;
            else
                first = last;
        }
        return {first, last};
    }
    return {monthStart, today};
}

StatsUsagePeriod monthPeriod(int year, int month, QDate today, const PeriodRules &rules)
{
    QDate first(year, month, 1);
    if (!first.isValid() || (first > today && !rules.laterMonthIsOneDay))
        first = QDate(today.year(), today.month(), 1);
    // Going back from the next month's first day gives the right length for any month, a leap
    // February included.
    QDate last = first.addMonths(1).addDays(-1);
    if (last > today)
        last = today;
    // A month that has not begun by today: its first day.
    if (last < first)
        last = first;
    return StatsUsagePeriod::custom(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
}

QString presetLabel(const QString &key, const PeriodRules &rules)
{
    return textOf(key, rules).value_or(key);
}

QString periodLabel(const StatsUsagePeriod &period, const PeriodRules &rules)
{
    if (period.timeRange == u"custom") {
        const QDate start = dayOf(period.startDate);
        if (start.isValid())
            return monthYearLabel(start, rules);
    }
    if (const auto text = textOf(period.timeRange, rules))
        return *text;
    // The dereference relies on the "this_month" row having a catalogue message, which gives a
    // text under either kind of rules.
    return *textOf(QStringLiteral("this_month"), rules);
}

QString monthYearLabel(QDate date, const PeriodRules &rules)
{
    const QLocale locale = rules.englishTexts ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
    return locale.toString(date, QStringLiteral("MMM yyyy"));
}

QString monthLabel(QDate date)
{
    return QLocale().toString(date, QStringLiteral("MMM"));
}

} // namespace kestrum::stats_usage
