// Workbooks to one HTML page by the workbook reader and by the lenient
// reader: hidden sheets, sheet paths, cell texts, merged cells and the pages
// for empty workbooks.

#include "harness/office_package.h"
#include "harness/test_registry.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/xlsx/shared_formula.h"
#include "services/file_preview/xlsx/xlsx_html_converter.h"

#include <QTest>

using namespace kestrum;
using kestrum::testing::makePackage;
using kestrum::testing::officeDataFile;
using kestrum::testing::PackageEntries;

namespace {

// Builds small workbooks in memory, converts them to HTML and compares the result with the exact
// markup expected. workbookXml and sheetXml make the parts, makePackage packs them, and tabsOf and
// sheetsOf cut the compared pieces out of the finished page. Two converters are tested: the
// primary one, which works with typed values, and the lenient one, which keeps what it can of
// damaged workbooks, so their expected texts differ in places. Other tests call the helpers behind
// them directly: cell references, merged cells, value texts and shifted formulas. The tests share
// no state and can run in any order.
QByteArray workbookXml(const QByteArray &sheets)
{
    return "<workbook xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' "
           "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'><sheets>"
        + sheets + "</sheets></workbook>";
}

// Rows and merges are inserted as given, without escaping. With no merges the mergeCells element
// is left out altogether, as in a sheet that merges nothing.
QByteArray sheetXml(const QByteArray &rows, const QByteArray &merges = {})
{
    return "<worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><sheetData>" + rows + "</sheetData>"
        + (merges.isEmpty() ? QByteArray() : "<mergeCells>" + merges + "</mergeCells>") + "</worksheet>";
}

// The tabs and the sheets of a page.
QString tabsOf(const QString &page)
{
    // 28 is the length of the opening tag searched for, so the cut starts right behind it. It must
    // change along with the class name.
    const qsizetype start = page.indexOf(QLatin1String("<div class=\"tabs-container\">")) + 28;
    // The tab row holds buttons and no inner div, so the first closing div ends it.
    return page.mid(start, page.indexOf(QLatin1String("</div>"), start) - start);
}

QString sheetsOf(const QString &page)
{
    const qsizetype start = page.indexOf(QLatin1String("<div class=\"sheets-wrapper\">")) + 28;
    // The sheets contain closing divs of their own, so the end is recognised by the closing div
    // followed by a line end and the script.
    return page.mid(start, page.indexOf(QLatin1String("</div>\n<script>"), start) - start);
}

// Packs the entries and converts them by the lenient path. The name matters just to tests that
// look at the page for an empty workbook.
QString lenient(const PackageEntries &entries, const QString &name = QStringLiteral("book.xlsx"))
{
    return xlsx::convertXlsxToHtmlLenient(makePackage(entries), name);
}

} // namespace

