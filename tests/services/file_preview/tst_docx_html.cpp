// Word documents to one HTML page: the body walk, run emphasis, lists, code
// blocks, tables, links (web and mail only) and pictures within their budget.

#include "harness/office_package.h"
#include "harness/test_registry.h"
#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"

#include <QTest>

using namespace kestrum;
using kestrum::testing::makePackage;
using kestrum::testing::officeDataFile;
using kestrum::testing::PackageEntries;

namespace {

// Builds small Word packages in memory, converts them with convertDocxToHtml and compares the
// resulting page body with exact HTML. The helpers nest: run and paragraph builders feed
// documentXml, convertBody adds the numbering and relationship parts if given, and convert packs
// and converts them. Failing input is expected to surface as an OfficeError, which convert lets
// through to the test. Two tests read ready-made files from the office data directory instead.
// These namespace declarations go on the document and numbering roots, so the fragments can use
// the w:, r: and a: prefixes freely.
const QByteArray kNamespaces = "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
                               "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
                               "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'";

QByteArray documentXml(const QByteArray &body)
{
    return "<w:document " + kNamespaces + "><w:body>" + body + "</w:body></w:document>";
}

QByteArray relsXml(const QByteArray &relationships)
{
    return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + relationships
        + "</Relationships>";
}

QByteArray numberingXml(const QByteArray &content)
{
    return "<w:numbering " + kNamespaces + ">" + content + "</w:numbering>";
}

// The converted page's body.
QString bodyOf(const QString &page)
{
    // Adding 7 skips "<body>" and its line feed. A page without the markers gives "<no body>",
    // which matches none of the expected results, so the comparison fails visibly.
    const qsizetype start = page.indexOf(QLatin1String("<body>\n"));
    const qsizetype end = page.lastIndexOf(QLatin1String("\n</body>"));
    return start < 0 || end < 0 ? QStringLiteral("<no body>") : page.mid(start + 7, end - start - 7);
}

QString convert(const PackageEntries &entries)
{
    office::OfficeArchive archive(makePackage(entries));
    return docx::convertDocxToHtml(archive);
}

// Empty numbering or relationships leave the whole part out of the package, so by default the
// tests cover a document that has neither.
QString convertBody(const QByteArray &body, const QByteArray &numbering = {}, const QByteArray &rels = {})
{
    PackageEntries entries{{"word/document.xml", documentXml(body)}};
    if (!numbering.isEmpty())
        entries.append({"word/numbering.xml", numberingXml(numbering)});
    if (!rels.isEmpty())
        entries.append({"word/_rels/document.xml.rels", relsXml(rels)});
    return bodyOf(convert(entries));
}

// Without properties the w:pPr element is left out altogether, as opposed to being written empty.
QByteArray p(const QByteArray &content, const QByteArray &properties = {})
{
    return "<w:p>" + (properties.isEmpty() ? QByteArray() : "<w:pPr>" + properties + "</w:pPr>") + content + "</w:p>";
}

QByteArray styled(const QByteArray &content, const QByteArray &style)
{
    return p(content, "<w:pStyle w:val='" + style + "'/>");
}

// The paragraph is placed at level 0 of the list numId. The id need not be defined in any
// numbering part, and several rows rely on that.
QByteArray item(const QByteArray &content, const QByteArray &numId)
{
    return p(content, "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='" + numId + "'/></w:numPr>");
}

// The text goes in as raw XML, so callers must write entities such as &lt; themselves. The
// xml:space attribute marks outer blanks as significant, which matters for the " C " in the table
// row.
QByteArray r(const QByteArray &text, const QByteArray &properties = {})
{
    return "<w:r>" + (properties.isEmpty() ? QByteArray() : "<w:rPr>" + properties + "</w:rPr>") + "<w:t xml:space='preserve'>"
        + text + "</w:t></w:r>";
}

// Only level 0 varies. Level 1 is always decimal, so a converter that read the wrong level would
// turn the bulleted cases into ordered lists.
QByteArray abstractNum(const QByteArray &id, const QByteArray &firstLevel)
{
    return "<w:abstractNum w:abstractNumId='" + id + "'><w:lvl w:ilvl='0'>" + firstLevel
        + "</w:lvl><w:lvl w:ilvl='1'><w:numFmt w:val='decimal'/></w:lvl></w:abstractNum>";
}

QByteArray num(const QByteArray &id, const QByteArray &abstractId)
{
    return "<w:num w:numId='" + id + "'><w:abstractNumId w:val='" + abstractId + "'/></w:num>";
}

QByteArray picture(const QByteArray &relationship)
{
    return "<w:r><w:drawing><a:graphic><a:graphicData><a:blip r:embed='" + relationship
        + "'/></a:graphicData></a:graphic></w:drawing></w:r>";
}

} // namespace

