// XLSX workbooks as snapshots for the sheet grid: sheets and their paths,
// cell values and texts, styles, extent, widths, heights, merges and the
// cell cap.

#include "harness/office_package.h"
#include "harness/test_registry.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"

#include <QLocale>
#include <QTest>

using namespace kestrum;
using namespace kestrum::sheet;
using kestrum::testing::makePackage;
using kestrum::testing::PackageEntries;

namespace {

// Declares the r prefix as well as the main namespace, because callers put r:id attributes into
// the sheet elements and an undeclared prefix would make the XML malformed.
QByteArray bookXml(const QByteArray &sheets)
{
    return "<workbook xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' "
           "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'><sheets>"
        + sheets + "</sheets></workbook>";
}

// Parts follow the order cols, sheetData, rest, so merges passed as rest land after the rows. With
// cols empty the cols element is left out altogether, not written as an empty one.
QByteArray worksheetXml(const QByteArray &rows, const QByteArray &rest = {}, const QByteArray &cols = {})
{
    return "<worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>"
        + (cols.isEmpty() ? QByteArray() : "<cols>" + cols + "</cols>") + "<sheetData>" + rows + "</sheetData>" + rest
        + "</worksheet>";
}

// Styles: font 1 bold red 11pt, font 2 plain; fill 2 solid yellow, fill 3
// theme-only; border 1 thin top, medium left with a colour; a date format
// 164 and a currency format 165.
const QByteArray kStyles =
    "<styleSheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>"
    "<numFmts><numFmt numFmtId='164' formatCode='yyyy-mm-dd'/><numFmt numFmtId='165' formatCode='$#,##0.00'/></numFmts>"
    "<fonts><font><sz val='11'/></font><font><b val='0'/><i/><strike/><sz val='11'/><color rgb='FFFF0000'/></font>"
    "<font/></fonts>"
    "<fills><fill><patternFill patternType='none'/></fill><fill><patternFill patternType='gray125'/></fill>"
    "<fill><patternFill patternType='solid'><fgColor rgb='FFFF00'/></patternFill></fill>"
    "<fill><patternFill patternType='solid'><fgColor theme='4'/></patternFill></fill></fills>"
    "<borders><border><left/><right/><top/><bottom/></border>"
    "<border><left style='medium'><color rgb='FF00FF00'/></left><top style='thin'/><bottom style='none'/></border></borders>"
    "<cellXfs>"
    "<xf numFmtId='0' fontId='0' fillId='0' borderId='0'/>"           // 0: a font with only a size
    "<xf numFmtId='0' fontId='1' fillId='2' borderId='1'><alignment horizontal='centerContinuous' vertical='center'/></xf>"
    "<xf numFmtId='164' fontId='2' fillId='0' borderId='0'/>"         // 2: date
    "<xf numFmtId='165' fontId='2' fillId='0' borderId='0'/>"         // 3: currency
    "<xf numFmtId='2' fontId='2' fillId='2' borderId='0'/>"           // 4: yellow, 0.00
    "<xf numFmtId='30' fontId='2' fillId='3' borderId='0'/>"          // 5: an id without a code, theme fill
    "<xf numFmtId='0' fontId='2' fillId='0' borderId='0'/>"           // 6: nothing
    "</cellXfs></styleSheet>";

// Writes each stored cell as row,col=text with zero-based indexes, plus a star when the cell
// carries a style. A cell the reader dropped leaves no entry, so comparing the whole string also
// proves which cells are absent. A styled cell without text shows as "0,4=*".
QString dump(const SheetData &sheet)
{
    QStringList out;
    for (const SheetCells::Row &row : sheet.cells.rows())
        for (const auto &[col, cell] : row.cells)
            out.append(QStringLiteral("%1,%2=%3%4").arg(row.row).arg(col).arg(cell.text, cell.style ? "*" : ""));
    return out.join(u' ');
}

SheetWorkbook parse(const PackageEntries &entries)
{
    return XlsxSnapshot::parse(makePackage(entries), QStringLiteral("book.xlsx"));
}

// The sheet element has no r:id and the package no relationships, so the sheet must be found by
// its position as xl/worksheets/sheet1.xml. The shared strings part is added only when strings are
// given.
SheetWorkbook oneSheet(const QByteArray &sheet, const QByteArray &strings = {})
{
    PackageEntries entries{{"xl/workbook.xml", bookXml("<sheet name='S'/>")},
                           {"xl/styles.xml", kStyles},
                           {"xl/worksheets/sheet1.xml", sheet}};
    if (!strings.isEmpty())
        entries.append({"xl/sharedStrings.xml", strings});
    return parse(entries);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row, while initTestCase and cleanupTestCase run
// once around them all.
class TestXlsxSnapshot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A default-constructed QLocale copies the current default, so it has to be taken before
        // setDefault replaces it. The expected texts, such as $1,234.50, are written for the US
        // locale.
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanupTestCase() { QLocale::setDefault(m_locale); }

    void cellValuesAndTexts()
    {
        // String 1 is split into two runs that must join as "Hello world", with the leading space
        // of the second kept. String 2 carries a phonetic run, whose text is joined on as well,
        // giving "ab".
        const QByteArray strings = "<sst><si><t>plain</t></si><si><r><rPr><b/></rPr><t>Hello</t></r>"
                                   "<r><t xml:space='preserve'> world</t></r></si><si><t>a</t><rPh><t>b</t></rPh></si></sst>";
        // Row 1 points at string 7, which does not exist: D1 vanishes, while E1 stays as an empty
        // cell because style 4 has a fill. In row 2, B2 has a formula without a stored result and
        // is dropped. Row 5 tries references: A1B, A0 and a cell without one are dropped, but $b$5
        // is read as row 4, column 1.
        const QByteArray rows =
            "<row r='1'><c r='A1' t='s'><v>0</v></c><c r='B1' t='s'><v>1</v></c><c r='C1' t='s'><v>2</v></c>"
            "<c r='D1' t='s'><v>7</v></c><c r='E1' t='s' s='4'><v>7</v></c></row>"
            "<row r='2'><c r='A2'><f>1+1</f><v>2</v></c><c r='B2'><f>X()</f></c><c r='C2' t='b'><v>1</v></c>"
            "<c r='D2' t='b'><v>0</v></c><c r='E2' t='e'><v>#N/A</v></c><c r='F2' t='str'><v>s</v></c></row>"
            "<row r='3'><c r='A3' t='inlineStr'><is><r><t>in</t></r><t>line</t></is></c><c r='B3' t='d'><v>2024-03-05T00:00:00</v></c>"
            "<c r='C3'><v>007</v></c><c r='D3'><v>1.50</v></c><c r='E3'><v>0x10</v></c><c r='F3'><v>abc</v></c></row>"
            "<row r='4'><c r='A4' s='2'><v>45356</v></c><c r='B4' s='3'><v>-1234.5</v></c><c r='C4' s='5'><v>45356</v></c>"
            "<c r='D4' s='4'/><c r='E4' s='0'/><c r='F4' s='6'/><c r='G4' s='99'><v>5</v></c><c r='H4' s='x'><v>6</v></c></row>"
            "<row r='5'><c r='A1B'><v>1</v></c><c><v>2</v></c><c r='A0'><v>3</v></c><c r='$b$5'><v>4</v></c></row>";
        const SheetWorkbook book = oneSheet(worksheetXml(rows), strings);
        // QCOMPARE leaves the test on a mismatch, so the dereference of sheetAt(0) below is
        // reached only when the sheet exists.
        QCOMPARE(book.sheetIds, QStringList{"sheet-0"});
        const SheetData &sheet = *book.sheetAt(0);
        // In row 4, styles 2 and 3 earn a star through their number format alone, as they
        // otherwise match the empty style 6. Style 5 gives none, and its 45356 stays a plain
        // number. E4 is kept because style 0 sets a font size, and F4 is dropped because style 6
        // sets nothing. The unknown style 99 and the unreadable x leave their cells unstyled, and
        // x does not fall back to style 0, which would show a star.
        QCOMPARE(dump(sheet),
                 "0,0=plain 0,1=Hello world 0,2=ab 0,4=* "
                 "1,0=2 1,2=TRUE 1,3=FALSE 1,4=#N/A 1,5=s "
                 "2,0=inline 2,1=2024-03-05T00:00:00 2,2=7 2,3=1.5 2,4=16 2,5=abc "
                 "3,0=2024-03-05* 3,1=-$1,234.50* 3,2=45356 3,3=* 3,4=* 3,6=5 3,7=6 "
                 "4,1=4");
        // The dump shows text alone, so the stored types are checked here: 007 becomes the integer
        // 7, 1.50 a double and the boolean cell a real bool.
        QCOMPARE(sheet.cells.find(2, 2)->value, CellValue(qint64(7)));
        QCOMPARE(sheet.cells.find(2, 3)->value, CellValue(1.5));
        QCOMPARE(sheet.cells.find(1, 2)->value, CellValue(true));
    }

    // A workbook that counts its dates from 1904 says so in workbookPr;
    // the others count from 1900.
    void dateSystems_data()
    {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QString>("text");
        // Serial 43830 is 2019-12-31 when counted from 1900. The 1904 system puts the same serial
        // 1462 days later, on 2024-01-01.
        QTest::newRow("no properties") << QByteArray() << "2019-12-31*";
        QTest::newRow("1900 system") << QByteArray("<workbookPr date1904='0' defaultThemeVersion='124226'/>")
                                     << "2019-12-31*";
        QTest::newRow("1904 system") << QByteArray("<workbookPr date1904='1'/>") << "2024-01-01*";
        QTest::newRow("1904 system, true") << QByteArray("<workbookPr date1904='true'/>") << "2024-01-01*";
    }
    void dateSystems()
    {
        QFETCH(QByteArray, properties);
        QFETCH(QString, text);
        // Built by hand because workbookPr has to stand before sheets, while bookXml inserts its
        // argument inside the sheets element.
        const QByteArray book = "<workbook xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>" + properties
            + "<sheets><sheet name='S'/></sheets></workbook>";
        // A1 uses the date style and B1 has none. B1 must stay 43830 in every row, since the date
        // system changes how a serial is shown as a date and not the number itself.
        const SheetWorkbook parsed =
            parse({{"xl/workbook.xml", book},
                   {"xl/styles.xml", kStyles},
                   {"xl/worksheets/sheet1.xml",
                    worksheetXml("<row r='1'><c r='A1' s='2'><v>43830</v></c><c r='B1'><v>43830</v></c></row>")}});
        QCOMPARE(dump(*parsed.sheetAt(0)), QStringLiteral("0,0=%1 0,1=43830").arg(text));
    }

    void styles()
    {
        const XlsxStyleTable table = XlsxStyleTable::parse(kStyles);
        CellStyle rich;
        // The fill is written with six digits, FFFF00, and gets full opacity; the font colour
        // already has eight.
        rich.fill = 0xffffff00;
        rich.fontColor = 0xffff0000;
        rich.bold = rich.italic = rich.strike = true;
        rich.fontSize = 11;
        rich.hAlign = HAlign::Center;
        rich.vAlign = VAlign::Middle;
        // The first side is the top and the third the left. Thin gives width 1, with black filled
        // in because no colour is written, and medium gives 1.5 with its own green. The bottom,
        // with style none, and the right, which is missing, both come out as no border.
        rich.borders = CellBorders{BorderSideStyle{1, 0xff000000}, std::nullopt, BorderSideStyle{1.5, 0xff00ff00}, std::nullopt};
        QCOMPARE(table.styleFor(1), rich);
        CellStyle sized;
        sized.fontSize = 11;
        QCOMPARE(table.styleFor(0), sized);
        // The stylesheet has seven formats, 0 to 6. Format 6 sets nothing and so has no style,
        // just like the indexes on either side of the list, 7 and -1.
        QCOMPARE(table.styleFor(6), std::nullopt);
        QCOMPARE(table.styleFor(7), std::nullopt);
        QCOMPARE(table.styleFor(-1), std::nullopt);
        QCOMPARE(table.numberFormat(2), QStringLiteral("yyyy-mm-dd"));
        QCOMPARE(table.numberFormat(0), std::nullopt);
        // Format id 30 has no code in numFmts, and the table reports that as no format instead of
        // making one up.
        QCOMPARE(table.numberFormat(5), std::nullopt);
        QCOMPARE(table.styleFor(5), std::nullopt); // a theme fill is no colour of its own
        // A workbook without a styles part still gets a table, which answers lookups with nothing.
        QCOMPARE(XlsxStyleTable::parse(std::nullopt).numberFormat(0), std::nullopt);
    }

    void sheetsAndPaths()
    {
        // Each sheet tries another way to its part. The first target uses a backslash and is
        // relative to xl, the second names a part that is not in the package, and the third is
        // absolute. The fourth has an id without a relationship and falls back to its position,
        // sheet4.xml.
        const QByteArray sheets = "<sheet name='First' r:id='rId1'/><sheet name='Gone' r:id='rId2'/><sheet r:id='rId3'/>"
                                  "<sheet name='Hidden' state='hidden' r:id='rId9'/>";
        const SheetWorkbook book = parse(
            {{"xl/workbook.xml", bookXml(sheets)},
             {"xl/_rels/workbook.xml.rels",
              "<Relationships><Relationship Id='rId1' Target='worksheets\\one.xml'/><Relationship Id='rId2' Target='/xl/none.xml'/>"
              "<Relationship Id='rId3' Target='/xl/worksheets/three.xml'/></Relationships>"},
             {"xl/worksheets/one.xml", worksheetXml("<row><c r='A1'><v>1</v></c></row>")},
             {"xl/worksheets/three.xml", worksheetXml("")},
             {"xl/worksheets/sheet4.xml", worksheetXml("")}});
        // Ids keep the position in the workbook, so dropping the second sheet leaves a gap at
        // sheet-1. sheetAt counts the kept sheets instead: sheetAt(1) is sheet-2, named Sheet3
        // after its one-based position because it has no name. The hidden sheet is kept too.
        QCOMPARE(book.sheetIds, (QStringList{"sheet-0", "sheet-2", "sheet-3"}));
        QCOMPARE(book.sheetAt(0)->name, "First");
        QCOMPARE(book.sheetAt(1)->name, "Sheet3");
        QCOMPARE(book.sheetAt(2)->name, "Hidden");
        QCOMPARE(book.sheetAt(3), nullptr);
        // A package without a workbook part gives an empty workbook and no exception.
        QVERIFY(parse({{"xl/other.xml", "<a/>"}}).isEmpty());
    }

    void extentWidthsHeightsMerges()
    {
        // A width w becomes 7w + 5: 10 gives 75, 1 gives 12 and 2 gives 19. A later range
        // overrides an earlier one, so column C ends at 12. The last entry, with min 0 and an
        // unreadable width, changes nothing.
        const QByteArray cols = "<col min='3' max='5' width='10'/><col min='1' max='16384' width='1'/><col min='2' max='2' width='2'/>"
                                "<col min='0' max='1' width='x'/>";
        // Heights are scaled by 4/3, so 15 becomes 20 and 12.75 becomes 17. The row without a
        // number leaves no height. L40 sits inside row 2, yet its own reference decides where it
        // goes.
        const QByteArray rows = "<row r='2' ht='15'><c r='L40'><v>1</v></c></row><row ht='30'/><row r='9' ht='12.75'/>";
        // A1:B2:C3 and B2:A1 leave a single A1:B2 merge between them, and A0:B1 leaves none
        // because rows start at 1. In the expected list a merge reads first row, last row, first
        // column, last column.
        const QByteArray merges = "<mergeCells><mergeCell ref='C3'/><mergeCell ref='A1:B2:C3'/><mergeCell ref='B2:A1'/>"
                                  "<mergeCell ref='N1:N50'/><mergeCell ref='A0:B1'/></mergeCells>";
        const SheetData sheet = *oneSheet(worksheetXml(rows, merges, cols)).sheetAt(0);
        // The extent comes from the merge N1:N50, which reaches past the cell L40. The width range
        // up to column 16384 does not stretch the sheet; it is cut to the 14 columns instead.
        QCOMPARE(sheet.rowCount, 50);
        QCOMPARE(sheet.colCount, 14);
        QCOMPARE(sheet.merges, (std::vector<CellMerge>{{2, 2, 2, 2}, {0, 1, 0, 1}, {0, 49, 13, 13}}));
        // The later whole-sheet range gives way to the still later column 2.
        QCOMPARE(sheet.colWidths.value(0), 12.0);
        QCOMPARE(sheet.colWidths.value(1), 19.0);
        QCOMPARE(sheet.colWidths.value(2), 12.0);
        QCOMPARE(sheet.colWidths.size(), 14);
        QCOMPARE(sheet.rowHeights, (QHash<int, double>{{1, 20.0}, {8, 17.0}}));

        const SheetData empty = *oneSheet(worksheetXml("")).sheetAt(0);
        // An empty sheet still gets a grid of 30 rows by 10 columns.
        QCOMPARE(std::make_pair(empty.rowCount, empty.colCount), std::make_pair(30, 10));
        QVERIFY(empty.colWidths.isEmpty());

        const SheetData widthsOnly = *oneSheet(worksheetXml("", {}, "<col min='3' max='5' width='10'/>")).sheetAt(0);
        QCOMPARE(widthsOnly.colWidths, (QHash<int, double>{{2, 75.0}, {3, 75.0}, {4, 75.0}}));
    }

    // Exactly the cap is read; one cell more ends the read at that cell.
    void cellCap_data()
    {
        QTest::addColumn<int>("cells");
        // These counts are literals while cellCap chooses its branch by kMaxPreviewCells, so they
        // must move together with that constant to keep testing both sides of it.
        QTest::newRow("at the cap") << 200'000;
        QTest::newRow("past the cap") << 200'001;
    }
    void cellCap()
    {
        QFETCH(int, cells);
        QByteArray rows;
        // Ten cells go in a row, A to J. For 200,000 cells the extra row stays empty; for 200,001
        // it holds the one cell too many.
        for (int r = 0; r < cells / 10 + 1; ++r) {
            rows += "<row>";
            for (int c = 0; c < 10 && r * 10 + c < cells; ++c)
                rows += "<c r='" + QByteArray(1, char('A' + c)) + QByteArray::number(r + 1) + "'><v>1</v></c>";
            rows += "</row>";
        }
        if (cells <= kMaxPreviewCells) {
            QCOMPARE(oneSheet(worksheetXml(rows)).cellCount(), cells);
            return;
        }
        // QFAIL is reached only if the read returned normally. An exception of another type is not
        // caught here.
        try {
            oneSheet(worksheetXml(rows));
            QFAIL("read");
        } catch (const office::OfficeError &error) {
            QCOMPARE(error.kind(), office::OfficeError::Kind::Limit);
        }
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        // Kinds travel through the table as int, and failures() casts the caught kind the same way
        // before comparing.
        const auto kind = [](office::OfficeError::Kind k) { return int(k); };
        QTest::newRow("not an archive") << QByteArray("a,b\n") << kind(office::OfficeError::Kind::Archive);
        QTest::newRow("malformed sheet")
            << makePackage({{"xl/workbook.xml", bookXml("<sheet name='S'/>")}, {"xl/worksheets/sheet1.xml", "<worksheet><row>"}})
            << kind(office::OfficeError::Kind::Xml);
        // The document is well-formed, and its entity is declared, but the reader is expected to
        // refuse it as an XML error.
        QTest::newRow("entity") << makePackage({{"xl/workbook.xml", "<!DOCTYPE a [<!ENTITY x 'y'>]><a>&x;</a>"}})
                                << kind(office::OfficeError::Kind::Xml);
    }
    void failures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        try {
            XlsxSnapshot::parse(bytes, QStringLiteral("f.xlsx"));
            QFAIL("read");
        } catch (const office::OfficeError &error) {
            QCOMPARE(int(error.kind()), kind);
        }
    }

