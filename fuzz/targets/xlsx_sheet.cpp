#include "fuzz_targets.h"

#include "services/file_preview/office/office_error.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"
#include "services/file_preview/xlsx/xlsx_html_converter.h"

#include "office_parts.h"

namespace kestrum::fuzz {

namespace {

QString dump(const sheet::SheetWorkbook &book)
{
    QString out;
    for (const QString &id : book.sheetIds) {
        const sheet::SheetData &data = book.sheets[id];
        out += data.id + u'|' + data.name + u'|' + QString::number(data.rowCount) + u'x' + QString::number(data.colCount) + u'\n';
        for (const sheet::SheetCells::Row &row : data.cells.rows())
            for (const auto &[col, cell] : row.cells)
                out += QString::number(row.row) + u',' + QString::number(col) + u'=' + cell.text + (cell.style ? u'*' : u' ');
    }
    return out;
}

} // namespace

// Workbooks as snapshots and through the typed reader to a page: every cell
// and merge inside its sheet's extent (within the format's last row and
// column), never more cells than a preview shows, no empty style kept, and
// the same result every time.
void xlsxSheet(QByteArrayView input)
{
    const QByteArray package = packageOfParts(input, {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                                                      "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"});
    try {
        const sheet::SheetWorkbook book = sheet::XlsxSnapshot::parse(package, QStringLiteral("f.xlsx"));
        check(book.cellCount() <= sheet::kMaxPreviewCells, "more cells than a preview shows");
        for (const QString &id : book.sheetIds) {
            const sheet::SheetData &data = book.sheets[id];
            check(data.rowCount >= 30 && data.colCount >= 10 && data.rowCount <= 1'048'576 && data.colCount <= 16'384,
                  "a sheet's extent");
            for (const sheet::SheetCells::Row &row : data.cells.rows())
                for (const auto &[col, cell] : row.cells) {
                    check(row.row >= 0 && row.row < data.rowCount && col >= 0 && col < data.colCount, "a cell outside its sheet");
                    check(!cell.style || !cell.style->isEmpty(), "an empty style kept");
                }
            for (const sheet::CellMerge &merge : data.merges)
                check(merge.firstRow >= 0 && merge.firstRow <= merge.lastRow && merge.lastRow < data.rowCount && merge.firstCol >= 0
                          && merge.firstCol <= merge.lastCol && merge.lastCol < data.colCount,
                      "a merge outside its sheet");
            for (auto it = data.colWidths.cbegin(); it != data.colWidths.cend(); ++it)
                check(it.key() >= 0 && it.key() < data.colCount, "a column width outside the sheet");
        }
        check(dump(sheet::XlsxSnapshot::parse(package, QStringLiteral("f.xlsx"))) == dump(book), "the same workbook reads differently");
    } catch (const office::OfficeError &) {
    }
    try {
        const QString page = xlsx::convertXlsxToHtml(package, QStringLiteral("f.xlsx"));
        check(xlsx::convertXlsxToHtml(package, QStringLiteral("f.xlsx")) == page, "the same workbook converts differently");
    } catch (const office::OfficeError &) {
    }
}

} // namespace kestrum::fuzz
