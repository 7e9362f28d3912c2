// The "Sources" line under an agent answer: the kind of each cited source,
// its favicon from the profile's favicon service, the file kind of a cited
// file, and the width of the stack of icons.

#include "core/env.h"
#include "harness/test_registry.h"
#include "widgets/sources/agent_citations.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kestrum;
using namespace kestrum::sources;

namespace {

// Gives the resolvers the two forms a citation can take. A JSON object is passed on as an object;
// whatever does not parse to one, such as "just text", becomes a JSON string holding the raw
// bytes.
QJsonValue citationFrom(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(QString::fromUtf8(json));
}

// Goes into resolveFaviconUrl as the base and into the expected addresses alike, so the rows check
// only what is appended: the host as domain and the size.
const QString kService = QStringLiteral("http://127.0.0.1:9/s2/favicons");

} // namespace

class TestAgentCitations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows read by the slot of the same name without "_data", which Qt Test runs once per row.
    void resolvesTheSource_data()
    {
        QTest::addColumn<QByteArray>("citation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("favicon");
        // The wire name differs from the input: "gdrive" must come out as "google_drive".
        QTest::newRow("drive") << QByteArray("{\"source_type\":\"gdrive\",\"url\":\"https://drive.example/x\"}")
                               << "google_drive" << kService + "?domain=drive.example&sz=32";
        QTest::newRow("citation type") << QByteArray("{\"citation_type\":\"slack\"}") << "slack" << "";
        // With neither a type nor an address, a file name alone is enough for "upload".
        QTest::newRow("file only") << QByteArray("{\"file_name\":\"a.pdf\"}") << "upload" << "";
        QTest::newRow("web page, www dropped") << QByteArray("{\"url\":\"https://www.news.example/a?b=1\"}") << "web"
                                               << kService + "?domain=news.example&sz=32";
        QTest::newRow("link") << QByteArray("{\"link\":\"http://blog.example/p\"}") << "web"
                              << kService + "?domain=blog.example&sz=32";
        // A citation's own icon is returned unchanged, even though its host could have been sent
        // to the service.
        QTest::newRow("own favicon") << QByteArray("{\"url\":\"https://a.example\",\"faviconUrl\":\"https://a.example/f.ico\"}")
                                     << "web" << "https://a.example/f.ico";
        QTest::newRow("nothing") << QByteArray("{}") << "web" << "";
        QTest::newRow("not an object") << QByteArray("just text") << "web" << "";
        QTest::newRow("unparsable address") << QByteArray("{\"url\":\"http://\"}") << "web" << "";
    }

    void resolvesTheSource()
    {
        QFETCH(QByteArray, citation);
        const QJsonValue value = citationFrom(citation);
        QTEST(models::source_type::wireName(resolveSourceType(value)), "type");
        QTEST(resolveFaviconUrl(value, kService), "favicon");
    }

    void tellsTheFileKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        // The last extension decides: "notes.md.bak" ends in "bak", which has no kind of its own
        // here, so it is a plain document and not md.
        QTest::newRow("bak after md") << "notes.md.bak" << "upload" << int(CitedFileKind::document);
        QTest::newRow("md upload") << "README.MD" << "upload" << int(CitedFileKind::md);
        // The source type goes before the extension: the same ".md" is md for an upload and canvas
        // for a canvas.
        QTest::newRow("md canvas") << "plan.md" << "canvas" << int(CitedFileKind::canvas);
        QTest::newRow("capital pdf") << "REPORT.PDF" << "upload" << int(CitedFileKind::pdf);
        QTest::newRow("slides") << "deck.pptx" << "upload" << int(CitedFileKind::presentation);
        QTest::newRow("sheet") << "a.xls" << "upload" << int(CitedFileKind::spreadsheet);
        // Without a dot the whole name is matched as if it were the extension.
        QTest::newRow("no dot") << "txt" << "upload" << int(CitedFileKind::text);
    }

    void tellsTheFileKind()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QTEST(int(getFileType(name, type)), "kind");
    }

    // Three icons at most, 14 apart: n·14 + 6 wide.
    void stacksAtMostThreeIcons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("avatars");
        // Zero is a case of its own: the formula would give 0·14 + 6 = 6, but an empty line takes
        // no room. One gives 14 + 6 = 20, and five are cut to three, 3·14 + 6 = 48.
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("one") << 1 << 20 << 1;
        QTest::newRow("five") << 5 << 48 << 3;
    }

    void stacksAtMostThreeIcons()
    {
        QFETCH(int, count);
        AgentCitationLine line;
        QVariantList citations;
        for (int i = 0; i < count; ++i)
            citations.append(QVariantMap{{QStringLiteral("url"), QStringLiteral("https://s%1.example/").arg(i)}});
        line.setCitations(citations);
        QTEST(line.stackWidth(), "width");
        QTEST(int(line.avatars().size()), "avatars");
        // The favicon service is asked by the host alone.
        if (count > 0)
            QCOMPARE(line.avatars().first().toMap().value(QStringLiteral("favicon")).toString(),
                     QStringLiteral("image://favicon/s0.example"));
    }

    // The favicon service is the profile's own setting for it.
    void takesTheFaviconServiceFromTheProfile()
    {
        // The setting ends in a slash, and the result must still have just one before "s2".
        QCOMPARE(faviconServiceOf(QStringLiteral("https://www.google.com/")),
                 QStringLiteral("https://www.google.com/s2/favicons"));
        QVERIFY(faviconServiceOf(QString()).isEmpty());
        QCOMPARE(Env::prod().faviconBaseUrl, QStringLiteral("https://www.google.com"));
    }
};

KESTRUM_REGISTER_TEST(TestAgentCitations)
#include "tst_agent_citations.moc"