    // A date-coded number that is no date shows as the number; the other
    // cells still read.
    void dateOutOfRangeShowsTheNumber()
    {
        const SheetData sheet = *oneSheet(worksheetXml("<row><c r='A1' s='2'><v>1e300</v></c><c r='B1' s='2'><v>45356</v></c></row>")).sheetAt(0);
        QCOMPARE(sheet.cells.find(0, 0)->text, "1e+300");
        QCOMPARE(sheet.cells.find(0, 1)->text, "2024-03-05");
    }

    // Parts written with a namespace prefix read like unprefixed ones.
    void prefixedNames()
    {
        // These packages have neither styles nor relationships, so reading must work without them
        // too.
        const QByteArray ns = "xmlns:x='http://schemas.openxmlformats.org/spreadsheetml/2006/main'";
        const SheetWorkbook book = parse({{"xl/workbook.xml", "<x:workbook " + ns + "><x:sheets><x:sheet name='P'/></x:sheets></x:workbook>"},
                                          {"xl/worksheets/sheet1.xml", "<x:worksheet " + ns + "><x:sheetData><x:row><x:c r='B2'><x:v>5</x:v></x:c>"
                                                                       "</x:row></x:sheetData></x:worksheet>"}});
        QCOMPARE(book.sheetAt(0)->name, "P");
        QCOMPARE(book.sheetAt(0)->cells.find(1, 1)->text, "5");
    }

