/*
 * Turns the bytes of an Excel workbook into preview HTML, as one page with a tab per sheet or as
 * one page per sheet. The primary path reads typed cells through XlsxWorkbook and formats them;
 * the lenient path takes cell texts nearly as written, uses no styles and carries on without
 * unreadable shared strings. Both hand their sheets in workbook order to SheetSink, which renders
 * rows and merged ranges into a table and counts what it got. The converters then add the page
 * around it, or return a "no data" page for a workbook without visible sheets. A Limit error while
 * a sheet is read ends the conversion; another OfficeError costs just that sheet.
 */
#include "services/file_preview/xlsx/xlsx_html_converter.h"

#include "core/logging.h"
#include "services/file_preview/office/html_text.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"
#include "services/file_preview/sheet/csv_snapshot.h"
#include "services/file_preview/sheet/sheet_number_format.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"
#include "services/file_preview/xlsx/shared_formula.h"
#include "services/file_preview/xlsx/worksheet_stream.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <vector>

namespace kestrum::xlsx {

using office::OfficeError;
using office::XmlDocument;
using office::XmlElement;

namespace {

// The size of an Excel worksheet, counted from 1, so the last valid cell is XFD1048576.
// decodeCellReference refuses anything beyond it, which also keeps its results within int.
constexpr int kMaxRows = 1'048'576;
constexpr int kMaxColumns = 16'384;

// A named `sheet` element of the workbook. An empty relationshipId is allowed: the part path is
// then made from the sheet's position in the list.
struct SheetRef {
    QString name;
    QString relationshipId;
    bool hidden = false;
};

struct Rect {
    int firstRow, lastRow, firstCol, lastCol;
};

void logIssue(const QString &context, const QString &error)
{
    qCDebug(lcApp).noquote() << "Excel preview issue (" + context + "): " + error;
}

// The sheets of the workbook, and (when `dateSystem` is given) where its
// date serials count from.
std::vector<SheetRef> parseWorkbookSheetRefs(office::OfficeArchive &archive,
                                             sheet::DateSystem *dateSystem = nullptr)
{
    const std::optional<QByteArray> bytes = archive.read(QStringLiteral("xl/workbook.xml"));
    if (!bytes)
        throw OfficeError(OfficeError::Kind::Format, QStringLiteral("xl/workbook.xml not found in archive"));
    const XmlDocument doc = XmlDocument::parse(*bytes);
    // Stays at the 1900 system when there is no `workbookPr`; of several, the first one counts.
    if (dateSystem) {
        *dateSystem = sheet::DateSystem::from1900;
        for (const XmlElement &properties : doc.all(u"workbookPr")) {
            *dateSystem = sheet::dateSystemOf(properties.attribute(u"date1904"));
            break;
        }
    }
    std::vector<SheetRef> refs;
    for (const XmlElement &sheet : doc.all(u"sheet")) {
        // Unnamed sheets are left out before positions are counted, so the fallback path
        // "sheet%1.xml" numbers the entries of this list, hidden ones included.
        if (!sheet.hasAttribute(u"name"))
            continue;
        const QString state = sheet.attribute(u"state");
        // Both hidden states are treated alike; hidden sheets stay in the list so that positions
        // do not shift.
        refs.push_back({sheet.attribute(u"name"), sheet.hasAttribute(u"id") ? sheet.attribute(u"id") : QString(),
                        state == u"hidden" || state == u"veryHidden"});
    }
    if (refs.empty())
        throw OfficeError(OfficeError::Kind::Format, QStringLiteral("xl/workbook.xml has no sheets"));
    return refs;
}

// Maps relationship ids to targets as written; resolveWorksheetPath turns a target into an archive
// path. A missing or malformed part gives an empty map rather than an error, and the sheets then
// fall back to their numbered paths.
QHash<QString, QString> parseWorkbookRels(office::OfficeArchive &archive)
{
    QHash<QString, QString> map;
    try {
        const std::optional<QByteArray> bytes = archive.read(QStringLiteral("xl/_rels/workbook.xml.rels"));
        if (!bytes)
            return map;
        const XmlDocument doc = XmlDocument::parse(*bytes);
        for (const XmlElement &rel : doc.all(u"Relationship"))
            if (rel.hasPlainAttribute(u"Id") && rel.hasPlainAttribute(u"Target"))
                map.insert(rel.plainAttribute(u"Id"), rel.plainAttribute(u"Target"));
    } catch (const OfficeError &error) {
        // Limit errors are passed on here and in the other handlers that read parts: they mean the
        // input is too big, not that one part is damaged, so carrying on with less would defeat
        // the limit.
        if (error.kind() == OfficeError::Kind::Limit)
            throw;
        // Drops entries gathered before the error, so a part is used whole or not at all.
        map.clear();
    }
    return map;
}

// Without a readable part the list is empty, and cells of type "s" then come out as empty texts
// instead of failing the sheet. XlsxWorkbook differs: there a malformed part throws.
QStringList parseSharedStringsLenient(office::OfficeArchive &archive)
{
    try {
        const std::optional<QByteArray> bytes = archive.read(QStringLiteral("xl/sharedStrings.xml"));
        if (!bytes)
            return {};
        // With everyText false, phonetic runs stay out of the cell texts.
        return readSharedStrings(office::utf8Part(*bytes, false), false);
    } catch (const OfficeError &error) {
        if (error.kind() == OfficeError::Kind::Limit)
            throw;
        return {};
    }
}

// Targets are relative to the folder of the workbook part unless they start with a slash.
// "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" all give
// "xl/worksheets/sheet1.xml".
QString resolveWorksheetPath(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    if (target.startsWith(u"xl/"))
        return target;
    return QStringLiteral("xl/") + target;
}

// `formula`: the cell's formula, a shared one expanded.
QString cellTextFromXml(const RawCell &cell, const QString &formula, const QStringList &sharedStrings)
{
    // Comes before the type checks, so a formula cell shows its formula and not the stored result
    // in `value`.
    if (cell.hasFormula)
        return u'=' + formula;
    if (cell.type == u"inlineStr")
        return cell.inlineText;
    if (!cell.hasValue)
        return {};
    if (cell.type == u"s") {
        bool ok = false;
        const qlonglong index = cell.value.toLongLong(&ok);
        // An index that is no number or lies outside the list gives an empty text; the cell keeps
        // its place in the row.
        return ok && index >= 0 && index < sharedStrings.size() ? sharedStrings[qsizetype(index)] : QString();
    }
    // Upper case here, while cellValueToString writes "true" and "false" on the primary path.
    if (cell.type == u"b")
        return cell.value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // Numbers, dates and error texts pass unchanged: a date stored as the serial 45000 shows as
    // "45000", since this path does not look at styles.
    return cell.value;
}

// Bounds the table before it is laid out, as empty cells cost memory too. The product needs 64
// bits: a full sheet of 1048576 rows by 16384 columns is 17179869184 cells.
void checkGrid(qint64 rows, qint64 width)
{
    if (rows * width > kMaxHtmlGridCells)
        throw OfficeError(OfficeError::Kind::Limit, QStringLiteral("the sheet is too large to preview"));
}

// One row per `row` element, each as wide as the widest; merged ranges as
// written.
struct LenientSheet {
    QList<QStringList> rows;
    QStringList merges;
};

// Collects rows as sparse lists first, because the common width is known only after the last cell,
// and then spreads them into rows of equal length. The callbacks share `cells` and `widest`, with
// rowEnd closing what rowStart and cell have built.
LenientSheet readLenientSheet(const QByteArray &text, const QStringList &sharedStrings)
{
    // Each row's cells as placed (column, text); a later cell of a column
    // replaces an earlier one when the row is laid out.
    std::vector<std::vector<std::pair<int, QString>>> placed;
    std::vector<std::pair<int, QString>> cells;
    int widest = 0;
    LenientSheet sheet;
    // One object serves the whole sheet: a shared formula has its text in one cell, while the
    // others that use it may give just its index.
    SharedFormulas formulas;
    WorksheetEvents events;
    events.rowStart = [&](const QString &, const QString &) { cells.clear(); };
    events.cell = [&](const RawCell &cell) {
        // A cell without a usable reference has no known column and is dropped.
        if (!cell.hasRef)
            return;
        const std::optional<std::pair<int, int>> reference = decodeCellReference(cell.ref);
        if (!reference)
            return;
        const QString formula = formulas.formulaOf(cell, reference->first, reference->second);
        cells.emplace_back(reference->second, cellTextFromXml(cell, formula, sharedStrings));
        // The column is counted from 0, so a lone cell in column C (index 2) makes the sheet 3
        // wide.
        widest = qMax(widest, reference->second + 1);
    };
    events.rowEnd = [&] {
        placed.push_back(std::move(cells));
        // A moved-from vector has no specified content; clearing it gives the next row a known
        // empty start.
        cells.clear();
        // Checked after each row so that an oversized sheet stops the scan early instead of being
        // read to its end.
        checkGrid(qint64(placed.size()), widest);
    };
    events.mergeCell = [&](const QString &ref) { sheet.merges.append(ref); };
    scanWorksheet(text, events);
    checkGrid(qint64(placed.size()), widest);
    sheet.rows.reserve(qsizetype(placed.size()));
    for (std::vector<std::pair<int, QString>> &row : placed) {
        // Starts with `widest` empty strings, so gaps between cells become empty table cells and
        // every stored column is a valid index.
        QStringList texts(widest);
        for (auto &[column, value] : row)
            texts[column] = std::move(value);
        sheet.rows.append(std::move(texts));
    }
    return sheet;
}

// Declared ahead because SheetSink calls it; the definition follows decodeCellReference, which it
// uses for the merged ranges.
void renderSheetHtmlInto(QString &out, const QList<QStringList> &rows, const QStringList &mergedRanges);

// Where the sheets of a conversion go: one page with a tab a sheet, or a
// page a sheet.
struct SheetSink {
    bool separate = false;
    QString tabs;
    QString sheets;
    XlsxSheetPages pages;
    int count = 0;

