// The drive-wide search state over real HTTP against the stand-in's drive:
// the request each load sends, paging to the last page, overlapping loads,
// failures, leaving the search, and the local edits.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/knowledge/search_result_provider.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kSearchPath = QStringLiteral("/v1/knowledge/search");

std::optional<QString> optionalText(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional(text);
}

} // namespace

class TestSearchResultState : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    SearchResultProvider &search() { return m_env->container().get<SearchResultProvider>(); }
    QList<standin::Request> searches() { return m_env->standin().requests("GET", kSearchPath); }
    // How many hits a keyword has over the whole drive.
    int hitsFor(const QString &keyword)
    {
        api::KnowledgeApi api(m_env->container());
        models::SearchResultKnowledgeRequest request;
        request.keyword = keyword;
        request.take = 500;
        const int count = int(run(api.searchResultKnowledge(request)).data.size());
        m_env->standin().clearRequests();
        return count;
    }
    static SearchResultLoad firstPage(const QString &keyword)
    {
        SearchResultLoad load;
        load.keyword = keyword;
        return load;
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>(false);
        m_env->signIn(kMinjiToken, kStudioWorkspace);
    }
    void cleanup() { m_env.reset(); }

    // What one load sends: the file-type filter's canvas and markdown forms,
    // two tags joined, an empty keyword left out, and sort and order only
    // when the caller gave them.
    void request_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("sentExtension");
        QTest::addColumn<QString>("sentSource");
        QTest::addColumn<QString>("sentKeyword");
        QTest::addColumn<QString>("sentTags");
        QTest::newRow("canvas") << "plan" << "canvas" << QString() << QString() << "md" << "canvas" << "plan" << QString();
        QTest::newRow("markdown") << "plan" << "md" << QString() << QString() << "md" << "upload" << "plan" << QString();
        QTest::newRow("pdf") << "plan" << "pdf" << QString() << "name" << "pdf" << QString() << "plan" << QString();
        QTest::newRow("two tags, no keyword") << "" << QString() << "tag_s1,tag_s3" << QString() << QString() << QString()
                                              << QString() << "tag_s1,tag_s3";
    }
    void request()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, fileType);
        QFETCH(QString, tags);
        QFETCH(QString, sort);
        QFETCH(QString, sentExtension);
        QFETCH(QString, sentSource);
        QFETCH(QString, sentKeyword);
        QFETCH(QString, sentTags);
        SearchResultLoad load = firstPage(keyword);
        load.fileExtension = optionalText(fileType);
        load.tagsIds = optionalText(tags);
        load.sort = optionalText(sort);
        waitForTask(search().fetchSearchResult(load));
        QCOMPARE(searches().size(), 1);
        const standin::Request sent = searches().constLast();
        const auto query = [&](const char *key) {
            const QString name = QString::fromLatin1(key);
            return sent.queryValues(name).isEmpty() ? QString() : sent.queryValue(name);
        };
        QCOMPARE(query("fileExtension"), sentExtension);
        QCOMPARE(query("sourceType"), sentSource);
        QCOMPARE(query("keyword"), sentKeyword);
        QCOMPARE(query("tagsIds"), sentTags);
        QCOMPARE(query("sort"), sort);
        QCOMPARE(query("page"), QStringLiteral("1"));
        QCOMPARE(query("take"), QStringLiteral("30"));
        QVERIFY(search().state().isSearchResultMode);
        QVERIFY(!search().state().error);
    }

    // A last page holding exactly `take` hits leaves more to ask for; the
    // next page comes back empty and ends the paging. A further page is
    // not asked for while the first one loads.
    void pagingToTheEnd()
    {
        const int hits = hitsFor(QStringLiteral("Budget"));
        QVERIFY2(hits > 2, qPrintable(QString::number(hits)));
        SearchResultLoad load = firstPage(QStringLiteral("Budget"));
        load.take = hits;
        waitForTask(search().fetchSearchResult(load));
        QCOMPARE(search().state().searchResultData.size(), hits);
        QVERIFY(search().state().hasMoreData);

        waitForTask(search().loadMore());
        QCOMPARE(searches().size(), 2);
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("keyword")), QStringLiteral("Budget"));
        // Every further page carries the sort and order the state shows.
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("sort")), QStringLiteral("sourceCreatedAt"));
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("order")), QStringLiteral("desc"));
        QVERIFY(!search().state().hasMoreData);
        QCOMPARE(search().state().searchResultData.size(), hits);
        QCOMPARE(search().state().currentPage, 2);

        m_env->standin().faults().delay("GET", kSearchPath, 300);
        search().applyFilters();
        QVERIFY(search().state().isLoading);
        waitForTask(search().loadMore());
        QTRY_VERIFY(!search().state().isLoading);
        QCOMPARE(searches().size(), 3);
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("page")), QStringLiteral("1"));
    }

    // Two searches overlap and the first one's answer comes last: the
    // results and the keyword stay those of the newer search.
    void newerSearchWins()
    {
        m_env->standin().faults().delay("GET", kSearchPath, 400);
        search().enterSearchResultMode(QStringLiteral("Budget"));
        auto older = search().fetchSearchResult(firstPage(QStringLiteral("Budget")));
        waitForTask(search().fetchSearchResult(firstPage(QStringLiteral("Roadmap"))));
        QCOMPARE(search().state().searchKeyword, std::optional(QStringLiteral("Roadmap")));
        const QList<models::SearchResultKnowledgeDataResponse> newer = search().state().searchResultData;
        QVERIFY(!newer.isEmpty());
        waitForTask(std::move(older));
        QCOMPARE(search().state().searchResultData.size(), newer.size());
        for (const auto &hit : search().state().searchResultData)
            QVERIFY2(hit.originalFilename.contains(QStringLiteral("Roadmap"), Qt::CaseInsensitive), qPrintable(hit.originalFilename));
        QVERIFY(!search().state().isLoading);
    }

    // A failed first page keeps what is shown and tells why; the next
    // answer clears the failure.
    void failureKeepsTheResults()
    {
        waitForTask(search().fetchSearchResult(firstPage(QStringLiteral("Budget"))));
        const qsizetype shown = search().state().searchResultData.size();
        QVERIFY(shown > 0);
        m_env->standin().faults().failWith("GET", kSearchPath, 500);
        waitForTask(search().fetchSearchResult(firstPage(QStringLiteral("Roadmap"))));
        QVERIFY(search().state().error.has_value());
        QVERIFY(!search().state().isLoading && !search().state().isLoadingMore);
        QCOMPARE(search().state().searchResultData.size(), shown);
        waitForTask(search().refresh());
        QVERIFY(!search().state().error);
    }

    // Leaving the search drops results, filters, a changed sort, and what was
    // still on its way; clearing the filters without a keyword sends nothing.
    void leavingAndClearing()
    {
        search().enterSearchResultMode(QString());
        search().setSelectedTags({QStringLiteral("tag_s1")});
        SearchResultLoad load;
        load.tagsIds = QStringLiteral("tag_s1");
        load.sort = QStringLiteral("name");
        load.order = QStringLiteral("asc");
        waitForTask(search().fetchSearchResult(load));
        QVERIFY(!search().state().searchResultData.isEmpty());
        QVERIFY(search().state().hasActiveFilters());
        search().clearAllFilters();
        QVERIFY(!search().state().hasActiveFilters());
        QVERIFY(!search().state().searchResultData.isEmpty());
        QCOMPARE(searches().size(), 1);

        m_env->standin().faults().delay("GET", kSearchPath, 300);
        auto late = search().refresh();
        search().exitSearchResultMode();
        waitForTask(std::move(late));
        QVERIFY(!search().state().isSearchResultMode);
        QVERIFY(search().state().searchResultData.isEmpty());
        QCOMPARE(search().state().sort, QStringLiteral("sourceCreatedAt"));
        QCOMPARE(search().state().order, QStringLiteral("desc"));
        QVERIFY(!search().state().isLoading);
    }

    // A search of the studio's drive is gone after a switch of workspace,
    // and its late answer does not bring it back.
    void workspaceSwitchEmptiesIt()
    {
        m_env->standin().faults().delay("GET", kSearchPath, 300);
        auto late = search().fetchSearchResult(firstPage(QStringLiteral("Budget")));
        m_env->container().resetScope(core::Scope::Workspace);
        waitForTask(std::move(late));
        QVERIFY(!search().state().isSearchResultMode);
        QVERIFY(search().state().searchResultData.isEmpty());
    }

    // A rename keeps the hit's tags and shared flag; removals drop every
    // hit with the id.
    void localEdits()
    {
        waitForTask(search().fetchSearchResult(firstPage(QStringLiteral("Budget"))));
        QVERIFY(search().state().searchResultData.size() >= 3);
        auto first = search().state().searchResultData.at(0);
        search().updateFileInList(first.id, QStringLiteral("Renamed.pdf"));
        const auto renamed = search().state().searchResultData.at(0);
        QCOMPARE(renamed.originalFilename, QStringLiteral("Renamed.pdf"));
        QCOMPARE(renamed.tags.size(), first.tags.size());
        QCOMPARE(renamed.isKnowledgeShared, first.isKnowledgeShared);
        const qsizetype before = search().state().searchResultData.size();
        search().removeFilesFromList({first.id, search().state().searchResultData.at(1).id});
        QCOMPARE(search().state().searchResultData.size(), before - 2);
    }
};

KESTRUM_REGISTER_TEST(TestSearchResultState)
#include "tst_search_result_state.moc"