    // Malformed UTF-8 shows as U+FFFD; a byte-order mark is no text.
    // A workbook an office suite wrote (its codes escape literals with a
    // backslash) shows its dates, times and amounts on the grid without
    // the escapes; letters and empty literals among the fields of a date
    // show as written.
    void officeSuiteFormats_data()
    {
        // The row is the zero-based row of number-formats.xlsx whose first cell uses the format
        // named by the tag. The order here has to match that file.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("yyyy\\-mm\\-dd") << 0 << "2024-03-05";
        QTest::newRow("d\\-mmm\\-yy") << 1 << "5-Mar-24";
        QTest::newRow("h:mm\\ AM/PM") << 2 << "6:00 PM";
        QTest::newRow("\\$#,##0.00") << 3 << "$1,234.50";
        QTest::newRow("h:mm UTC") << 4 << "18:00 UTC";
        QTest::newRow("yyyy-mm-dd\"\"") << 5 << "2024-01-01";
        QTest::newRow("AM/PM\"\"AM/PM") << 6 << "PMPM";
    }
    void officeSuiteFormats()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        const SheetWorkbook book = XlsxSnapshot::parse(kestrum::testing::officeDataFile("number-formats.xlsx"), "f.xlsx");
        // sheetAt returns null past the last sheet, so this check has to come before the
        // dereference below.
        QVERIFY(!book.isEmpty());
        QCOMPARE(book.sheetAt(0)->cells.find(row, 0)->text, text);
    }

    void lenientText()
    {
        // The byte E9 opens a three-byte UTF-8 sequence, but the "<" of the closing tag follows.
        // The decoder must replace that one byte and leave the "<" alone, or the tag would be
        // lost.
        const SheetData sheet = *oneSheet(worksheetXml("<row><c r='A1' t='inlineStr'><is><t>caf\xE9</t></is></c></row>").prepend("\xEF\xBB\xBF")).sheetAt(0);
        QCOMPARE(sheet.cells.find(0, 0)->text, QString::fromUtf8("caf\xEF\xBF\xBD"));
    }

private:
    // The default locale from before the tests, kept so that cleanupTestCase can put it back for
    // whatever else runs in the process.
    QLocale m_locale;
};

KESTRUM_REGISTER_TEST(TestXlsxSnapshot)
#include "tst_xlsx_snapshot.moc"
