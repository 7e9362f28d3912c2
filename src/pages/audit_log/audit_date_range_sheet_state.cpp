/*
 * Keeps the pending choice of a date-range sheet and derives from it what the view reads. begin()
 * starts a fresh model from the page's range, after which presets, day taps and cancel() rewrite
 * the pending start, end and preset together through update(). The calendar, the check marks and
 * the change test are computed from the state on each read, so nothing derived has to be kept in
 * step. Days are read in local time: incoming values are converted on entry, and now() supplies
 * the zone for new ones.
 */
#include "pages/audit_log/audit_date_range_sheet_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_date_helpers.h"

#include <QTimeZone>
#include <QVariantMap>

namespace kestrum {

namespace {

// presets() pairs these by position with its labels and loops over exactly four, so a new id needs
// a label at the same place and a higher count. selectPreset() and matchPreset() of
// AuditLogDateHelpers must know the same ids.
const char *const kPresetIds[] = {"today", "yesterday", "last7", "last30"};

// An undefined, null or unconvertible value becomes "no date". A valid one is turned to local time
// first, because the sheet later calls date() on it and compares the result with local days.
std::optional<QDateTime> dateTimeOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QDateTime at = value.toDateTime();
    return at.isValid() ? std::optional<QDateTime>(at.toLocalTime()) : std::nullopt;
}

QVariant variantOf(const std::optional<QDateTime> &at)
{
    return at ? QVariant(*at) : QVariant();
}

// Whether two optional date-times fall on one day (both missing counts).
bool sameDay(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->date() == b->date();
}

} // namespace

// Until begin() runs, the default model has no valid displayMonth, so the month title and the
// calendar are empty.
AuditDateRangeSheetState::AuditDateRangeSheetState(QObject *parent)
    : core::Notifier<AuditDateRangeSheetModel>(core::Scope::Workspace, AuditDateRangeSheetModel::getDefault(), parent)
{
}

AuditDateRangeSheetState::AuditDateRangeSheetState(core::Container &container)
    : core::Notifier<AuditDateRangeSheetModel>(container, core::Scope::Workspace)
{
}

QDateTime AuditDateRangeSheetState::now() const
{
    return container() ? container()->clock().now().toLocalTime() : QDateTime::currentDateTime();
}

// Builds a whole new model instead of editing the old one, so a pending range or check mark from
// an earlier opening cannot survive.
void AuditDateRangeSheetState::begin(const QVariant &start, const QVariant &end)
{
    AuditDateRangeSheetModel model;
    const QDate today = now().date();
    model.displayMonth = QDate(today.year(), today.month(), 1);
    model.initialStart = dateTimeOf(start);
    model.initialEnd = dateTimeOf(end);
    if (model.initialStart && model.initialEnd) {
        model.start = model.initialStart;
        model.end = model.initialEnd;
        model.displayMonth = QDate(model.start->date().year(), model.start->date().month(), 1);
        // The page hands over only two date-times, so the check mark is found again by comparing
        // their days with the presets.
        model.preset = AuditLogDateHelpers::matchPreset(*model.start, *model.end, now());
    } else {
        // One end alone counts as no range. Dropping it keeps the initial pair both set or both
        // empty, which opensWithRange() and cancel() build on.
        model.initialStart.reset();
        model.initialEnd.reset();
    }
    setState(std::move(model));
}

QVariantList AuditDateRangeSheetState::presets() const
{
    const S &s = S::current();
    const QString labels[] = {s.audit_log_date_picker_preset_today(), s.audit_log_date_picker_preset_yesterday(),
                              s.audit_log_date_picker_preset_last7(), s.audit_log_date_picker_preset_last30()};
    QVariantList list;
    for (int i = 0; i < 4; ++i) {
        const QString id = QLatin1String(kPresetIds[i]);
        list.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("label"), labels[i]},
                                {QStringLiteral("checked"), state().preset == id}});
    }
    return list;
}

QString AuditDateRangeSheetState::monthTitle() const
{
    static const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    const QDate month = state().displayMonth;
    if (!month.isValid())
        return QString();
    // QDate counts months from 1 and the table from 0: July, month 7, reads entry 6. The validity
    // check above keeps month() from giving 0.
    return QLatin1String(kMonths[month.month() - 1]) + QLatin1Char(' ') + QString::number(month.year());
}

