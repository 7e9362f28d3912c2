#pragma once

#include <QDateTime>
#include <QString>

namespace kestrum {

// Date texts used by screens and requests. The patterned forms follow the
// default locale (the interface language); the ISO form is locale-free.
struct DateTimeExtension {
    // "2026-01-15T09:05:03+09:00": the date's own fields and its offset from
    // UTC, without fractions of a second.
    static QString toYYYY_MM_DD_HH_MM_SS_XXX(const QDateTime &date);
    // "2026-01-15"
    static QString formatyyyyMMdd(const QDateTime &date);
    // "Jan 5, 2026"
    static QString toMMMdyyyy(const QDateTime &date);
    static QString toMMMdyyyy(const QDate &day);
    // "Jan 05, 2026 09:05 PM" (12-hour clock)
    static QString toCanvasInfoDateTime(const QDateTime &date);
    // "Jan 5, 2026 21:05 PM" (24-hour clock followed by the day period)
    static QString toCanvasDateTimeString(const QDateTime &date);
    // "Jan 5"
    static QString toMMMD(const QDateTime &date);
};

} // namespace kestrum
