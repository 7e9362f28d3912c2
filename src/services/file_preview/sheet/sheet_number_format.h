#pragma once

#include "services/file_preview/sheet/sheet_snapshot.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::sheet {

// Where a workbook counts its date serials from: 1899-12-30 (serial 0) by
// default, or 1904-01-01 (serial 0) in a workbook whose `workbookPr` says
// date1904 (made by old Mac spreadsheets). The same serial is then a date
// 1462 days later.
enum class DateSystem { from1900, from1904 };

// The date system of a workbook from its `workbookPr` element's date1904
// attribute ("1" or "true" mean 1904; missing, "0" or "false" 1900).
DateSystem dateSystemOf(const QString &date1904Attribute);

// The text a cell shows for its raw value and number format code, in the
// current display language: plain numbers, fixed decimals with or without
// grouping, a leading currency symbol (the one the code names), negatives in
// parentheses, percentages,
// and dates and times from date serial numbers. Fractions, exponents,
// colours, conditions and text sections are not rendered: a date is shown
// by the code's first section. Literal text (a quoted run, a character
// behind a backslash) shows as written: in dates and times between the
// fields, in numbers where the section that shows the number writes it
// (before, after or between its digit placeholders); a dollar sign behind a
// backslash is the currency.
class SheetNumberFormat {
public:
    // Throws office::OfficeError (Format) where serialToDateUtc fails.
    static QString format(const CellValue &value, const std::optional<QString> &code,
                          DateSystem system = DateSystem::from1900);
    // A number without a format.
    static QString plainNumber(const CellValue &number);
    // Milliseconds since 1970-01-01 UTC of a date serial (days since
    // 1899-12-30, or since 1904-01-01 in the 1904 system, the fraction being
    // the time of day). Throws office::OfficeError (Format) for a value that
    // is not finite or lies more than 100,000,000 days from 1970.
    static qint64 serialToDateUtc(double serial, DateSystem system = DateSystem::from1900);
    // Whether a format code formats numbers as dates or times: whether its
    // first section does.
    static bool isDatePattern(const QString &code);
    // The date patterns (Unicode LDML) of a date format code's first
    // section, to be formatted one after another: a pattern ends where two
    // fields of one letter would run together (two AM/PM markers side by
    // side), which one pattern cannot write.
    static QStringList excelDateToIcu(const QString &code);
    // An instant (milliseconds since 1970 UTC) in an LDML date pattern, in
    // the current display language; none for a pattern letter it does not
    // know.
    static std::optional<QString> formatDateLdml(qint64 msecsUtc, const QString &pattern);
};

// The shortest decimal that reads back as the same double, with ".0" on whole
// values and exponent form from 1e21 up and below 1e-6 ("1e+21", "1.5e-7").
QString shortestDouble(double value);

} // namespace kestrum::sheet
