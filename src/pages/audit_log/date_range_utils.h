#pragma once

// The date ranges of the audit log's presets, the text of a date sent to the
// service and the text of a chosen date on a date button. Every function
// reads days in the zone of the `now` it is given (the local zone in the
// product).

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace kestrum {

// A pair of date-times, both ends included (the knowledge filters'
// `DateRange` is another thing: the two ends as texts).
struct DateTimeRange {
    QDateTime start;
    QDateTime end;
    bool operator==(const DateTimeRange &) const = default;
};

// A preset id that no range belongs to.
class InvalidPresetId : public std::invalid_argument {
public:
    explicit InvalidPresetId(const QString &id);
};

namespace DateRangeUtils {

// 00:00:00 of `day` in `zone`'s zone.
QDateTime midnightOf(QDate day, const QDateTime &zone);
// 23:59:59 of `day` in `zone`'s zone.
QDateTime endOfDay(QDate day, const QDateTime &zone);

// "today", "yesterday", "last7days" (today and the six calendar days before
// it) or "last30days" (today and the 29 before), from a midnight to the end
// of a day; days are calendar days, so a change of daylight-saving time
// inside the range moves neither end off its midnight. Any other id, in
// any letter case, throws InvalidPresetId.
DateTimeRange getDateRangeForPreset(const QString &id, const QDateTime &now);
// The same for the local zone at the moment of the call.
DateTimeRange getDateRangeForPreset(const QString &id);

// The instant in UTC: "2025-03-09T15:00:00.000Z".
QString formatDateForApi(const QDateTime &moment);

// "dd/MM/yyyy" of the date's own calendar day; "Select" (in the interface
// language) without one.
QString formatDate(const std::optional<QDateTime> &date);

} // namespace DateRangeUtils

} // namespace kestrum
