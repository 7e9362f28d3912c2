// The audit-log state against the stand-in: pages replace or accumulate,
// a failed page keeps what was loaded and says why, a refresh wins over a
// load-more it overlaps, a newer page wins over an older one, and a
// workspace switch or sign-out empties everything.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/audit_log/audit_log_provider.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kLogs = QStringLiteral("/v1/permissions/audit-logs");
const QString kDistribution = QStringLiteral("/v1/permissions/audit-logs/action-distribution");
// Minji's workspace holds 312 events: 12 recent ones and 300 from July to
// December 2025.
constexpr int kAllEvents = 312;

QStringList idsOf(const QList<models::AuditLogItem> &entries)
{
    QStringList ids;
    for (const models::AuditLogItem &entry : entries)
        ids << entry.id.value_or(QString());
    return ids;
}

} // namespace

class TestAuditLogProvider : public QObject {
    Q_OBJECT

    std::unique_ptr<ApiTestEnv> m_env;
    AuditLogProvider &audit() { return m_env->container().get<AuditLogProvider>(); }
    int logRequests() { return m_env->count("GET", kLogs); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // Page after page is appended while the answer names a next page; the
    // query goes out unchanged with every page.
    void pagesAccumulate()
    {
        QVERIFY(!audit().hasMoreData());
        QVERIFY(!waitForTask(audit().loadMoreAuditLogs({})));
        QCOMPARE(logRequests(), 0);

        AuditLogQuery query;
        query.resourceType = QStringLiteral("document");
        QVERIFY(waitForTask(audit().refreshAuditLogsWithReset(query)));
        QCOMPARE(audit().state().accumulatedAuditLogs.size(), 20);
        QVERIFY(audit().hasMoreData());
        QVERIFY(waitForTask(audit().loadMoreAuditLogs(query)));
        QCOMPARE(audit().state().currentPage, 2);
        const QList<models::AuditLogItem> &entries = audit().state().accumulatedAuditLogs;
        QVERIFY(entries.size() > 20);
        for (const models::AuditLogItem &entry : entries)
            QCOMPARE(entry.resourceType, std::optional<QString>(QStringLiteral("document")));
        QCOMPARE(m_env->last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(m_env->last().queryValue(QStringLiteral("take")), QStringLiteral("20"));
        QCOMPARE(m_env->last().queryValue(QStringLiteral("resourceType")), QStringLiteral("document"));
        // The last page ends the list; a further load-more sends nothing.
        while (audit().hasMoreData())
            QVERIFY(waitForTask(audit().loadMoreAuditLogs(query)));
        const int sent = logRequests();
        QVERIFY(!waitForTask(audit().loadMoreAuditLogs(query)));
        QCOMPARE(logRequests(), sent);
        QVERIFY(!idsOf(audit().state().accumulatedAuditLogs).isEmpty());
    }

    // A failed page keeps the entries and the paging of the last good
    // answer; a failed load-more is asked for again by the next one.
    void failedPageKeepsWhatWasLoaded_data()
    {
        QTest::addColumn<bool>("loadMore");
        QTest::newRow("first page") << false;
        QTest::newRow("further page") << true;
    }
    void failedPageKeepsWhatWasLoaded()
    {
        QFETCH(bool, loadMore);
        QVERIFY(waitForTask(audit().refreshAuditLogsWithReset({})));
        const AuditLogUIModel before = audit().state();
        m_env->standin().faults().failWith("GET", kLogs, 500);
        // Below the rows the spinner gives way to the failure in one change:
        // an end with neither lets the list, scrolled by it, ask again at once.
        int endLeftEmpty = 0;
        const QMetaObject::Connection watch = connect(&audit(), &AuditLogProvider::stateChanged, this, [&] {
            if (!audit().state().isLoadingMore && !audit().state().moreFailed)
                ++endLeftEmpty;
        });
        const bool loaded = loadMore ? waitForTask(audit().loadMoreAuditLogs({})) : waitForTask(audit().refreshAuditLogsWithReset({}));
        disconnect(watch);
        QVERIFY(!loaded);
        if (loadMore) {
            QCOMPARE(endLeftEmpty, 0);
            QVERIFY(audit().state().moreFailed);
        }
        QVERIFY(!audit().state().auditLogsError.isEmpty());
        QVERIFY(!audit().state().isLoadingAuditLogs);
        QVERIFY(!audit().state().isLoadingMore);
        QCOMPARE(audit().state().accumulatedAuditLogs, before.accumulatedAuditLogs);
        QCOMPARE(audit().state().auditLogs, before.auditLogs);
        QCOMPARE(audit().state().currentPage, 1);
        QVERIFY(waitForTask(audit().loadMoreAuditLogs({})));
        QCOMPARE(m_env->last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QVERIFY(audit().state().auditLogsError.isEmpty());
    }

    // A refresh that overlaps a load-more keeps only the refresh, in either
    // order of the answers.
    void refreshWinsOverLoadMore()
    {
        QVERIFY(waitForTask(audit().refreshAuditLogsWithReset({})));
        QVERIFY(waitForTask(audit().loadMoreAuditLogs({})));
        QCOMPARE(audit().state().accumulatedAuditLogs.size(), 40);

        // The load-more answers last.
        m_env->standin().faults().delay("GET", kLogs, 400);
        auto more = audit().loadMoreAuditLogs({});
        QVERIFY(audit().state().isLoadingMore);
        QVERIFY(waitForTask(audit().refreshAuditLogsWithReset({})));
        QVERIFY(!waitForTask(std::move(more)));
        QCOMPARE(audit().state().accumulatedAuditLogs.size(), 20);
        QCOMPARE(audit().state().currentPage, 1);
        QVERIFY(!audit().state().isLoadingMore);
        QVERIFY(!audit().state().isLoadingAuditLogs);

        // While a refresh loads, no load-more starts.
        m_env->standin().faults().delay("GET", kLogs, 200);
        const int sent = logRequests();
        auto refresh = audit().refreshAuditLogsWithReset({});
        QVERIFY(!waitForTask(audit().loadMoreAuditLogs({})));
        QVERIFY(waitForTask(std::move(refresh)));
        QCOMPARE(logRequests(), sent + 1);
        QCOMPARE(audit().state().accumulatedAuditLogs.size(), 20);
    }

    // The answer of an older page request never replaces a newer page.
    void newerPageWins()
    {
        m_env->standin().faults().delay("GET", kLogs, 400);
        auto first = audit().fetchAuditLogs({}, 1, 10);
        QVERIFY(waitForTask(audit().fetchAuditLogs({}, 3, 10)));
        QVERIFY(!waitForTask(std::move(first)));
        QCOMPARE(audit().state().auditLogs->meta->page, std::optional<qint64>(3));
        QCOMPARE(audit().state().auditLogs->meta->total, std::optional<qint64>(kAllEvents));
        QVERIFY(!audit().state().isLoadingAuditLogs);
    }

    void distribution()
    {
        QVERIFY(waitForTask(audit().fetchDistribution()));
        qint64 total = 0;
        for (const models::ResourceDistribution &resource : audit().state().distribution->data)
            total += resource.total.value_or(0);
        QCOMPARE(total, qint64(kAllEvents));
        const auto before = audit().state().distribution;
        m_env->standin().faults().failWith("GET", kDistribution, 503);
        QVERIFY(!waitForTask(audit().fetchDistribution()));
        QVERIFY(!audit().state().distributionError.isEmpty());
        QCOMPARE(audit().state().distribution, before);
        QVERIFY(!audit().state().isLoadingDistribution);
    }

    // The activity log's choices by a page's rules: a search goes out once
    // typing pauses; a page or a filter chosen before that carries the
    // search as typed, and the search then asks for nothing more (numbered
    // pages stay on the page chosen).
    void choicesCarryTheSearch_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("page");
        QTest::newRow("numbered, next page") << false << "page" << "2";
        QTest::newRow("numbered, a filter") << false << "filter" << "1";
        QTest::newRow("endless, a filter") << true << "filter" << "1";
    }
    void choicesCarryTheSearch()
    {
        QFETCH(bool, endless);
        QFETCH(QString, choice);
        QFETCH(QString, page);
        ApiTestEnv env({.fakeClock = true});
        AuditLogProvider &log = env.container().get<AuditLogProvider>();
        log.setRules({.endless = endless, .pageSize = endless ? AuditLogProvider::kPageSize : 10, .searchDelayMs = 600,
                      .underOverlay = false});
        log.openActivity();
        log.reloadActivity();
        QVERIFY(env.settle([&] { return env.count("GET", kLogs) == 1 && !log.state().isLoadingAuditLogs; }));
        log.setSearchText(QStringLiteral("up"));
        env.clock().advance(300);
        if (choice == u"page")
            log.showPage(2);
        else
            log.setResourceType(QStringLiteral("document"));
        QVERIFY(env.settle([&] { return env.count("GET", kLogs) == 2 && !log.state().isLoadingAuditLogs; }));
        QCOMPARE(env.last().queryValue(QStringLiteral("keyword")), QStringLiteral("up"));
        QCOMPARE(env.last().queryValue(QStringLiteral("page")), page);
        env.clock().advance(600);
        testing::drainEvents();
        QCOMPARE(env.count("GET", kLogs), 2);
        if (!endless)
            QCOMPARE(QString::number(log.state().shownPage), page);
    }

    // A workspace switch or a sign-out empties the state; answers still on
    // their way change nothing.
    void resetEmptiesAndDropsLateAnswers_data()
    {
        QTest::addColumn<int>("scope");
        QTest::newRow("workspace switched") << int(core::Scope::Workspace);
        QTest::newRow("signed out") << int(core::Scope::User);
    }
    void resetEmptiesAndDropsLateAnswers()
    {
        QFETCH(int, scope);
        QVERIFY(waitForTask(audit().refreshAuditLogsWithReset({})));
        m_env->standin().faults().delay("GET", kLogs, 300);
        m_env->standin().faults().delay("GET", kDistribution, 300);
        auto late = audit().loadMoreAuditLogs({});
        auto lateDistribution = audit().fetchDistribution();
        m_env->container().resetScope(core::Scope(scope));
        QVERIFY(audit().state() == AuditLogUIModel::getDefault());
        QVERIFY(!waitForTask(std::move(late)));
        QVERIFY(!waitForTask(std::move(lateDistribution)));
        QVERIFY(audit().state() == AuditLogUIModel::getDefault());
        QVERIFY(!audit().hasMoreData());
    }
};

KESTRUM_REGISTER_TEST(TestAuditLogProvider)
#include "tst_audit_log_provider.moc"
