// The archive and XML layers under every office reader: caps on entries,
// inflated bytes, nesting and entities end a hostile file with a clear error.

#include "harness/office_package.h"
#include "harness/test_registry.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"

#include <QElapsedTimer>
#include <QTest>
#include <QXmlStreamReader>

using namespace kestrum::office;
using kestrum::testing::makePackage;
using kestrum::testing::officeDataFile;
using kestrum::testing::PackageEntries;

Q_DECLARE_METATYPE(kestrum::office::OfficeError::Kind)

namespace {

// The kind of the error `f` throws, or none.
template<typename F>
std::optional<OfficeError::Kind> errorOf(F &&f)
{
    try {
        f();
    } catch (const OfficeError &error) {
        return error.kind();
    }
    return std::nullopt;
}

// The text inside the root as QXmlStreamReader reads the part given whole,
// or none when it refuses the part.
std::optional<QString> textReadWhole(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QString text;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::Characters && depth > 0)
            text += reader.text();
    }
    if (reader.hasError())
        return std::nullopt;
    return text;
}

// A part handed to QXmlStreamReader in pieces of `size` bytes, as the parse
// hands it: the text inside the root (none when the reader refuses the
// part), and the longest text the reader held at once.
struct PiecewiseRead {
    std::optional<QString> text;
    qsizetype longest = 0;
};

PiecewiseRead readInPieces(const QByteArray &xml, qsizetype size)
{
    QXmlStreamReader reader;
    reader.addData(QString());
    detail::PartFeeder feeder{QByteArrayView(xml)};
    PiecewiseRead read;
    QString text;
    int depth = 0;
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid && reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
            && !feeder.done()) {
            reader.addData(feeder.next(size));
            continue;
        }
        if (token == QXmlStreamReader::Invalid || reader.atEnd())
            break;
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::Characters) {
            read.longest = qMax(read.longest, reader.text().size());
            if (depth > 0)
                text += reader.text();
        }
    }
    if (!reader.hasError())
        read.text = text;
    return read;
}

} // namespace

