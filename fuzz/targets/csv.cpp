/*
 * Reads the same bytes along two paths, once straight into a workbook and once through decode and
 * parseRows, and holds the results against each other. The row list serves as the expected
 * content, looked up in the sheet field by field. A running count of non-empty fields then has to
 * match the workbook's own.
 */
#include "fuzz_targets.h"

#include "services/file_preview/sheet/csv_snapshot.h"

#include <cmath>

namespace kestrum::fuzz {

// CSV files: any bytes give one sheet whose cells are the non-empty fields,
// shown as written, inside the sheet's extent; the first row is bold. The
// text decodes without lone surrogates, every UTF-16 byte showing.
void csv(QByteArrayView input)
{
    const QByteArray bytes = input.toByteArray();
    const sheet::SheetWorkbook workbook = sheet::CsvSnapshot::parse(bytes, QStringLiteral("f.csv"));
    check(workbook.sheetIds == QStringList{QStringLiteral("sheet-0")}, "a CSV file is not one sheet");
    const sheet::SheetData *data = workbook.sheetAt(0);
    check(data != nullptr, "the sheet is missing");
    const QString text = sheet::CsvSnapshot::decode(bytes);
    check(QStringView(text).isValidUtf16(), "the decoded text holds a lone surrogate");
    // Taking one off before halving drops the two-byte mark and rounds an odd rest up: 6 bytes
    // give 5 / 2 = 2 characters, 7 bytes give 3.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        check(text.size() == (bytes.size() - 1) / 2, "UTF-16 lost bytes: one character for every two, an odd last byte one more");
    const QList<QStringList> rows = sheet::CsvSnapshot::parseRows(text);
    check(data->rowCount == qMax(int(rows.size()), 30) && data->colCount >= 10, "the sheet's extent");
    qint64 fields = 0;
    for (int i = 0; i < rows.size(); ++i) {
        for (int j = 0; j < rows[i].size(); ++j) {
            const sheet::SheetCell *cell = data->cells.find(i, j);
            if (rows[i][j].isEmpty()) {
                check(cell == nullptr, "an empty field made a cell");
                continue;
            }
            ++fields;
            check(cell != nullptr && cell->text == rows[i][j], "a field does not show as written");
            check(j < data->colCount, "a cell outside the sheet");
            // A cell without a style counts as not bold.
            check((i == 0) == (cell->style && cell->style->bold), "only the first row is bold");
            if (const double *number = std::get_if<double>(&cell->value))
                check(std::isfinite(*number), "a number that is not finite");
        }
    }
    // The loop looks only at parsed positions, so a cell anywhere else shows up only in this
    // total.
    check(workbook.cellCount() == fields, "cells beyond the fields");
}

} // namespace kestrum::fuzz
