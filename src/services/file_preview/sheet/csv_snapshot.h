#pragma once

#include "services/file_preview/sheet/sheet_snapshot.h"

#include <QByteArray>
#include <QList>

namespace kestrum::sheet {

// A CSV file as a one-sheet workbook. Never fails: undecodable bytes show as
// U+FFFD.
class CsvSnapshot {
public:
    static SheetWorkbook parse(const QByteArray &bytes, const QString &fileName);
    // The text of the bytes: a byte-order mark decides, else zero bytes in
    // the first 1,024 bytes tell UTF-16, else UTF-8.
    static QString decode(const QByteArray &bytes);
    // Comma-separated fields, double quotes for quoting; blank lines dropped.
    static QList<QStringList> parseRows(const QString &text);
};

// A text that reads whole (surrounding white space aside) as an integer
// (decimal, or hexadecimal after "0x") or a floating-point literal.
CellValue numberOrNone(const QString &text);

} // namespace kestrum::sheet
