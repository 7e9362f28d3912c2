// Worksheet and shared-string parts read by our own tokenizer and by
// QXmlStreamReader: the same events and strings on every office part of the
// corpus and on the less common forms of XML, the same refusals.

#include "harness/test_registry.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"
#include "services/file_preview/xlsx/worksheet_stream.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kestrum;
using xlsx::XmlTokenizer;

namespace {

// Every event of the worksheet reader and both kinds of shared strings, or
// the kind of error.
QString tokenizerOutcome(const QByteArray &part, XmlTokenizer tokenizer)
{
    // The text is a log of what the reader delivered, one line an event. Two readers agree when
    // their logs are equal, so anything left out of the log here goes unchecked.
    QString out;
    try {
        xlsx::WorksheetEvents events;
        events.rowStart = [&](const QString &r, const QString &ht) { out += QStringLiteral("<row|") + r + u'|' + ht + u'\n'; };
        events.rowEnd = [&] { out += u">row\n"; };
        // Optional fields are written as a 0 or 1 for presence followed by the text, so that an
        // absent value ("0") and an empty one ("1") differ. The type has no such flag. The "si"
        // tail is added just for a shared formula or one with an index: "si 10" means shared,
        // index 0.
        events.cell = [&](const xlsx::RawCell &c) {
            out += QStringLiteral("c|") + QString::number(c.hasRef) + c.ref + u'|' + QString::number(c.hasStyle) + c.style + u'|' + c.type + u'|'
                + QString::number(c.hasValue) + c.value + u'|' + QString::number(c.hasFormula) + c.formula + u'|'
                + QString::number(c.hasInline) + c.inlineText
                + (c.formulaShared || !c.formulaIndex.isEmpty() ? QStringLiteral("|si ") + QString::number(c.formulaShared) + c.formulaIndex : QString())
                + u'\n';
        };
        events.mergeCell = [&](const QString &ref) { out += QStringLiteral("m|") + ref + u'\n'; };
        events.column = [&](const QString &min, const QString &max, const QString &width) {
            out += QStringLiteral("col|") + min + u'|' + max + u'|' + width + u'\n';
        };
        // The same bytes go through the worksheet scan and then through both shared-string reads,
        // whatever kind of part they are. A throw in one of the three makes the whole outcome an
        // error. The callbacks hold a reference to the local text, so they must not outlive this
        // call.
        xlsx::scanWorksheet(part, events, tokenizer);
        out += xlsx::readSharedStrings(part, false, tokenizer).join(u'|') + u'\n';
        out += xlsx::readSharedStrings(part, true, tokenizer).join(u'|');
    } catch (const office::OfficeError &error) {
        // Replaces the log instead of adding to it. Readers may notice an error at different
        // places, after different numbers of events, and still count as alike if the kind is the
        // same.
        out = QStringLiteral("error ") + QString::number(int(error.kind()));
    }
    return out;
}

// Puts rows into the smallest worksheet around them. The bytes go in as given, with no escaping,
// so a test can pass malformed XML through it.
QByteArray worksheetPart(const QByteArray &rows)
{
    return "<worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><sheetData>" + rows
        + "</sheetData></worksheet>";
}

} // namespace

