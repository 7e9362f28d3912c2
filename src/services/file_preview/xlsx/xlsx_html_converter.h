#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace kestrum::xlsx {

// The largest grid one sheet's page holds (rows by the widest row); a
// larger sheet makes the workbook a "cannot preview" file (OfficeError Limit).
inline constexpr qint64 kMaxHtmlGridCells = 2'000'000;

// A cell's value as the workbook reader of the primary path gives it.
struct TypedCellValue {
    enum class Kind { None, Text, Integer, Float, Boolean, Formula, Date, DateTime, Time };
    Kind kind = Kind::None;
    QString text; // Text; Formula: the formula without "="
    qint64 integer = 0;
    double number = 0;
    bool flag = false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The text of a typed value on the page: numbers in their shortest form,
// "true"/"false", "=" and the formula, dates as yyyy-MM-dd, times as
// HH:mm:ss.
QString cellValueToString(const TypedCellValue &value);

// A workbook read whole into sheets of typed cells: the sheet list in
// workbook order, each sheet's grid from A1 to its last used row and column,
// and its merged ranges. Opening throws office::OfficeError for bytes that
// are not an archive, a missing or unreadable workbook part, and unreadable
// shared strings or styles; a sheet's read throws for a missing or malformed
// part and past the grid cap.
class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const QByteArray &bytes);
    ~XlsxWorkbook();

    QStringList sheetNames() const;
    struct Grid {
        QList<QList<TypedCellValue>> rows;
        QStringList mergedRanges;
    };
    Grid readSheet(int index);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// A workbook as one HTML page through the workbook reader; the reader's
// errors on opening pass through (the caller then tries the lenient path).
// Hidden sheets get no tab; a sheet that cannot be read is left out.
QString convertXlsxToHtml(const QByteArray &bytes, const QString &fileName);

// A workbook as one HTML page, read part by part and leniently: a sheet that
// cannot be read is left out, a broken row dropped, unreadable shared
// strings leave their cells empty. Throws office::OfficeError for bytes that
// are not an archive, a missing or unreadable workbook part, a workbook
// without sheets, when no sheet could be read, and past a reading cap.
QString convertXlsxToHtmlLenient(const QByteArray &bytes, const QString &fileName);

QString wrapInXlsxDocumentShell(const QString &sheetsHtml, const QString &tabsHtml);

// A workbook's visible sheets, each a page of its own in workbook order: its
// table under the workbook page's styles, with no tab row and no script (a
// view that runs no scripts switches sheets itself). A workbook without
// visible sheets gives no names and the one page that says so.
struct XlsxSheetPages {
    QStringList names;
    QStringList pages;
};
// The same reads and errors as convertXlsxToHtml and
// convertXlsxToHtmlLenient, a page a sheet.
XlsxSheetPages convertXlsxToSheetPages(const QByteArray &bytes, const QString &fileName);
XlsxSheetPages convertXlsxToSheetPagesLenient(const QByteArray &bytes, const QString &fileName);
// One sheet's table (renderSheetHtml) as a page of its own.
QString wrapInXlsxSheetPage(const QString &sheetHtml);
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