QStringList AuditDateRangeSheetState::weekdays() const
{
    return {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"), QStringLiteral("Thu"),
            QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun")};
}

// March 2025 begins on a Saturday (day 6), so the grid starts 1 - 6 = -5 days away, on 24
// February. From there to 31 March is 35 days, which is past cell 34, the last of five weeks, so
// six weeks are made and the grid ends on 6 April. A 28-day February that begins on a Monday still
// gets five weeks.
QList<QDate> AuditDateRangeSheetState::calendarDays(QDate month)
{
    QList<QDate> cells;
    if (!month.isValid())
        return cells;
    const QDate first(month.year(), month.month(), 1);
    const QDate monday = first.addDays(1 - first.dayOfWeek());
    const QDate last(month.year(), month.month(), first.daysInMonth());
    const int weeks = monday.daysTo(last) >= 35 ? 6 : 5;
    for (int i = 0; i < weeks * 7; ++i)
        cells.append(monday.addDays(i));
    return cells;
}

QVariantList AuditDateRangeSheetState::days() const
{
    const QDate today = now().date();
    const AuditDateRangeSheetModel &model = state();
    // A range of a single day gets no band, only its endpoint mark.
    const bool band = model.start && model.end && model.start->date() != model.end->date();
    QVariantList cells;
    for (const QDate day : calendarDays(model.displayMonth)) {
        const bool isStart = model.start && model.start->date() == day;
        const bool isEnd = model.end && model.end->date() == day;
        // The band flag is true only when both ends are set, so it must be tested before they are
        // dereferenced.
        const bool inBand = band && day >= model.start->date() && day <= model.end->date();
        // Comparing month numbers without the year is enough for "inMonth", since 42 cells reach
        // no further than the neighbouring months.
        cells.append(QVariantMap{{QStringLiteral("day"), day.day()},
                                 {QStringLiteral("date"), day.toString(Qt::ISODate)},
                                 {QStringLiteral("inMonth"), day.month() == model.displayMonth.month()},
                                 {QStringLiteral("today"), day == today},
                                 {QStringLiteral("endpoint"), isStart || isEnd},
                                 {QStringLiteral("inBand"), inBand},
                                 {QStringLiteral("bandStart"), inBand && isStart},
                                 {QStringLiteral("bandEnd"), inBand && isEnd}});
    }
    return cells;
}

bool AuditDateRangeSheetState::hasChanges() const
{
    const AuditDateRangeSheetModel &model = state();
    // Ends are compared by day, so choosing the opening days again is no change even if the times
    // differ. A sheet opened without a range has changes as soon as a start is pending.
    if (opensWithRange())
        return !sameDay(model.start, model.initialStart) || !sameDay(model.end, model.initialEnd);
    return model.start.has_value();
}

QVariant AuditDateRangeSheetState::chosenStart() const
{
    return variantOf(state().start);
}

QVariant AuditDateRangeSheetState::chosenEnd() const
{
    return variantOf(state().end);
}

void AuditDateRangeSheetState::selectPreset(const QString &id)
{
    const DateTimeRange range = AuditLogDateHelpers::selectPreset(id, now());
    update([&](AuditDateRangeSheetModel &model) {
        model.start = range.start;
        model.end = range.end;
        model.preset = id;
        // The calendar moves to the month of the range's start: "last30" chosen on 10 March 2025
        // starts on 9 February and shows February.
        model.displayMonth = QDate(range.start.date().year(), range.start.date().month(), 1);
    });
}

// The pending start is the anchor and the old end is ignored. Tapping 10 gives 10-10, then 14
// gives 10-14, then 12 gives 10-12, then 7 gives 7-10; tapping 7 again collapses the range to 7-7.
// Text that is no ISO date changes nothing.
void AuditDateRangeSheetState::tapDay(const QString &date)
{
    const QDate tapped = QDate::fromString(date, Qt::ISODate);
    if (!tapped.isValid())
        return;
    const std::optional<QDate> anchor = state().start ? std::optional<QDate>(state().start->date()) : std::nullopt;
    QDate first = tapped;
    QDate last = tapped;
    if (anchor && tapped < *anchor) {
        last = *anchor;
    } else if (anchor && tapped > *anchor) {
        first = *anchor;
    }
    const QDateTime zone = now();
    update([&](AuditDateRangeSheetModel &model) {
        model.start = QDateTime(first, QTime(0, 0), zone.timeZone());
        model.end = QDateTime(last, QTime(23, 59, 59), zone.timeZone());
        // A tap clears the check mark even when the new range covers the same days as a preset.
        model.preset.reset();
    });
}

void AuditDateRangeSheetState::previousMonth()
{
    // displayMonth is the first of its month, so addMonths() never has to shorten the day.
    update([](AuditDateRangeSheetModel &model) { model.displayMonth = model.displayMonth.addMonths(-1); });
}

void AuditDateRangeSheetState::nextMonth()
{
    update([](AuditDateRangeSheetModel &model) { model.displayMonth = model.displayMonth.addMonths(1); });
}

// Only the range and its check mark go back; the calendar stays on the month it shows.
void AuditDateRangeSheetState::cancel()
{
    takeRange(state().initialStart, state().initialEnd);
}

void AuditDateRangeSheetState::takeRange(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end)
{
    const QDateTime at = now();
    update([&](AuditDateRangeSheetModel &model) {
        model.start = start;
        model.end = end;
        // The preset is worked out again from the restored days, so it may differ from the one at
        // opening if midnight has passed since.
        model.preset = start && end ? AuditLogDateHelpers::matchPreset(*start, *end, at) : std::nullopt;
    });
}

} // namespace kestrum
