/*
 * Keeps an applied period (a range key and a start date) beside a draft made of a range key, a
 * year and a month. open() rebuilds the draft from the applied period, the select and year methods
 * edit it, and resolved() turns it into the map to hand over; none of them writes the applied
 * period back. Everything that depends on the current day goes through today(), so the month grid,
 * the year arrow and the result agree.
 */
#include "platforms/desktop/pages/setting/stats_usage/stats_period_picker_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/language.h"
#include "generated/l10n.h"
#include "pages/stats_usage/stats_usage_period.h"

#include <QQmlEngine>

namespace kestrum {

using namespace stats_usage;

namespace {

const QStringList kPresets{QStringLiteral("this_month"), QStringLiteral("last_month"), QStringLiteral("last_90_days"),
                           QStringLiteral("this_year")};

bool hasLabel(const QString &key)
{
    return kPresets.contains(key) || key == u"last_7_days" || key == u"last_30_days";
}

} // namespace

StatsPeriodPickerState::StatsPeriodPickerState(QObject *parent)
    : QObject(parent)
{
    core::followLanguage(this, &StatsPeriodPickerState::changed);
    // Fills the draft at once, so the year is a real one even before the popover is first opened.
    open();
}

void StatsPeriodPickerState::setTimeRange(const QString &timeRange)
{
    if (timeRange == m_timeRange)
        return;
    m_timeRange = timeRange;
    Q_EMIT changed();
}

void StatsPeriodPickerState::setStartDate(const QString &startDate)
{
    if (startDate == m_startDate)
        return;
    m_startDate = startDate;
    Q_EMIT changed();
}

QDate StatsPeriodPickerState::today() const
{
    // Setting an invalid date through setToday() therefore returns the picker to the clock.
    if (m_today.isValid())
        return m_today;
    // The clock of the app this picker shows in, which the page's periods
    // count from too; the machine's when it stands alone.
    core::Container *container = core::Container::of(qmlEngine(this));
    // The instant is converted to local time before its date is taken: 20:00 UTC is already the
    // next day at UTC+9.
    return container ? container->clock().now().toLocalTime().date() : QDate::currentDate();
}

void StatsPeriodPickerState::setToday(QDate today)
{
    if (today == m_today)
        return;
    m_today = today;
    Q_EMIT changed();
}

QString StatsPeriodPickerState::buttonText() const
{
    StatsUsagePeriod period{m_timeRange, m_startDate.isEmpty() ? std::nullopt : std::optional<QString>(m_startDate),
                            std::nullopt};
    return periodLabel(period);
}

bool StatsPeriodPickerState::isFuture(int year, int month) const
{
    // Compares the first of the month, so the current month is never future: with today 15 March,
    // 1 March is not later but 1 April is.
    return QDate(year, month, 1) > today();
}

void StatsPeriodPickerState::open()
{
    m_draftRange = m_timeRange;
    m_year = today().year();
    m_month = 0;
    // A custom range with an unreadable start date keeps today's year and month 0, meaning no
    // month is marked.
    if (m_timeRange == u"custom") {
        const QDate start = QDate::fromString(m_startDate, Qt::ISODate);
        if (start.isValid()) {
            m_year = start.year();
            m_month = start.month();
        }
    }
    Q_EMIT changed();
}

QVariantList StatsPeriodPickerState::presets() const
{
    QVariantList out;
    for (const QString &key : kPresets) {
        out.append(QVariantMap{{QStringLiteral("key"), key},
                               {QStringLiteral("label"), presetLabel(key)},
                               {QStringLiteral("checked"), m_draftRange == key && m_month == 0}});
    }
    return out;
}

QVariantList StatsPeriodPickerState::months() const
{
    QVariantList out;
    for (int month = 1; month <= 12; ++month) {
        out.append(QVariantMap{{QStringLiteral("month"), month},
                               {QStringLiteral("label"), monthLabel(QDate(m_year, month, 1))},
                               {QStringLiteral("enabled"), !isFuture(m_year, month)},
                               {QStringLiteral("selected"), m_draftRange == u"custom" && m_month == month}});
    }
    return out;
}

QString StatsPeriodPickerState::footerText() const
{
    // Accepts two more keys than the popover lists, since the applied range that open() copies may
    // be one of them.
    if (hasLabel(m_draftRange))
        return presetLabel(m_draftRange);
    if (m_month == 0)
        return S::current().statsUsagePeriodThisMonth();
    return monthYearLabel(QDate(m_year, m_month, 1));
}

void StatsPeriodPickerState::selectPreset(const QString &key)
{
    m_draftRange = key;
    m_month = 0;
    Q_EMIT changed();
}

void StatsPeriodPickerState::selectMonth(int month)
{
    if (month < 1 || month > 12 || isFuture(m_year, month))
        return;
    m_draftRange = QStringLiteral("custom");
    m_month = month;
    Q_EMIT changed();
}

void StatsPeriodPickerState::previousYear()
{
    // A chosen month moves with the year: March 2026 becomes March 2025 without another tap.
    --m_year;
    Q_EMIT changed();
}

void StatsPeriodPickerState::nextYear()
{
    if (!canGoForward())
        return;
    ++m_year;
    // With today in May 2026 and September 2025 chosen, stepping forward would give September
    // 2026, so the month drops to May. A preset has month 0 and is left alone.
    if (m_month != 0 && isFuture(m_year, m_month))
        m_month = today().month();
    Q_EMIT changed();
}

QVariantMap StatsPeriodPickerState::resolved() const
{
    if (m_draftRange != u"custom")
        return {{QStringLiteral("timeRange"), m_draftRange}, {QStringLiteral("startDate"), QString()},
                {QStringLiteral("endDate"), QString()}};
    // Month 0 is possible here only when open() found no valid start date; it is no calendar
    // month, so today's month takes its place.
    const StatsUsagePeriod period = monthPeriod(m_year, m_month == 0 ? today().month() : m_month, today());
    return {{QStringLiteral("timeRange"), period.timeRange},
            {QStringLiteral("startDate"), period.startDate.value_or(QString())},
            {QStringLiteral("endDate"), period.endDate.value_or(QString())}};
}

} // namespace kestrum
