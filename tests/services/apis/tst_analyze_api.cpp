// The duplicate-analysis API against the stand-in: what each call sends, and
// how its answers and refusals come back.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/analyze/analyze_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;
using models::AnalyzeScope;
using models::ClusterKind;
using models::ClusterStatus;
using models::ResolveClusterPayload;

class TestAnalyzeApi : public QObject {
    Q_OBJECT

private slots:
    void verbsAndBodies_data()
    {
        verbAndBodyColumns();
        QTest::newRow("startAnalyze drive")
            << callOf<AnalyzeApi>([](auto &a) { return a.startAnalyze(AnalyzeScope::drive()); }) << QByteArray("POST")
            << QStringLiteral("/v1/knowledge/analyze") << QByteArray(R"({"scope":{"type":"drive"}})");
        QTest::newRow("startAnalyze folder")
            << callOf<AnalyzeApi>([](auto &a) { return a.startAnalyze(AnalyzeScope::folder(QStringLiteral("fd-plans"))); })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/analyze")
            << QByteArray(R"({"scope":{"type":"folder","folderId":"fd-plans"}})");
        QTest::newRow("startAnalyze batch")
            << callOf<AnalyzeApi>([](auto &a) { return a.startAnalyze(AnalyzeScope::batch(QStringLiteral("b-1"))); })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/analyze")
            << QByteArray(R"({"scope":{"type":"batch","batchId":"b-1"}})");
        // The slash inside the identifier must go out as %2F, otherwise an/1 would become two path
        // segments. The check compares the raw path, where the escape is still visible. The
        // expected body is QByteArray() and not QByteArray(""): only a null array selects the
        // branch that requires no body and no Content-Type.
        QTest::newRow("getAnalyzeStatus")
            << callOf<AnalyzeApi>([](auto &a) { return a.getAnalyzeStatus(QStringLiteral("an/1")); }) << QByteArray("GET")
            << QStringLiteral("/v1/knowledge/analyze/an%2F1") << QByteArray();
        QTest::newRow("resolveCluster keep_suggestion")
            << callOf<AnalyzeApi>([](auto &a) { return a.resolveCluster(QStringLiteral("cl-1"), ResolveClusterPayload::keepSuggestion()); })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/analyze/clusters/cl-1/resolve")
            << QByteArray(R"({"mode":"keep_suggestion"})");
        // Files to keep are sent as keepFileIds, in the order given. The keep_suggestion row above
        // has no such key, as the mode alone says enough.
        QTest::newRow("resolveCluster keep_multiple")
            << callOf<AnalyzeApi>([](auto &a) {
                   return a.resolveCluster(QStringLiteral("cl-1"),
                                           ResolveClusterPayload::keepMultiple({QStringLiteral("d1"), QStringLiteral("d2")}));
               })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/analyze/clusters/cl-1/resolve")
            << QByteArray(R"({"mode":"keep_multiple","keepFileIds":["d1","d2"]})");
        // Without kinds the key is left out of the body, not sent as an empty list. The word
        // latest takes the place of an analysis identifier in the path.
        QTest::newRow("bulkResolve every kind")
            << callOf<AnalyzeApi>([](auto &a) { return a.bulkResolve(QStringLiteral("latest")); }) << QByteArray("POST")
            << QStringLiteral("/v1/knowledge/analyze/latest/resolve") << QByteArray(R"({"mode":"approve_suggestions"})");
        QTest::newRow("bulkResolve exact only")
            << callOf<AnalyzeApi>([](auto &a) { return a.bulkResolve(QStringLiteral("an-1"), {ClusterKind::exact}); })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/analyze/an-1/resolve")
            << QByteArray(R"({"mode":"approve_suggestions","kinds":["exact"]})");
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    void queries_data()
    {
        queryColumns();
        // The pairs are compared in order, and that order is not the one of the arguments: 10 is
        // the second argument but take comes last, after kind and page.
        QTest::newRow("listClusters with kind and page")
            << callOf<AnalyzeApi>([](auto &a) { return a.listClusters(ClusterStatus::open, 10, ClusterKind::version, 2); })
            << QStringLiteral("/v1/knowledge/analyze/clusters")
            << QStringList{QStringLiteral("status=open"), QStringLiteral("kind=version"), QStringLiteral("page=2"),
                           QStringLiteral("take=10")};
        // Omitted arguments must add no pair at all; an empty kind= or page= would make the lists
        // differ.
        QTest::newRow("listClusters without page")
            << callOf<AnalyzeApi>([](auto &a) { return a.listClusters(ClusterStatus::dismissed, 100); })
            << QStringLiteral("/v1/knowledge/analyze/clusters")
            << QStringList{QStringLiteral("status=dismissed"), QStringLiteral("take=100")};
    }
    void queries() { checkQuery(); }

    // The expected token and workspace are the ones ApiTestEnv signs in with by default, so this
    // shows that the API object takes both from the container.
    void headers()
    {
        ApiTestEnv env;
        AnalyzeApi api(env.container());
        waitForTask(api.listClusters(ClusterStatus::open, 1));
        QCOMPARE(env.last().header("Authorization"), kBearer);
        QCOMPARE(env.last().header("X-Org-Id"), kLabsWorkspace.toUtf8());
    }

    // A run over the drive: started, running, then done with the seeded groups.
    void runFindsSeededGroups()
    {
        ApiTestEnv env;
        AnalyzeApi api(env.container());
        const QString id = waitForTask(api.startAnalyze(AnalyzeScope::drive()));
        QVERIFY(!id.isEmpty());
        // The test counts polls: the first must report running and the second done, with no wait
        // between them. An additional status request before this line would upset that sequence.
        QCOMPARE(waitForTask(api.getAnalyzeStatus(id)).status, models::AnalyzeJobStatus::running);
        const models::AnalyzeStatusResponse done = waitForTask(api.getAnalyzeStatus(id));
        QCOMPARE(done.status, models::AnalyzeJobStatus::done);
        QVERIFY(done.result);
        QStringList kinds;
        // Each group is reduced to its kind and number of files, so an exact group of three files
        // becomes exact:3. Sorting then makes the comparison independent of the order of groups in
        // the report.
        for (const models::DuplicateCluster &cluster : done.result->report.clusters)
            kinds << cluster.kindText() + u':' + QString::number(cluster.files.size());
        kinds.sort();
        QCOMPARE(kinds, (QStringList{QStringLiteral("exact:2"), QStringLiteral("exact:3"), QStringLiteral("version:2")}));
        // The groups of the finished run must also be reachable through the list call. Three
        // groups fit into a page of 10, so the summary count and the number of entries agree.
        const models::ClusterListResponse open = waitForTask(api.listClusters(ClusterStatus::open, 10));
        QCOMPARE(open.summary.openClusters, 3);
        QCOMPARE(open.data.size(), 3);
    }

    // Resolving keeps the chosen file and moves the others to the trash; a
    // second decision on the same group is a conflict.
    void resolveMovesCopiesToTrash()
    {
        ApiTestEnv env;
        AnalyzeApi api(env.container());
        const QString id = waitForTask(api.startAnalyze(AnalyzeScope::folder(QStringLiteral("fd-plans"))));
        // The answer is dropped on purpose: this poll only uses up the running state, so that the
        // next one carries the result read below.
        waitForTask(api.getAnalyzeStatus(id));
        const models::AnalyzeStatusResponse done = waitForTask(api.getAnalyzeStatus(id));
        // Checked before first(), which must not be called on an empty list. The folder scope
        // narrows the run to one group, against three for the whole drive.
        QCOMPARE(done.result->report.clusters.size(), 1);
        const models::DuplicateCluster cluster = done.result->report.clusters.first();
        // One file is kept and the answer must count two deleted, so the group is expected to hold
        // three files.
        const QString keep = cluster.files.last().id;
        const models::ResolveClusterResponse answer
            = waitForTask(api.resolveCluster(cluster.id, ResolveClusterPayload::keep(keep)));
        QCOMPARE(answer.status, QStringLiteral("resolved"));
        QCOMPARE(answer.deletedCount, 2);
        // The second decision is a different one, dismiss after keep, and is still refused: what
        // counts is that the group has already been decided.
        QVERIFY(failureOf<ClusterConflictError>(api.resolveCluster(cluster.id, ResolveClusterPayload::dismiss())));
    }

    // Each row gives the status and body that startAnalyze receives, and the text it must turn
    // them into: a fixed phrase with the status, then any detail after a colon. In the long row,
    // 299 letters plus an emoji of two UTF-16 units make 301, one over a limit of 300. Cutting at
    // 300 would leave half a pair, so the text stops after 299 letters and the ellipsis follows.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("message") << 400 << QByteArray(R"({"message":"Folder is empty"})")
                                 << QStringLiteral("Unable to analyze this folder (HTTP 400): Folder is empty");
        QTest::newRow("error object") << 422 << QByteArray(R"({"error":{"message":"Too many files"}})")
                                      << QStringLiteral("Unable to analyze this folder (HTTP 422): Too many files");
        // A body that is not JSON serves as the detail itself, with the blanks around it trimmed.
        QTest::newRow("plain body") << 502 << QByteArray("  Bad gateway  ")
                                    << QStringLiteral("Unable to analyze this folder (HTTP 502): Bad gateway");
        // A character of two code units on the limit is left out whole.
        QTest::newRow("long body cut before a pair")
            << 500 << QByteArray(299, 'a') + QByteArray("\xF0\x9F\x98\x80 and more")
            << QStringLiteral("Unable to analyze this folder (HTTP 500): ") + QString(299, u'a') + QStringLiteral("…");
        // With an empty body the colon goes too, so the text ends at the status.
        QTest::newRow("no message") << 500 << QByteArray("") << QStringLiteral("Unable to analyze this folder (HTTP 500)");
        // Status 200 is still a failure when analysisId is empty, since there would be nothing to
        // poll. The body has no message, so the whole JSON becomes the detail.
        QTest::newRow("no identifier") << 200 << QByteArray(R"({"status":true,"data":{"analysisId":""}})")
                                       << QStringLiteral("Unable to analyze this folder (HTTP 200): {\"status\":true,\"data\":{\"analysisId\":\"\"}}");
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        ApiTestEnv env;
        // Has to be planted before the call below, which sends the matching POST.
        env.standin().faults().failWith("POST", QStringLiteral("/v1/knowledge/analyze"), status, body);
        AnalyzeApi api(env.container());
        const std::optional<AnalyzeApiException> error = failureOf<AnalyzeApiException>(api.startAnalyze(AnalyzeScope::drive()));
        // failureOf gives nullopt both for a success and for an exception of another type, so this
        // check must come before the dereference.
        QVERIFY(error);
        QCOMPARE(error->text(), text);
    }

