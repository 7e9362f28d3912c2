#pragma once

// The handheld date-range sheet of the audit log: four presets and a month
// calendar on which taps form a range, with the pending choice kept while
// the sheet is open. Its Apply hands the range to the page; nothing is
// asked of the service here.

#include "core/notifier.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct AuditDateRangeSheetModel {
    // The range the sheet opened with.
    std::optional<QDateTime> initialStart;
    std::optional<QDateTime> initialEnd;
    // The pending range: a start at 00:00:00, an end at 23:59:59.
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    // The preset whose check mark shows; none after a tap on a day.
    std::optional<QString> preset;
    // The first day of the month the calendar shows.
    QDate displayMonth;

    static AuditDateRangeSheetModel getDefault() { return {}; }
    bool operator==(const AuditDateRangeSheetModel &) const = default;
};

#ifdef Q_MOC_RUN
class AuditDateRangeSheetState : public kestrum::core::NotifierBase {
#else
class AuditDateRangeSheetState : public core::Notifier<AuditDateRangeSheetModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // {id, label, checked} of "today", "yesterday", "last7", "last30".
    Q_PROPERTY(QVariantList presets READ presets NOTIFY stateChanged)
    // "March 2025", in English whatever the language.
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY stateChanged)
    // The weekday labels, Monday first, in English.
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    // The calendar's cells, week by week from a Monday: {day, date ("yyyy-MM-dd"),
    // inMonth, today, endpoint, inBand, bandStart, bandEnd}.
    Q_PROPERTY(QVariantList days READ days NOTIFY stateChanged)
    Q_PROPERTY(bool opensWithRange READ opensWithRange NOTIFY stateChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY stateChanged)
    Q_PROPERTY(bool canApply READ canApply NOTIFY stateChanged)
    Q_PROPERTY(QVariant chosenStart READ chosenStart NOTIFY stateChanged)
    Q_PROPERTY(QVariant chosenEnd READ chosenEnd NOTIFY stateChanged)
public:
    explicit AuditDateRangeSheetState(QObject *parent = nullptr);
    explicit AuditDateRangeSheetState(core::Container &container);

    QVariantList presets() const;
    QString monthTitle() const;
    QStringList weekdays() const;
    QVariantList days() const;
    bool opensWithRange() const { return state().initialStart && state().initialEnd; }
    bool hasChanges() const;
    bool canApply() const { return state().start && state().end; }
    QVariant chosenStart() const;
    QVariant chosenEnd() const;

    // The sheet opens with the page's range (two date-times) or none
    // (undefined values).
    Q_INVOKABLE void begin(const QVariant &start, const QVariant &end);
    Q_INVOKABLE void selectPreset(const QString &id);
    // A tap on the day of a cell ("yyyy-MM-dd").
    Q_INVOKABLE void tapDay(const QString &date);
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    // Back to the range the sheet opened with; the sheet stays.
    Q_INVOKABLE void cancel();

    // The cells of the month of `month`: from the Monday on or before its
    // first day, five weeks or six when the month needs them.
    static QList<QDate> calendarDays(QDate month);
    // Today in the zone the sheet reads days in.
    QDateTime now() const;

private:
    void takeRange(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end);
};

} // namespace kestrum
