// The usage page's state against the stand-in: which requests a change of
// the filters makes (none for the grouping, none for a key seen before), a
// failed load shown as an error with retry and never kept, the log's paging,
// and answers and filters dropped on a workspace switch and a sign-out.

#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/sign_in_fixtures.h"
#include "harness/test_registry.h"
#include "pages/stats_usage/stats_usage_provider.h"
#include "platforms/desktop/pages/setting/stats_usage/desktop_stats_usage_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

const QString kDaily = QStringLiteral("/v1/billing/credits/summary");
const QString kStats = QStringLiteral("/v1/billing/credits/summary/stats");
const QString kHistory = QStringLiteral("/v1/billing/credits/usage");

bool settled(const DesktopStatsUsageState &page)
{
    return page.chartStatus() != u"loading" && page.kpiStatus() != u"loading" && page.logStatus() != u"loading"
        && page.topStatus() != u"loading";
}

// The requests of one path, in order.
QList<standin::Request> requestsTo(testing::ApiTestEnv &env, const QString &path)
{
    QList<standin::Request> out;
    for (const standin::Request &request : env.standin().requests())
        if (request.path == path)
            out.append(request);
    return out;
}

QString kpiValue(const DesktopStatsUsageState &page, int index)
{
    return page.kpis().value(index).toMap().value(QStringLiteral("value")).toString();
}

} // namespace