    // Unlike startAnalyze, these three methods report a fixed text with neither the status nor the
    // body in it.
    void fixedFailureTexts()
    {
        ApiTestEnv env;
        AnalyzeApi api(env.container());
        env.standin().faults().failWith("GET", QStringLiteral("/v1/knowledge/analyze/clusters"), 500);
        env.standin().faults().failWith("POST", QStringLiteral("/v1/knowledge/analyze/clusters/:id/resolve"), 500);
        // A 200 also counts as a failure here, because the body has no data. The pattern does not
        // catch the resolveCluster request, whose path has one more segment.
        env.standin().faults().failWith("POST", QStringLiteral("/v1/knowledge/analyze/:id/resolve"), 200, R"({"status":true})");
        const auto list = failureOf<AnalyzeActionError>(api.listClusters(ClusterStatus::open, 1));
        QVERIFY(list);
        QCOMPARE(list->text, QStringLiteral("Failed to load duplicate groups"));
        const auto resolve = failureOf<AnalyzeActionError>(api.resolveCluster(QStringLiteral("cl-1"), ResolveClusterPayload::dismiss()));
        QVERIFY(resolve);
        QCOMPARE(resolve->text, QStringLiteral("Failed to resolve this group"));
        const auto bulk = failureOf<AnalyzeActionError>(api.bulkResolve(QStringLiteral("latest")));
        QVERIFY(bulk);
        QCOMPARE(bulk->text, QStringLiteral("Failed to approve suggestions"));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its generated moc code has to be included
// after the class, as below.
KESTRUM_REGISTER_TEST(TestAnalyzeApi)
#include "tst_analyze_api.moc"