class TestXlsxHtml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellReferences_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // Rows and columns count from 0. A row of -1 in this table means that the text is no
        // reference and nothing is decoded.
        QTest::newRow("A1") << "A1" << 0 << 0;
        // Lower case is accepted. a = 1 and b = 2 give 1 * 26 + 2 = 28, so the column index is 27,
        // and row 12 becomes 11.
        QTest::newRow("ab12") << "ab12" << 11 << 27;
        // The last cell of a sheet: 24 * 676 + 6 * 26 + 4 = 16384 columns, so index 16383. The
        // rows below go one step past either end.
        QTest::newRow("XFD1048576") << "XFD1048576" << 1048575 << 16383;
        QTest::newRow("row 0") << "A0" << -1 << -1;
        QTest::newRow("past the last column") << "XFE1" << -1 << -1;
        QTest::newRow("past the last row") << "A1048577" << -1 << -1;
        // Far too long for an int in both parts; it must be refused, not wrap round to some valid
        // cell.
        QTest::newRow("huge") << "ZZZZZZZZZZZZ99999999999999999999" << -1 << -1;
        QTest::newRow("letters only") << "AB" << -1 << -1;
        QTest::newRow("digits only") << "12" << -1 << -1;
        QTest::newRow("trailing letter") << "A1B" << -1 << -1;
        // Fixed references are not decoded here, although shiftFormula understands them.
        QTest::newRow("dollar") << "$A$1" << -1 << -1;
    }
    void cellReferences()
    {
        QFETCH(QString, reference);
        QFETCH(int, row);
        QFETCH(int, col);
        const auto decoded = xlsx::decodeCellReference(reference);
        QCOMPARE(decoded.has_value(), row >= 0);
        // For an invalid reference the check above is the whole test, as there is no pair to
        // compare.
        if (decoded)
            QCOMPARE(*decoded, std::make_pair(row, col));
    }

    void mergedCells_data()
    {
        QTest::addColumn<QStringList>("ranges");
        QTest::addColumn<QString>("html");
        // The grid without merges. The first row of a sheet is written as header cells.
        const QString plain = "<table><tr><th>a</th><th>b</th><th>c</th></tr><tr><td>d</td><td>e</td><td>f</td></tr></table>";
        // The anchor a takes both spans, and b, d and e are left out because it covers them. c and
        // f stay where they are.
        QTest::newRow("A1:B2") << QStringList{"A1:B2"}
                               << "<table><tr><th rowspan=\"2\" colspan=\"2\">a</th><th>c</th></tr><tr><td>f</td></tr></table>";
        // Ranges that run backwards, name a single cell without a colon, have three parts or
        // contain an invalid cell change nothing and raise no error.
        QTest::newRow("ignored ranges") << QStringList{"B2:A1", "C3", "A1:B2:C3", "A0:B1"} << plain;
        // A span of 1 is not written, so there is a colspan but no rowspan.
        QTest::newRow("one row") << QStringList{"B1:C1"} << "<table><tr><th>a</th><th colspan=\"2\">b</th></tr><tr><td>d</td><td>e</td><td>f</td></tr></table>";
        // The whole sheet's range is handled without walking its cells.
        QTest::newRow("whole sheet") << QStringList{"A1:XFD1048576"}
                                     << "<table><tr><th rowspan=\"1048576\" colspan=\"16384\">a</th></tr><tr></tr></table>";
        // The repeated range has no further effect. C2 is already covered by the range from B1, so
        // it does not come back as an anchor of its own, and the second row is left with no cells.
        QTest::newRow("overlapping, same anchor twice")
            << QStringList{"A1:A2", "A1:A2", "B1:C2", "C2:C2"}
            << "<table><tr><th rowspan=\"2\">a</th><th rowspan=\"2\" colspan=\"2\">b</th></tr><tr></tr></table>";
        // The anchor lies outside the three columns and two rows, so there is no cell to carry the
        // span.
        QTest::newRow("outside the grid") << QStringList{"D5:E9"} << plain;
    }
    void mergedCells()
    {
        QFETCH(QStringList, ranges);
        QFETCH(QString, html);
        QCOMPARE(xlsx::renderSheetHtml({{"a", "b", "c"}, {"d", "e", "f"}}, ranges), html);
    }

    void cellTexts()
    {
        // The runs of a rich string join to "Hello world", and the phonetic text beside them is
        // left out. The blank before "world" must survive.
        const QByteArray strings = "<sst><si><t>shared</t></si><si><r><t>Hello</t></r><r><t xml:space='preserve'> world</t></r>"
                                   "<rPh><t>phonetic</t></rPh></si></sst>";
        // C1 names string 9 of a list of two and shows empty. In row 5 the cell without a
        // reference and the one at A0 have no place in the grid and are dropped. D2 is the
        // rightmost cell, so the other rows are filled up to four columns.
        const QByteArray rows = "<row r='1'><c r='A1' t='s'><v>0</v></c><c r='B1' t='s'><v>1</v></c><c r='C1' t='s'><v>9</v></c></row>"
                                "<row r='2'><c r='A2'><f>SUM(B2:C2)</f><v>3</v></c><c r='B2' t='b'><v>1</v></c>"
                                "<c r='C2' t='b'><v>0</v></c><c r='D2' t='inlineStr'><is><t>a&lt;b\nc</t></is></c></row>"
                                "<row r='5'><c r='A5' t='e'><v>#DIV/0!</v></c><c t='s'><v>0</v></c><c r='A0'><v>1</v></c>"
                                "<c r='B5' t='d'><v>45356</v></c><c r='C5'><v>1.50</v></c></row>";
        // The relationship's target starts with a slash and counts from the root of the package,
        // not from the xl folder.
        const QString page = lenient({{"xl/workbook.xml", workbookXml("<sheet name='S' r:id='rId1'/>")},
                                      {"xl/_rels/workbook.xml.rels",
                                       "<Relationships><Relationship Id='rId1' Target='/xl/worksheets/data.xml'/></Relationships>"},
                                      {"xl/sharedStrings.xml", strings},
                                      {"xl/worksheets/data.xml", sheetXml(rows)}});
        // The lenient path shows a formula instead of its stored value 3, booleans in capitals and
        // numbers as they are written, so 1.50 keeps its zero. Rows 3 and 4 are not in the file
        // and get no empty rows. Text is escaped, and a line end becomes a br.
        QCOMPARE(sheetsOf(page), "<div class=\"sheet-content active\" id=\"sheet-0\"><table>"
                                 "<tr><th>shared</th><th>Hello world</th><th></th><th></th></tr>"
                                 "<tr><td>=SUM(B2:C2)</td><td>TRUE</td><td>FALSE</td><td>a&lt;b<br>c</td></tr>"
                                 "<tr><td>#DIV/0!</td><td>45356</td><td>1.50</td><td></td></tr></table></div>");
    }

    void sheetsAndTabs()
    {
        // Two entries are hidden, and two point at a part that cannot be read. "Last" has no
        // relationship and is found by its place: it is the fifth entry, hidden ones counted, so
        // it reads sheet5.xml.
        const QByteArray sheets = "<sheet name='Hidden' state='hidden' r:id='rId1'/><sheet name='A&amp;B' r:id='rId9'/>"
                                  "<sheet name='Broken' r:id='rId3'/><sheet name='Very' state='veryHidden'/><sheet name='Last'/>"
                                  "<sheet r:id='rId3'/>";
        // One target starts with "xl/" and the other does not; the folder must not be put in front
        // twice. The shared strings are cut off on purpose, which costs the lenient path those
        // texts but not the sheet.
        const QString page = lenient({{"xl/workbook.xml", workbookXml(sheets)},
                                      {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id='rId3' Target='worksheets/bad.xml'/>"
                                                                     "<Relationship Id='rId9' Target='xl/worksheets/nine.xml'/></Relationships>"},
                                      {"xl/sharedStrings.xml", "<sst><si><t>lost</t></si"},
                                      {"xl/worksheets/nine.xml", sheetXml("<row><c r='C1' t='s'><v>0</v></c><c r='A1'><v>2</v></c></row>")},
                                      {"xl/worksheets/bad.xml", "<worksheet><sheetData>"},
                                      {"xl/worksheets/sheet5.xml", sheetXml("")}});
        // Buttons are numbered by the sheets shown, not by their place in the workbook, so that
        // they match the ids of the sheet divs.
        QCOMPARE(tabsOf(page), "<button class=\"tab-btn active\" onclick=\"showSheet(0)\">A&amp;B</button>"
                               "<button class=\"tab-btn \" onclick=\"showSheet(1)\">Last</button>");
        // C1 is written before A1 in the file, but the reference decides the column. C1 itself is
        // empty because its shared string could not be read. A sheet without rows keeps its tab
        // and shows a message.
        QCOMPARE(sheetsOf(page), "<div class=\"sheet-content active\" id=\"sheet-0\"><table><tr><th>2</th><th></th><th></th></tr></table></div>"
                                 "<div class=\"sheet-content \" id=\"sheet-1\"><div class=\"empty-message\">This sheet has no data.</div></div>");
    }

    void emptyWorkbookPage()
    {
        // The file name contains markup characters and must appear escaped on the page.
        const QString page = lenient({{"xl/workbook.xml", workbookXml("<sheet name='H' state='hidden'/>")}}, "Q<1>.xlsx");
        QVERIFY(page.contains("<div class=\"icon\">XLSX</div><div class=\"name\">Q&lt;1&gt;.xlsx</div>"
                              "<div class=\"message\">This Excel file has no data to preview.</div>"));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not an archive") << QByteArray("id,name\n1,a\n") << "not a ZIP archive";
        QTest::newRow("no workbook") << makePackage({{"xl/other.xml", "<a/>"}}) << "xl/workbook.xml not found in archive";
        // A sheet element without a name does not count as a sheet.
        QTest::newRow("no sheets") << makePackage({{"xl/workbook.xml", workbookXml("<sheet/>")}}) << "xl/workbook.xml has no sheets";
        // The first sheet's part is malformed and the second has none. Leaving out bad sheets ends
        // in an error once nothing remains.
        QTest::newRow("nothing recovered")
            << makePackage({{"xl/workbook.xml", workbookXml("<sheet name='a'/><sheet name='b'/>")}, {"xl/worksheets/sheet1.xml", "<x"}})
            << "No sheets could be recovered by lenient parser";
    }
    void failures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        try {
            xlsx::convertXlsxToHtmlLenient(bytes, "f.xlsx");
            // Reached if the conversion does not throw. QFAIL returns from the function, so a
            // wrong success cannot pass.
            QFAIL("converted");
        } catch (const office::OfficeError &error) {
            QCOMPARE(error.message(), message);
        }
    }

    void typedValueTexts_data()
    {
        using Kind = xlsx::TypedCellValue::Kind;
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The kind travels through the table as an int and is cast back in the test.
        QTest::newRow("none") << int(Kind::None) << "";
        QTest::newRow("integer") << int(Kind::Integer) << "-12";
        // A float keeps its decimal point even when whole, unlike the plain numbers of
        // SheetNumberFormat, where 3.0 reads "3".
        QTest::newRow("float") << int(Kind::Float) << "3.0";
        QTest::newRow("boolean") << int(Kind::Boolean) << "true";
        QTest::newRow("formula") << int(Kind::Formula) << "=A1+1";
        // The month and day are padded to two digits, while the year 812 is written without a
        // leading zero.
        QTest::newRow("date") << int(Kind::Date) << "812-03-05";
        QTest::newRow("date and time") << int(Kind::DateTime) << "812-03-05 07:08:09";
        QTest::newRow("time") << int(Kind::Time) << "07:08:09";
    }
    void typedValueTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        // Every kind of content is filled in at once, so the kind alone must choose what is shown;
        // a text taken from the wrong field would differ from the expected one.
        xlsx::TypedCellValue value;
        value.kind = xlsx::TypedCellValue::Kind(kind);
        value.text = "A1+1";
        value.integer = -12;
        value.number = 3;
        value.flag = true;
        value.year = 812;
        value.month = 3;
        value.day = 5;
        value.hour = 7;
        value.minute = 8;
        value.second = 9;
        QCOMPARE(xlsx::cellValueToString(value), text);
    }

    // The primary path: typed values, the grid from A1, hidden sheets by
    // name, a sheet that cannot be read left out.
    void primaryPath()
    {
        // A cell's s attribute is an index into cellXfs, not a format id. Style 1 leads to the
        // custom date code, and styles 2 and 3 to built-in formats for a date with time and for a
        // time.
        const QByteArray styles = "<styleSheet><numFmts><numFmt numFmtId='164' formatCode='yyyy-mm-dd'/></numFmts>"
                                  "<cellXfs><xf numFmtId='0'/><xf numFmtId='164'/><xf numFmtId='22'/><xf numFmtId='21'/></cellXfs></styleSheet>";
        // Rows 1 and 3 are not written, and F4 is the rightmost cell, so the grid is six columns
        // by four rows. F4 holds its date as text, not as a serial.
        const QByteArray rows = "<row r='2'><c r='B2' t='s'><v>0</v></c><c r='C2' t='b'><v>1</v></c><c r='D2'><f>SUM(A1)</f><v>3</v></c></row>"
                                "<row r='4'><c r='A4' s='1'><v>45356</v></c><c r='B4' s='2'><v>45356.5</v></c><c r='C4' s='3'><v>0.75</v></c>"
                                "<c r='D4'><v>1.5</v></c><c r='E4'><v>42</v></c><c r='F4' t='d'><v>2024-03-05</v></c></row>";
        // One sheet has a name that says nothing of its state, one is hidden, one has a broken
        // part and one has a merged range. Just the first and the last may show.
        const QByteArray sheets = "<sheet name='Data' r:id='rId1'/><sheet name='Secret' state='veryHidden' r:id='rId2'/>"
                                  "<sheet name='Broken' r:id='rId3'/><sheet name='Merged' r:id='rId4'/>";
        const QString page = xlsx::convertXlsxToHtml(
            makePackage({{"xl/workbook.xml", workbookXml(sheets)},
                         {"xl/_rels/workbook.xml.rels",
                          "<Relationships><Relationship Id='rId1' Target='worksheets/a.xml'/><Relationship Id='rId2' Target='worksheets/b.xml'/>"
                          "<Relationship Id='rId3' Target='worksheets/c.xml'/><Relationship Id='rId4' Target='worksheets/d.xml'/></Relationships>"},
                         {"xl/sharedStrings.xml", "<sst><si><r><t>x&lt;</t></r><r><t>y</t></r></si></sst>"},
                         {"xl/styles.xml", styles},
                         {"xl/worksheets/a.xml", sheetXml(rows)},
                         {"xl/worksheets/b.xml", sheetXml("<row><c r='A1'><v>1</v></c></row>")},
                         {"xl/worksheets/c.xml", "<worksheet><sheetData>"},
                         {"xl/worksheets/d.xml", sheetXml("<row><c r='A1'><v>1</v></c><c r='B2'><v>2</v></c></row>", "<mergeCell ref='A1:B1'/>")}}),
            "book.xlsx");
        // "Merged" gets number 1 although it is the fourth entry.
        QCOMPARE(tabsOf(page), "<button class=\"tab-btn active\" onclick=\"showSheet(0)\">Data</button>"
                               "<button class=\"tab-btn \" onclick=\"showSheet(1)\">Merged</button>");
        // Unlike the lenient path, this one shows rows 1 and 3 as empty rows and booleans in small
        // letters. Dates have one fixed form whatever the format code: 45356.5 gives a date with
        // 12:00:00, and 0.75 under a time format gives 18:00:00 without a date.
        QCOMPARE(sheetsOf(page),
                 "<div class=\"sheet-content active\" id=\"sheet-0\"><table>"
                 "<tr><th></th><th></th><th></th><th></th><th></th><th></th></tr>"
                 "<tr><td></td><td>x&lt;y</td><td>true</td><td>=SUM(A1)</td><td></td><td></td></tr>"
                 "<tr><td></td><td></td><td></td><td></td><td></td><td></td></tr>"
                 "<tr><td>2024-03-05</td><td>2024-03-05 12:00:00</td><td>18:00:00</td><td>1.5</td><td>42</td><td>2024-03-05</td></tr>"
                 "</table></div>"
                 "<div class=\"sheet-content \" id=\"sheet-1\"><table><tr><th colspan=\"2\">1</th></tr>"
                 "<tr><td></td><td>2</td></tr></table></div>");
    }

    // A number is shown by its code's first section on the phone too: a
    // date code with a text section is a date, a number section before a
    // date one a number.
    void dateCodeSections()
    {
        // The first custom code is a time with a text section after it, the second a number with a
        // date section after it. Looking for date letters anywhere in a code would take both for
        // dates.
        const QByteArray styles = "<styleSheet><numFmts><numFmt numFmtId='164' formatCode='[$-409]h:mm\\ AM/PM;@'/>"
                                  "<numFmt numFmtId='165' formatCode='0.0;d'/></numFmts>"
                                  "<cellXfs><xf numFmtId='0'/><xf numFmtId='164'/><xf numFmtId='165'/></cellXfs></styleSheet>";
        const QByteArray rows = "<row r='1'><c r='A1' s='1'><v>45356.75</v></c><c r='B1' s='2'><v>5</v></c></row>";
        const QString page = xlsx::convertXlsxToHtml(
            makePackage({{"xl/workbook.xml", workbookXml("<sheet name='S' r:id='rId1'/>")},
                         {"xl/_rels/workbook.xml.rels",
                          "<Relationships><Relationship Id='rId1' Target='worksheets/a.xml'/></Relationships>"},
                         {"xl/styles.xml", styles},
                         {"xl/worksheets/a.xml", sheetXml(rows)}}),
            "book.xlsx");
        // The code decides whether the value is a date, not how it looks: the first cell shows the
        // full date and time though its code asks for the time, and 5 does not become 5.0.
        QCOMPARE(sheetsOf(page), "<div class=\"sheet-content active\" id=\"sheet-0\"><table>"
                                 "<tr><th>2024-03-05 18:00:00</th><th>5</th></tr></table></div>");
    }

    // The workbook reader counts dates from 1904 where the workbook says so.
    void primaryPathDateSystems_data()
    {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("date");
        QTest::newRow("1900 system") << QByteArray() << "2019-12-31 18:00:00";
        // The same serial 43830.75 moves by 1462 days between the systems, and the time of day
        // stays.
        QTest::newRow("1904 system") << QByteArray("<workbookPr date1904='1'/>") << "2024-01-01 18:00:00";
    }
    void primaryPathDateSystems()
    {
        QFETCH(QByteArray, properties);
        QFETCH(QString, date);
        // Written out here because workbookXml has no place for the properties element, which
        // comes before the sheets. There is no relationship part either, so the sheet is found as
        // sheet1.xml by its position.
        const QByteArray book = "<workbook xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>" + properties
            + "<sheets><sheet name='S'/></sheets></workbook>";
        const QString page = xlsx::convertXlsxToHtml(
            makePackage({{"xl/workbook.xml", book},
                         {"xl/styles.xml", "<styleSheet><cellXfs><xf numFmtId='0'/><xf numFmtId='22'/></cellXfs></styleSheet>"},
                         {"xl/worksheets/sheet1.xml", sheetXml("<row r='1'><c r='A1' s='1'><v>43830.75</v></c></row>")}}),
            "book.xlsx");
        QCOMPARE(sheetsOf(page), "<div class=\"sheet-content active\" id=\"sheet-0\"><table><tr><th>" + date
                                     + "</th></tr></table></div>");
    }

    void primaryPathFailures()
    {
        // Bytes that are not an archive and an archive without a workbook part both end in an
        // OfficeError.
        QVERIFY_THROWS_EXCEPTION(office::OfficeError, xlsx::convertXlsxToHtml("id,name", "f.xlsx"));
        QVERIFY_THROWS_EXCEPTION(office::OfficeError, xlsx::convertXlsxToHtml(makePackage({{"xl/other.xml", "<a/>"}}), "f.xlsx"));
        // Unreadable shared strings make the primary path fail (the lenient
        // one then shows the other cells).
        QVERIFY_THROWS_EXCEPTION(office::OfficeError,
                                 xlsx::convertXlsxToHtml(makePackage({{"xl/workbook.xml", workbookXml("<sheet name='a'/>")},
                                                                      {"xl/sharedStrings.xml", "<sst><si>"}}),
                                                         "f.xlsx"));
        // A workbook with nothing visible is no failure: the result is a page with a message.
        const QString empty = xlsx::convertXlsxToHtml(
            makePackage({{"xl/workbook.xml", workbookXml("<sheet name='H' state='hidden'/>")}}), "f.xlsx");
        QVERIFY(empty.contains("This Excel file has no data to preview."));
    }

    // A page a visible sheet, by either path, for a view that switches
    // sheets itself: each holds its own table and no tab row or script.
    void sheetPages_data()
    {
        QTest::addColumn<bool>("lenient");
        QTest::newRow("primary") << false;
        QTest::newRow("lenient") << true;
    }
    void sheetPages()
    {
        QFETCH(bool, lenient);
        // Both functions have the same signature, so one pointer serves for either path. The local
        // flag hides the helper function of the same name in this test.
        const auto convert = lenient ? &xlsx::convertXlsxToSheetPagesLenient : &xlsx::convertXlsxToSheetPages;
        // No sheet has a relationship, so the parts are found by position. The hidden sheet still
        // counts: "Notes & more" must read sheet3.xml, not sheet2.xml.
        const xlsx::XlsxSheetPages pages = convert(
            makePackage({{"xl/workbook.xml", workbookXml("<sheet name='Data'/><sheet name='Secret' state='hidden'/>"
                                                         "<sheet name='Notes &amp; more'/>")},
                         {"xl/worksheets/sheet1.xml", sheetXml("<row><c r='A1' t='inlineStr'><is><t>first</t></is></c></row>")},
                         {"xl/worksheets/sheet2.xml", sheetXml("<row><c r='A1' t='inlineStr'><is><t>hidden</t></is></c></row>")},
                         {"xl/worksheets/sheet3.xml", sheetXml("<row><c r='A1' t='inlineStr'><is><t>second</t></is></c></row>")}}),
            "book.xlsx");
        // The names are plain text with the entity decoded and not escaped for HTML. The extra
        // parentheses keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(pages.names, (QStringList{"Data", "Notes & more"}));
        // Checked before the pages are indexed below.
        QCOMPARE(pages.pages.size(), 2);
        QVERIFY(pages.pages[0].contains("<table><tr><th>first</th></tr></table>"));
        QVERIFY(pages.pages[1].contains("<table><tr><th>second</th></tr></table>"));
        for (const QString &page : pages.pages) {
            QVERIFY(!page.contains("<script") && !page.contains("<button") && !page.contains("hidden</th>"));
            QVERIFY(page.startsWith("<!DOCTYPE html>"));
        }
        const xlsx::XlsxSheetPages none
            = convert(makePackage({{"xl/workbook.xml", workbookXml("<sheet name='H' state='hidden'/>")}}), "f.xlsx");
        // With no visible sheet there is one page and no name, so a caller must not assume that
        // the two lists have the same length.
        QVERIFY(none.names.isEmpty());
        QCOMPARE(none.pages.size(), 1);
        QVERIFY(none.pages[0].contains("This Excel file has no data to preview."));
    }

    // A formula filled down or across reads as it does in each cell it
    // reaches: relative references move, fixed ones stay, and nothing
    // that only looks like a reference moves.
    void shiftedFormulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("shifted");
        // The numbers are how far the formula moves: rows down first, then columns to the right.
        auto row = [](const char *name, const QString &formula, int rows, int columns, const QString &shifted) {
            QTest::newRow(name) << formula << rows << columns << shifted;
        };
        row("down", "A2*2", 1, 0, "A3*2");
        // Moving two rows down and one column right: a part behind a dollar sign stays and the
        // other moves, so A$2 becomes B$2, $A2 becomes $A4 and A2 becomes B4.
        row("fixed parts stay", "$A$2+A$2+$A2+A2", 2, 1, "$A$2+B$2+$A4+B4");
        row("ranges", "SUM($A$2:A2)+SUM(A2:B3)", 1, 1, "SUM($A$2:B3)+SUM(B3:C4)");
        // A range may consist of columns or rows alone. Then the one number or letter part moves,
        // again unless it is fixed.
        row("whole columns and rows", "SUM(A:A)+SUM($B:B)+SUM(2:$3)", 1, 1, "SUM(B:B)+SUM($B:C)+SUM(3:$3)");
        // The quoted sheet name contains "A1" and doubled apostrophes. It must be passed over as a
        // whole, while the reference behind the exclamation mark moves.
        row("sheets", "Sheet2!A1+'My A1 ''x'''!B2+Sheet1:Sheet3!C3+[1]Book!D4", 1, 0,
            "Sheet2!A2+'My A1 ''x'''!B3+Sheet1:Sheet3!C4+[1]Book!D5");
        // A doubled quote does not end a string, so the B2 within it stays and just the reference
        // after the string moves.
        row("strings", "\"A1 \"\"B2\"\"\"&A1", 1, 0, "\"A1 \"\"B2\"\"\"&A2");
        // LOG10 has the form of a valid cell, column LOG and row 10; the opening parenthesis makes
        // it a function. The A1 after a dot is part of a name.
        row("functions and names", "LOG10(A1)+ATAN2(B1,C1)*TaxRate+rate_2024+Tbl.A1", 1, 0,
            "LOG10(A2)+ATAN2(B2,C2)*TaxRate+rate_2024+Tbl.A1");
        // The E5 in 1E5 is an exponent and not a cell.
        row("numbers and errors", "1E5+1.5E+10*A1+#N/A+#DIV/0!", 1, 0, "1E5+1.5E+10*A2+#N/A+#DIV/0!");
        // Column names in a table's brackets may look like cells, and the brackets may be nested.
        row("tables", "SUM(T1[Col A1])+T1[[#This Row],[B2]]", 1, 0, "SUM(T1[Col A1])+T1[[#This Row],[B2]]");
        row("past the columns", "Z1+XFD1", 0, 1, "AA1+#REF!");
        // Moving up one row takes A1 off the sheet. If one end of a range falls off, the whole
        // range becomes a single #REF!, not half of one.
        row("above the first row", "A1+B2:C3+B1:C3", -1, 0, "#REF!+B1:C2+#REF!");
        row("past the last row", "A1048576", 1, 0, "#REF!");
        // Row 0, columns past XFD and a row with a leading zero are not references, so they stay
        // instead of turning into #REF!.
        row("not a reference", "A0+XFE1+AAAA1+A01", 1, 1, "A0+XFE1+AAAA1+A01");
    }
    void shiftedFormulas()
    {
        QFETCH(QString, formula);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, shifted);
        QCOMPARE(xlsx::shiftFormula(formula, rows, columns), shifted);
    }

    // Formulas filled down (as spreadsheet programs write them: the text in
    // the first cell, an index in the others) show in every cell, by
    // either path.
    void filledDownFormulas_data()
    {
        QTest::addColumn<bool>("lenient");
        QTest::newRow("primary") << false;
        QTest::newRow("lenient") << true;
    }
    void filledDownFormulas()
    {
        QFETCH(bool, lenient);
        const QByteArray book = officeDataFile("filled-down.xlsx");
        // Tells an unreadable data file apart from a wrong conversion.
        QVERIFY(!book.isEmpty());
        const QString page = lenient ? xlsx::convertXlsxToHtmlLenient(book, "f.xlsx") : xlsx::convertXlsxToHtml(book, "f.xlsx");
        // The primary path's grid starts at A1, the lenient one at the first row written.
        const QString first = lenient ? QString() : QStringLiteral("<tr><th></th><th></th><th></th></tr>");
        // The first row of the grid is the header. For the lenient path that is the first formula
        // row; for the primary path it is the empty row 1, so the same cells are ordinary ones.
        const QString cell = lenient ? QStringLiteral("<th>%1</th>") : QStringLiteral("<td>%1</td>");
        // Cells filled from an index must show their own row: A2*2 becomes A3*2 and so on, and the
        // running sum keeps its fixed start $A$2. The last two rows have no sum and are filled up
        // with an empty cell.
        QCOMPARE(sheetsOf(page), "<div class=\"sheet-content active\" id=\"sheet-0\"><table>" + first + "<tr>"
                                     + cell.arg("2") + cell.arg("=A2*2") + cell.arg("=SUM($A$2:A2)")
                                     + "</tr><tr><td>3</td><td>=A3*2</td><td>=SUM($A$2:A3)</td></tr>"
                                       "<tr><td>4</td><td>=A4*2</td><td>=SUM($A$2:A4)</td></tr>"
                                       "<tr><td>5</td><td>=A5*2</td><td></td></tr>"
                                       "<tr><td>6</td><td>=A6*2</td><td></td></tr></table></div>");
    }

    // A shared formula that names an index no cell wrote before it, and a
    // formula that only names an index without being shared, read as their
    // own text.
    void sharedFormulaWithoutText()
    {
        // Index 7 has no text before it, so A1 has nothing to show. B1 sets the text for index 0,
        // and C1, one column to the right, takes it over as D1+1. D1 names the same index but is
        // not marked as shared, so it must not take that text.
        const QByteArray rows = "<row r='1'><c r='A1'><f t='shared' si='7'/><v>1</v></c>"
                                "<c r='B1'><f t='shared' si='0'>C1+1</f></c><c r='C1'><f t='shared' si='0'/></c>"
                                "<c r='D1'><f si='0'/></c></row>";
        const QString page = xlsx::convertXlsxToHtml(
            makePackage({{"xl/workbook.xml", workbookXml("<sheet name='a'/>")}, {"xl/worksheets/sheet1.xml", sheetXml(rows)}}),
            "f.xlsx");
        // A formula without text still shows its equals sign, and the stored value 1 of A1 does
        // not step in for it.
        QCOMPARE(sheetsOf(page), "<div class=\"sheet-content active\" id=\"sheet-0\"><table>"
                                 "<tr><th>=</th><th>=C1+1</th><th>=D1+1</th><th>=</th></tr></table></div>");
    }

    // A sheet whose grid would be enormous (a cell in the last column on
    // many rows) is refused as a whole, not built.
    void hugeGridIsRefused()
    {
        // The file is tiny, but its cells span 16384 columns and 200 rows, which would make a grid
        // of 3,276,800 cells. The size has to be judged from the outermost cells before the grid
        // is built.
        const QByteArray rows = QByteArray("<row><c r='XFD1'><v>1</v></c></row>").repeated(200) + "<row><c r='A200'><v>1</v></c></row>";
        const QByteArray package
            = makePackage({{"xl/workbook.xml", workbookXml("<sheet name='a'/>")}, {"xl/worksheets/sheet1.xml", sheetXml(rows)}});
        // Both paths must refuse. The lenient one usually leaves out a sheet it cannot read, but
        // this error has to reach the caller with its own kind, not end as a message that no sheet
        // could be recovered.
        for (auto convert : {&xlsx::convertXlsxToHtmlLenient, &xlsx::convertXlsxToHtml}) {
            try {
                convert(package, "f.xlsx");
                QFAIL("converted");
            } catch (const office::OfficeError &error) {
                // The kind is compared as well, because a conversion that failed for some other
                // reason would also throw an OfficeError.
                QCOMPARE(error.kind(), office::OfficeError::Kind::Limit);
            }
        }
    }
};

KESTRUM_REGISTER_TEST(TestXlsxHtml)
#include "tst_xlsx_html.moc"