class TestStatsUsageState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFirstVisitLoadsEverySection()
    {
        // On the fake clock's mid-month morning, as the stand-in's usage:
        // this month then holds more than a page of the log, which it does
        // not on the machine's first of a month.
        testing::ApiTestEnv env({.fakeClock = true});
        env.standin().data()[QStringLiteral("billing")]["today"] =
            env.clock().now().date().toString(Qt::ISODate).toStdString();
        DesktopStatsUsageState page(env.container());
        QTRY_VERIFY(settled(page));
        QCOMPARE(page.chartStatus(), QStringLiteral("chart"));
        QCOMPARE(page.kpiStatus(), QStringLiteral("ready"));
        QCOMPARE(page.logStatus(), QStringLiteral("rows"));
        QCOMPARE(page.logRows().size(), 10);
        QTRY_COMPARE(page.allocationStatus(), QStringLiteral("ready"));
        QVERIFY(!page.modelOptions().isEmpty());
        QVERIFY(!page.memberOptions().isEmpty());
        // The daily rows are always asked for 400 days; the period alone.
        const standin::Request daily = requestsTo(env, kDaily).constLast();
        QCOMPARE(daily.queryValue(QStringLiteral("limit")), QStringLiteral("400"));
        QCOMPARE(daily.queryValue(QStringLiteral("timeRange")), QStringLiteral("this_month"));
        QVERIFY(!daily.query.hasQueryItem(QStringLiteral("model")));
        QVERIFY(!daily.query.hasQueryItem(QStringLiteral("userId")));
        QVERIFY(!daily.query.hasQueryItem(QStringLiteral("startDate")));
        // The chart and the key figures share one daily request, the key
        // figures and top consumers one overview.
        QCOMPARE(requestsTo(env, kDaily).size(), 1);
        QCOMPARE(requestsTo(env, kStats).size(), 1);
    }

    void theGroupingAsksForNothing()
    {
        testing::ApiTestEnv env;
        DesktopStatsUsageState page(env.container());
        QTRY_VERIFY(settled(page));
        page.goToPage(2);
        QTRY_VERIFY(settled(page));
        const qsizetype before = env.standin().requests().size();
        const QVariantList legend = page.legend();
        page.setGroupBy(QStringLiteral("activity"));
        testing::drainEvents();
        QCOMPARE(env.standin().requests().size(), before);
        QCOMPARE(page.groupBy(), QStringLiteral("activity"));
        QCOMPARE(page.chartSubtitle(), QStringLiteral("Daily consumption, stacked by activity"));
        QVERIFY(page.legend() != legend);
        QCOMPARE(page.page(), 2); // the log keeps its page
    }

    void filtersMakeKeysInTheirOrder()
    {
        testing::ApiTestEnv env;
        DesktopStatsUsageState page(env.container());
        QTRY_VERIFY(settled(page));
        // The members come with a request of their own.
        QTRY_VERIFY(page.memberOptions().size() >= 3);
        const qsizetype members = page.memberOptions().size();
        const QStringList ab{testing::kMinjiId, testing::kDanielId};
        page.setMembers(ab);
        QTRY_VERIFY(settled(page));
        QCOMPARE(requestsTo(env, kDaily).constLast().queryValues(QStringLiteral("userId")), ab);
        page.setMembers({testing::kDanielId, testing::kMinjiId});
        QTRY_VERIFY(settled(page));
        QCOMPARE(requestsTo(env, kDaily).size(), 3);
        // Back to a combination seen before: shown at once, nothing asked.
        const qsizetype before = env.standin().requests().size();
        page.setMembers(ab);
        QVERIFY(settled(page));
        QCOMPARE(env.standin().requests().size(), before);
        // The option lists follow the period, not the selection.
        QCOMPARE(page.memberOptions().size(), members);
        QCOMPARE(requestsTo(env, QStringLiteral("/v1/billing/credits/usage/by-user")).size(), 1);

        // A month sends its days; a preset after it drops them.
        page.applyPeriod(QStringLiteral("custom"), QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"));
        QTRY_VERIFY(settled(page));
        const standin::Request month = requestsTo(env, kStats).constLast();
        QCOMPARE(month.queryValue(QStringLiteral("startDate")), QStringLiteral("2025-03-01"));
        QCOMPARE(month.queryValue(QStringLiteral("endDate")), QStringLiteral("2025-03-31"));
        // A range that starts after it ends is its last day.
        page.applyPeriod(QStringLiteral("custom"), QStringLiteral("2025-03-10"), QStringLiteral("2025-03-01"));
        QTRY_VERIFY(settled(page));
        QCOMPARE(requestsTo(env, kStats).constLast().queryValue(QStringLiteral("startDate")), QStringLiteral("2025-03-01"));
        page.selectSegment(QStringLiteral("last_7_days"));
        QTRY_VERIFY(settled(page));
        const standin::Request week = requestsTo(env, kStats).constLast();
        QCOMPARE(week.queryValue(QStringLiteral("timeRange")), QStringLiteral("last_7_days"));
        QVERIFY(!week.query.hasQueryItem(QStringLiteral("startDate")));
        QCOMPARE(page.periodSegment(), QStringLiteral("last_7_days"));

        // The log's types, page and size are its own query keys.
        page.setTypes({QStringLiteral("embedding"), QStringLiteral("web_search")});
        QTRY_VERIFY(settled(page));
        const standin::Request log = requestsTo(env, kHistory).constLast();
        QCOMPARE(log.queryValues(QStringLiteral("activityType")), (QStringList{"embedding", "web_search"}));
        QCOMPARE(log.queryValue(QStringLiteral("take")), QStringLiteral("10"));
        QCOMPARE(log.queryValue(QStringLiteral("page")), QStringLiteral("1"));
    }

    // A failed load is an error with retry, never "no usage" or zeros, and
    // the failure is not kept: asking again loads again.
    void aFailureIsShownAndNotKept()
    {
        testing::ApiTestEnv env;
        DesktopStatsUsageState page(env.container());
        QTRY_VERIFY(settled(page));
        env.standin().faults().failWith("GET", kDaily, 500);
        env.standin().faults().failWith("GET", kHistory, 500);
        page.selectSegment(QStringLiteral("last_30_days"));
        QTRY_VERIFY(settled(page));
        QCOMPARE(page.chartStatus(), QStringLiteral("error"));
        QCOMPARE(page.kpiStatus(), QStringLiteral("error"));
        QVERIFY(page.kpis().isEmpty());
        QCOMPARE(page.logStatus(), QStringLiteral("error"));
        QVERIFY(!page.showsPagination());
        QCOMPARE(page.topStatus(), QStringLiteral("ready")); // its own request went through

        const qsizetype daily = requestsTo(env, kDaily).size();
        page.retry();
        QTRY_VERIFY(settled(page));
        QCOMPARE(requestsTo(env, kDaily).size(), daily + 1);
        QCOMPARE(page.chartStatus(), QStringLiteral("chart"));
        QCOMPARE(page.logStatus(), QStringLiteral("rows"));

        // Failed once more, left, and come back to: asked again.
        env.standin().faults().failWith("GET", kDaily, 500);
        page.selectSegment(QStringLiteral("last_90_days"));
        QTRY_COMPARE(page.chartStatus(), QStringLiteral("error"));
        page.selectSegment(QStringLiteral("last_30_days"));
        QTRY_VERIFY(settled(page));
        const qsizetype afterFailure = requestsTo(env, kDaily).size();
        page.selectSegment(QStringLiteral("last_90_days"));
        QTRY_COMPARE(page.chartStatus(), QStringLiteral("chart"));
        QCOMPARE(requestsTo(env, kDaily).size(), afterFailure + 1);
    }

    void theLogPages()
    {
        testing::ApiTestEnv env;
        DesktopStatsUsageState page(env.container());
        page.selectSegment(QStringLiteral("last_90_days"));
        QTRY_VERIFY(settled(page));
        QVERIFY(page.showsPagination());
        QVERIFY(!page.canGoBack());
        QCOMPARE(page.pageButtons(), (QVariantList{1, 2, 3, 4, 5}));
        page.goToPage(2);
        QTRY_VERIFY(settled(page));
        QVERIFY(page.rangeText().startsWith(QStringLiteral("11–20 of ")));
        QVERIFY(page.canGoBack());
        QCOMPARE(requestsTo(env, kHistory).constLast().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        // Paging back shows the page kept before, without a request.
        const qsizetype before = env.standin().requests().size();
        page.goToPage(1);
        QVERIFY(settled(page));
        QCOMPARE(env.standin().requests().size(), before);
        page.goToPage(3);
        QTRY_VERIFY(settled(page));
        page.setRowsPerPage(QStringLiteral("50"));
        QCOMPARE(page.page(), 1);
        QCOMPARE(page.placeholderRows(), 10);
        QTRY_VERIFY(settled(page));
        QCOMPARE(page.logRows().size(), 50);
        page.goToPage(2);
        QTRY_VERIFY(settled(page));
        page.setModels({QStringLiteral("gpt-4.1")}); // other rows: back to page 1
        QCOMPARE(page.page(), 1);
        QTRY_VERIFY(settled(page));
        for (const QVariant &row : page.logRows())
            QCOMPARE(row.toMap().value(QStringLiteral("model")).toString(), QStringLiteral("gpt-4.1"));
    }

    // The filters and every answer belong to the workspace.
    void aSwitchAndASignOutDropEverything()
    {
        testing::ApiTestEnv env;
        env.container().get<AppRootState>().initState(); // a switch resets the workspace's state
        DesktopStatsUsageState page(env.container());
        auto &provider = env.container().get<StatsUsageProvider>();
        page.setModels({QStringLiteral("gpt-4.1")});
        page.selectSegment(QStringLiteral("last_90_days"));
        QTRY_VERIFY(settled(page));
        const QString labsCredits = kpiValue(page, 0);
        page.goToPage(2);
        QTRY_VERIFY(settled(page));

        env.auth().saveOriginalWorkspace(testing::workspaceRecord(testing::kStudioWorkspace));
        QCOMPARE(provider.state(), StatsFilterState::getDefault());
        QCOMPARE(page.page(), 1);
        QTRY_VERIFY(settled(page));
        const standin::Request daily = requestsTo(env, kDaily).constLast();
        QCOMPARE(QString::fromUtf8(daily.header("X-Org-Id")), testing::kStudioWorkspace);
        QVERIFY(!daily.query.hasQueryItem(QStringLiteral("model")));
        const auto *rows = provider.daily(StatsFilterParams::fromState(provider.state()));
        QVERIFY(rows && rows->isReady());
        for (const models::CustomerUsage &row : rows->data.data->rows)
            QCOMPARE(row.orgId.value_or(QString()), testing::kStudioWorkspace);
        QVERIFY(kpiValue(page, 0) != labsCredits);

        env.auth().logout();
        QCOMPARE(provider.daily(StatsFilterParams::fromState(provider.state())), nullptr);
        QCOMPARE(provider.subscription(), nullptr);
        testing::drainEvents();
        QCOMPARE(page.chartStatus(), QStringLiteral("loading"));
    }
};

KESTRUM_REGISTER_TEST(TestStatsUsageState)
#include "tst_stats_usage_state.moc"
