// The two readers of sources an answer names itself.

#include "harness/test_registry.h"
#include "services/markup/citation_parser.h"
#include "services/markup/content_parser.h"

#include <QTest>

using namespace kestrum::markup;

using Labels = QMap<QString, QString>;
Q_DECLARE_METATYPE(Labels)

class TestCitationParsers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sourcesSection()
    {
        const CitationParseResult r = CitationParser::parse(
            u"The answer.\n\n## Sources\n1. https://www.example.com/page\n2. report.pdf - summary\n"
            u"[3] \"Quoted title\"\n1. https://other.org\n");
        // The text shown ends before the heading, and the blank line between the two goes as well.
        QCOMPARE(r.displayText, u"The answer.");
        QCOMPARE(r.sources, (Labels{{"1", "example.com"}, {"2", "report.pdf"}, {"3", "Quoted title"}}));
    }

    void headings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("bold with colon") << "a\n**Sources:**\n1. x" << true;
        QTest::newRow("lower case with colon") << "a\nsources:\n1. x" << true;
        // The entry starts on the heading's own line, so a reader that waits for a line break
        // after the heading would miss it.
        QTest::newRow("heading followed by an entry") << "a\n### Sources[1] x" << true;
        QTest::newRow("a sentence about sources") << "a\nSources of growth\n1. x" << false;
        // U+017F, the long s, folds to a plain s under Unicode rules. The heading has to be
        // matched by ASCII letter case alone, or this line would count as one.
        QTest::newRow("no Unicode folding") << QString::fromUtf8("a\n\u017Fources:\n1. x") << false;
    }
    void headings()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        const CitationParseResult r = CitationParser::parse(text);
        QCOMPARE(r.sources.isEmpty(), !found);
        // Without a heading the text comes back as it was, not trimmed.
        QCOMPARE(r.displayText == text, !found);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("label"); // empty: no entry
        QTest::newRow("encoded document name") << "1. https://x.com/files/%EB%B3%B4%EA%B3%A0.pdf" << "1"
                                               << QString::fromUtf8("보고.pdf");
        // %ZZ holds no hex digits, so the escape stays in the label as written while the rest of
        // the name is still used.
        QTest::newRow("malformed escape kept") << "1. https://x.com/a%ZZ.pdf" << "1" << "a%ZZ.pdf";
        // With ?v=1 behind it the address no longer ends in a document name, so the label falls
        // back to the host.
        QTest::newRow("document with a query gives the host") << "1. https://x.com/a.pdf?v=1" << "1" << "x.com";
        QTest::newRow("link then emphasis: the host") << "4) [Guide](https://docs.example.org/g) - *new*" << "4"
                                                      << "docs.example.org";
        QTest::newRow("bold title with a dash") << "- 5. **Annual plan** \u2014" << "5" << "Annual plan";
        QTest::newRow("file name then a comma") << "[6] budget.xlsx, sheet 2" << "6" << "budget.xlsx";
        QTest::newRow("four digits are no number") << "1234. x" << "" << "";
        QTest::newRow("number alone") << "7." << "" << "";
        // Taking off the emphasis marks leaves nothing to show, which counts as no entry rather
        // than as an empty label.
        QTest::newRow("only marks") << "8. ** **" << "" << "";
    }
    void entries()
    {
        QFETCH(QString, line);
        QFETCH(QString, number);
        QFETCH(QString, label);
        const auto entry = CitationParser::parseEntry(line);
        // An empty label in the row stands for "no entry". The number column is then not compared,
        // so those rows leave it empty.
        QCOMPARE(entry.has_value(), !label.isEmpty());
        if (entry) {
            QCOMPARE(entry->number, number);
            QCOMPARE(entry->label, label);
        }
    }

    void structuredSources_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // The middle line has no address and is passed over. The last has no blank after "2." or
        // around the dash and still counts, which makes two.
        const QString answer = QStringLiteral(
            "<varnArtifact>x<varnSources>\n1. https://e.com/a - Example\nno address\n2.https://f.org-Other\n"
            "</varnSources></varnArtifact>");
        QTest::newRow("answer") << answer << 2;
        QTest::newRow("in an envelope") << QStringLiteral(
            "{\"response\": \"<varnArtifact><varnSources>1. https://e.com/a - Example</varnSources></varnArtifact>\"}")
                                       << 1;
        // Braces at both ends suggest an envelope, but the text does not parse as JSON. It must
        // then be read as it stands, here even without the closing artifact tag.
        QTest::newRow("braces that are no JSON") << "{<varnArtifact><varnSources>1. https://e.com/a - Example</varnSources>}"
                                                 << 1;
        QTest::newRow("not structured") << "<varnSources>1. https://e.com/a - Example</varnSources>" << 0;
        QTest::newRow("no sources list") << "<varnArtifact>x</varnArtifact>" << 0;
    }
    void structuredSources()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        const ParsedContent parsed = ContentParser::parseContent(text);
        QCOMPARE(parsed.sources.size(), count);
        // first() needs a list that is not empty, so rows that expect no source stop at the count.
        if (count > 0)
            QCOMPARE(parsed.sources.first(), (ParsedSource{"Example", "https://e.com/a", ""}));
    }

    void languages()
    {
        QVERIFY(ContentParser::isLanguageSupported(u"Python"));
        QVERIFY(ContentParser::isLanguageSupported(u"dart"));
        QVERIFY(!ContentParser::isLanguageSupported(u"pascal"));
    }
};

KESTRUM_REGISTER_TEST(TestCitationParsers)
#include "tst_citation_parsers.moc"
