// CSV files as a one-sheet workbook: decoding, quoting, numbers kept as
// written, the bold first row and the grid's extent.

#include "harness/test_registry.h"
#include "services/file_preview/sheet/csv_snapshot.h"

#include <QTest>

using namespace kestrum::sheet;

namespace {

// Tests CSV reading stage by stage: CsvSnapshot::decode turns bytes into text, parseRows splits
// text into fields, and parse goes from bytes to a finished one-sheet workbook. The last test
// drives the SheetCells container directly, without any CSV. For whole-sheet comparison, the
// helper here flattens the cells to "row,column=text" entries in their stored order, so a change
// of order shows up as well as a change of content.
QString texts(const SheetData &sheet)
{
    QStringList out;
    for (const SheetCells::Row &row : sheet.cells.rows())
        for (const auto &[col, cell] : row.cells)
            out.append(QStringLiteral("%1,%2=%3").arg(row.row).arg(col).arg(cell.text));
    return out.join(u' ');
}

} // namespace

class TestCsvSnapshot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        // Inside quotes a comma is text and a doubled quote stands for one quote.
        QTest::newRow("quoted comma and quote") << "a,\"b, \"\"c\"\"\",d" << QList<QStringList>{{"a", "b, \"c\"", "d"}};
        // A quote may open in the middle of a field: x"1,2"y loses its quotes, keeps the comma and
        // stays one field.
        QTest::newRow("quotes inside a field") << "x\"1,2\"y,z" << QList<QStringList>{{"x1,2y", "z"}};
        // Blank lines, whether ended by a line feed or by CR-LF, give no row, and the final line
        // feed does not add an empty one.
        QTest::newRow("final line feed, blank lines") << "h\n\n\r\nv\n" << QList<QStringList>{{"h"}, {"v"}};
        // A carriage return outside quotes is dropped and does not end a row, so three old-style
        // lines run together.
        QTest::newRow("carriage returns only") << "a\rb\rc" << QList<QStringList>{{"abc"}};
        // A line of commas is not blank: two commas make three empty fields, and the row is kept.
        QTest::newRow("commas only") << "a\n,,\nb" << QList<QStringList>{{"a"}, {"", "", ""}, {"b"}};
        QTest::newRow("line break in quotes") << "\"1\n2\",3" << QList<QStringList>{{"1\n2", "3"}};
        QTest::newRow("empty") << "" << QList<QStringList>{};
    }
    void rows()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(CsvSnapshot::parseRows(text), rows);
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xEC\x84\x9C,a") << QString::fromUtf8("\xEC\x84\x9C,a");
        // The explicit length is needed because the data holds zero bytes, where a plain C string
        // would end.
        QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFEx\0y\0", 6) << "xy";
        QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF\0x\0y", 6) << "xy";
        // There is no byte order mark here. The zero bytes in every second place give the encoding
        // away, and their side gives the byte order.
        QTest::newRow("UTF-16 LE sniffed") << QByteArray("a\0,\0b\0\n\0", 8) << "a,b\n";
        QTest::newRow("UTF-16 BE sniffed, odd byte replaced") << QByteArray("\0a\0,\0bZ", 7) << QStringLiteral("a,b\uFFFD");
        // The literal is split after \xFE because the hex escape would otherwise take in the "a"
        // that follows. The last "c" has no second byte and becomes one replacement character.
        QTest::newRow("UTF-16 LE, odd last byte") << QByteArray("\xFF\xFE" "a\0b\0c", 7) << QStringLiteral("ab\uFFFD");
        QTest::newRow("UTF-16 LE, lone high surrogate") << QByteArray("\xFF\xFE\0\xD8" "a\0", 6) << QStringLiteral("\uFFFDa");
        QTest::newRow("UTF-16 BE, lone low surrogate") << QByteArray("\xFE\xFF\xDC\0\0a", 6) << QStringLiteral("\uFFFDa");
        // D83D and DE00 are two halves of one character, U+1F600, so they must not be replaced
        // like the lone halves above.
        QTest::newRow("UTF-16 LE, pair kept") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << QString::fromUtf8("\xF0\x9F\x98\x80");
        // The byte E9 is not valid UTF-8 here. It becomes a replacement character, and no legacy
        // code page is tried.
        QTest::newRow("legacy code page") << QByteArray("caf\xE9") << QString::fromUtf8("caf\xEF\xBF\xBD");
    }
    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(CsvSnapshot::decode(bytes), text);
    }

    // Numbers are recognised as values but shown as written.
    void fieldsShowAsWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<CellValue>("value");
        QTest::newRow("007") << "007" << CellValue(qint64(7));
        QTest::newRow("1.50") << "1.50" << CellValue(1.5);
        QTest::newRow("1e3") << "1e3" << CellValue(1000.0);
        QTest::newRow("0x10") << "0x10" << CellValue(qint64(16));
        QTest::newRow(" -4 ") << " -4 " << CellValue(qint64(-4));
        QTest::newRow("NaN") << "NaN" << CellValue(QStringLiteral("NaN"));
        QTest::newRow("Infinity") << "Infinity" << CellValue(QStringLiteral("Infinity"));
        // Too large for a double, so it stays text and does not become infinity.
        QTest::newRow("1e999") << "1e999" << CellValue(QStringLiteral("1e999"));
        // Above the qint64 maximum of about 9.22e18, so the value is held as a double.
        QTest::newRow("20 digits") << "12345678901234567890" << CellValue(12345678901234567890.0);
        QTest::newRow("text") << "1.2.3" << CellValue(QStringLiteral("1.2.3"));
    }
    void fieldsShowAsWritten()
    {
        QFETCH(QString, field);
        QFETCH(CellValue, value);
        // The field goes in the second row, under a header "h", because the first row gets the
        // bold style and this cell must have none.
        const SheetWorkbook workbook = CsvSnapshot::parse(("h\n\"" + field + "\"").toUtf8(), "f.csv");
        const SheetCell *cell = workbook.sheetAt(0)->cells.find(1, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text, field);
        QVERIFY(cell->value == value);
        QVERIFY(!cell->style);
    }

    void workbook()
    {
        // The two leading blank lines are dropped, so the header lands in row 0. Empty fields
        // store no cell, which leaves six cells: three rows hold 2, 3 and 1.
        const SheetWorkbook workbook = CsvSnapshot::parse("\n\nname,,age\nAda,x,36\n,,,,,,,,,,,z\n", "people.csv");
        QCOMPARE(workbook.fileName, "people.csv");
        QCOMPARE(workbook.sheetIds, QStringList{"sheet-0"});
        const SheetData *sheet = workbook.sheetAt(0);
        QVERIFY(sheet && !workbook.sheetAt(1) && !workbook.sheetAt(-1));
        QCOMPARE(sheet->name, "Sheet1");
        QCOMPARE(texts(*sheet), "0,0=name 0,2=age 1,0=Ada 1,1=x 1,2=36 2,11=z");
        QVERIFY(sheet->cells.find(0, 0)->style->bold);
        QVERIFY(!sheet->cells.find(0, 0)->style->isEmpty());
        // Three rows still give a grid of 30, the least height. The width follows the cell in
        // column 11, so it is 11 + 1 = 12.
        QCOMPARE(sheet->rowCount, 30);
        QCOMPARE(sheet->colCount, 12);
        QCOMPARE(workbook.cellCount(), 6);
    }

    void largeSheetsGrow()
    {
        const SheetWorkbook workbook = CsvSnapshot::parse(QByteArray("1\n").repeated(40), "n.csv");
        // Past the least height the grid follows the data, 40 rows here, while one column still
        // gives the least width of 10.
        QCOMPARE(workbook.sheetAt(0)->rowCount, 40);
        QCOMPARE(workbook.sheetAt(0)->colCount, 10);
    }

    // Cells keep the order they were first stored in; a second cell at a
    // place replaces the first, in or out of column order.
    void cellsKeepTheirOrder()
    {
        SheetCells cells;
        // Columns 2 and 1 each come twice, so seven calls leave five cells in row 3. The cell set
        // next in row 1 makes six.
        for (int col : {0, 2, 5, 1, 2, 7, 1})
            cells.set(3, col, SheetCell{qint64(col), QString::number(col), std::nullopt});
        cells.set(1, 4, SheetCell{});
        QCOMPARE(cells.count(), 6);
        QCOMPARE(cells.rows().size(), size_t(2));
        QList<int> order;
        // Row 3 is at the front although row 1 has the lower number, because rows also stay in the
        // order they were first stored.
        for (const auto &[col, cell] : cells.rows().front().cells)
            order.append(col);
        QCOMPARE(order, (QList<int>{0, 2, 5, 1, 7}));
        for (int col : {0, 1, 2, 5, 7})
            QCOMPARE(cells.find(3, col)->text, QString::number(col));
        // A lookup gives null both for a free column in a stored row and for a row that was never
        // stored. A cell stored empty is still found.
        QVERIFY(!cells.find(3, 3));
        QVERIFY(!cells.find(2, 0));
        QVERIFY(cells.find(1, 4));
    }
};

KESTRUM_REGISTER_TEST(TestCsvSnapshot)
#include "tst_csv_snapshot.moc"
