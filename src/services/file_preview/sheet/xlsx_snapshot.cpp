/*
 * Turns the bytes of an xlsx workbook into a SheetWorkbook: the grid, merges, sizes, styles and
 * shown text of its sheets. XlsxSnapshot::parse reads the shared strings, styles, relationships
 * and sheet list first, because cells refer to them by index or id. One WorkbookReader then takes
 * the sheets in workbook order; scanWorksheet feeds it events, and its callbacks fill a SheetData.
 * XlsxStyleTable resolves a cell's style index to a CellStyle and a number format code. The style
 * cache and the cell count span all sheets, so the preview limit applies to the workbook as a
 * whole.
 */
#include "services/file_preview/sheet/xlsx_snapshot.h"

#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"
#include "services/file_preview/sheet/csv_snapshot.h"
#include "services/file_preview/sheet/sheet_number_format.h"
#include "services/file_preview/xlsx/worksheet_stream.h"
#include "services/file_preview/xlsx/xlsx_html_converter.h"

#include <cmath>
#include <numeric>

namespace kestrum::sheet {

using office::OfficeError;
using office::XmlDocument;
using office::XmlElement;

namespace {

// Takes the bytes as they come from the archive and converts them itself. Parts fetched through
// the `part` lambda in XlsxSnapshot::parse are already converted and go to the stream readers
// instead.
XmlDocument parseLenient(const QByteArray &bytes)
{
    return XmlDocument::parse(office::utf8Part(bytes, true));
}

// None for empty text, text that is no number, and infinite or NaN values, so callers can round
// the result and store it without another check.
std::optional<double> numberOf(const QString &text)
{
    const CellValue value = numberOrNone(text);
    if (const qint64 *whole = std::get_if<qint64>(&value))
        return double(*whole);
    if (const double *number = std::get_if<double>(&value); number && std::isfinite(*number))
        return *number;
    return std::nullopt;
}

// The fallback also stands in for a fraction such as "3.5" and for a number outside the range of
// int, since toInt fails on both.
int integerOr(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Only `rgb` is read: its last six digits, fully opaque.
std::optional<quint32> colorOf(const XmlElement &element)
{
    // A colour given in another way, such as by theme or palette index, counts as no colour. For
    // "FF1F4E78" the last six digits give 0xff1f4e78.
    if (!element || !element.hasAttribute(u"rgb"))
        return std::nullopt;
    const QString rgb = element.attribute(u"rgb");
    if (rgb.size() < 6)
        return std::nullopt;
    bool ok = false;
    const QString digits = rgb.right(6);
    // toUInt in base 16 would also take a prefix or spaces, as in "0x12ab", so each character is
    // checked first.
    for (const QChar c : digits)
        if (!isxdigit(c.toLatin1()) || c.unicode() > 127)
            return std::nullopt;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return 0xff000000u | value;
}

// Named styles not listed, such as "thin" or "dotted", get width 1. "none" must be sorted out by
// the caller, or it too would become a line.
double borderWidth(QStringView style)
{
    if (style == u"medium" || style == u"mediumDashed" || style == u"mediumDashDot" || style == u"mediumDashDotDot"
        || style == u"slantDashDot")
        return 1.5;
    if (style == u"thick" || style == u"double")
        return 2;
    return 1;
}

// None leaves the alignment unset in the cell's style, as for "general".
std::optional<HAlign> hAlignOf(QStringView value)
{
    if (value == u"left")
        return HAlign::Left;
    if (value == u"center" || value == u"centerContinuous")
        return HAlign::Center;
    if (value == u"right")
        return HAlign::Right;
    if (value == u"justify" || value == u"distributed")
        return HAlign::Justify;
    return std::nullopt;
}

std::optional<VAlign> vAlignOf(QStringView value)
{
    if (value == u"top")
        return VAlign::Top;
    if (value == u"center")
        return VAlign::Middle;
    if (value == u"bottom")
        return VAlign::Bottom;
    return std::nullopt;
}

// Formats that a workbook may use by id alone, without a `numFmt` element. Ids absent from both
// this table and the workbook resolve to no format in numberFormat.
const QHash<int, QString> &builtInFormats()
{
    static const QHash<int, QString> formats{
        {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"},
        {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ?\?/??"}, {14, "mm-dd-yy"}, {15, "d-mmm-yy"}, {16, "d-mmm"},
        {17, "mmm-yy"}, {18, "h:mm AM/PM"}, {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"},
        {22, "m/d/yy h:mm"}, {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;[Red](#,##0)"}, {39, "#,##0.00;(#,##0.00)"},
        {40, "#,##0.00;[Red](#,##0.00)"}, {44, "_(\"$\"* #,##0.00_)"}, {45, "mm:ss"}, {46, "[h]:mm:ss"},
        {47, "mmss.0"}, {48, "##0.0E+0"}, {49, "@"}};
    return formats;
}

// Relationship ids mapped to targets as written; a repeated id keeps its last target. A missing
// part gives an empty map, and the sheets are then looked for under their numbered default paths.
QHash<QString, QString> readRelationships(const std::optional<QByteArray> &part)
{
    QHash<QString, QString> map;
    if (!part)
        return map;
    const XmlDocument doc = parseLenient(*part);
    for (const XmlElement &rel : doc.all(u"Relationship"))
        if (rel.hasPlainAttribute(u"Id") && rel.hasPlainAttribute(u"Target"))
            map.insert(rel.plainAttribute(u"Id"), rel.plainAttribute(u"Target"));
    return map;
}

// Makes an archive path of a target: "/xl/worksheets/sheet1.xml" loses its slash, and
// "worksheets/sheet1.xml" gains "xl/". Backslashes are turned first so that both prefix tests see
// them as slashes.
QString normaliseTarget(QString target)
{
    target.replace(u'\\', u'/');
    if (target.startsWith(u'/'))
        return target.mid(1);
    if (!target.startsWith(QLatin1String("xl/")))
        return QStringLiteral("xl/") + target;
    return target;
}

// A reference with an optional "$" before its letters and before its digits.
std::optional<std::pair<int, int>> decodeRef(const QString &ref)
{
    QString plain = ref;
    if (plain.startsWith(u'$'))
        plain.remove(0, 1);
    // The second "$" can only stand right after the letters, so they are counted to find it:
    // "$B$7" becomes "B$7", then "B7". The decoded pair is row, then column.
    qsizetype letters = 0;
    while (letters < plain.size() && plain[letters].isLetter())
        ++letters;
    if (letters < plain.size() && plain[letters] == u'$')
        plain.remove(letters, 1);
    return xlsx::decodeCellReference(plain);
}

// One `col` element: `min` and `max` count from 1 and are both included, while the width is
// already in pixels.
struct ColumnWidth {
    int min;
    int max;
    double pixels;
};

// Reads the sheets of one workbook. It keeps references to the strings, the styles and the cell
// counter, so these must outlive it.
class WorkbookReader {
public:
    WorkbookReader(const QStringList &strings, const XlsxStyleTable &styles, DateSystem dateSystem, qint64 &cellCount)
        : m_strings(strings)
        , m_styles(styles)
        , m_dateSystem(dateSystem)
        , m_cellCount(cellCount)
        , m_styleCache(styles.xfs.size())
    {
    }

    SheetData readSheet(const QString &id, const QString &name, const QByteArray &text)
    {
        SheetData sheet;
        sheet.id = id;
        sheet.name = name;
        int largestRow = 0;
        int largestCol = 0;
        std::vector<ColumnWidth> widths;
        // The callbacks write to the locals of this call by reference, so `events` must not be
        // used once readSheet has returned.
        xlsx::WorksheetEvents events;
        events.rowStart = [&](const QString &r, const QString &ht) {
            const std::optional<double> height = numberOf(ht);
            const int row = integerOr(r, 0);
            // Heights are in points: 15 becomes 15 * 4 / 3 = 20 pixels. A row without a readable
            // number gets 0 and fails the range test; the others are stored counting from 0.
            if (height && row >= 1 && row <= 1'048'576)
                sheet.rowHeights.insert(row - 1, std::round(*height * 4 / 3));
        };
        events.cell = [&](const xlsx::RawCell &raw) {
            if (!raw.hasRef)
                return;
            const auto reference = decodeRef(raw.ref);
            if (!reference)
                return;
            // Stays false for a missing or unreadable style index, which is not the same as index
            // 0: that one is looked up like the rest.
            bool styled = false;
            qint64 styleIndex = 0;
            if (raw.hasStyle)
                styleIndex = raw.style.trimmed().toLongLong(&styled);
            // Points into the style cache, which is never resized after construction, so it holds
            // until the style is copied into the cell below.
            const std::optional<CellStyle> *style = styled ? &styleFor(styleIndex) : nullptr;
            CellValue value = valueOf(raw);
            const QString *text = std::get_if<QString>(&value);
            // An empty cell is kept only for its style, so that filled or bordered blanks still
            // show. Dropped cells count neither towards the limit nor towards the size of the
            // grid.
            if ((std::holds_alternative<std::monostate>(value) || (text && text->isEmpty())) && !(style && *style))
                return;
            const std::optional<QString> code = styled ? m_styles.numberFormat(styleIndex) : std::nullopt;
            QString shown;
            try {
                shown = SheetNumberFormat::format(value, code, m_dateSystem);
            } catch (const OfficeError &) {
                // A date-coded number that is no date shows as the number;
                // the rest of the workbook still reads.
                shown = SheetNumberFormat::plainNumber(value);
            }
            // A cell stored at a taken place replaces the old one, so the growth of the count is
            // added rather than one per event.
            const qint64 before = sheet.cells.count();
            sheet.cells.set(reference->first, reference->second,
                            SheetCell{std::move(value), std::move(shown), style ? *style : std::nullopt});
            m_cellCount += sheet.cells.count() - before;
            if (m_cellCount > kMaxPreviewCells)
                throw OfficeError(OfficeError::Kind::Limit, QStringLiteral("the workbook has too many cells to preview"));
            largestRow = qMax(largestRow, reference->first);
            largestCol = qMax(largestCol, reference->second);
        };
        // "A1:C2" gives rows 0 to 1 and columns 0 to 2; a single reference is its own start and
        // end. A merge enlarges the grid even where no cells are stored.
        events.mergeCell = [&](const QString &ref) {
            const QStringList parts = ref.split(u':');
            const auto start = decodeRef(parts[0]);
            const auto end = decodeRef(parts.size() > 1 ? parts[1] : parts[0]);
            // A range written end first is left out, as the page converter does.
            if (!start || !end || end->first < start->first || end->second < start->second)
                return;
            sheet.merges.push_back(CellMerge{start->first, end->first, start->second, end->second});
            largestRow = qMax(largestRow, end->first);
            largestCol = qMax(largestCol, end->second);
        };
        // Widths are in characters of about 7 pixels plus 5 of padding: 10 becomes 75. They are
        // only collected here, because clipping them needs the final column count.
        events.column = [&](const QString &min, const QString &max, const QString &width) {
            if (const std::optional<double> w = numberOf(width))
                widths.push_back({integerOr(min, 1), integerOr(max, 1), std::round(*w * 7 + 5)});
        };
        xlsx::scanWorksheet(text, events);
        // The indexes count from 0, hence the + 1. Small sheets are padded to 30 rows and 10
        // columns. applyWidths relies on colCount, so it must come after.
        sheet.rowCount = qMax(largestRow + 1, 30);
        sheet.colCount = qMax(largestCol + 1, 10);
        applyWidths(sheet, widths);
        return sheet;
    }

private:
    // A later `col` replaces an earlier one: taken last first, each column is
    // set once (skipping set columns through a chain of next free columns),
    // so ranges over the whole sheet cost the same as narrow ones.
    static void applyWidths(SheetData &sheet, const std::vector<ColumnWidth> &widths)
    {
        if (widths.empty())
            return;
        // An entry that holds its own index is a free column; a set one points further right. The
        // extra last entry is never set and ends each search.
        std::vector<int> nextFree(size_t(sheet.colCount) + 1);
        std::iota(nextFree.begin(), nextFree.end(), 0);
        auto find = [&](int c) {
            while (nextFree[size_t(c)] != c) {
                // Shortens the chain while walking it, so later searches over the same columns
                // take fewer steps.
                nextFree[size_t(c)] = nextFree[size_t(nextFree[size_t(c)])];
                c = nextFree[size_t(c)];
            }
            return c;
        };
        // With columns 1-5 at 64 and then 2-3 at 100, the second range sets indexes 1 and 2 first;
        // the first range then fills only 0, 3 and 4.
        for (auto it = widths.rbegin(); it != widths.rend(); ++it) {
            // The subtraction is done in 64 bits so that the smallest int cannot overflow.
            const int low = int(qMax<qint64>(qint64(it->min) - 1, 0));
            const int high = int(qMin<qint64>(qint64(it->max) - 1, sheet.colCount - 1));
            // A range that lies wholly past the grid has low above high. It must not reach `find`,
            // which would index beyond nextFree, so the loop starts past its end instead.
            for (int c = low <= high ? find(low) : high + 1; c <= high; c = find(c)) {
                sheet.colWidths.insert(c, it->pixels);
                nextFree[size_t(c)] = c + 1;
            }
        }
    }

    // Works out each style once, on first use. The reference stays valid as long as the reader
    // does, or for good in the case of the static `none`.
    const std::optional<CellStyle> &styleFor(qint64 index)
    {
        static const std::optional<CellStyle> none;
        if (index < 0 || index >= qint64(m_styleCache.size()))
            return none;
        auto &cached = m_styleCache[size_t(index)];
        if (!cached)
            cached = m_styles.styleFor(index);
        return *cached;
    }

    // The cell's type decides how its raw text is read. Only a cell of none of the named types is
    // tried as a number.
    CellValue valueOf(const xlsx::RawCell &raw) const
    {
        if (raw.type == u"s") {
            bool ok = false;
            const qint64 index = raw.value.trimmed().toLongLong(&ok);
            // A broken index into the shared strings gives empty text, so the cell is dropped
            // unless it has a style.
            if (!raw.hasValue || !ok || index < 0 || index >= m_strings.size())
                return QString();
            return m_strings[qsizetype(index)];
        }
        if (raw.type == u"inlineStr")
            return raw.hasInline ? raw.inlineText : QString();
        // Formula text and error values such as "#DIV/0!" are kept as written.
        if (raw.type == u"str" || raw.type == u"e")
            return raw.value;
        if (raw.type == u"b")
            return raw.hasValue && raw.value == u"1";
        if (!raw.hasValue || raw.value.isEmpty())
            return std::monostate{};
        CellValue number = numberOrNone(raw.value);
        // Content that does not parse as a number is shown as text rather than lost.
        if (std::holds_alternative<std::monostate>(number))
            return raw.value;
        return number;
    }

    const QStringList &m_strings;
    const XlsxStyleTable &m_styles;
    DateSystem m_dateSystem;
    qint64 &m_cellCount;
    // The outer optional tells whether the entry has been worked out, the inner one whether the
    // style has anything to show; "no style" is thus remembered too.
    std::vector<std::optional<std::optional<CellStyle>>> m_styleCache;
};

} // namespace

// Without a styles part the table stays empty, even of built-in formats, and lookups by any index
// give none.
XlsxStyleTable XlsxStyleTable::parse(const std::optional<QByteArray> &part)
{
    XlsxStyleTable table;
    if (!part)
        return table;
    const XmlDocument doc = parseLenient(*part);
    const XmlElement root = doc.root();
    table.numFmts = builtInFormats();
    // Runs after the built-in formats are in place, so a workbook's own code for the same id wins.
    for (const XmlElement &format : doc.all(u"numFmt")) {
        bool ok = false;
        const int id = format.attribute(u"numFmtId").trimmed().toInt(&ok);
        if (ok && format.hasAttribute(u"formatCode"))
            table.numFmts.insert(id, format.attribute(u"formatCode"));
    }
    // Cells and xfs refer to entries by position. Reading only the direct children of the named
    // list keeps out fonts, fills and borders that stand elsewhere, such as in conditional
    // formats, which would shift the positions.
    auto firstOf = [&](QStringView name) { return root.is(name) ? root : root.findFirst(name); };
    firstOf(u"fonts").forEachChild([&](const XmlElement &font) {
        Font style;
        style.bold = bool(font.firstChild(u"b"));
        style.italic = bool(font.firstChild(u"i"));
        style.strike = bool(font.firstChild(u"strike"));
        if (const XmlElement size = font.firstChild(u"sz"))
            style.size = numberOf(size.attribute(u"val"));
        style.color = colorOf(font.firstChild(u"color"));
        table.fonts.push_back(style);
    }, u"font");
    firstOf(u"fills").forEachChild([&](const XmlElement &fill) {
        const XmlElement pattern = fill.firstChild(u"patternFill");
        // An entry is added even when the fill is not solid or has no readable colour, to keep the
        // positions of those after it.
        table.fills.push_back(pattern && pattern.attributeView(u"patternType") == u"solid"
                                  ? colorOf(pattern.firstChild(u"fgColor"))
                                  : std::nullopt);
    }, u"fill");
    firstOf(u"borders").forEachChild([&](const XmlElement &border) {
        CellBorders sides;
        // A side without a style, or with "none", draws no line. A line whose colour cannot be
        // read is opaque black.
        auto side = [&](QStringView name) -> std::optional<BorderSideStyle> {
            const XmlElement element = border.firstChild(name);
            if (!element || !element.hasAttribute(u"style") || element.attributeView(u"style") == u"none")
                return std::nullopt;
            return BorderSideStyle{borderWidth(element.attributeView(u"style")),
                                   colorOf(element.firstChild(u"color")).value_or(0xff000000u)};
        };
        sides.top = side(u"top");
        sides.bottom = side(u"bottom");
        sides.left = side(u"left");
        sides.right = side(u"right");
        table.borders.push_back(sides.isEmpty() ? std::nullopt : std::optional<CellBorders>(sides));
    }, u"border");
    firstOf(u"cellXfs").forEachChild([&](const XmlElement &element) {
        Xf xf;
        xf.numFmtId = integerOr(element.attribute(u"numFmtId"), 0);
        xf.fontId = integerOr(element.attribute(u"fontId"), 0);
        xf.fillId = integerOr(element.attribute(u"fillId"), 0);
        xf.borderId = integerOr(element.attribute(u"borderId"), 0);
        if (const XmlElement alignment = element.firstChild(u"alignment")) {
            xf.hAlign = hAlignOf(alignment.attributeView(u"horizontal"));
            xf.vAlign = vAlignOf(alignment.attributeView(u"vertical"));
        }
        table.xfs.push_back(xf);
    }, u"xf");
    return table;
}

// Joins the parts an xf refers to. An id outside its list leaves that part unset and the rest
// still applies.
std::optional<CellStyle> XlsxStyleTable::styleFor(qint64 index) const
{
    if (index < 0 || index >= qint64(xfs.size()))
        return std::nullopt;
    const Xf &xf = xfs[size_t(index)];
    CellStyle style;
    if (xf.fillId >= 0 && xf.fillId < int(fills.size()))
        style.fill = fills[size_t(xf.fillId)];
    if (xf.fontId >= 0 && xf.fontId < int(fonts.size())) {
        const Font &font = fonts[size_t(xf.fontId)];
        style.fontColor = font.color;
        style.bold = font.bold;
        style.italic = font.italic;
        style.strike = font.strike;
        style.fontSize = font.size;
    }
    style.hAlign = xf.hAlign;
    style.vAlign = xf.vAlign;
    if (xf.borderId >= 0 && xf.borderId < int(borders.size()))
        style.borders = borders[size_t(xf.borderId)];
    // A number format alone makes the style non-empty, so a blank cell that has just a format is
    // kept as well.
    style.numFmt = numberFormat(index);
    if (style.isEmpty())
        return std::nullopt;
    return style;
}

// None means the number is shown plainly: for a bad index, an unknown format id, or "General" in
// any letter case.
std::optional<QString> XlsxStyleTable::numberFormat(qint64 index) const
{
    if (index < 0 || index >= qint64(xfs.size()))
        return std::nullopt;
    const auto code = numFmts.constFind(xfs[size_t(index)].numFmtId);
    if (code == numFmts.constEnd() || code->toLower() == u"general")
        return std::nullopt;
    return *code;
}

// Parts that are missing are tolerated, down to a workbook without sheets. Errors thrown while
// reading, such as the one for too many cells, go on to the caller.
SheetWorkbook XlsxSnapshot::parse(const QByteArray &bytes, const QString &fileName)
{
    office::OfficeArchive archive(bytes);
    auto part = [&](const QString &path) -> std::optional<QByteArray> {
        const std::optional<QByteArray> data = archive.read(path);
        if (!data)
            return std::nullopt;
        return office::utf8Part(*data, true);
    };
    QStringList strings;
    if (const std::optional<QByteArray> text = part(QStringLiteral("xl/sharedStrings.xml")))
        strings = xlsx::readSharedStrings(*text, true);
    const XlsxStyleTable styles = XlsxStyleTable::parse(archive.read(QStringLiteral("xl/styles.xml")));
    const QHash<QString, QString> rels = readRelationships(archive.read(QStringLiteral("xl/_rels/workbook.xml.rels")));
    struct SheetRef {
        QString name;
        QString rId;
    };
    std::vector<SheetRef> refs;
    DateSystem dateSystem = DateSystem::from1900;
    if (const std::optional<QByteArray> workbook = archive.read(QStringLiteral("xl/workbook.xml"))) {
        const XmlDocument doc = parseLenient(*workbook);
        for (const XmlElement &sheet : doc.all(u"sheet"))
            refs.push_back({sheet.attribute(u"name"), sheet.attribute(u"id")});
        // Only the first `workbookPr` counts; without one the 1900 system stays.
        for (const XmlElement &properties : doc.all(u"workbookPr")) {
            dateSystem = dateSystemOf(properties.attribute(u"date1904"));
            break;
        }
    }

    SheetWorkbook book;
    book.fileName = fileName;
    // Declared ahead of the reader, which adds to it through a reference across all the sheets.
    qint64 cellCount = 0;
    WorkbookReader reader(strings, styles, dateSystem, cellCount);
    for (size_t i = 0; i < refs.size(); ++i) {
        // The first sheet falls back to "xl/worksheets/sheet1.xml". This path serves when the
        // relationship is missing and again when its target is not in the archive.
        const QString fallback = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1);
        const auto target = rels.constFind(refs[i].rId);
        std::optional<QByteArray> text = part(target == rels.constEnd() ? fallback : normaliseTarget(*target));
        if (!text)
            text = part(fallback);
        if (!text)
            continue;
        // The id keeps the position in the workbook, so if the second of three sheets cannot be
        // found, the ids are "sheet-0" and "sheet-2".
        const QString id = QStringLiteral("sheet-%1").arg(i);
        const QString name = refs[i].name.isEmpty() ? QStringLiteral("Sheet%1").arg(i + 1) : refs[i].name;
        book.sheets.emplace(id, reader.readSheet(id, name, *text));
        book.sheetIds.append(id);
    }
    return book;
}

} // namespace kestrum::sheet
