// Web source cards against the stand-in's link previews: one lookup per
// address for the whole run, a fallback (cached too) when the lookup fails,
// an answer that arrives after its card moved on to another page dropped,
// and the page's description kept as the text it is.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "widgets/sources/link_preview_cache.h"
#include "widgets/sources/web_source_card_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using kestrum::sources::LinkPreviewCache;
using kestrum::sources::WebSourceCardState;

namespace {

const QString kLinkPreview = QStringLiteral("/api/link-preview");
const QString kExample = QStringLiteral("https://www.example.com/");
const QString kNews = QStringLiteral("https://news.example.org/ai-workspace");

std::unique_ptr<WebSourceCardState> webCard(ApiTestEnv &env, const QString &address,
                                            const QString &fileName = QStringLiteral("example.com"),
                                            const QString &description = QString())
{
    auto card = std::make_unique<WebSourceCardState>(env.container());
    card->setFallback(fileName, description);
    card->setAddress(address);
    return card;
}

} // namespace

class TestWebSourceCards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A second card for the same page shows the kept preview at once, with
    // no skeleton and no request.
    void looksEachPageUpOnce()
    {
        ApiTestEnv env;
        auto first = webCard(env, kExample);
        QVERIFY(first->state().isLoading);
        QTRY_VERIFY(first->state().hasPreview);
        QCOMPARE(first->state().title, QStringLiteral("Example Domain"));
        QCOMPARE(first->state().description,
                 QStringLiteral("This domain is for use in illustrative examples in documents."));
        first.reset();

        auto second = webCard(env, kExample);
        QVERIFY(!second->state().isLoading);
        QVERIFY(second->state().hasPreview);
        QCOMPARE(second->state().title, QStringLiteral("Example Domain"));
        QCOMPARE(env.standin().requests("GET", kLinkPreview).size(), 1);
        QCOMPARE(env.container().get<LinkPreviewCache>().lookups(), 1);
        QCOMPARE(env.standin().requests("GET", kLinkPreview).first().queryValue(QStringLiteral("url")), kExample);
    }

    // A page the service cannot preview shows the source's own name and
    // description (or "Web Source"), never an error, and is not asked for
    // again.
    void fallsBackToTheSource_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("named source") << "Quarterly notes" << "Quarterly notes";
        QTest::newRow("unnamed source") << "" << "Web Source";
    }

    void fallsBackToTheSource()
    {
        QFETCH(QString, fileName);
        ApiTestEnv env;
        env.standin().faults().failWith("GET", kLinkPreview, 502, R"({"error":"upstream"})");
        const QString address = QStringLiteral("https://down.example/page");
        auto card = webCard(env, address, fileName, QStringLiteral("What the answer quoted"));
        QTRY_VERIFY(card->state().hasPreview);
        QTEST(card->state().title, "title");
        QCOMPARE(card->state().description, QStringLiteral("What the answer quoted"));
        QVERIFY(card->state().image.isEmpty());

        auto again = webCard(env, address, fileName);
        QVERIFY(again->state().hasPreview);
        QCOMPARE(env.standin().requests("GET", kLinkPreview).size(), 1);
    }

    // A card given another page while its lookup runs shows the new page
    // and drops the late answer for the old one: it is neither shown nor
    // kept under either address.
    void dropsAPreviewThatArrivesAfterTheCardMovedOn()
    {
        ApiTestEnv env;
        env.standin().faults().delay("GET", kLinkPreview, 400);
        auto card = webCard(env, kNews);
        QTRY_COMPARE(env.standin().requests("GET", kLinkPreview).size(), 1);
        card->setAddress(kExample);
        QVERIFY(card->state().isLoading);
        QTRY_VERIFY(card->state().hasPreview);
        QCOMPARE(card->state().title, QStringLiteral("Example Domain"));
        // The old page's answer arrives now.
        drainEvents();
        QCOMPARE(card->state().title, QStringLiteral("Example Domain"));
        QVERIFY(!card->state().isLoading);
        auto &cache = env.container().get<LinkPreviewCache>();
        QVERIFY(!cache.cached(kNews));
        QCOMPARE(cache.cached(kExample)->title, QStringLiteral("Example Domain"));
    }

    // What the page says is kept as it is, mark-up signs included, and a
    // page address without a scheme is asked for over https.
    void keepsThePageTextAsItIs()
    {
        ApiTestEnv env;
        auto tagged = webCard(env, QStringLiteral("https://blog.example.net/tags"));
        QTRY_VERIFY(tagged->state().hasPreview);
        QCOMPARE(tagged->state().title, QStringLiteral("Writing <b>bold</b> prompts"));
        QCOMPARE(tagged->state().description, QStringLiteral("Why a <tag> in a prompt stays text: 3 < 4 and 5 > 2."));

        auto bare = webCard(env, QStringLiteral("www.example.com/"));
        QTRY_VERIFY(bare->state().hasPreview);
        QCOMPARE(env.standin().requests("GET", kLinkPreview).last().queryValue(QStringLiteral("url")), kExample);
    }

    // A card without a page shows its fallback at once and asks nothing;
    // its link opens nothing.
    void withoutAPageAsksNothing()
    {
        ApiTestEnv env;
        auto card = webCard(env, QString());
        QVERIFY(!card->state().isLoading);
        QVERIFY(!card->state().hasPreview);
        QVERIFY(!card->openPage());
        drainEvents();
        QVERIFY(env.standin().requests("GET", kLinkPreview).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestWebSourceCards)
#include "tst_web_source_cards.moc"
