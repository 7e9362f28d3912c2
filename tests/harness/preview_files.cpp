/*
 * Builds sample documents in memory: the PDF is painted, while workbooks and presentations are
 * joined from XML fragments and zipped by makePackage. The fragment helpers insert text as given,
 * so callers must pass it already escaped for XML. The packages carry no relationship or
 * content-type parts, so a reader has to find sheets and slides by their part names.
 */
#include "harness/preview_files.h"

#include "harness/office_package.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace kestrum::testing {

namespace {

const QByteArray kSheetNs = "xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'";

QByteArray book(const QByteArray &sheets)
{
    return "<workbook " + kSheetNs
        + " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'><sheets>" + sheets
        + "</sheets></workbook>";
}

// The text sits in the cell itself, so no shared string table is needed. Style 0 is the default
// and is left out; style 2 adds s='2', an index into the cellXfs of kStyles.
QByteArray inlineCell(const char *ref, const QByteArray &text, int style = 0)
{
    return QByteArray("<c r='") + ref + "' t='inlineStr'" + (style ? " s='" + QByteArray::number(style) + "'" : "")
        + "><is><t>" + text + "</t></is></c>";
}

// The number is written with six significant digits: 48250.5 stays exact, but 1000000 becomes
// 1e+06.
QByteArray numberCell(const QByteArray &ref, double value)
{
    return "<c r='" + ref + "'><v>" + QByteArray::number(value) + "</v></c>";
}

// Turns a column index counted from 0 into its letters. The letters have no zero digit, hence the
// n - 1 in both steps: for col 27, n = 28 gives B, then n = 1 gives A, so the name is AB; col 25
// is Z.
QByteArray columnLetters(int col)
{
    QByteArray name;
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        name.prepend(char('A' + (n - 1) % 26));
    return name;
}

// Built from kSheetNs, so it must stay below it in this file. The ids count from 0 in their lists:
// cell style 1 is the bold 14-point font on the blue fill, centred, and style 2 the same font over
// a thin bottom border. The first two fills are the format's reserved ones, so the blue one has id
// 2.
const QByteArray kStyles = "<styleSheet " + kSheetNs + ">"
                           "<fonts><font><sz val='11'/></font><font><b/><sz val='14'/><color rgb='FF1F2937'/></font></fonts>"
                           "<fills><fill><patternFill patternType='none'/></fill><fill><patternFill patternType='gray125'/></fill>"
                           "<fill><patternFill patternType='solid'><fgColor rgb='FFDBEAFE'/></patternFill></fill></fills>"
                           "<borders><border/><border><bottom style='thin'><color rgb='FF94A3B8'/></bottom></border></borders>"
                           "<cellXfs><xf fontId='0' fillId='0' borderId='0'/>"
                           "<xf fontId='1' fillId='2' borderId='0'><alignment horizontal='center' vertical='center'/></xf>"
                           "<xf fontId='1' fillId='0' borderId='1'/></cellXfs></styleSheet>";

const QByteArray kDeckNs = "xmlns:p='http://schemas.openxmlformats.org/presentationml/2006/main' "
                           "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main' "
                           "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";

// Places and sizes are in EMU, 914400 to the inch, and the text size is in hundredths of a point:
// 3200 is 32 points. The p: and a: prefixes are declared by the slide around the shape, through
// kDeckNs.
QByteArray deckShape(const char *x, const char *y, const char *cx, const char *cy, const QByteArray &fill,
                     const QByteArray &text, int sizeHundredths, bool bold)
{
    QByteArray body;
    // Without text the shape gets no text body, and size and weight are ignored.
    if (!text.isEmpty()) {
        body = "<p:txBody><a:bodyPr/><a:p><a:r><a:rPr sz='" + QByteArray::number(sizeHundredths) + "'"
            + (bold ? " b='1'" : "") + "><a:solidFill><a:srgbClr val='1F2937'/></a:solidFill></a:rPr><a:t>" + text
            + "</a:t></a:r></a:p></p:txBody>";
    }
    return QByteArray("<p:sp><p:nvSpPr/><p:spPr><a:xfrm><a:off x='") + x + "' y='" + y + "'/><a:ext cx='" + cx
        + "' cy='" + cy + "'/></a:xfrm><a:prstGeom prst='rect'/>" + fill + "</p:spPr>" + body + "</p:sp>";
}

} // namespace

QByteArray samplePdf(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer while the buffer still lives; only
        // then is the PDF complete in `bytes`.
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one unit is one point, so the positions and pixel sizes below are
        // points.
        writer.setResolution(72);
        writer.setTitle(QStringLiteral("Leave policy"));
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            // The writer starts out with a first page, so only later ones are added.
            if (page > 0)
                writer.newPage();
            // From the second page on, the painter still has the body font, so size and weight are
            // both set again.
            QFont heading = painter.font();
            heading.setPixelSize(28);
            heading.setBold(true);
            painter.setFont(heading);
            painter.drawText(QPointF(60, 90), QStringLiteral("Leave policy — page %1").arg(page + 1));
            QFont body = heading;
            body.setPixelSize(14);
            body.setBold(false);
            painter.setFont(body);
            for (int line = 0; line < 12; ++line)
                painter.drawText(QPointF(60, 140 + line * 24),
                                 QStringLiteral("Section %1.%2: days of annual leave carry over to the next year.")
                                     .arg(page + 1)
                                     .arg(line + 1));
        }
    }
    return bytes;
}

