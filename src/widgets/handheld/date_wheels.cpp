/*
 * Keeps one chosen date inside a range and derives from it the texts and positions of three
 * wheels. Setters and wheel turns both end in update(), which rebuilds the three lists, stores
 * them and only then tells about them. A turn goes through compose() and choose(), and only that
 * path emits dateChosen. While the list signals run, m_updating makes choose() ignore what the
 * wheels report.
 */
#include "widgets/handheld/date_wheels.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kestrum {

DateWheels::DateWheels(QObject *parent)
    : QObject(parent)
    , m_minimum(1900, 1, 1)
    , m_maximum(2100, 12, 31)
    , m_date(m_minimum)
{
    // The lists are filled here, so the counts, indexes and texts agree from the start.
    update();
}

void DateWheels::setMinimumDate(const QDate &date)
{
    if (!date.isValid() || date == m_minimum)
        return;
    m_minimum = date;
    // The newer limit wins and pushes the other one along. With a maximum of 2100-12-31, a minimum
    // of 2150-01-01 moves the maximum to 2150-01-01 too, and std::clamp in within() needs this
    // order.
    m_maximum = std::max(m_maximum, m_minimum);
    m_date = within(m_date);
    update();
}

void DateWheels::setMaximumDate(const QDate &date)
{
    if (!date.isValid() || date == m_maximum)
        return;
    m_maximum = date;
    m_minimum = std::min(m_minimum, m_maximum);
    m_date = within(m_date);
    update();
}

void DateWheels::setDate(const QDate &date)
{
    const QDate kept = within(date);
    if (kept == m_date)
        return;
    m_date = kept;
    update();
}

void DateWheels::setMonthNames(const QStringList &names)
{
    if (names == m_monthNames)
        return;
    m_monthNames = names;
    update();
}

QDate DateWheels::within(const QDate &date) const
{
    // An invalid date becomes the minimum, so m_date is a real day whatever setDate() is given.
    if (!date.isValid())
        return m_minimum;
    return std::clamp(date, m_minimum, m_maximum);
}

int DateWheels::firstMonth(int year) const
{
    return year == m_minimum.year() ? m_minimum.month() : 1;
}

int DateWheels::lastMonth(int year) const
{
    return year == m_maximum.year() ? m_maximum.month() : 12;
}

int DateWheels::firstDay(int year, int month) const
{
    return year == m_minimum.year() && month == m_minimum.month() ? m_minimum.day() : 1;
}

int DateWheels::lastDay(int year, int month) const
{
    if (year == m_maximum.year() && month == m_maximum.month())
        return m_maximum.day();
    // The count follows the year as well: 29 for February 2024, 28 for February 2023.
    return QDate(year, month, 1).daysInMonth();
}

int DateWheels::yearCount() const
{
    return m_maximum.year() - m_minimum.year() + 1;
}

int DateWheels::monthCount() const
{
    return lastMonth(m_date.year()) - firstMonth(m_date.year()) + 1;
}

int DateWheels::dayCount() const
{
    return lastDay(m_date.year(), m_date.month()) - firstDay(m_date.year(), m_date.month()) + 1;
}

int DateWheels::yearIndex() const
{
    return m_date.year() - m_minimum.year();
}

int DateWheels::monthIndex() const
{
    return m_date.month() - firstMonth(m_date.year());
}

int DateWheels::dayIndex() const
{
    return m_date.day() - firstDay(m_date.year(), m_date.month());
}

void DateWheels::update()
{
    const auto numbers = [](int first, int last) {
        QStringList texts;
        texts.reserve(last - first + 1);
        for (int n = first; n <= last; ++n)
            texts.append(QString::number(n));
        return texts;
    };
    const int year = m_date.year();
    const int month = m_date.month();
    QStringList years = numbers(m_minimum.year(), m_maximum.year());
    QStringList months = numbers(firstMonth(year), lastMonth(year));
    // With fewer than 12 names the wheel keeps its numbers. The names count from January, so a
    // first year that begins in March takes its first entry from position 3 + 0 - 1 = 2.
    if (m_monthNames.size() >= 12) {
        for (int i = 0; i < months.size(); ++i)
            months[i] = m_monthNames.at(firstMonth(year) + i - 1);
    }
    QStringList days = numbers(firstDay(year, month), lastDay(year, month));
    // Compared before the moves below, which overwrite the old lists. All three are stored before
    // the first signal, so a handler never reads a new list beside an old one.
    const bool yearsChanged = years != m_yearTexts;
    const bool monthsChanged = months != m_monthTexts;
    const bool daysChanged = days != m_dayTexts;
    m_yearTexts = std::move(years);
    m_monthTexts = std::move(months);
    m_dayTexts = std::move(days);
    {
        // A wheel given a new model goes back to its first entry on its
        // own: that is no turn.
        const QScopedValueRollback<bool> updating(m_updating, true);
        if (yearsChanged)
            emit yearTextsChanged();
        if (monthsChanged)
            emit monthTextsChanged();
        if (daysChanged)
            emit dayTextsChanged();
    }
    // Sent even when no list changed, as the indexes can move within the same texts.
    emit changed();
}

QDate DateWheels::compose(int year, int month, int day) const
{
    // The order matters: the months allowed depend on the year, the days on both. With a minimum
    // of 2020-03-15, January 5 turned to 2020 becomes March 15; January 31 turned to February 2023
    // becomes the 28th.
    year = std::clamp(year, m_minimum.year(), m_maximum.year());
    month = std::clamp(month, firstMonth(year), lastMonth(year));
    day = std::clamp(day, firstDay(year, month), lastDay(year, month));
    return QDate(year, month, day);
}

void DateWheels::choose(const QDate &date)
{
    // The date is not clamped here, since compose() has already brought it into the range.
    if (m_updating || !date.isValid() || date == m_date)
        return;
    m_date = date;
    update();
    emit dateChosen(m_date);
}

void DateWheels::pickYear(int index)
{
    // A wheel between models tells an index out of its range: no turn.
    if (index < 0 || index >= yearCount())
        return;
    choose(compose(m_minimum.year() + index, m_date.month(), m_date.day()));
}

void DateWheels::pickMonth(int index)
{
    if (index < 0 || index >= monthCount())
        return;
    choose(compose(m_date.year(), firstMonth(m_date.year()) + index, m_date.day()));
}

void DateWheels::pickDay(int index)
{
    if (index < 0 || index >= dayCount())
        return;
    choose(compose(m_date.year(), m_date.month(), firstDay(m_date.year(), m_date.month()) + index));
}

} // namespace kestrum
