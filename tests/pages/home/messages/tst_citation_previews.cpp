// Hover previews of citation badges over real HTTP against the stand-in:
// web pages and knowledge documents fetched once through the service, a
// late answer for a badge the pointer has left, failures, the workspace the
// cache belongs to, and the only links that open.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/home/chat/messages/citation_preview_cache.h"
#include "pages/home/chat/messages/desktop_message_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// kPreviewPath is the route whose requests the tests count and the one the faults are set on. Only
// requests for web pages are expected there, since documents go through a route of their own.
const QString kPreviewPath = QStringLiteral("/api/link-preview");
const QString kExample = QStringLiteral("https://www.example.com/");
const QString kSlow = QStringLiteral("https://slow.example.net/");
const QString kPlan = QStringLiteral("doc_01HX7D0001");

QVariantMap web(const QString &title, const QString &url)
{
    return {{u"title"_qs, title}, {u"url"_qs, url}};
}

// A source with an empty docId gets no "doc_id" key at all, rather than a key holding an empty
// string. This is how the Slack item stands for a source without a document.
QVariantMap document(const QString &docId, const QString &fileName, const QString &type)
{
    QVariantMap entry{{u"file_name"_qs, fileName}, {u"source_type"_qs, type}};
    if (!docId.isEmpty())
        entry.insert(u"doc_id"_qs, docId);
    return entry;
}

// A finished answer citing two web pages, two documents and a Slack item.
QVariantMap dataDocs()
{
    // Sources are numbered from 1 with the documents first: plan.pdf is 1, ghost.pdf 2, #general
    // 3, Example Domain 4, Slow 5 and Trap 6. Tests that hover by bare number or count the sources
    // depend on this order, so a new entry shifts their numbers.
    return {{u"doc_sources"_qs, QVariantList{document(kPlan, u"plan.pdf"_qs, u"upload"_qs),
                                             document(u"doc_missing"_qs, u"ghost.pdf"_qs, u"upload"_qs),
                                             document(QString(), u"#general"_qs, u"slack"_qs)}},
            {u"web_search_sources"_qs, QVariantList{web(u"Example Domain"_qs, kExample), web(u"Slow"_qs, kSlow),
                                                    web(u"Trap"_qs, u"javascript:alert(1)"_qs)}}};
}

} // namespace