class TestOfficeArchive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsEntriesByExactPath()
    {
        OfficeArchive archive(makePackage({{"word/document.xml", "<a/>"}, {"Word/Media/x.bin", QByteArray(70000, 'x')}}));
        QCOMPARE(archive.entries(), QStringList({"word/document.xml", "Word/Media/x.bin"}));
        QCOMPARE(archive.read("word/document.xml").value(), QByteArray("<a/>"));
        QCOMPARE(archive.read("Word/Media/x.bin").value(), QByteArray(70000, 'x'));
        QVERIFY(!archive.read("word/media/x.bin").has_value());
        QCOMPARE(archive.inflatedBytes(), 70004);
    }

    void readAtMostStopsAtItsCap()
    {
        OfficeArchive archive(makePackage({{"a", QByteArray(1000, 'a')}}));
        QVERIFY(archive.readAtMost("a", 999).overCap);
        const OfficeArchive::Bounded whole = archive.readAtMost("a", 1000);
        QVERIFY(whole.found && !whole.overCap);
        QCOMPARE(whole.bytes.size(), 1000);
        QVERIFY(!archive.readAtMost("b", 1000).found);
    }

    void refusesWhatPassesACap_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<OfficeError::Kind>("kind");
        QTest::newRow("not a zip") << QByteArray("PK\x03\x04 not really") << 100 << OfficeError::Kind::Archive;
        QTest::newRow("empty") << QByteArray() << 100 << OfficeError::Kind::Archive;
        PackageEntries many;
        for (int i = 0; i < 6; ++i)
            many.append({QString::number(i), "x"});
        QTest::newRow("too many entries") << makePackage(many) << 5 << OfficeError::Kind::Limit;
    }
    void refusesWhatPassesACap()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxEntries);
        QFETCH(OfficeError::Kind, kind);
        ArchiveLimits limits;
        limits.maxEntries = maxEntries;
        QCOMPARE(errorOf([&] { OfficeArchive archive(bytes, limits); }), kind);
    }

    void totalInflatedBytesAreCapped()
    {
        ArchiveLimits limits;
        limits.maxEntryBytes = 1 << 20;
        limits.maxTotalBytes = 3 << 20;
        OfficeArchive archive(makePackage({{"a", QByteArray(1 << 20, 'a')}}), limits);
        archive.read("a");
        archive.read("a");
        archive.read("a");
        QCOMPARE(errorOf([&] { archive.read("a"); }), OfficeError::Kind::Limit);
    }

    void damagedDataIsAnError()
    {
        QByteArray bytes = makePackage({{"a.xml", "<hello>world</hello>"}}, true);
        const qsizetype at = bytes.indexOf("world");
        bytes[at] = 'W';
        OfficeArchive archive(bytes);
        QCOMPARE(errorOf([&] { archive.read("a.xml"); }), OfficeError::Kind::Archive);
    }

    // A 1 MB file that inflates to 1 GiB stops at the entry cap.
    void zipBombStopsAtTheCap()
    {
        const QByteArray bytes = officeDataFile("bomb.docx");
        QVERIFY(bytes.size() > 0 && bytes.size() < 2'000'000);
        QElapsedTimer timer;
        timer.start();
        OfficeArchive archive(bytes);
        QCOMPARE(errorOf([&] { archive.read("word/document.xml"); }), OfficeError::Kind::Limit);
        QVERIFY(archive.inflatedBytes() <= ArchiveLimits().maxEntryBytes + 65536);
        qInfo("zip bomb refused after %lld ms", timer.elapsed());
    }

    void xmlMatchesLocalNames()
    {
        const XmlDocument doc = XmlDocument::parse(
            "<w:doc xmlns:w='urn:w' xmlns:r='urn:r'><w:p r:id='7' Id='x'>a<w:r>b</w:r>c</w:p><p/></w:doc>");
        const XmlElement p = doc.root().firstChild(u"p");
        QVERIFY(p.is(u"p"));
        QCOMPARE(p.attribute(u"id"), "7");
        QCOMPARE(p.plainAttribute(u"Id"), "x");
        QVERIFY(!p.hasPlainAttribute(u"id"));
        QCOMPARE(p.text(), "abc");
        QCOMPARE(doc.root().all(u"p").size(), size_t(2));
        QVERIFY(p.nextSibling(u"p"));
        QVERIFY(!p.nextSibling(u"p").nextSibling());
        QVERIFY(doc.root().findFirst(u"r"));
        QVERIFY(!p.nextSibling().findFirst(u"r"));
    }

    void xmlRefusesHostileParts_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<OfficeError::Kind>("kind");
        QTest::newRow("malformed UTF-8") << QByteArray("<a>\xC3\x28</a>") << OfficeError::Kind::Encoding;
        QTest::newRow("malformed XML") << QByteArray("<a><b></a>") << OfficeError::Kind::Xml;
        QTest::newRow("no root") << QByteArray("<?xml version='1.0'?>") << OfficeError::Kind::Xml;
        QTest::newRow("external entity") << QByteArray("<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>&x;</a>")
                                         << OfficeError::Kind::Xml;
        QTest::newRow("undeclared entity") << QByteArray("<a>&x;</a>") << OfficeError::Kind::Xml;
        QByteArray deep = QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000);
        QTest::newRow("10,000 deep") << deep << OfficeError::Kind::Limit;
    }
    void xmlRefusesHostileParts()
    {
        QFETCH(QByteArray, xml);
        QFETCH(OfficeError::Kind, kind);
        QCOMPARE(errorOf([&] { XmlDocument::parse(xml); }), kind);
    }

    void xmlNodesAreCapped()
    {
        XmlLimits limits;
        limits.maxNodes = 100;
        QCOMPARE(errorOf([&] { XmlDocument::parse("<a>" + QByteArray("<b/>").repeated(100) + "</a>", limits); }),
                 OfficeError::Kind::Limit);
        XmlDocument::parse("<a>" + QByteArray("<b/>").repeated(99) + "</a>", limits);
    }

    // The reader takes a part in pieces of 64 KiB: text, characters of
    // several bytes, references and attributes across the seams read whole.
    void xmlReadsAcrossPieces_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("children");
        const QString korean = QString::fromUtf8("\xED\x95\x9C\xEA\xB8\x80");
        QTest::newRow("a text of 300,000 characters of three bytes")
            << "<a>" + korean.repeated(150'000).toUtf8() + "</a>" << korean.repeated(150'000) << 0;
        QTest::newRow("a mark, then a text with references and a comment")
            << "\xEF\xBB\xBF<a>" + QByteArray("x&amp;y").repeated(40'000) + "<!-- c -->" + QByteArray("z").repeated(70'000) + "</a>"
            << QString("x&y").repeated(40'000) + QString(70'000, u'z') << 0;
        QTest::newRow("200,000 elements with attributes")
            << "<a>" + QByteArray("<b v='\xC3\xA9'>t</b>").repeated(200'000) + "</a>" << QString("t").repeated(200'000) << 200'000;
    }
    void xmlReadsAcrossPieces()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, text);
        QFETCH(int, children);
        const XmlDocument doc = XmlDocument::parse(xml);
        QCOMPARE(doc.root().text(), text);
        QString pieces;
        doc.root().forEachText([&](QStringView piece) { pieces += piece; });
        QCOMPARE(pieces, text);
        int count = 0;
        bool attributesRead = true;
        doc.root().forEachChild([&](const XmlElement &child) {
            ++count;
            attributesRead = attributesRead && child.attribute(u"v") == QString::fromUtf8("\xC3\xA9") && child.text() == u"t";
        });
        QCOMPARE(count, children);
        QVERIFY(attributesRead);
    }

    // Comments go to the reader empty and CDATA sections whole (a long one
    // costs neither its length again nor a reading per piece): what a part
    // reads as, and what it is refused for, stays as it was.
    void xmlCommentsAndSections_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("text");
        const QByteArray longText(3'000'000, 'c');
        auto row = [](const char *name, const QByteArray &xml, bool read, const QString &text = {}) {
            QTest::newRow(name) << xml << read << text;
        };
        row("a comment between texts", "<a>x<!-- <b>&amp; - -->y</a>", true, "xy");
        row("a long comment", "<a>x<!--" + longText + "-->y</a>", true, "xy");
        row("a long CDATA section", "<a><![CDATA[" + longText + "]]></a>", true, QString::fromLatin1(longText));
        row("brackets around a comment", "<a>]]<!-- c -->></a>", true, "]]>");
        row("a comment in a CDATA section", "<a><![CDATA[<!-- c -->]]></a>", true, "<!-- c -->");
        row("a comment in an instruction", "<a><?p <!-- c -->?>t</a>", true, "t");
        row("a quoted > in a tag", "<a b='x>y'><!-- c -->t</a>", true, "t");
        row("comments around the root", "<?xml version='1.0'?><!-- c --><a>t</a><!-- d -->", true, "t");
        row("a comment before the declaration", "<!-- c --><?xml version='1.0'?><a/>", false);
        row("two dashes in a comment", "<a>x<!-- a -- b -->y</a>", false);
        row("three dashes at the end", "<a>x<!-- a --->y</a>", false);
        row("a control character in a comment", "<a><!-- \x01 --></a>", false);
        row("an unclosed comment", "<a><!-- c </a>", false);
        row("a comment in a declaration", "<!DOCTYPE a [<!-- c -->]><a/>", false);
    }
    void xmlCommentsAndSections()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, read);
        QFETCH(QString, text);
        if (!read) {
            QCOMPARE(errorOf([&] { XmlDocument::parse(xml); }), OfficeError::Kind::Xml);
            return;
        }
        QCOMPARE(XmlDocument::parse(xml).root().text(), text);
    }

    // A text or a CDATA section longer than a piece reaches the reader cut
    // at the pieces' ends, so that it never holds much more than a piece of
    // it; the cuts fall where they change nothing, so the part reads as it
    // reads whole (references, line ends, characters of several bytes and
    // "]]>" near every place a cut may fall), refused where it is refused.
    void xmlLongTextsReadInPieces_data()
    {
        QTest::addColumn<QByteArray>("xml");
        const auto fill = [](QByteArray pattern) {
            return pattern.repeated(300'000 / pattern.size() + 1);
        };
        const QByteArray plain(300'000, 'x');
        auto row = [](const char *name, const QByteArray &xml) { QTest::newRow(name) << xml; };
        row("one long text", "<a>" + plain + "</a>");
        row("references, line ends and Korean", "<a>" + fill("ab&amp;c&#xAC00;\r\n]\xED\x95\x9C]x&lt;\r") + "</a>");
        row("a long text after a long tag", "<a b='" + QByteArray(100'000, 'v') + "'>" + plain + "</a>");
        row("a long text after a comment", "<a><!-- c -->" + plain + "</a>");
        row("a long CDATA section", "<a><![CDATA[" + plain + "]]></a>");
        row("brackets and line ends in a CDATA section", "<a><![CDATA[" + fill("a]\r\n\xED\x95\x9C]]b\r") + "]]></a>");
        row("white space before the root", "<?xml version='1.0'?>" + QByteArray(300'000, ' ') + "<a>t</a>");
        row("a long attribute value", "<a b='" + QByteArray(300'000, 'v') + "'>t</a>");
        row("a ']]>' far into a text", "<a>" + plain + "]]>" + plain + "</a>");
        row("a reference that does not end", "<a>" + plain + "&amp" + plain + "</a>");
    }
    void xmlLongTextsReadInPieces()
    {
        QFETCH(QByteArray, xml);
        const std::optional<QString> whole = textReadWhole(xml);
        if (!whole) {
            QCOMPARE(errorOf([&] { XmlDocument::parse(xml); }), OfficeError::Kind::Xml);
            return;
        }
        QCOMPARE(XmlDocument::parse(xml).root().text(), *whole);
        QCOMPARE_LE(readInPieces(xml, 64 * 1024).longest, 2 * 64 * 1024);
    }

    // Cut into pieces of every small size, where a cut falls everywhere, a
    // part reads as it reads whole, or is refused as it is: a "]]>" in a
    // text too, which QXmlStreamReader misses when it comes split between
    // two pieces (a piece of one or two bytes takes it whole).
    void xmlReadsTheSameInPiecesOfAnySize_data()
    {
        QTest::addColumn<QByteArray>("xml");
        auto row = [](const char *name, const QByteArray &xml) { QTest::newRow(name) << xml; };
        row("references and line ends", "<a x='1 &amp; 2'>ab&amp;c&#xAC00;\r\n\r\r]]x&lt;\xED\x95\x9C\xF0\x9F\x98\x80 ]</a>");
        row("sections", "<a>t<![CDATA[a]\r\n]]b\xED\x95\x9C<!-- c -->]]>u<![CDATA[]]><![CDATA[x]]]></a>");
        row("comments, instructions and tags", "<?xml version='1.0'?>\n<!-- c --><a b='x>y' c=\"<\">  t <?p <!-- c -->?><b/>\n <!-- d --> u</a>\n");
        row("a ']]>' in a text", "<a>xyz]]>abc</a>");
        row("a ']]>' after brackets", "<a>x]]]]]>abc</a>");
        row("a reference that does not end", "<a>xyz&ampabc</a>");
        row("a line end before a tag", "<a>x\r\n\r\n<b>\r</b>\r\n</a>\r\n");
        row("a declaration", "<!DOCTYPE a [<!-- c -->]><a>text</a>");
        row("white space around the root", "<?xml version='1.0'?>   \n  <a>t</a>  \n  ");
    }
    void xmlReadsTheSameInPiecesOfAnySize()
    {
        QFETCH(QByteArray, xml);
        const QString whole = textReadWhole(xml).value_or(QStringLiteral("(refused)"));
        for (qsizetype size = 1; size <= 24; ++size) {
            const QString read = readInPieces(xml, size).text.value_or(QStringLiteral("(refused)"));
            if (read != whole)
                qWarning("pieces of %lld bytes", qlonglong(size));
            QCOMPARE(read, whole);
        }
    }

    // Where the 64 KiB pieces of a part end changes nothing: what follows
    // the root is read when the root ends a piece, and a "]]>" with a NUL
    // between its brackets is refused whichever piece holds which part of
    // it (XML has no NUL: a part holding one is refused). Both the tree and
    // the stream.
    void xmlPieceEndsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("read");
        constexpr qsizetype kPiece = 64 * 1024;
        // `<a>`, `<b/>` elements and spaces up to `end`, which ends the first
        // piece `shift` bytes early, then `rest`.
        const auto part = [](const QByteArray &end, qsizetype shift, const QByteArray &rest) {
            QByteArray xml = "<a>";
            const qsizetype fill = kPiece - shift - xml.size() - end.size();
            xml += QByteArray("<b/> ").repeated(fill / 5) + QByteArray(fill % 5, ' ') + end;
            Q_ASSERT(xml.size() == kPiece - shift);
            return xml + rest;
        };
        auto row = [](const char *name, const QByteArray &xml, bool read) { QTest::newRow(name) << xml << read; };
        row("junk after a root ending a piece", part("</a>", 0, "&junk;<<"), false);
        row("junk after a root ending a byte before a piece", part("</a>", 1, "&junk;<<"), false);
        row("a second root after a root ending a piece", part("</a>", 0, "<c/>"), false);
        row("text after a root and spaces ending a piece", part("</a>  ", 0, "x"), false);
        row("spaces and a comment after a root ending a piece", part("</a>", 0, " <!-- c --> <?p?>\n"), true);
        row("a ']]>' with a NUL, the piece ending after the NUL", part(QByteArray("c]]\0", 4), 0, "]></a>"), false);
        row("a ']]>' with a NUL, the piece ending before it", part("c]", 0, QByteArray("]\0]></a>", 8)), false);
        row("a NUL after brackets before a tag", part(QByteArray("c]]\0", 4), 0, "<d/></a>"), false);
        row("a ']]>', the piece ending after its brackets", part("c]]", 0, "></a>"), false);
    }
    void xmlPieceEndsChangeNothing()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, read);
        const std::optional<OfficeError::Kind> refused = read ? std::nullopt : std::optional(OfficeError::Kind::Xml);
        QCOMPARE(errorOf([&] { XmlDocument::parse(xml); }), refused);
        QCOMPARE(errorOf([&] {
                     XmlStream stream(xml);
                     while (stream.next()) {
                     }
                 }),
                 refused);
    }

    void billionLaughsIsRefused()
    {
        OfficeArchive archive(officeDataFile("laughs.docx"));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(errorOf([&] { XmlDocument::parse(archive.read("word/document.xml").value()); }), OfficeError::Kind::Xml);
        qInfo("entity expansion refused after %lld ms", timer.elapsed());
    }
};

KESTRUM_REGISTER_TEST(TestOfficeArchive)
#include "tst_office_archive.moc"