class TestDocxHtml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A part past the node cap (3 million empty paragraphs, 26 KB packed)
    // is refused with a message the preview shows.
    void refusesAPartPastTheNodeCap()
    {
        try {
            // Each empty paragraph is six bytes, so the part unpacks to about 18 MB. What makes it
            // too much is the number of nodes, not any text in them.
            convert({{"word/document.xml", documentXml(QByteArray("<w:p/>").repeated(3'000'000))}});
            QFAIL("the document was read");
        } catch (const office::OfficeError &error) {
            QCOMPARE(error.kind(), office::OfficeError::Kind::Limit);
            QVERIFY2(error.message().startsWith(u"the document is too large to show"), qPrintable(error.message()));
        }
    }

    void body_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("numbering");
        QTest::addColumn<QString>("html");
        const QByteArray none;
        QTest::newRow("only section properties") << QByteArray("<w:sectPr/>") << none << "";
        // Neighbouring code paragraphs share one block and are joined by a line feed. Bold is
        // dropped inside it, a break still becomes <br>, and the first ordinary paragraph closes
        // the block.
        QTest::newRow("code block") << styled(r("int x;"), "SourceCode") + styled(r("a", "<w:b/>") + "<w:r><w:br/></w:r>", "SourceCode")
                                           + p(r("after"))
                                    << none << "<pre><code>int x;\na<br></code></pre><p>after</p>";
        // The style is matched by the letters "code" anywhere in its name, in any case, so even
        // "Barcode" gives a code block.
        QTest::newRow("style containing code") << styled(r("x"), "Barcode") << none << "<pre><code>x</code></pre>";
        // Going from list 5 to list 7 closes one list and opens another, though both are bulleted.
        // An empty item gets a non-breaking space so that it keeps its height.
        QTest::newRow("two lists")
            << item(r("a"), "5") + item(r("b"), "5") + item("", "5") + item(r("c"), "7") << none
            << "<ul><li>a</li><li>b</li><li>&nbsp;</li></ul><ul><li>c</li></ul>";
        // The same list id on both sides does not bridge an empty paragraph: the list is closed
        // and a second one opened.
        QTest::newRow("empty paragraph closes a list")
            << item(r("a"), "5") + p("") + item(r("b"), "5") << none << "<ul><li>a</li></ul><p>&nbsp;</p><ul><li>b</li></ul>";
        QTest::newRow("numId 0 is a list item") << item(r("a"), "0") << none << "<ul><li>a</li></ul>";
        // List 4 points to abstract 99, which is not defined, and list 3 has a level 0 without a
        // format. Together with the undefined list 8 below, these cover each way the lookup can
        // come to nothing, and all fall back to bullets.
        const QByteArray numbering = abstractNum("1", "<w:numFmt w:val='decimal'/>") + abstractNum("2", "<w:numFmt w:val='none'/>")
            + abstractNum("3", "") + num("1", "1") + num("2", "2") + num("3", "3") + num("4", "99");
        QTest::newRow("decimal is ordered") << item(r("a"), "1") << numbering << "<ol><li>a</li></ol>";
        QTest::newRow("none is bulleted") << item(r("a"), "2") << numbering << "<ul><li>a</li></ul>";
        QTest::newRow("missing format is bulleted") << item(r("a"), "3") << numbering << "<ul><li>a</li></ul>";
        QTest::newRow("unknown abstract is bulleted") << item(r("a"), "4") << numbering << "<ul><li>a</li></ul>";
        QTest::newRow("unknown numId is bulleted") << item(r("a"), "8") << numbering << "<ul><li>a</li></ul>";
        // An element that is present usually turns its property on, so the values 0, none and
        // false must be read and not just the element's presence.
        QTest::newRow("properties turned off") << p(r("x", "<w:b w:val='0'/><w:u w:val='none'/><w:i w:val='false'/>")) << none
                                               << "<p>x</p>";
        QTest::newRow("bold without value") << p(r("x", "<w:b/>")) << none << "<p><strong>x</strong></p>";
        // The tags nest in a fixed order from code on the inside to strike-through on the outside.
        // The code tag comes from the Courier New font.
        QTest::newRow("emphasis order")
            << p(r("x", "<w:rFonts w:ascii='Courier New'/><w:b/><w:i/><w:u w:val='single'/><w:strike/>")) << none
            << "<p><s><u><em><strong><code>x</code></strong></em></u></s></p>";
        QTest::newRow("escaped text") << p(r("a&lt;b &amp; 'c' \"d\"")) << none
                                      << "<p>a&lt;b &amp; &#39;c&#39; &quot;d&quot;</p>";
        // "Heading10" gives h1 and "heading2" gives h2, so the match is on the start of the name
        // and ignores case. "Subtitle" stays a paragraph although it contains "title", and an
        // empty heading becomes a blank paragraph.
        QTest::newRow("headings")
            << styled(r("a"), "Heading10") + styled(r("b"), "heading2") + styled(r("c"), "Heading3") + styled(r("d"), "Heading4")
                   + styled(r("e"), "Title") + styled(r("f"), "Subtitle") + styled("", "Heading1")
            << none << "<h1>a</h1><h2>b</h2><h3>c</h3><h4>d</h4><h1>e</h1><p>f</p><p>&nbsp;</p>";
        // The two paragraphs of the first cell are joined by a space, and " C " is trimmed. The
        // column span gives no colspan, and the nested table is left out with its text.
        QTest::newRow("table")
            << QByteArray("<w:tbl><w:tr><w:tc>") + p(r("A")) + p(r("B")) + "</w:tc><w:tc><w:tcPr><w:gridSpan w:val='2'/></w:tcPr>"
                   + p(r(" C ")) + "<w:tbl><w:tr><w:tc>" + p(r("nested")) + "</w:tc></w:tr></w:tbl></w:tc></w:tr></w:tbl>"
            << none << "<table><tr><td>A B</td><td>C</td></tr></table>";
        // A content control around a whole paragraph of the body is skipped, while one inside a
        // paragraph shows its contents. A control without w:sdtContent shows nothing, even though
        // it holds a run.
        QTest::newRow("content controls")
            << QByteArray("<w:sdt><w:sdtContent>") + p(r("contents")) + "</w:sdtContent></w:sdt>"
                   + p("<w:sdt><w:sdtContent>" + r("inline") + "</w:sdtContent></w:sdt><w:sdt>" + r("no content") + "</w:sdt>")
            << none << "<p>inline</p>";
        // Inserted text is kept and deleted text dropped. A tab becomes &emsp; and a page break a
        // plain <br>, while the field instruction and the simple field with its result leave no
        // trace.
        QTest::newRow("tracked changes, tabs, breaks")
            << p("<w:ins>" + r("new") + "</w:ins><w:del><w:r><w:delText>old</w:delText></w:r></w:del>"
                 + "<w:r><w:tab/><w:t>x</w:t><w:br w:type='page'/><w:instrText>PAGE</w:instrText></w:r>"
                 + "<w:fldSimple>" + r("field") + "</w:fldSimple>")
            << none << "<p>new&emsp;x<br></p>";
        // Both c and a belong to list 1, yet c starts a new list, because the code paragraph
        // between them has already closed the first.
        QTest::newRow("code paragraph ends a list and a list ends code")
            << item(r("a"), "1") + styled(r("b"), "HTMLCode") + item(r("c"), "1") << none
            << "<ul><li>a</li></ul><pre><code>b</code></pre><ul><li>c</li></ul>";
    }
    void body()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, numbering);
        QFETCH(QString, html);
        QCOMPARE(convertBody(body, numbering), html);
    }

    // Only web and mail addresses become links; any other target (a script,
    // a local file, a relative path the page would resolve against its own
    // folder) shows its text alone.
    void links_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("html");
        // The target is XML here, so &amp; is read as a plain ampersand and must be escaped again
        // when it goes into the href.
        QTest::newRow("https") << QByteArray("https://example.com/a?x=1&amp;y=2")
                               << "<p><a href=\"https://example.com/a?x=1&amp;y=2\" target=\"_blank\"><strong>go</strong></a></p>";
        // The scheme is compared without regard to case, but the address is written out as it
        // came.
        QTest::newRow("upper-case scheme") << QByteArray("HTTP://example.com")
                                           << "<p><a href=\"HTTP://example.com\" target=\"_blank\"><strong>go</strong></a></p>";
        QTest::newRow("mailto") << QByteArray("mailto:a@b.test")
                                << "<p><a href=\"mailto:a@b.test\" target=\"_blank\"><strong>go</strong></a></p>";
        QTest::newRow("javascript") << QByteArray("javascript:alert(1)") << "<p><strong>go</strong></p>";
        QTest::newRow("file") << QByteArray("file:///etc/passwd") << "<p><strong>go</strong></p>";
        QTest::newRow("relative") << QByteArray("page.html") << "<p><strong>go</strong></p>";
        // It starts like a web address, but the blank and the quote make it an invalid one. The
        // quote would also end the href attribute if it got there unescaped.
        QTest::newRow("not an address") << QByteArray("http://exa mple.com/\"x") << "<p><strong>go</strong></p>";
    }
    void links()
    {
        QFETCH(QByteArray, target);
        QFETCH(QString, html);
        // No relationship is given for rId2, so the pictures add nothing. The second link then has
        // no content at all and must not leave an empty anchor behind.
        const QByteArray body = p("<w:hyperlink r:id='rId1'>" + r("go", "<w:b/>") + picture("rId2") + "</w:hyperlink>"
                                  + "<w:hyperlink r:id='rId1'>" + picture("rId2") + "</w:hyperlink>");
        QCOMPARE(convertBody(body, {}, "<Relationship Id='rId1' Target='" + target + "'/>"), html);
    }

    void linkWithoutTargetShowsText()
    {
        // The first link names a relationship that does not exist and the second has only an
        // anchor within the document. Both fall back to their bare text and run together as "go!".
        QCOMPARE(convertBody(p("<w:hyperlink r:id='rId9'>" + r("go") + "</w:hyperlink><w:hyperlink w:anchor='x'>" + r("!")
                               + "</w:hyperlink>")),
                 "<p>go!</p>");
    }

    // Pictures share one 3 MiB budget; a refused one leaves room for a
    // smaller one after it.
    void picturesKeepToTheirBudget()
    {
        // The budget counts raw bytes. The first picture takes 2 of the 3 MiB, the second would
        // bring it to 4 and is replaced by a note, and the third fills it to exactly 3, which
        // still fits. In base64 the two shown would already come to 4 MiB.
        const QByteArray twoMiB(2 << 20, 'p');
        const QByteArray oneMiB(1 << 20, 'q');
        const QByteArray body = p(picture("rId1") + picture("rId2") + picture("rId3") + picture("rId4") + picture("rId5")
                                  + picture("rId404"));
        // Targets are relative to the word folder, but one that already starts with "word/" is
        // found too, as the size note for rId2 shows. The "../" target, the missing file and the
        // unknown rId404 give neither an image nor a note.
        const QByteArray rels = "<Relationship Id='rId1' Target='media/a.png'/><Relationship Id='rId2' Target='word/media/b.JPG'/>"
                                "<Relationship Id='rId3' Target='media/c.emf'/><Relationship Id='rId4' Target='../media/d.png'/>"
                                "<Relationship Id='rId5' Target='media/missing.png'/>";
        const QString html = bodyOf(convert({{"word/document.xml", documentXml(body)}, {"word/_rels/document.xml.rels", relsXml(rels)},
                                             {"word/media/a.png", twoMiB}, {"word/media/b.JPG", twoMiB}, {"word/media/c.emf", oneMiB},
                                             {"media/d.png", "d"}}));
        const QString expected = "<p><img src=\"data:image/png;base64," + QString::fromLatin1(twoMiB.toBase64())
            + "\" style=\"max-width:100%;height:auto;\">"
            + "<span style=\"color:#9ca3af;font-style:italic;\">[image omitted \u2014 size limit reached]</span>"
            + "<img src=\"data:application/octet-stream;base64," + QString::fromLatin1(oneMiB.toBase64())
            + "\" style=\"max-width:100%;height:auto;\"></p>";
        QCOMPARE(html, expected);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no document part") << QByteArray() << int(office::OfficeError::Kind::Format)
                                          << "word/document.xml not found in DOCX archive";
        QTest::newRow("no body") << QByteArray("<w:document " + kNamespaces + "/>") << int(office::OfficeError::Kind::Format)
                                 << "w:body element not found in document.xml";
        // The XML is well formed but holds the byte FF, which cannot occur in UTF-8, so the error
        // kind must be Encoding and not Xml.
        QTest::newRow("malformed UTF-8") << documentXml("<w:p><w:r><w:t>\xff</w:t></w:r></w:p>")
                                         << int(office::OfficeError::Kind::Encoding) << QString();
        QTest::newRow("malformed XML") << QByteArray("<w:document><w:body>") << int(office::OfficeError::Kind::Xml) << QString();
    }
    void failures()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Every case also carries a broken relationships part. The expected errors must come from
        // the document itself, so this part may not raise one first.
        PackageEntries entries{{"word/_rels/document.xml.rels", "<broken"}};
        // An empty document stands for a package without that part.
        if (!document.isEmpty())
            entries.append({"word/document.xml", document});
        try {
            convert(entries);
            QFAIL("converted");
        } catch (const office::OfficeError &error) {
            QCOMPARE(int(error.kind()), kind);
            // An empty message in the row means that only the kind is checked.
            if (!message.isEmpty())
                QCOMPARE(error.message(), message);
        }
    }

    // Hostile files end with an office error, not a crash or a hang.
    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::newRow("zip bomb") << "bomb.docx" << int(office::OfficeError::Kind::Limit);
        QTest::newRow("entity expansion") << "laughs.docx" << int(office::OfficeError::Kind::Xml);
        QTest::newRow("10,000 deep") << "deep.docx" << int(office::OfficeError::Kind::Limit);
    }
    void hostileFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        try {
            // The archive is opened inside the try block because the refusal may come from opening
            // it as well as from the conversion.
            office::OfficeArchive archive(officeDataFile(file));
            docx::convertDocxToHtml(archive);
            QFAIL("converted");
        } catch (const office::OfficeError &error) {
            QCOMPARE(int(error.kind()), kind);
        }
    }

    // Unreadable optional parts count as absent.
    void brokenOptionalPartsAreIgnored()
    {
        // The numbering is cut off in the middle of a tag, so list 1 is unknown and falls back to
        // bullets. The relationships part is not even valid UTF-8.
        const QString html = bodyOf(convert({{"word/document.xml", documentXml(item(r("a"), "1"))},
                                             {"word/numbering.xml", "<w:numbering><w:num"},
                                             {"word/_rels/document.xml.rels", "\xff"}}));
        QCOMPARE(html, "<ul><li>a</li></ul>");
    }

    // A document written the way a word processor writes one, page and all.
    void convertsTheCorpusDocument()
    {
        office::OfficeArchive archive(officeDataFile("report.docx"));
        const QString page = docx::convertDocxToHtml(archive);
        const QByteArray expected = officeDataFile("report.docx.html");
        // Writes the expected page only when it reads as empty and the variable is set, so an
        // existing expectation is not overwritten.
        if (expected.isEmpty() && qEnvironmentVariableIsSet("KESTRUM_WRITE_EXPECTED")) {
            QFile out(kestrum::testing::officeDataDirectory() + "/report.docx.html");
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(page.toUtf8());
        }
        // Compares with what was read before the file was written, so the run that creates the
        // expectation still fails here. The next run compares against the new file.
        QCOMPARE(page, QString::fromUtf8(expected));
    }
};

KESTRUM_REGISTER_TEST(TestDocxHtml)
#include "tst_docx_html.moc"
