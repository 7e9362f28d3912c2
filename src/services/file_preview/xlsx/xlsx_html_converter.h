#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace kestrum::xlsx {

// The largest grid one sheet's page holds (rows by the widest row); a
// larger sheet makes the workbook a "cannot preview" file (OfficeError Limit).
inline constexpr qint64 kMaxHtmlGridCells = 2'000'000;

// A workbook as one HTML page, read part by part and leniently: a sheet that
// cannot be read is left out, a broken row dropped, unreadable shared
// strings leave their cells empty. Throws office::OfficeError for bytes that
// are not an archive, a missing or unreadable workbook part, a workbook
// without sheets, when no sheet could be read, and past a reading cap.
QString convertXlsxToHtmlLenient(const QByteArray &bytes, const QString &fileName);

QString wrapInXlsxDocumentShell(const QString &sheetsHtml, const QString &tabsHtml);
// The page of a workbook without visible sheets.
QString buildXlsxEmptyHtml(const QString &fileName);

// A cell reference such as "B3" or "ab12" as 0-based row and column; none
// for anything else, for row 0 and past the last row (1,048,576) or column
// (XFD).
std::optional<std::pair<int, int>> decodeCellReference(QStringView reference);

// One sheet's table: the first row as header cells, merged ranges ("A1:B2")
// spanning rows and columns over the cells they cover.
QString renderSheetHtml(const QList<QStringList> &rows, const QStringList &mergedRanges);

} // namespace kestrum::xlsx