class TestCitationPreviews : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    // Built from the container inside m_env, so it must be created after m_env and destroyed
    // before it.
    std::unique_ptr<DesktopMessageState> m_state;

    // Looked up again on each call because init() replaces m_env; a reference kept from one test
    // row would dangle in the next.
    CitationPreviewCache &cache() { return m_env->container().get<CitationPreviewCache>(); }
    // Counts the logged requests for one path, whatever their query. Tests compare exact totals,
    // so each relies on init() having given it a new environment.
    int asked(const QString &path)
    {
        int count = 0;
        for (const standin::Request &request : m_env->standin().requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
    // Also true before anything was asked. It means "the answer is in" only after a hover, which
    // marks its request as loading before it returns.
    bool settled() { return cache().state().loadingLinks.isEmpty() && cache().state().loadingDocuments.isEmpty(); }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so no cached preview or
    // logged request carries over. The hovers pass their own number, document and title, so a
    // badge need not occur in this text.
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        m_state = std::make_unique<DesktopMessageState>(m_env->container());
        m_state->setAssistant(true);
        m_state->setText(u"Sales rose [1](citation://?title=Example%20Domain)."_qs);
        m_state->setDataDocs(dataDocs());
    }
    void cleanup()
    {
        // The message state goes first, while the container it was built from still exists.
        m_state.reset();
        m_env.reset();
    }

    void webPageFetchedOnceThroughTheService()
    {
        // With no document id, the title picks the source. Below, the same page is hovered as
        // number "4" and gives the same preview.
        m_state->hoverCitation(u"1"_qs, QString(), u"Example Domain"_qs);
        // Checked without running the event loop, so the hover itself must set "loading". The next
        // line runs the loop until the answer is in.
        QCOMPARE(m_state->preview().kind, u"loading"_qs);
        QTRY_COMPARE(m_state->preview().kind, u"link"_qs);
        QCOMPARE(m_state->preview().title, u"Example Domain"_qs);
        QCOMPARE(m_state->preview().description,
                 u"This domain is for use in illustrative examples in documents."_qs);
        QCOMPARE(m_state->preview().address, kExample);
        // The address travels percent-encoded inside another URL's query, so it is fully decoded
        // before it is compared.
        QCOMPARE(m_env->last().query.queryItemValue(u"url"_qs, QUrl::FullyDecoded), kExample);

        // Leaving and coming back, or another message citing the page, asks
        // nothing more.
        m_state->leaveCitation();
        QCOMPARE(m_state->preview().kind, QString());
        // A second message on the same container shares the cache. Its title is compared without
        // waiting, so the preview must be complete as soon as the hover returns.
        DesktopMessageState other(m_env->container());
        other.setDataDocs(dataDocs());
        other.hoverCitation(u"4"_qs, QString(), u"Example Domain"_qs);
        QCOMPARE(other.preview().title, u"Example Domain"_qs);
        m_state->hoverCitation(u"1"_qs, QString(), u"Example Domain"_qs);
        // Three hovers over two messages, one request. The fetched title equals the source's own
        // title, so this count is what shows that the cache was used.
        QCOMPARE(asked(kPreviewPath), 1);

        // A badge matching no source previews the address its title names,
        // asked for with "https://" and kept under the address as given.
        m_state->hoverCitation(u"2"_qs, QString(), u"news.example.org/ai-workspace: AI 협업"_qs);
        // The address is the part of the title before the colon: "news.example.org/ai-workspace:
        // AI 협업" gives "news.example.org/ai-workspace". The title expected here is not the one in
        // the badge, so it must come from the fetched page.
        QTRY_COMPARE(m_state->preview().title, u"AI 워크스페이스가 바꾸는 협업"_qs);
        QCOMPARE(m_env->last().query.queryItemValue(u"url"_qs, QUrl::FullyDecoded),
                 u"https://news.example.org/ai-workspace"_qs);
        QVERIFY(cache().linkPreview(u"news.example.org/ai-workspace"_qs));
    }

    // A citation written as a bare number ("[2]") names neither document nor
    // title: it shows the message's source of that number, or, for a stored
    // answer without source data, the address it lists under that number.
    // Its placeholder title is never taken for an address.
    void bareNumberShowsTheSourceOfThatNumber_data()
    {
        // Row one counts past three documents, so "4" is the first web source. Row two takes the
        // first of two listed addresses. Row three asks for a third where only two are listed, and
        // falls back to a link with the placeholder title and no address.
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::newRow("source data") << true << "4" << "link" << "Example Domain" << kExample;
        QTest::newRow("listed address") << false << "1" << "link" << "Q3 market notes" << "https://example.com/q3";
        QTest::newRow("no such source") << false << "3" << "link" << "source" << "";
    }
    void bareNumberShowsTheSourceOfThatNumber()
    {
        QFETCH(bool, withData);
        QFETCH(QString, number);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, address);
        // A state of its own, because m_state already holds source data from init() and the
        // stored-answer rows must have none.
        DesktopMessageState state(m_env->container());
        state.setAssistant(true);
        state.setText(u"Margins rose [1] and demand held [2]."_qs);
        if (withData)
            state.setDataDocs(dataDocs());
        else
            state.setProperty("sourceAddresses", QStringList{u"https://example.com/q3"_qs, u"https://news.example.org/kr"_qs});
        state.hoverCitation(number, QString(), u"source"_qs);
        // In the row without a source nothing is loading, so this passes at once; in the others it
        // waits for the page.
        QTRY_VERIFY(settled());
        QTRY_COMPARE(state.preview().title, title);
        QCOMPARE(state.preview().kind, kind);
        QCOMPARE(state.preview().address, address);
        // Had the placeholder been used as an address, it would show up here as a cache key or
        // below in a request's query. None of the real addresses contains the word "source".
        QCOMPARE(cache().linkPreview(u"source"_qs).has_value(), false);
        for (const standin::Request &request : m_env->standin().requests())
            QVERIFY(!request.query.queryItemValue(u"url"_qs).contains(u"source"_qs));
    }

    // The pointer moves from a slow page to another badge before the slow
    // answer arrives: the preview keeps showing the badge under the pointer.
    void lateAnswerForABadgeLeftBehind()
    {
        // Set before the first hover, so that the slow page's request is still open when the
        // pointer moves on.
        m_env->standin().faults().delay("GET", kPreviewPath, 400);
        m_state->hoverCitation(u"2"_qs, QString(), u"Slow"_qs);
        QCOMPARE(m_state->preview().kind, u"loading"_qs);
        m_state->hoverCitation(u"1"_qs, QString(), u"Example Domain"_qs);
        QTRY_COMPARE(m_state->preview().title, u"Example Domain"_qs);
        // Waiting until the slow page is in the cache is what gives the next two checks their
        // meaning: the late answer has arrived and been stored, and the preview still shows the
        // other badge.
        QTRY_VERIFY(cache().linkPreview(kSlow));
        QCOMPARE(m_state->preview().title, u"Example Domain"_qs);
        QCOMPARE(m_state->preview().address, kExample);
    }

    void failureStoresNothingAndAsksAgain()
    {
        // The second hover below succeeds although the fault is never lifted, so it is spent on
        // the first request.
        m_env->standin().faults().failWith("GET", kPreviewPath, 502);
        m_state->hoverCitation(u"1"_qs, QString(), u"Example Domain"_qs);
        QTRY_VERIFY(settled());
        // The citation's own title and address.
        QCOMPARE(m_state->preview().kind, u"link"_qs);
        QCOMPARE(m_state->preview().title, u"Example Domain"_qs);
        QCOMPARE(m_state->preview().description, QString());
        // A stored failure would satisfy the next hover without a request, and the description
        // would stay empty.
        QVERIFY(!cache().linkPreview(kExample));
        m_state->hoverCitation(u"1"_qs, QString(), u"Example Domain"_qs);
        QTRY_COMPARE(m_state->preview().description,
                     u"This domain is for use in illustrative examples in documents."_qs);
        // One failed request and one repeated one. Hovering the same badge again is enough; no
        // leaveCitation() is needed between them.
        QCOMPARE(asked(kPreviewPath), 2);
    }

    void addressOfAnotherSchemeIsNeverAsked()
    {
        m_state->hoverCitation(u"3"_qs, QString(), u"Trap"_qs);
        // The kind is "link" straight after the hover, with no "loading" before it, because
        // nothing is fetched. The address is still shown as the source gives it.
        QCOMPARE(m_state->preview().kind, u"link"_qs);
        QCOMPARE(m_state->preview().address, u"javascript:alert(1)"_qs);
        // A request waiting in the event queue would not be logged yet. Running the queue first
        // makes the zero below mean that none was sent.
        drainEvents();
        QCOMPARE(asked(kPreviewPath), 0);
    }

    void documentDetails_data()
    {
        QTest::addColumn<QString>("docId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("dateText");
        // The expected number of calls to the document route: one even when the answer is empty,
        // none for a source without a document id.
        QTest::addColumn<int>("requests");
        QTest::newRow("knowledge file completed by its details")
            << kPlan << u"plan.pdf"_qs << u"document"_qs << u"2025 사업계획서.pdf"_qs
            << u"2025년 사업 목표와 분기별 실행 계획"_qs << u"Dec 2, 2025"_qs << 1;
        QTest::newRow("empty answer: the source's own fields")
            << u"doc_missing"_qs << u"ghost.pdf"_qs << u"document"_qs << u"ghost.pdf"_qs << QString() << QString() << 1;
        QTest::newRow("connector item without document: never fetched")
            << QString() << u"#general"_qs << u"connector"_qs << u"#general"_qs << QString() << QString() << 0;
    }
    void documentDetails()
    {
        QFETCH(QString, docId);
        QFETCH(QString, title);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, dateText);
        QFETCH(int, requests);
        // The number is 5 in each row although source 5 is the web page "Slow". A document id or a
        // matching title therefore goes before the number.
        m_state->hoverCitation(u"5"_qs, docId, title);
        QTRY_VERIFY(settled());
        QCOMPARE(m_state->preview().kind, kind);
        QCOMPARE(m_state->preview().name, name);
        QCOMPARE(m_state->preview().description, description);
        QCOMPARE(m_state->preview().dateText, dateText);
        QCOMPARE(asked(u"/v1/documents/list-by-id"_qs), requests);
        // Only the document with details leaves an entry. An empty answer is not stored, and an
        // empty id finds nothing.
        QCOMPARE(bool(cache().documentDetail(docId)), docId == kPlan);
        QVERIFY(asked(kPreviewPath) == 0);
    }

    // Previews belong to the workspace they were fetched in: a switch or a
    // sign-out empties the cache and drops answers still on their way.
    void cacheKeptPerWorkspace_data()
    {
        // The scope is held as an int, a type Qt Test's data tables know without registration, and
        // turned back into core::Scope at the reset.
        QTest::addColumn<int>("scope");
        QTest::newRow("workspace switch") << int(core::Scope::Workspace);
        QTest::newRow("sign-out") << int(core::Scope::User);
    }
    void cacheKeptPerWorkspace()
    {
        QFETCH(int, scope);
        m_state->hoverCitation(u"1"_qs, QString(), u"Example Domain"_qs);
        QTRY_VERIFY(cache().linkPreview(kExample));

        // Another workspace never sees it, even before the reset reaches
        // the cache.
        m_env->signIn(kMinjiToken, kStudioWorkspace);
        // No reset has run yet, so the lookup itself must compare workspaces. Signing back in
        // below finds the entry again: it was hidden, not removed.
        QVERIFY(!cache().linkPreview(kExample));
        m_env->signIn(kMinjiToken, kLabsWorkspace);
        QVERIFY(cache().linkPreview(kExample));

        // The delay keeps the slow page's request open across the reset that follows.
        m_env->standin().faults().delay("GET", kPreviewPath, 300);
        m_state->hoverCitation(u"2"_qs, QString(), u"Slow"_qs);
        QVERIFY(cache().isLoadingLink(kSlow));
        m_env->container().resetScope(core::Scope(scope));
        QVERIFY(!cache().linkPreview(kExample));
        QVERIFY(!cache().isLoadingLink(kSlow));
        QTRY_COMPARE(asked(kPreviewPath), 2);
        drainEvents();
        // An answer to a request made before the reset must not fill the emptied cache.
        QVERIFY(!cache().linkPreview(kSlow));
    }

    void onlyWebAndMailLinksOpen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << kExample << true;
        QTest::newRow("http") << u"http://example.com"_qs << true;
        QTest::newRow("mailto") << u"mailto:mina@example.com"_qs << true;
        QTest::newRow("script") << u"javascript:alert(1)"_qs << false;
        QTest::newRow("file") << u"file:///etc/passwd"_qs << false;
        QTest::newRow("hash") << u"#"_qs << false;
        QTest::newRow("bare host") << u"Wiki"_qs << false;
    }
    void onlyWebAndMailLinksOpen()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QList<QUrl> opened;
        // Stands in for the system's link handler, so no browser starts and each address passed on
        // is recorded. It refers to the local list, so m_state must not open a link after this
        // function returns; cleanup() destroys it next.
        m_state->linkOpener = [&opened](const QUrl &url) {
            opened << url;
            return true;
        };
        QCOMPARE(m_state->openLink(address), opens);
        QCOMPARE(opened.size(), opens ? 1 : 0);
    }

    // A badge click selects it and asks for the sources with its document
    // marked, or its number when it names none; closing clears it.
    void badgeOpensItsSources()
    {
        m_state->setText(u"A [1](citation://doc_01HX7D0001?title=plan.pdf) b [2](citation://?title=Slow)."_qs);
        QSignalSpy requested(m_state.get(), &DesktopMessageState::sourcesRequested);
        m_state->activateCitation(u"1"_qs, kPlan, u"plan.pdf"_qs);
        QCOMPARE(m_state->selectedNumber(), u"1"_qs);
        // All six sources are handed over, not just the two cited in the text.
        QCOMPARE(requested.last().at(0).toList().size(), 6);
        QCOMPARE(requested.last().at(1).toString(), kPlan);
        QCOMPARE(requested.last().at(2).toInt(), 0);
        m_state->activateCitation(u"2"_qs, QString(), u"Slow"_qs);
        QCOMPARE(requested.last().at(1).toString(), QString());
        // The badge's own number is sent, not the position of "Slow" in the source list, which is
        // 5. Above, where a document was named, the number is 0.
        QCOMPARE(requested.last().at(2).toInt(), 2);
        m_state->sourcesClosed();
        QCOMPARE(m_state->selectedNumber(), QString());
        m_state->openSources();
        QCOMPARE(requested.last().at(1).toString(), QString());
        QCOMPARE(requested.last().at(2).toInt(), 0);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included after it;
// otherwise its meta-object has no definition.
KESTRUM_REGISTER_TEST(TestCitationPreviews)
#include "tst_citation_previews.moc"
