/*
 * Tests the workbook readers with three kinds of input, told apart by the first byte. One writes a
 * shared formula whose moved text is known beforehand and checks it through XlsxWorkbook and the
 * lenient page; another moves arbitrary formula text there and back with shiftFormula. The rest
 * are packed into a workbook, whose snapshot is checked for bounds and repeatability before the
 * typed conversion runs on the same package. The expected formulas come from FormulaPiece values
 * written by writtenMoved, so they do not depend on the code under test.
 */
#include "fuzz_targets.h"

#include "services/file_preview/office/html_text.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"
#include "services/file_preview/xlsx/shared_formula.h"
#include "services/file_preview/xlsx/xlsx_html_converter.h"

#include "office_parts.h"

#include <algorithm>
#include <vector>

namespace kestrum::fuzz {

namespace {

// Flattens a workbook to text so that two parses can be compared. A style shows only as present or
// absent, and merges and column widths are left out.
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

// Bytes read one at a time; 0 once they run out.
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    // Running out of bytes is no error: the zeros that follow make each pick take its first
    // choice, so a short input still yields a complete formula.
    int next() { return m_at < m_bytes.size() ? uchar(m_bytes[m_at++]) : 0; }
    int pick(int count) { return next() % count; }
    bool done() const { return m_at >= m_bytes.size(); }

private:
    // Only a view: the input must outlive the reader.
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

// Rows and columns count from 1 in the formula code, so these are the last valid numbers, not one
// past them.
constexpr int kLastRow = 1'048'576;
constexpr int kLastColumn = 16'384;

// Column letters have no zero digit, hence the n - 1 in both steps: 28 gives B (27 % 26 = 1), then
// n = 27 / 26 = 1 gives A, so "AB". The last column, 16384, gives "XFD".
QString columnName(int column)
{
    QString letters;
    for (int n = column; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// A formula written piece by piece, so that the text it reads as anywhere
// is known without reading it: references carry their numbers, the rest is
// text that no move changes.
struct FormulaPiece {
    enum class Kind { Text, Cell, Columns, Rows } kind = Kind::Text;
    QString text; // Text: the text; references: a sheet written before them
    // The first entry is the reference's start, the second its end; the second counts only when
    // range is set.
    int column[2] = {0, 0};
    int row[2] = {0, 0};
    bool fixedColumn[2] = {false, false};
    bool fixedRow[2] = {false, false};
    bool range = false;
};

// Writes the piece as it should read after a move. A part marked fixed keeps its number and its
// "$"; the others shift: $B3 moved two rows down and one column right is $B5.
QString writtenMoved(const FormulaPiece &piece, int rows, int columns)
{
    if (piece.kind == FormulaPiece::Kind::Text)
        return piece.text;
    QString ends[2];
    for (int end = 0; end < (piece.range ? 2 : 1); ++end) {
        QString &out = ends[end];
        if (piece.kind != FormulaPiece::Kind::Rows) {
            const int column = piece.fixedColumn[end] ? piece.column[end] : piece.column[end] + columns;
            // One end off the sheet turns the whole reference into #REF!, range included, and only
            // the sheet name before it stays. Column 16384 moved right by one is such a case.
            if (column < 1 || column > kLastColumn)
                return piece.text + QStringLiteral("#REF!");
            out += (piece.fixedColumn[end] ? QStringLiteral("$") : QString()) + columnName(column);
        }
        if (piece.kind != FormulaPiece::Kind::Columns) {
            const int row = piece.fixedRow[end] ? piece.row[end] : piece.row[end] + rows;
            if (row < 1 || row > kLastRow)
                return piece.text + QStringLiteral("#REF!");
            out += (piece.fixedRow[end] ? QStringLiteral("$") : QString()) + QString::number(row);
        }
    }
    return piece.text + ends[0] + (piece.range ? u':' + ends[1] : QString());
}

QString writtenMoved(const std::vector<FormulaPiece> &formula, int rows, int columns)
{
    QString out;
    for (const FormulaPiece &piece : formula)
        out += writtenMoved(piece, rows, columns);
    return out;
}

// A column or row near either edge of the sheet.
int nearEdge(Bytes &bytes, int last)
{
    // Gives 1 to 40 or the last 40 numbers, so that even the small moves made by sharedFormulas
    // push some references over an edge.
    const int step = bytes.pick(40);
    return bytes.next() % 2 ? 1 + step : last - step;
}

// Appends one operand: choices 0 to 3 are references, 4 to 6 fixed text, 7 a function call with
// one to three operands of its own. Beyond depth 3 a call becomes text, which bounds the
// recursion.
void writeOperand(Bytes &bytes, std::vector<FormulaPiece> &formula, int depth)
{
    static const char *const sheets[] = {"Sheet2!", "'My A1 sheet'!", "'it''s B2'!", "[1]Book!", "Sheet1:Sheet3!",
                                         "\xec\x8b\x9c\xed\x8a\xb8!"};
    // Many of these hold something shaped like a reference inside a string, a name or a table
    // column; a move must leave all of them as they are.
    static const char *const texts[] = {"\"A1\"", "\"say \"\"B2:C3\"\"\"", "\"\"", "2", "1.5E+10", "0.25", "1E5",
                                        "TaxRate", "rate_2024", "Tbl.A1", "Table1[[#This Row],[B2]]", "T1[Col A1]",
                                        "#REF!", "#N/A", "#DIV/0!", "TRUE", "{1,2;3,4}"};
    // LOG10 and ATAN2 end in digits as a cell reference does, and only the parenthesis tells them
    // apart.
    static const char *const functions[] = {"SUM(", "LOG10(", "ATAN2(", "_xlfn.CONCAT(", "IF("};
    const int choice = bytes.pick(8);
    if (choice < 4) {
        FormulaPiece piece;
        piece.kind = choice == 2 ? FormulaPiece::Kind::Columns : choice == 3 ? FormulaPiece::Kind::Rows : FormulaPiece::Kind::Cell;
        // Whole columns and rows are written as ranges (A:C, 2:5); of the cell references, choice
        // 0 is a single cell and choice 1 a range.
        piece.range = choice != 0;
        if (bytes.next() % 4 == 0)
            piece.text = QString::fromUtf8(sheets[bytes.pick(int(std::size(sheets)))]);
        // Both ends are drawn even for a single cell, so each reference uses the same number of
        // bytes here. The ends are not sorted: a range may run backwards and is expected to keep
        // its order.
        for (int end = 0; end < 2; ++end) {
            piece.column[end] = nearEdge(bytes, kLastColumn);
            piece.row[end] = nearEdge(bytes, kLastRow);
            const int fixed = bytes.next();
            piece.fixedColumn[end] = fixed & 1;
            piece.fixedRow[end] = fixed & 2;
        }
        formula.push_back(piece);
    } else if (choice < 7 || depth > 3) {
        formula.push_back({FormulaPiece::Kind::Text, QString::fromUtf8(texts[bytes.pick(int(std::size(texts)))])});
    } else {
        formula.push_back({FormulaPiece::Kind::Text, QString::fromLatin1(functions[bytes.pick(int(std::size(functions)))])});
        const int arguments = 1 + bytes.pick(3);
        for (int i = 0; i < arguments; ++i) {
            if (i > 0)
                formula.push_back({FormulaPiece::Kind::Text, QStringLiteral(",")});
            writeOperand(bytes, formula, depth + 1);
        }
        formula.push_back({FormulaPiece::Kind::Text, QStringLiteral(")")});
    }
}

// Operands between operators, so that no two run together.
std::vector<FormulaPiece> writtenFormula(Bytes &bytes)
{
    // The space and the comma are operators between references too, and "%+" puts a percent sign
    // after the operand before adding the next.
    static const char *const operators[] = {"+", "-", "*", "/", "^", "&", "=", "<>", " ", ",", "%+"};
    std::vector<FormulaPiece> formula;
    writeOperand(bytes, formula, 0);
    for (int n = bytes.pick(6); n > 0; --n) {
        formula.push_back({FormulaPiece::Kind::Text, QString::fromLatin1(operators[bytes.pick(int(std::size(operators)))])});
        writeOperand(bytes, formula, 0);
    }
    return formula;
}

// A formula filled from one cell to others, as a spreadsheet program
// writes it (the text once, an index in the other cells): each cell after
// the first shows the formula as it reads moved there, whichever path reads
// the sheet; one before it, or one naming another index, shows only "=".
void sharedFormulas(QByteArrayView input)
{
    Bytes bytes(input);
    const std::vector<FormulaPiece> formula = writtenFormula(bytes);
    // Starting at row 3 and column 4 leaves room for cells up to two rows above and three columns
    // to the left, which then reach row 1 and column 1 at the least.
    const int anchorRow = 3 + bytes.pick(20);
    const int anchorColumn = 4 + bytes.pick(20);
    // Row, column, index, the formula expected.
    struct Placed {
        int row, column;
        // Set for a cell that names index 1, for which no formula is written.
        bool other;
        QString formula;
    };
    std::vector<Placed> cells;
    // The anchor goes in first so that it survives the removal of duplicates below; without it no
    // cell would carry the formula's text.
    cells.push_back({anchorRow, anchorColumn, false, writtenMoved(formula, 0, 0)});
    for (int n = 1 + bytes.pick(8); n > 0 && !bytes.done(); --n) {
        const int row = anchorRow - 2 + bytes.pick(12);
        const int column = anchorColumn - 3 + bytes.pick(7);
        if (column < 1 || column > kLastColumn)
            continue;
        const bool other = bytes.pick(8) == 0;
        // Reading order, row by row: a cell to the left in a lower row still comes after the
        // anchor. With the anchor at row 5, column 6, a cell at row 7, column 5 expects the
        // formula moved by 2 and -1.
        const bool after = row > anchorRow || (row == anchorRow && column > anchorColumn);
        cells.push_back({row, column, other, after && !other ? writtenMoved(formula, row - anchorRow, column - anchorColumn) : QString()});
    }
    // The sort must be stable: unique keeps the first of equal places, which has to be the one
    // added first. It also puts the cells in the order in which the rows are written.
    std::stable_sort(cells.begin(), cells.end(), [](const Placed &a, const Placed &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    // One cell a place: the first written there.
    cells.erase(std::unique(cells.begin(), cells.end(), [](const Placed &a, const Placed &b) {
                    return a.row == b.row && a.column == b.column;
                }),
                cells.end());
    QString rows;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Placed &cell = cells[i];
        // A new row element opens where the row number changes and closes the one before it; the
        // last is closed after the loop. The anchor guarantees at least one row.
        if (i == 0 || cells[i - 1].row != cell.row)
            rows += (i == 0 ? QString() : QStringLiteral("</row>")) + QStringLiteral("<row r=\"%1\">").arg(cell.row);
        const QString ref = columnName(cell.column) + QString::number(cell.row);
        rows += QStringLiteral("<c r=\"%1\">").arg(ref);
        // Only the anchor holds the text, escaped because formulas may contain "<>", "&" and
        // quotes. The other cells hold just the index.
        if (cell.row == anchorRow && cell.column == anchorColumn)
            rows += QStringLiteral("<f t=\"shared\" ref=\"%1\" si=\"0\">").arg(ref) + office::escapeHtml(cell.formula) + QStringLiteral("</f>");
        else
            rows += QStringLiteral("<f t=\"shared\" si=\"%1\"/>").arg(cell.other ? 1 : 0);
        rows += QStringLiteral("<v>0</v></c>");
    }
    rows += QStringLiteral("</row>");
    const QByteArray package = packageOf(
        {{QStringLiteral("xl/workbook.xml"), "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>"},
         {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>" + rows.toUtf8() + "</sheetData></worksheet>"}});
    xlsx::XlsxWorkbook book(package);
    const xlsx::XlsxWorkbook::Grid grid = book.readSheet(0);
    QStringList lenient;
    for (const QString &page : xlsx::convertXlsxToSheetPagesLenient(package, QStringLiteral("f.xlsx")).pages)
        lenient.append(page);
    for (const Placed &cell : cells) {
        // The grid counts from 0, the written references from 1.
        const xlsx::TypedCellValue &value = grid.rows.at(cell.row - 1).at(cell.column - 1);
        // The typed value holds the formula without its "=", which the page puts in front; an
        // empty expected formula therefore shows as "=" alone.
        check(value.kind == xlsx::TypedCellValue::Kind::Formula && value.text == cell.formula,
              "a shared formula reads as " + value.text.toStdString() + ", not " + cell.formula.toStdString());
        // Ending the text at "</t" fits both td and th cells, and the ">" before it makes the
        // cell's whole content match, not just a part.
        const QString shown = QStringLiteral(">") + office::escapeHtml(u'=' + cell.formula) + QStringLiteral("</t");
        check(lenient.size() == 1 && lenient[0].contains(shown), "the lenient page does not show " + shown.toStdString());
    }
}

// Any text moved and moved back reads as it did, unless a reference left
// the sheet on the way.
void movedFormulas(QByteArrayView input)
{
    if (input.size() < 3)
        return;
    // The signed bytes give moves of -8192 to 8128 rows and -128 to 127 columns, so references can
    // leave the sheet at the top and left as well.
    const int rows = int(qint8(input[1])) * 64;
    const int columns = int(qint8(input[2]));
    const QString formula = QString::fromUtf8(input.sliced(3));
    // The move by nothing is the baseline, as it may already write the text differently from the
    // input; doing it again must then change nothing.
    const QString still = xlsx::shiftFormula(formula, 0, 0);
    check(xlsx::shiftFormula(still, 0, 0) == still, "a formula moved nowhere changed twice");
    const QString there = xlsx::shiftFormula(formula, rows, columns);
    // A reference that became #REF! has lost its numbers and cannot be moved back, so a changed
    // count ends the comparison.
    if (there.count(QLatin1StringView("#REF!")) != formula.count(QLatin1StringView("#REF!")))
        return;
    check(xlsx::shiftFormula(there, -rows, -columns) == still,
          "moved and moved back: " + xlsx::shiftFormula(there, -rows, -columns).toStdString() + " for " + still.toStdString());
}

} // namespace

// Workbooks as snapshots and through the typed reader to a page: every cell
// and merge inside its sheet's extent (within the format's last row and
// column), never more cells than a preview shows, no empty style kept, and
// the same result every time. An input that starts with "F" writes a
// formula filled to other cells (sharedFormulas), one that starts with "S"
// is a move and a formula's text (movedFormulas).
void xlsxSheet(QByteArrayView input)
{
    // The formula writer gets the input without its first byte, whereas movedFormulas gets all of
    // it and reads its moves from the second and third.
    if (input.startsWith("F")) {
        sharedFormulas(input.sliced(1));
        return;
    }
    if (input.startsWith("S")) {
        movedFormulas(input);
        return;
    }
    const QByteArray package = packageOfParts(input, {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                                                      "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"});
    try {
        const sheet::SheetWorkbook book = sheet::XlsxSnapshot::parse(package, QStringLiteral("f.xlsx"));
        check(book.cellCount() <= sheet::kMaxPreviewCells, "more cells than a preview shows");
        for (const QString &id : book.sheetIds) {
            const sheet::SheetData &data = book.sheets[id];
            // Even an empty sheet is given at least 30 rows and 10 columns. The upper limits are
            // counts, while the cells, merges and widths checked below are positions from 0 and
            // must stay under the sheet's own counts.
            check(data.rowCount >= 30 && data.colCount >= 10 && data.rowCount <= 1'048'576 && data.colCount <= 16'384,
                  "a sheet's extent");
            for (const sheet::SheetCells::Row &row : data.cells.rows())
                for (const auto &[col, cell] : row.cells) {
                    check(row.row >= 0 && row.row < data.rowCount && col >= 0 && col < data.colCount, "a cell outside its sheet");
                    // A cell without a style has a null one; a style that is there must set
                    // something.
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
    // A separate try, so a workbook that the snapshot refuses still goes through the typed
    // conversion.
    try {
        const QString page = xlsx::convertXlsxToHtml(package, QStringLiteral("f.xlsx"));
        check(xlsx::convertXlsxToHtml(package, QStringLiteral("f.xlsx")) == page, "the same workbook converts differently");
    } catch (const office::OfficeError &) {
    }
}

} // namespace kestrum::fuzz
