#include "fuzz_targets.h"

#include "services/file_preview/office/office_error.h"
#include "services/file_preview/sheet/sheet_number_format.h"

#include <cmath>

namespace kestrum::fuzz {

// Number format codes: the first line is a number, the rest the code. Only a
// date code fails, and only for a number outside the range of dates; the
// same value formats the same every time; a text value is never formatted.
void numberFormats(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const qsizetype newline = text.indexOf(u'\n');
    const QString number = newline < 0 ? text : text.left(newline);
    const QString code = newline < 0 ? QString() : text.mid(newline + 1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    const sheet::CellValue values[] = {ok ? sheet::CellValue(value) : sheet::CellValue(number),
                                       ok && std::fabs(value) < 9e18 ? sheet::CellValue(qint64(value)) : sheet::CellValue()};
    for (const sheet::CellValue &cell : values) {
        try {
            const QString shown = sheet::SheetNumberFormat::format(cell, code);
            check(sheet::SheetNumberFormat::format(cell, code) == shown, "the same value formats differently");
            if (const QString *plain = std::get_if<QString>(&cell))
                check(shown == *plain, "a text was formatted");
        } catch (const office::OfficeError &) {
            check(sheet::SheetNumberFormat::isDatePattern(code.trimmed()), "a failure outside a date code");
        }
    }
    sheet::SheetNumberFormat::formatDateLdml(0, code);
}

} // namespace kestrum::fuzz