    // Takes sheets in display order. `count` is the number added so far, so it serves as the index
    // of the next tab, and callers use it to see whether anything was added.
    void add(const QString &name, const QList<QStringList> &rows, const QStringList &merges)
    {
        if (separate) {
            QString sheet;
            renderSheetHtmlInto(sheet, rows, merges);
            pages.names.append(name);
            pages.pages.append(wrapInXlsxSheetPage(sheet));
        } else {
            appendSheetTab(tabs, sheets, name, rows, merges, count);
        }
        ++count;
    }
    // Writes a button and its content block as a pair. The page script matches the two by
    // position, so both strings must grow together and in the same order. Index 0 is the first
    // sheet added, not the first in the workbook: if that one is hidden or fails, the next one
    // still opens as active.
    static void appendSheetTab(QString &tabs, QString &sheets, const QString &name, const QList<QStringList> &rows,
                               const QStringList &merges, int index)
    {
        const QString k = QString::number(index);
        // The sheet name comes from the file and is escaped; `k` is a number made here.
        tabs += QLatin1String("<button class=\"") + (index == 0 ? QLatin1String("tab-btn active") : QLatin1String("tab-btn "))
            + QLatin1String("\" onclick=\"showSheet(") + k + QLatin1String(")\">") + office::escapeHtml(name)
            + QLatin1String("</button>");
        sheets += QLatin1String("<div class=\"");
        sheets += index == 0 ? QLatin1String("sheet-content active") : QLatin1String("sheet-content ");
        sheets += QLatin1String("\" id=\"sheet-");
        sheets += k;
        sheets += QLatin1String("\">");
        renderSheetHtmlInto(sheets, rows, merges);
        sheets += QLatin1String("</div>");
    }
};

// Appends the text escaped, each line feed then written as "<br>".
void appendCellText(QString &out, const QString &text)
{
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    // Start of the run not yet written. Ordinary characters just extend it, so text is copied in
    // runs: for "a<b" this appends "a", then "&lt;", and the final append adds "b".
    const QChar *plain = begin;
    for (const QChar *c = begin; c != end; ++c) {
        QLatin1String replacement;
        switch (c->unicode()) {
        case '&': replacement = QLatin1String("&amp;"); break;
        case '<': replacement = QLatin1String("&lt;"); break;
        case '>': replacement = QLatin1String("&gt;"); break;
        case '"': replacement = QLatin1String("&quot;"); break;
        case '\'': replacement = QLatin1String("&#39;"); break;
        case '\n': replacement = QLatin1String("<br>"); break;
        // Continues the for loop, not just the switch, and so skips the flush below.
        default: continue;
        }
        out.append(plain, c - plain);
        out += replacement;
        plain = c + 1;
    }
    out.append(plain, end - plain);
}

} // namespace

// Turns a reference such as "AB12" into a zero-based row and column. Letters are digits of base 26
// running from 1 to 26: A is 1, then 1 * 26 + 2 = 28 for AB, so the result is {11, 27}. Gives
// nothing for missing letters or digits, for other characters such as "$", for row 0 and for
// places beyond the sheet limits.
std::optional<std::pair<int, int>> decodeCellReference(QStringView reference)
{
    qsizetype i = 0;
    qint64 column = 0;
    // isLetter() accepts letters of any script; the bound of 128 keeps it to ASCII, where the
    // subtraction of 'A' holds. Lower case is accepted.
    while (i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 128) {
        column = column * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
        // Tested inside the loop, so a long run of letters stops before the number can overflow;
        // the row loop does the same.
        if (column > kMaxColumns)
            return std::nullopt;
        ++i;
    }
    if (i == 0 || i == reference.size())
        return std::nullopt;
    qint64 row = 0;
    for (; i < reference.size(); ++i) {
        const char16_t c = reference[i].unicode();
        if (c < '0' || c > '9')
            return std::nullopt;
        row = row * 10 + (c - '0');
        if (row > kMaxRows)
            return std::nullopt;
    }
    if (row < 1)
        return std::nullopt;
    return std::pair<int, int>(int(row - 1), int(column - 1));
}

QString renderSheetHtml(const QList<QStringList> &rows, const QStringList &mergedRanges)
{
    QString out;
    renderSheetHtmlInto(out, rows, mergedRanges);
    return out;
}

namespace {

// Appends one table, with the first row as header cells. It first works out which cells lie under
// a merged range and then writes the others, giving the top-left cell of a range its rowspan and
// colspan.
void renderSheetHtmlInto(QString &out, const QList<QStringList> &rows, const QStringList &mergedRanges)
{
    if (rows.isEmpty()) {
        out += QLatin1String("<div class=\"empty-message\">This sheet has no data.</div>");
        return;
    }
    // Merged ranges, clipped to the grid: how many ranges cover each cell
    // (a two-dimensional running sum, so a range of any size costs the same)
    // and the spans of each range's top-left cell.
    const int rowCount = int(rows.size());
    int width = 0;
    for (const QStringList &row : rows)
        width = qMax(width, int(row.size()));
    // Both maps are keyed by a range's top-left cell: `spans` holds its size in rows and columns,
    // `anchors` how many ranges start there.
    QHash<quint64, std::pair<int, int>> spans;
    QHash<quint64, int> anchors;
    std::vector<int> cover;
    // Packs row and column into one number, the row in the upper 32 bits: (1, 2) gives 4294967298.
    auto key = [](int r, int c) { return (quint64(quint32(r)) << 32) | quint32(c); };
    for (const QString &range : mergedRanges) {
        const QStringList ends = range.split(u':');
        // A range needs two corners, the first above and left of the second or equal to it; others
        // are ignored.
        if (ends.size() != 2)
            continue;
        const auto start = decodeCellReference(ends[0]);
        const auto end = decodeCellReference(ends[1]);
        if (!start || !end || end->first < start->first || end->second < start->second)
            continue;
        spans.insert(key(start->first, start->second), {end->first - start->first + 1, end->second - start->second + 1});
        const int firstRow = start->first;
        const int firstCol = start->second;
        // A range that starts outside the grid has no cell to carry it and covers nothing that is
        // drawn.
        if (firstRow >= rowCount || firstCol >= width)
            continue;
        ++anchors[key(firstRow, firstCol)];
        // Allocated with the first usable range, so a sheet without merges pays nothing. The extra
        // row and column take the marks that end a range at the edge of the grid.
        if (cover.empty())
            cover.assign(size_t(rowCount + 1) * size_t(width + 1), 0);
        // One past the last covered row and column, after clipping to the grid.
        const int lastRow = qMin(end->first, rowCount - 1) + 1;
        const int lastCol = qMin(end->second, width - 1) + 1;
        auto at = [&](int r, int c) -> int & { return cover[size_t(r) * size_t(width + 1) + size_t(c)]; };
        // Four marks describe a range of any size. For B2:C3 in a grid of at least 3 by 3 they are
        // +1 at (1,1), -1 at (1,3), -1 at (3,1) and +1 at (3,3); summed from the top left, this
        // gives 1 in the four cells of the range and 0 elsewhere.
        at(firstRow, firstCol) += 1;
        at(firstRow, lastCol) -= 1;
        at(lastRow, firstCol) -= 1;
        at(lastRow, lastCol) += 1;
    }
    if (!cover.empty()) {
        const size_t stride = size_t(width + 1);
        // Sums in place, so the order matters: the cells above, to the left and diagonally between
        // must already hold their totals. The diagonal is contained in both neighbours and is
        // therefore taken off once.
        for (int r = 0; r < rowCount; ++r)
            for (int c = 0; c < width; ++c) {
                int &v = cover[size_t(r) * stride + size_t(c)];
                if (r > 0)
                    v += cover[size_t(r - 1) * stride + size_t(c)];
                if (c > 0)
                    v += cover[size_t(r) * stride + size_t(c - 1)];
                if (r > 0 && c > 0)
                    v -= cover[size_t(r - 1) * stride + size_t(c - 1)];
            }
    }
    auto covered = [&](int r, int c) {
        if (cover.empty())
            return false;
        const int count = cover[size_t(r) * size_t(width + 1) + size_t(c)];
        // A cell is hidden when more ranges cover it than start at it. With A1:B2 alone, A1 has 1
        // against 1 and is drawn, while B2 has 1 against 0 and is skipped. A range listed twice
        // gives A1 2 against 2, so it is still drawn.
        return count > anchors.value(key(r, c), 0);
    };

    qsizetype textSize = 0;
    for (const QStringList &row : rows)
        for (const QString &text : row)
            textSize += text.size();
    // An estimate that saves regrowth: 9 characters for the tags of a row, 9 for those of a cell,
    // and 16 for the table's own 15. Escapes and span attributes come on top.
    out.reserve(out.size() + textSize + qsizetype(rowCount) * (9 + qsizetype(width) * 9) + 16);
    out += QLatin1String("<table>");
    for (int i = 0; i < rowCount; ++i) {
        const QLatin1String open = i == 0 ? QLatin1String("<th") : QLatin1String("<td");
        const QLatin1String close = i == 0 ? QLatin1String("</th>") : QLatin1String("</td>");
        out += QLatin1String("<tr>");
        const QStringList &row = rows[i];
        for (int j = 0; j < row.size(); ++j) {
            // Skipped cells must not be written at all, since the span of the range's first cell
            // already fills their place.
            if (covered(i, j))
                continue;
            out += open;
            if (!spans.isEmpty()) {
                const auto span = spans.constFind(key(i, j));
                if (span != spans.constEnd()) {
                    if (span->first > 1)
                        out += QLatin1String(" rowspan=\"") + QString::number(span->first) + u'"';
                    if (span->second > 1)
                        out += QLatin1String(" colspan=\"") + QString::number(span->second) + u'"';
                }
            }
            out += u'>';
            appendCellText(out, row[j]);
            out += close;
        }
        out += QLatin1String("</tr>");
    }
    out += QLatin1String("</table>");
}

} // namespace

namespace {

// False when the workbook has no visible sheet.
bool collectLenient(const QByteArray &bytes, SheetSink &sink)
{
    office::OfficeArchive archive(bytes);
    const std::vector<SheetRef> refs = parseWorkbookSheetRefs(archive);
    const QHash<QString, QString> rels = parseWorkbookRels(archive);
    const QStringList sharedStrings = parseSharedStringsLenient(archive);
    int attempted = 0;
    for (size_t j = 0; j < refs.size(); ++j) {
        const SheetRef &ref = refs[j];
        if (ref.hidden)
            continue;
        ++attempted;
        try {
            const auto target = rels.constFind(ref.relationshipId);
            // Used when the sheet has no id or the id is not in the map: the third sheet is then
            // looked for as "xl/worksheets/sheet3.xml".
            const QString path = ref.relationshipId.isEmpty() || target == rels.constEnd()
                ? QStringLiteral("xl/worksheets/sheet%1.xml").arg(j + 1)
                : resolveWorksheetPath(*target);
            const std::optional<QByteArray> part = archive.read(path);
            if (!part)
                throw OfficeError(OfficeError::Kind::Format, QStringLiteral("worksheet part not found: ") + path);
            const LenientSheet sheet = readLenientSheet(office::utf8Part(*part, false), sharedStrings);
            sink.add(ref.name, sheet.rows, sheet.merges);
        } catch (const OfficeError &error) {
            if (error.kind() == OfficeError::Kind::Limit)
                throw;
            logIssue(QStringLiteral("lenient sheet \"") + ref.name + u'"', error.message());
        }
    }
    // Visible sheets that all failed are an error, while a workbook with just hidden sheets
    // returns false and gets the empty page.
    if (attempted > 0 && sink.count == 0)
        throw OfficeError(OfficeError::Kind::Format, QStringLiteral("No sheets could be recovered by lenient parser"));
    return attempted > 0;
}

} // namespace

QString convertXlsxToHtmlLenient(const QByteArray &bytes, const QString &fileName)
{
    SheetSink sink;
    if (!collectLenient(bytes, sink))
        return buildXlsxEmptyHtml(fileName);
    return wrapInXlsxDocumentShell(sink.sheets, sink.tabs);
}

XlsxSheetPages convertXlsxToSheetPagesLenient(const QByteArray &bytes, const QString &fileName)
{
    SheetSink sink;
    sink.separate = true;
    // The empty page comes without a sheet name, so `names` is empty while `pages` has one entry.
    if (!collectLenient(bytes, sink))
        return XlsxSheetPages{{}, {buildXlsxEmptyHtml(fileName)}};
    // A member is not moved implicitly on return; without std::move the pages would be copied.
    return std::move(sink.pages);
}

namespace {

// The start of both page kinds, up to the open body, which the callers must close. Built once; the
// reference stays valid for the life of the program. As arg() fills in the font, a percent sign
// directly before a digit in the style text would be read as a placeholder.
const QString &sheetPageHead()
{
    static const QString head = QStringLiteral(R"(<!DOCTYPE html>
<html>
<head>
<meta name="viewport" content="width=device-width, initial-scale=1.0, maximum-scale=5.0, user-scalable=yes">
<meta charset="UTF-8">
<style>
* { margin: 0; padding: 0; box-sizing: border-box; }
html, body { height: 100%; }
body { display: flex; flex-direction: column; height: 100vh; font-family: %1; font-size: 14px; background: #f9fafb; color: #1f2937; }
.tabs-container { display: flex; flex-shrink: 0; overflow-x: auto; background: #ffffff; border-bottom: 1px solid #e5e7eb; }
.tab-btn { border: none; border-bottom: 2px solid transparent; background: none; padding: 10px 16px; font-size: 14px; white-space: nowrap; color: #6b7280; cursor: pointer; }
.tab-btn:hover { background: #f3f4f6; }
.tab-btn.active { color: #2563eb; border-bottom-color: #2563eb; }
.sheets-wrapper { flex: 1; overflow: auto; }
.sheet-content { display: none; padding: 16px; min-width: fit-content; }
.sheet-content.active { display: block; }
table { border-collapse: collapse; background: #ffffff; border-radius: 8px; overflow: hidden; box-shadow: 0 1px 3px rgba(0, 0, 0, 0.08); }
th, td { padding: 10px 14px; border: 1px solid #e5e7eb; text-align: left; white-space: pre-wrap; word-wrap: break-word; overflow-wrap: break-word; min-width: 80px; max-width: 300px; }
th { background: #f3f4f6; font-weight: 600; position: sticky; top: 0; }
tr:nth-child(even) td { background: #f9fafb; }
tr:hover td { background: #eef2ff; }
.empty-message { padding: 40px; text-align: center; color: #9ca3af; }
</style>
</head>
<body>
)").arg(office::pageFontStack());
    return head;
}

} // namespace

// Joins the parts with + and not with arg(), so that a cell text like "%1" is left alone. The
// class names in the script and the styles must match those written by SheetSink.
QString wrapInXlsxDocumentShell(const QString &sheetsHtml, const QString &tabsHtml)
{
    static const QString head = sheetPageHead() + QStringLiteral("<div class=\"tabs-container\">");
    static const QString middle = QStringLiteral("</div>\n<div class=\"sheets-wrapper\">");
    static const QString tail = QStringLiteral(R"(</div>
<script>
function showSheet(index) {
  var tabs = document.getElementsByClassName('tab-btn');
  var sheets = document.getElementsByClassName('sheet-content');
  for (var i = 0; i < tabs.length; i++) { if (i === index) tabs[i].classList.add('active'); else tabs[i].classList.remove('active'); }
  for (var j = 0; j < sheets.length; j++) { if (j === index) sheets[j].classList.add('active'); else sheets[j].classList.remove('active'); }
}
</script>
</body>
</html>
)");
    return head + tabsHtml + middle + sheetsHtml + tail;
}

// The "active" class is needed even for a single sheet: the shared styles hide any other
// sheet-content block, and this page has no script to show it.
QString wrapInXlsxSheetPage(const QString &sheetHtml)
{
    return sheetPageHead() + QStringLiteral("<div class=\"sheets-wrapper\"><div class=\"sheet-content active\">")
        + sheetHtml + QStringLiteral("</div></div>\n</body>\n</html>\n");
}

QString buildXlsxEmptyHtml(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "report.xlsx" shows "XLSX" in the icon; a name without a dot is shown there whole.
    const QString extension = (dot < 0 ? fileName : fileName.mid(dot + 1)).toUpper();
    return QStringLiteral(R"(<!DOCTYPE html>
<html>
<head>
<meta name="viewport" content="width=device-width, initial-scale=1.0">
<meta charset="UTF-8">
<style>
body { margin: 0; height: 100vh; display: flex; align-items: center; justify-content: center; font-family: %1; background: #f9fafb; }
.card { display: flex; flex-direction: column; align-items: center; gap: 12px; padding: 32px; background: #ffffff; border-radius: 12px; box-shadow: 0 1px 3px rgba(0, 0, 0, 0.08); }
.icon { width: 80px; height: 80px; border-radius: 16px; background: #e5e7eb; color: #4b5563; display: flex; align-items: center; justify-content: center; font-weight: 700; }
.name { font-weight: 600; color: #1f2937; word-break: break-all; }
.message { color: #6b7280; }
</style>
</head>
<body>
<div class="card"><div class="icon">)").arg(office::pageFontStack())
        + office::escapeHtml(extension) + QLatin1String("</div><div class=\"name\">") + office::escapeHtml(fileName)
        + QLatin1String("</div><div class=\"message\">This Excel file has no data to preview.</div></div>\n</body>\n</html>\n");
}

namespace {

QString twoDigits(int value)
{
    // 7 becomes "07"; longer numbers are not cut.
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

// A date with time reads like "2024-03-05 07:08:09". Formulas get the same leading "=" as on the
// lenient path.
QString cellValueToString(const TypedCellValue &value)
{
    using Kind = TypedCellValue::Kind;
    // Dates and times are written only for the cells that hold one.
    const auto date = [&] { return QString::number(value.year) + u'-' + twoDigits(value.month) + u'-' + twoDigits(value.day); };
    const auto time = [&] { return twoDigits(value.hour) + u':' + twoDigits(value.minute) + u':' + twoDigits(value.second); };
    switch (value.kind) {
    case Kind::None: return {};
    case Kind::Text: return value.text;
    case Kind::Integer: return QString::number(value.integer);
    case Kind::Float: return sheet::shortestDouble(value.number);
    case Kind::Boolean: return value.flag ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Formula: return u'=' + value.text;
    case Kind::Date: return date();
    case Kind::DateTime: return date() + u' ' + time();
    case Kind::Time: return time();
    }
    return {};
}

// What readSheet needs after construction. The archive stays open because worksheets are read on
// demand, and the position in `sheets` is the index that sheetNames and readSheet share.
struct XlsxWorkbook::Data {
    explicit Data(const QByteArray &bytes)
        : archive(bytes)
    {
    }
    office::OfficeArchive archive;
    std::vector<std::pair<QString, QString>> sheets; // name, part path
    QStringList strings;
    sheet::XlsxStyleTable styles;
    sheet::DateSystem dateSystem = sheet::DateSystem::from1900;
};

XlsxWorkbook::XlsxWorkbook(const QByteArray &bytes)
    : d(std::make_unique<Data>(bytes))
{
    // Reads everything the sheets have in common, but no worksheet, so a damaged sheet does not
    // show until readSheet is called for it.
    const std::vector<SheetRef> refs = parseWorkbookSheetRefs(d->archive, &d->dateSystem);
    const QHash<QString, QString> rels = parseWorkbookRels(d->archive);
    for (size_t j = 0; j < refs.size(); ++j) {
        const auto target = rels.constFind(refs[j].relationshipId);
        d->sheets.emplace_back(refs[j].name, refs[j].relationshipId.isEmpty() || target == rels.constEnd()
                                                 ? QStringLiteral("xl/worksheets/sheet%1.xml").arg(j + 1)
                                                 : resolveWorksheetPath(*target));
    }
    if (const std::optional<QByteArray> strings = d->archive.read(QStringLiteral("xl/sharedStrings.xml")))
        d->strings = readSharedStrings(office::utf8Part(*strings, false), false);
    d->styles = sheet::XlsxStyleTable::parse(d->archive.read(QStringLiteral("xl/styles.xml")));
}

// Defaulted here, after Data is complete: std::unique_ptr needs the full type to delete it.
XlsxWorkbook::~XlsxWorkbook() = default;

QStringList XlsxWorkbook::sheetNames() const
{
    QStringList names;
    for (const auto &sheet : d->sheets)
        names.append(sheet.first);
    return names;
}

namespace {

// A number written with a date format, as a date, a time or both; none for
// a serial outside the range of dates.
std::optional<TypedCellValue> dateOf(double serial, sheet::DateSystem system)
{
    qint64 ms = 0;
    try {
        ms = sheet::SheetNumberFormat::serialToDateUtc(serial, system);
    } catch (const OfficeError &) {
        return std::nullopt;
    }
    // Read back as UTC, matching serialToDateUtc; local time would shift the hours and could
    // change the day.
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    TypedCellValue value;
    // The whole-number test comes first, so 0 is a date and not midnight as a time. 0.25 is a
    // time, 45000 a date and 45000.25 both.
    value.kind = std::trunc(serial) == serial ? TypedCellValue::Kind::Date
        : serial >= 0 && serial < 1           ? TypedCellValue::Kind::Time
                                              : TypedCellValue::Kind::DateTime;
    value.year = instant.date().year();
    value.month = instant.date().month();
    value.day = instant.date().day();
    value.hour = instant.time().hour();
    value.minute = instant.time().minute();
    value.second = instant.time().second();
    return value;
}

// `formula`: the cell's formula, a shared one expanded.
TypedCellValue typedValueOf(const RawCell &cell, const QString &formula, const QStringList &strings,
                            const sheet::XlsxStyleTable &styles, sheet::DateSystem dateSystem)
{
    using Kind = TypedCellValue::Kind;
    TypedCellValue value;
    // A formula hides the cell's type and stored result, as on the lenient path.
    if (cell.hasFormula) {
        value.kind = Kind::Formula;
        value.text = formula;
        return value;
    }
    // These types give a Text even when it is empty or the index is bad, so such cells still count
    // towards the size of the grid.
    if (cell.type == u"s" || cell.type == u"inlineStr" || cell.type == u"str" || cell.type == u"e") {
        value.kind = Kind::Text;
        if (cell.type == u"s") {
            bool ok = false;
            const qint64 index = cell.value.trimmed().toLongLong(&ok);
            if (ok && index >= 0 && index < strings.size())
                value.text = strings[qsizetype(index)];
        } else {
            value.text = cell.type == u"inlineStr" ? cell.inlineText : cell.value;
        }
        return value;
    }
    if (cell.type == u"b") {
        value.kind = Kind::Boolean;
        value.flag = cell.value.trimmed() == u"1";
        return value;
    }
    // Cells that carry just a style keep kind None, which readSheet drops.
    if (!cell.hasValue || cell.value.isEmpty())
        return value;
    if (cell.type == u"d") {
        const QDateTime instant = QDateTime::fromString(cell.value.trimmed(), Qt::ISODateWithMs);
        if (instant.isValid()) {
            // The letter T separates date and time in ISO 8601, so its presence decides the kind;
            // a value that cannot be parsed stays as text.
            value.kind = cell.value.contains(u'T') ? Kind::DateTime : Kind::Date;
            value.year = instant.date().year();
            value.month = instant.date().month();
            value.day = instant.date().day();
            value.hour = instant.time().hour();
            value.minute = instant.time().minute();
            value.second = instant.time().second();
            return value;
        }
        value.kind = Kind::Text;
        value.text = cell.value;
        return value;
    }
    const sheet::CellValue number = sheet::numberOrNone(cell.value);
    const qint64 *whole = std::get_if<qint64>(&number);
    const double *fraction = std::get_if<double>(&number);
    // What is no number, or not a finite one, is kept as the text written. Past this point exactly
    // one of the two pointers can be used as the value.
    if (!whole && (!fraction || !std::isfinite(*fraction))) {
        value.kind = Kind::Text;
        value.text = cell.value;
        return value;
    }
    bool styled = false;
    const qint64 style = cell.hasStyle ? cell.style.trimmed().toLongLong(&styled) : 0;
    // Stays false for a cell without a style or with one that is no number; such a cell is never
    // taken for a date.
    if (styled) {
        const std::optional<QString> code = styles.numberFormat(style);
        if (code && sheet::SheetNumberFormat::isDatePattern(code->trimmed()))
            if (std::optional<TypedCellValue> date = dateOf(whole ? double(*whole) : *fraction, dateSystem))
                return *date;
    }
    if (whole) {
        value.kind = Kind::Integer;
        value.integer = *whole;
    } else {
        value.kind = Kind::Float;
        value.number = *fraction;
    }
    return value;
}

} // namespace

// Places cells by their references, so rows and columns missing from the part become empty ones.
// The result is a full rectangle from A1 to the last used row and column; without used cells it
// has no rows. `index` counts as in sheetNames.
XlsxWorkbook::Grid XlsxWorkbook::readSheet(int index)
{
    // at() throws std::out_of_range for a bad index, negative ones included, since the cast makes
    // them very large.
    const QString &path = d->sheets.at(size_t(index)).second;
    const std::optional<QByteArray> part = d->archive.read(path);
    if (!part)
        throw OfficeError(OfficeError::Kind::Format, QStringLiteral("worksheet part not found: ") + path);
    // The used cells by row (a later cell of a place replaces an earlier one).
    QHash<int, std::vector<std::pair<int, TypedCellValue>>> used;
    int lastRow = -1;
    int lastCol = -1;
    Grid grid;
    SharedFormulas formulas;
    WorksheetEvents events;
    events.cell = [&](const RawCell &cell) {
        if (!cell.hasRef)
            return;
        const std::optional<std::pair<int, int>> reference = decodeCellReference(cell.ref);
        if (!reference)
            return;
        const QString formula = formulas.formulaOf(cell, reference->first, reference->second);
        TypedCellValue value = typedValueOf(cell, formula, d->strings, d->styles, d->dateSystem);
        // Empty cells do not widen the grid, and a later empty one does not replace an earlier
        // value for the same place.
        if (value.kind == TypedCellValue::Kind::None)
            return;
        lastRow = qMax(lastRow, reference->first);
        lastCol = qMax(lastCol, reference->second);
        // Checked before the cell is stored: one cell far down and to the right is enough to ask
        // for a huge rectangle.
        checkGrid(qint64(lastRow) + 1, qint64(lastCol) + 1);
        used[reference->first].emplace_back(reference->second, std::move(value));
    };
    events.mergeCell = [&](const QString &ref) { grid.mergedRanges.append(ref); };
    scanWorksheet(office::utf8Part(*part, false), events);
    grid.rows.reserve(lastRow + 1);
    for (int r = 0; r <= lastRow; ++r) {
        // Starts with lastCol + 1 values; places no cell fills keep the default value.
        QList<TypedCellValue> row(lastCol + 1);
        const auto found = used.find(r);
        if (found != used.end())
            for (auto &[column, value] : *found)
                row[column] = std::move(value);
        grid.rows.append(std::move(row));
    }
    return grid;
}

namespace {

// The primary path: reads typed sheets and turns them into texts. sheetNames carries no
// visibility, so the workbook part is parsed a second time for the hidden names.
void collectPrimary(const QByteArray &bytes, SheetSink &sink)
{
    XlsxWorkbook workbook(bytes);
    QSet<QString> hidden;
    try {
        office::OfficeArchive archive(bytes);
        for (const SheetRef &ref : parseWorkbookSheetRefs(archive))
            if (ref.hidden)
                hidden.insert(ref.name);
    } catch (const OfficeError &error) {
        // Not fatal: sheets whose state could not be found out are shown.
        logIssue(QStringLiteral("hidden sheet detection"), error.message());
    }
    const QStringList names = workbook.sheetNames();
    for (int i = 0; i < names.size(); ++i) {
        // Hidden sheets are skipped here and not removed from `names`, because `i` must stay the
        // index readSheet expects.
        if (hidden.contains(names[i]))
            continue;
        XlsxWorkbook::Grid grid;
        try {
            grid = workbook.readSheet(i);
        } catch (const OfficeError &error) {
            if (error.kind() == OfficeError::Kind::Limit)
                throw;
            logIssue(QStringLiteral("sheet \"") + names[i] + QStringLiteral("\" rows"), error.message());
            continue;
        }
        QList<QStringList> rows;
        rows.reserve(grid.rows.size());
        // as_const keeps the loop from detaching the list, which could copy it.
        for (const QList<TypedCellValue> &row : std::as_const(grid.rows)) {
            QStringList texts;
            texts.reserve(row.size());
            for (const TypedCellValue &value : row)
                texts.append(cellValueToString(value));
            rows.append(std::move(texts));
        }
        sink.add(names[i], rows, grid.mergedRanges);
    }
}

} // namespace

QString convertXlsxToHtml(const QByteArray &bytes, const QString &fileName)
{
    SheetSink sink;
    collectPrimary(bytes, sink);
    // Also reached when every visible sheet failed to read; the lenient converter throws in that
    // case.
    if (sink.count == 0)
        return buildXlsxEmptyHtml(fileName);
    return wrapInXlsxDocumentShell(sink.sheets, sink.tabs);
}

XlsxSheetPages convertXlsxToSheetPages(const QByteArray &bytes, const QString &fileName)
{
    SheetSink sink;
    sink.separate = true;
    collectPrimary(bytes, sink);
    if (sink.count == 0)
        return XlsxSheetPages{{}, {buildXlsxEmptyHtml(fileName)}};
    return std::move(sink.pages);
}

} // namespace kestrum::xlsx