// Holds the byte tokenizer to the behaviour of Qt's reader by comparing the texts tokenizerOutcome
// makes for both. The corpus test checks agreement alone, while the other two also spell out what
// must come out, since two readers can be wrong in the same way.
class TestWorksheetTokenizer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every part of the office fuzz seeds (a workbook's parts each, single
    // parts, the hostile ones): read alike or refused alike.
    void corpusReadsAlike_data()
    {
        QTest::addColumn<QByteArray>("part");
        // Without the environment variable the path points at no corpus, the folders list no
        // files, and the count at the end of this function fails the test.
        const QString root = qEnvironmentVariable("KESTRUM_SOURCE_ROOT") + QStringLiteral("/fuzz/corpus/");
        int parts = 0;
        for (const char *target : {"worksheet_xml", "xlsx_html", "xlsx_sheet", "docx", "pptx"}) {
            const QDir folder(root + QLatin1String(target));
            // Sorting by name keeps the order of the rows the same from run to run.
            for (const QString &entry : folder.entryList(QDir::Files, QDir::Name)) {
                // Inputs the fuzzer found are held to the fuzz target's rule
                // by test_fuzz: malformed parts need not fail alike.
                if (entry.startsWith(u"repro-"))
                    continue;
                QFile file(folder.filePath(entry));
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                QList<QByteArray> pieces;
                qsizetype from = 0;
                // The separator is 10 bytes long, line ends included, and the search goes on right
                // behind it. For "a", separator, "b" it is found at 1, the piece "a" is stored and
                // from becomes 11.
                for (qsizetype at; (at = bytes.indexOf("\n--part--\n", from)) >= 0; from = at + 10)
                    pieces.append(bytes.sliced(from, at - from));
                // What follows the last separator is a piece too, so a file without separators
                // gives one row holding all of it.
                pieces.append(bytes.sliced(from));
                for (qsizetype i = 0; i < pieces.size(); ++i) {
                    QTest::addRow("%s/%s/%d", target, qPrintable(entry), int(i)) << pieces[i];
                    ++parts;
                }
            }
        }
        // Keeps an empty or moved corpus from passing unnoticed. Pieces are counted, not files.
        QVERIFY(parts > 20);
    }

    void corpusReadsAlike()
    {
        QFETCH(QByteArray, part);
        QByteArray utf8;
        try {
            // Both readers are given the same converted UTF-8 bytes. Input that cannot be
            // converted skips this one row, not the rest of the table.
            utf8 = office::utf8Part(part, true);
        } catch (const office::OfficeError &) {
            QSKIP("not text");
        }
        QCOMPARE(tokenizerOutcome(utf8, XmlTokenizer::Bytes), tokenizerOutcome(utf8, XmlTokenizer::QtReader));
    }

    void formsReadAlike_data()
    {
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<QString>("firstCell");
        // Covers the five predefined entities and both decimal and hexadecimal references. The
        // last one, 128512, lies beyond 16 bits and needs two QChars.
        QTest::newRow("entities and references")
            << worksheetPart("<row><c r='A1' t='inlineStr'><is><t>a &amp; &lt;b&gt; &quot;&apos; &#65;&#x42;&#xe9;&#128512;</t></is></c></row>")
            << QStringLiteral("c|1A1|0|inlineStr|0|0|1a & <b> \"' AB\u00e9\U0001F600");
        // Comments and instructions inside a value do not split it: "1", the CDATA text "<2>" and
        // "3" join to "1<2>3", shown after the presence flag 1.
        QTest::newRow("CDATA, comments, instructions")
            << ("<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n<!-- x --><?app y?>"
                + worksheetPart("<row><!-- c --><c r='A1'><v>1<![CDATA[<2>]]><?p?>3</v></c></row>") + "\n<!-- after -->\n")
            << QStringLiteral("c|1A1|0||11<2>3|0|0");
        // Elements and attributes count by their local names, so x:s is taken as the style. r:id
        // must not be mistaken for the reference r, which is B2.
        QTest::newRow("prefixes, namespace declarations")
            << QByteArray("<x:worksheet xmlns:x='urn:s' xmlns:r='urn:r'><x:sheetData><x:row><x:c r:id='9' r='B2' x:s='3'>"
                          "<x:v>5</x:v></x:c></x:row></x:sheetData></x:worksheet>")
            << QStringLiteral("c|1B2|13||15|0|0");
        // In element text both CR LF and a lone CR become one line feed, while the tab stays.
        QTest::newRow("line ends and white space in attributes")
            << worksheetPart("<row><c r='A1'\r\n t=\"str\"><f>1\r\n+2\r3</f><v>a\tb\r\n</v></c></row>")
            << QStringLiteral("c|1A1|0|str|1a\tb\n|11\n+2\n3|0");
        // In an attribute a literal tab or line end turns into a blank, and CR LF into one blank,
        // so the style reads "1 2 3". A line feed written as a reference stays a line feed.
        QTest::newRow("attribute values normalised")
            << worksheetPart("<row><c r='A&#10;1' s='1\t2\r\n3'><v/></c></row>") << QStringLiteral("c|1A\n1|11 2 3||1|0|0");
        QTest::newRow("non-ASCII text and attributes")
            << worksheetPart("<row><c r='A1' t='\xed\x95\x9c'><v>caf\xc3\xa9 \xf0\x9f\x98\x80</v></c></row>")
            << QStringLiteral("c|1A1|0|\ud55c|1caf\u00e9 \U0001F600|0|0");
        // A byte-order mark inside the text is kept as a character. The literal is split before
        // the 1 because a hex escape would otherwise take that digit in as well.
        QTest::newRow("byte-order marks inside")
            << worksheetPart("<row><c r='\xef\xbb\xbf' t='\xef\xbb\xbfx'><v>\xef\xbb\xbf" "1</v></c></row>")
            << QStringLiteral("c|1\ufeff|0|\ufeffx|1\ufeff1|0|0");
        QTest::newRow("elements closing themselves")
            << worksheetPart("<row r='1'/><row r='2'><c r='A2'/><c r='B2'><v/><f/><is/></c></row>") << QStringLiteral("c|1A2|0||0|0|0");
        // The first cell has a formula element with no text, hence flag 1 and nothing after it,
        // then its index. The second has a blank in its index, which both readers must treat
        // alike.
        QTest::newRow("shared formulas")
            << worksheetPart("<row><c r='B3'><f t='shared' si='0'/><v>6</v></c><c r='B4'><f t=\"shared\" ref='B4:B5' si=' 1'>A4*2</f></c></row>")
            << QStringLiteral("c|1B3|0||16|1|0|si 10");
    }

    // What QXmlStreamReader reads, our tokenizer reads the same; the first
    // cell is spelt out so that both cannot agree on nothing.
    void formsReadAlike()
    {
        QFETCH(QByteArray, part);
        QFETCH(QString, firstCell);
        const QString ours = tokenizerOutcome(part, XmlTokenizer::Bytes);
        QCOMPARE(ours, tokenizerOutcome(part, XmlTokenizer::QtReader));
        // The line ends around the cell make sure a whole line matches, not part of a longer one.
        QVERIFY2(ours.contains(u'\n' + firstCell + u'\n'), qPrintable(ours));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<int>("kind");
        const int xml = int(office::OfficeError::Kind::Xml);
        QTest::newRow("document type") << QByteArray("<!DOCTYPE w [<!ENTITY a 'b'>]><w>&a;</w>") << xml;
        // nbsp belongs to HTML; XML itself predefines just five entities.
        QTest::newRow("entity without a declaration") << worksheetPart("<row><c><v>&nbsp;</v></c></row>") << xml;
        // Each entity here repeats the one before it, so expanding them could multiply the text.
        // The document type is refused as a whole instead.
        QTest::newRow("billion laughs") << QByteArray("<!DOCTYPE l [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]><l>&b;</l>") << xml;
        QTest::newRow("end tag of another element") << worksheetPart("<row><c><v>1</f></c></row>") << xml;
        QTest::newRow("cut short") << worksheetPart("<row><c r='A1'><v>1</v>").chopped(9) << xml;
        QTest::newRow("two roots") << QByteArray("<a/><b/>") << xml;
        QTest::newRow("text after the root") << QByteArray("<a/>text") << xml;
        QTest::newRow("control character") << worksheetPart("<row><c><v>\x01</v></c></row>") << xml;
        QTest::newRow("control character in a name") << QByteArray("<a><b\x06/></a>") << xml;
        QTest::newRow("unquoted attribute") << QByteArray("<a b=c/>") << xml;
        QTest::newRow("declaration later on") << QByteArray("<a><?xml version='1.0'?></a>") << xml;
        QTest::newRow("empty") << QByteArray() << xml;
        // Well-formed on purpose, so that nothing but the depth can cause the refusal, and the
        // kind must be Limit.
        QTest::newRow("10,000 deep") << (QByteArray("<a>").repeated(10'000) + QByteArray("</a>").repeated(10'000))
                                     << int(office::OfficeError::Kind::Limit);
        // The inner elements are not closed. The depth limit must therefore count inside a value
        // and strike by the 305th open element, before the wrong end tag would turn the error into
        // an XML one.
        QTest::newRow("too deep inside a value")
            << worksheetPart("<row><c><v>" + QByteArray("<b>").repeated(300) + "</v></c></row>") << int(office::OfficeError::Kind::Limit);
    }

    void refusals()
    {
        QFETCH(QByteArray, part);
        QFETCH(int, kind);
        const QString expected = QStringLiteral("error ") + QString::number(kind);
        // Each reader is held to the expected kind on its own; comparing them with each other
        // would also pass if both accepted the part.
        QCOMPARE(tokenizerOutcome(part, XmlTokenizer::Bytes), expected);
        QCOMPARE(tokenizerOutcome(part, XmlTokenizer::QtReader), expected);
    }
};

KESTRUM_REGISTER_TEST(TestWorksheetTokenizer)
#include "tst_worksheet_tokenizer.moc"