QByteArray sampleSheetWithMerges()
{
    // C2 and C3 hold text under the merge B2:C3, so a reader that fails to drop covered cells
    // shows it. Rows 1 and 4 are left out and column A has no cells, so cells must be placed by
    // their references, not by counting.
    const QByteArray budget =
        "<worksheet " + kSheetNs + "><cols><col min='2' max='3' width='18' customWidth='1'/></cols><sheetData>"
        "<row r='2'>" + inlineCell("B2", "Quarterly budget", 1) + inlineCell("C2", "hidden") + "</row>"
        "<row r='3'>" + inlineCell("C3", "hidden too") + "</row>"
        "<row r='5'>" + inlineCell("B5", "Team", 2) + inlineCell("C5", "Amount", 2) + "</row>"
        "<row r='6'>" + inlineCell("B6", "Research") + numberCell("C6", 125000) + "</row>"
        "<row r='7'>" + inlineCell("B7", "Design") + numberCell("C7", 48250.5) + "</row>"
        "<row r='8'>" + inlineCell("B8", "Operations and support staff") + numberCell("C8", 9900) + "</row>"
        "</sheetData><mergeCells><mergeCell ref='B2:C3'/></mergeCells></worksheet>";
    const QByteArray notes = "<worksheet " + kSheetNs + "><sheetData><row r='1'>"
        + inlineCell("A1", "Figures are in euros.") + "</row></sheetData></worksheet>";
    // The workbook lists only names; their order pairs Budget with sheet1.xml and Notes with
    // sheet2.xml.
    return makePackage({{QStringLiteral("xl/workbook.xml"), book("<sheet name='Budget'/><sheet name='Notes'/>")},
                        {QStringLiteral("xl/styles.xml"), kStyles},
                        {QStringLiteral("xl/worksheets/sheet1.xml"), budget},
                        {QStringLiteral("xl/worksheets/sheet2.xml"), notes}});
}

QByteArray sampleLargeSheet(int rows, int cols)
{
    QByteArray data;
    // Widened before multiplying, since the product would overflow an int from 67108864 cells on.
    // The 32 bytes per cell are an estimate that saves regrowing.
    data.reserve(qsizetype(rows) * cols * 32);
    for (int r = 0; r < rows; ++r) {
        data += "<row r='" + QByteArray::number(r + 1) + "'>";
        // References count rows from 1, the formula from 0: B3 has r = 2 and c = 1 and holds 16.
        for (int c = 0; c < cols; ++c)
            data += numberCell(columnLetters(c) + QByteArray::number(r + 1), r * 7.5 + c);
        data += "</row>";
    }
    const QByteArray sheet = "<worksheet " + kSheetNs + "><sheetData>" + data + "</sheetData></worksheet>";
    return makePackage({{QStringLiteral("xl/workbook.xml"), book("<sheet name='Data'/>")},
                        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}});
}

QByteArray sampleDeck(int slides)
{
    PackageEntries entries;
    for (int i = 0; i < slides; ++i) {
        // Later shapes are drawn over earlier ones, so the title's band comes before the title.
        // The body ends at x = 6600000, left of the block that starts at 7200000.
        const QByteArray tree =
            deckShape("0", "0", "12192000", "1200000", "<a:solidFill><a:srgbClr val='DBEAFE'/></a:solidFill>", {}, 0, false)
            + deckShape("600000", "250000", "11000000", "700000", {},
                        "Quarterly review " + QByteArray::number(i + 1), 3200, true)
            + deckShape("600000", "1700000", "6000000", "3600000", {},
                        "Revenue grew in every region; hiring stays on plan.", 2000, false)
            + deckShape("7200000", "1700000", "4300000", "3600000",
                        "<a:solidFill><a:srgbClr val='6366F1'/></a:solidFill>", {}, 0, false);
        entries.append({QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1),
                        "<p:sld " + kDeckNs + "><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/>" + tree
                            + "</p:spTree></p:cSld></p:sld>"});
    }
    return makePackage(entries);
}

QByteArray sampleOutlineDeck()
{
    const auto slide = [](const QByteArray &texts) {
        return "<p:sld " + kDeckNs + "><p:cSld><p:spTree><p:sp><p:txBody><a:p>" + texts
            + "</a:p></p:txBody></p:sp></p:spTree></p:cSld></p:sld>";
    };
    // The parts are stored as 20, 1, 3, and sorted as text slide20 would come before slide3, so
    // only the numbers give the slide order. The doubled escape in slide 1 must be decoded once,
    // leaving a literal &amp; in the text. The run marked xml:space catches a search for bare text
    // tags, and slide 3 holds only spaces.
    return makePackage({{QStringLiteral("ppt/slides/slide20.xml"),
                         slide("<a:r><a:t>Questions</a:t></a:r><a:r><a:t xml:space='preserve'>hidden</a:t></a:r>")},
                        {QStringLiteral("ppt/slides/slide1.xml"),
                         slide("<a:r><a:t>Partners</a:t></a:r><a:r><a:t>AT&amp;amp;T and a &lt; b</a:t></a:r>")},
                        {QStringLiteral("ppt/slides/slide3.xml"), slide("<a:r><a:t>  </a:t></a:r>")}});
}

QByteArray sampleCode()
{
    // Ten lines, one of them empty, with a directive, a comment and keywords to colour.
    return "#include <vector>\n"
           "\n"
           "// Adds the numbers of a list.\n"
           "int total(const std::vector<int> &values)\n"
           "{\n"
           "    int sum = 0;\n"
           "    for (int value : values)\n"
           "        sum += value;\n"
           "    return sum;\n"
           "}\n";
}

} // namespace kestrum::testing
