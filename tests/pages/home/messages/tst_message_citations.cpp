// What the desktop message view reads from a message besides its blocks:
// citation links, the sources of its data, a badge's title and source, and
// the only addresses whose previews the service is asked for.

#include "harness/test_registry.h"
#include "services/rendering/message_citations.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::rendering;

// Feeds literal markdown, data maps, titles and addresses to the rendering functions and compares
// what they return, with no network and no state shared between the tests. Qt Test runs a slot
// that has a _data partner once for each row of the table the partner fills. Declaring the
// metatype lets a whole list of records travel through such a table to QFETCH. The two slots
// without a table cover reading sources from message data, and matching a badge to one of them or
// to a web page made in its place.
Q_DECLARE_METATYPE(QList<kestrum::rendering::CitationRecord>)

class TestMessageCitations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A record holds the label in brackets, the document id, the title and the link's full
    // markdown, in that order. Records with a document id come before those without one, wherever
    // they stand in the text.
    void citationRecords_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QList<CitationRecord>>("expected");
        const QString report = u"[1](citation://a1?title=Report)"_qs;
        const QString memo = u"[2](citation://?title=Memo)"_qs;
        QTest::newRow("empty") << QString() << QList<CitationRecord>{};
        // The memo opens the text but has no document id, so it ends the list; the report link
        // stands twice and gives two records, three in all.
        QTest::newRow("documents first, each repeat counts")
            << (memo + u" and "_qs + report + u" again "_qs + report)
            << QList<CitationRecord>{{u"1"_qs, u"a1"_qs, u"Report"_qs, report},
                                     {u"1"_qs, u"a1"_qs, u"Report"_qs, report},
                                     {u"2"_qs, QString(), u"Memo"_qs, memo}};
        // The repeated memo link gives one record, because identical links are merged when they
        // carry no document id.
        QTest::newRow("exact repeat without document counts once")
            << (memo + u" "_qs + memo) << QList<CitationRecord>{{u"2"_qs, QString(), u"Memo"_qs, memo}};
        // In the id %2F becomes a slash and in the title the escaped bytes become Korean letters,
        // but the plus is not turned into a space. The last field keeps the link as written, still
        // encoded.
        QTest::newRow("decoded as UTF-8, plus kept")
            << u"[3](citation://d%2F1?title=%EB%B3%B4%EA%B3%A0+%EC%84%9C)"_qs
            << QList<CitationRecord>{{u"3"_qs, u"d/1"_qs, u"보고+서"_qs,
                                      u"[3](citation://d%2F1?title=%EB%B3%B4%EA%B3%A0+%EC%84%9C)"_qs}};
        // The percent sign is followed by a space, not by two hex digits, so the title stays as
        // written and the citation is not dropped.
        QTest::newRow("stray percent kept undecoded")
            << u"[4](citation://?title=50% off)"_qs
            << QList<CitationRecord>{{u"4"_qs, QString(), u"50% off"_qs, u"[4](citation://?title=50% off)"_qs}};
        // The bytes FF and FE never occur in UTF-8; the title keeps its percent text instead of
        // gaining replacement characters.
        QTest::newRow("invalid UTF-8 kept undecoded")
            << u"[5](citation://?title=%FF%FE)"_qs
            << QList<CitationRecord>{{u"5"_qs, QString(), u"%FF%FE"_qs, u"[5](citation://?title=%FF%FE)"_qs}};
    }
    void citationRecords()
    {
        QFETCH(QString, markdown);
        QFETCH(QList<CitationRecord>, expected);
        QCOMPARE(extractCitations(markdown), expected);
    }

    void sourcesOfMessageData()
    {
        const QVariantMap doc{{u"doc_id"_qs, u"d1"_qs}, {u"file_name"_qs, u"plan.pdf"_qs},
                              {u"mime_type"_qs, u"application/pdf"_qs}};
        const QVariantMap web{{u"title"_qs, u"Example"_qs}, {u"url"_qs, u"https://www.example.com/"_qs}};
        // An empty "sources" list: documents first, then web pages.
        QList<models::EnrichedSource> sources = sourcesFromDataDocs(
            {{u"sources"_qs, QVariantList{}}, {u"doc_sources"_qs, QVariantList{doc}},
             {u"web_search_sources"_qs, QVariantList{web}}});
        QCOMPARE(sources.size(), 2);
        QCOMPARE(sources[0].docId, u"d1"_qs);
        QCOMPARE(sources[0].sourceType, models::SourceType::upload); // no "source_type": an upload
        QCOMPARE(sources[1].sourceType, models::SourceType::web);
        QCOMPARE(sources[1].fileSrc, u"https://www.example.com/"_qs);
        // The web map carries no mime type; the word is filled in for web pages.
        QCOMPARE(sources[1].mimeType, u"web"_qs);

        // A non-empty "sources" list is the whole list; "citation_type" web
        // makes a web page, anything else a document of its type.
        QVariantMap slack = doc;
        slack.insert(u"source_type"_qs, u"slack"_qs);
        QVariantMap cited = web;
        cited.insert(u"citation_type"_qs, u"web"_qs);
        sources = sourcesFromDataDocs({{u"sources"_qs, QVariantList{slack, cited}},
                                       {u"doc_sources"_qs, QVariantList{doc}}});
        // The document under "doc_sources" is not added to the two given: the count would be three
        // if the lists were merged.
        QCOMPARE(sources.size(), 2);
        QCOMPARE(sources[0].sourceType, models::SourceType::slack);
        QCOMPARE(sources[1].sourceType, models::SourceType::web);
        QCOMPARE(sources[1].originalFilename, u"Example"_qs);
        QVERIFY(sourcesFromDataDocs({}).isEmpty());
    }

    void matchingSourceAndTitle()
    {
        models::EnrichedSource first;
        first.docId = u"d1"_qs;
        first.fileName = u"Report"_qs;
        models::EnrichedSource second;
        second.docId = u"d2"_qs;
        second.originalFilename = u"Memo"_qs;
        const QList<models::EnrichedSource> sources{first, second};
        // The title passed here belongs to the first source, yet the second is found: a matching
        // id wins over a matching title.
        QCOMPARE(findMatchingSource(sources, u"d2"_qs, u"Report"_qs)->docId, u"d2"_qs);
        // An unknown document falls back to the title.
        QCOMPARE(findMatchingSource(sources, u"d9"_qs, u"Memo"_qs)->docId, u"d2"_qs);
        // With no id and a title that neither source has, the result is empty, so it has to be
        // tested before it is dereferenced.
        QVERIFY(!findMatchingSource(sources, QString(), u"Other"_qs));

        // The split is at the first colon only: the second colon stays in the shown title, and so
        // does the space after the first.
        const CitationTitle wiki = splitCitationTitle(u"Wiki: Annual: results"_qs);
        QCOMPARE(wiki.addressHint, u"Wiki"_qs);
        QCOMPARE(wiki.shownTitle, u" Annual: results"_qs);
        // Without a colon the whole title serves as both parts.
        const CitationTitle plain = splitCitationTitle(u"Q3 plan"_qs);
        QCOMPARE(plain.addressHint, u"Q3 plan"_qs);
        QCOMPARE(plain.shownTitle, u"Q3 plan"_qs);

        // No matched source: a web page at the address hint.
        const models::EnrichedSource page = previewSource(std::nullopt, u"Wiki"_qs);
        QCOMPARE(page.sourceType, models::SourceType::web);
        QCOMPARE(page.fileSrc, u"Wiki"_qs);
        QVERIFY(!page.docId);
    }

    // An empty "requested" means that no preview is asked for at that address.
    void previewAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("requested");
        QTest::newRow("https") << u"https://www.example.com/"_qs << u"https://www.example.com/"_qs;
        QTest::newRow("bare host") << u"example.com/a"_qs << u"https://example.com/a"_qs;
        // The scheme is matched without regard to case, and the address goes out unchanged rather
        // than in small letters.
        QTest::newRow("scheme in capitals") << u"HTTP://example.com"_qs << u"HTTP://example.com"_qs;
        // Counts as having a scheme although no slashes follow the colon, so it is refused and not
        // given https like the bare host.
        QTest::newRow("script") << u"javascript:alert(1)"_qs << QString();
        QTest::newRow("file") << u"file:///etc/passwd"_qs << QString();
        // The scheme alone does not decide: a user name and password before the host rule out an
        // https address too.
        QTest::newRow("credentials") << u"https://user:pw@example.com"_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void previewAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, requested);
        QCOMPARE(previewRequestAddress(address), requested);
    }
};

KESTRUM_REGISTER_TEST(TestMessageCitations)
#include "tst_message_citations.moc"
