// Duplicate analysis over the stand-in on the fake clock: a run polled every
// 1.5 s until done, given up after 180 s, failed or cancelled (each run by
// its own cancel); the review lists' polling intervals and their paging; the
// needs-review set and what files trashed elsewhere change in the review; the
// keep rules and resolve payloads of a card; the approval dialog's choice.

#include "core/container.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/needs_review_doc_ids_notifier.h"
#include "pages/knowledge/open_clusters_count_notifier.h"
#include "pages/knowledge/review_cluster_card_state.h"
#include "pages/knowledge/review_clusters_notifier.h"
#include "pages/knowledge/run_analyze_notifier.h"
#include "pages/knowledge/trash_provider.h"
#include "pages/knowledge/approve_suggestions_state.h"
#include "pages/knowledge/duplicate_review_state.h"
#include "standin/server.h"
#include "widgets/commons/toast_helper.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using models::AnalyzeScope;
using models::ClusterKind;
using models::ClusterStatus;

namespace {

// The open and decided lists, the open-group count and the needs-review set are all read from this
// one path, so a bare count of GETs here adds them together. Tests that care about one reader look
// at the query values or compare with a count taken before.
const QString kClusters = QStringLiteral("/v1/knowledge/analyze/clusters");

// What a run left behind: a result on success, or the text of its exception. A test waits on
// `done` alone and looks at the other two afterwards, since an empty error by itself could also
// mean that the run is still going.
struct RunOutcome {
    std::optional<models::AnalyzeResult> result;
    QString error;
    bool done = false;
};

// Turns a run that may throw into an outcome a test can wait on. The task is taken by value and
// lives in the coroutine's frame across its suspensions, while `out` is only a reference, so the
// caller has to keep the outcome alive until `done` is set.
QCoro::Task<void> followRun(QCoro::Task<models::AnalyzeResult> task, RunOutcome &out)
{
    // Failure, timeout and cancellation arrive here as exceptions. They are caught and kept as
    // text because the tests tell those endings apart by message.
    try {
        out.result = co_await std::move(task);
    } catch (const std::exception &error) {
        out.error = QString::fromUtf8(error.what());
    }
    // Set last and on both paths, so whoever sees `done` also sees the final result or error.
    out.done = true;
}

// The display name is derived from the id, "f2" giving "f2.pdf", which is what the confirmation
// tests expect to read. Without a second argument the file carries no suggestion at all, which is
// not the same as a suggestion to review.
models::AnalyzeFile analysisFile(const QString &id, std::optional<models::DuplicateSuggestion> suggestion = std::nullopt)
{
    models::AnalyzeFile out;
    out.id = id;
    out.name = id + QStringLiteral(".pdf");
    out.suggestion = suggestion;
    return out;
}

// A group of files a, b, c whose suggested keeper is a.
models::DuplicateCluster threeFileGroup(ClusterKind kind)
{
    models::DuplicateCluster out;
    out.id = QStringLiteral("cl-9");
    out.kind = kind;
    // Only a carries a suggestion; b and c have none. When a is taken out of the group, nothing is
    // suggested any more, and one row of selectionFollowsTheGroup depends on that.
    out.files = {analysisFile(QStringLiteral("a"), models::DuplicateSuggestion::keep), analysisFile(QStringLiteral("b")),
                 analysisFile(QStringLiteral("c"))};
    return out;
}

// A group of `count` files "f1".."fN", the file at `suggested` (from 1) suggested.
models::DuplicateCluster groupOf(ClusterKind kind, int count, int suggested)
{
    models::DuplicateCluster out;
    out.id = QStringLiteral("cl-8");
    out.kind = kind;
    // Numbering starts at 1 to match the ids, so groupOf(kind, 6, 2) suggests keeping f2 and marks
    // f1 and f3 to f6 for review. A `suggested` outside 1 to `count` would give a group without a
    // keeper.
    for (int i = 1; i <= count; ++i)
        out.files.append(analysisFile(QStringLiteral("f%1").arg(i),
                                      i == suggested ? models::DuplicateSuggestion::keep : models::DuplicateSuggestion::review));
    return out;
}

// The card gives a row for hidden files too and marks each with "shown", so the ids are filtered
// by that flag rather than by the number of rows. Row order is kept, which lets the tests check
// order as well as choice.
QStringList shownFiles(const ReviewClusterCardState &card)
{
    QStringList out;
    for (const QVariant &row : card.rows()) {
        if (row.toMap().value(QStringLiteral("shown")).toBool())
            out.append(row.toMap().value(QStringLiteral("id")).toString());
    }
    return out;
}

// "" for a decision refused.
QByteArray payloadWire(const std::optional<models::ResolveClusterPayload> &payload)
{
    // Payloads are compared as serialised text, so field names, their order and the order of the
    // ids all count. A refused decision gives an empty array, which no serialised object can
    // equal.
    return payload ? QByteArray::fromStdString(payload->toJson().dump()) : QByteArray();
}

} // namespace

// Each test function, and each data row of one, runs between its own init and cleanup, so no
// groups, run ids or armed timers carry over. The private helpers all go through `m_env` and can
// only be used between those two calls.
class TestDuplicateAnalysis : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ApiTestEnv> m_env;

    // Returns a reference into the server's live data: a write here changes how later requests are
    // answered. Tests therefore set it before the request that should notice it, and change it
    // between polls to play a change on the service.
    standin::Json &analyzeData() { return m_env->standin().data()[QStringLiteral("analyze")]; }
    RunAnalyzeNotifier &runner() { return m_env->container().get<RunAnalyzeNotifier>(); }
    // Counts the status reads of one run. The server names runs an-1, an-2 and so on in the order
    // they start, beginning again with each new environment, so a test knows the id before the run
    // has told it.
    int statusReads(const QString &runId) { return m_env->count("GET", QStringLiteral("/v1/knowledge/analyze/") + runId); }
    // Lists are kept per key, here the status with the second part left empty, so the open and the
    // resolved list load, poll and page separately.
    ReviewClustersNotifier &reviewList(ClusterStatus status)
    {
        return m_env->container().family<ReviewClustersNotifier>(ReviewClustersNotifier::keyOf(status, std::nullopt));
    }
    // The drive's groups made by a run over the whole drive, as the service keeps them.
    QString analyseDrive()
    {
        // Returns an empty string when the run failed or did not end in time. The check macros of
        // Qt Test return from the function they stand in without a value, so they cannot be used
        // here; callers check the returned id themselves.
        RunOutcome outcome;
        auto task = followRun(runner().run(AnalyzeScope::drive(), runner().newHandle()), outcome);
        // Both conditions are needed: a run can end without a result, and reading the id from an
        // empty optional would be undefined.
        if (!m_env->settle([&] { return outcome.done; }, 500) || !outcome.result) {
            qWarning() << "drive analysis:" << outcome.error;
            return QString();
        }
        return outcome.result->analysisId;
    }
    // `n` more open groups of two meeting notes each.
    void addGroups(int n)
    {
        // The groups go straight into the server's data, with no run behind them, so they name no
        // analysis. approveNeedsTheShownAnalysis relies on this; the paging test only needs their
        // number.
        standin::Json &clusters = analyzeData()["clusters"];
        for (int i = 0; i < n; ++i) {
            // Builds an id with a number padded to two digits. Group i takes documents 8 + 2i and
            // 9 + 2i, so the first holds 08 and 09, the second 10 and 11, and ten groups reach 27
            // without two of them sharing a file.
            const auto doc = [](int number) {
                return "doc-kn-root-" + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')).toStdString();
            };
            clusters.push_back(standin::Json{
                {"id", "cl-extra-" + std::to_string(i)},
                {"orgId", testing::kLabsWorkspace.toStdString()},
                {"kind", "version"},
                {"status", "open"},
                {"keeperId", doc(8 + 2 * i)},
                {"inReview", true},
                {"files", {{{"id", doc(8 + 2 * i)}, {"name", "a.md"}}, {{"id", doc(9 + 2 * i)}, {"name", "b.md"}}}}});
        }
    }

private Q_SLOTS:
    // Called by Qt Test before each test function and each data row. With the fake clock, the
    // polling intervals pass when the clock is moved, so minutes of waiting cost no real time.
    void init() { m_env = std::make_unique<testing::ApiTestEnv>(testing::ApiTestEnv::Options{.fakeClock = true}); }
    void cleanup() { m_env.reset(); }

    // The status is read at once, then every 1.5 s until the job is done; a
    // run over the drive brings the open-group count up to date.
    void runPollsEveryInterval()
    {
        // With 3, the third status read is the one that reports the job done: reads fall at 0,
        // 1500 and 3000 ms, so two waits have to be stepped through.
        analyzeData()["pollsUntilDone"] = 3;
        RunOutcome outcome;
        auto task = followRun(runner().run(AnalyzeScope::drive(), runner().newHandle()), outcome);
        // A request is counted when it reaches the server, before the run has handled the answer.
        // The wait for an active timer that follows is needed as well: moving the clock earlier
        // would pass by a timer not yet armed, and the next read would come later than expected.
        QTRY_COMPARE(statusReads(QStringLiteral("an-1")), 1);
        QTRY_COMPARE(m_env->clock().activeTimers(), 1); // the answer came: waiting for the next round
        // One millisecond short of the interval. A read that does not happen gives nothing to wait
        // for, so pending events are drained to let a premature one show before the count is
        // compared.
        m_env->clock().advance(1499);
        testing::drainEvents();
        QCOMPARE(statusReads(QStringLiteral("an-1")), 1);
        // Completes the 1500 ms, which pins the interval from both sides: no read at 1499, one at
        // 1500.
        m_env->clock().advance(1);
        QTRY_COMPARE(statusReads(QStringLiteral("an-1")), 2);
        QTRY_COMPARE(m_env->clock().activeTimers(), 1);
        m_env->clock().advance(1500);
        QTRY_VERIFY(outcome.done);
        QVERIFY(outcome.result);
        QCOMPARE(outcome.result->analysisId, QStringLiteral("an-1"));
        QCOMPARE(outcome.result->report.clusters.size(), 3);
        // The badge gets its number from a request of its own, which may still be under way when
        // the run is done, so it is waited for.
        QTRY_COMPARE(m_env->container().get<OpenClustersCountNotifier>().badgeText(), QStringLiteral("3"));
    }

    void runEnds_data()
    {
        // The 121 reads come from the limit: 180 s at one read per 1.5 s makes 120 waits, plus the
        // read made at once. A "done" status that brings no result counts as not finished, so it
        // runs into the same limit, while "failed" ends the run at its first read.
        QTest::addColumn<QByteArray>("statusBody");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("minimumReads");
        QTest::newRow("running too long") << QByteArray(R"({"status":"running"})")
                                          << QStringLiteral("Analysis is taking too long. Please try again.") << 121;
        QTest::newRow("done without a result") << QByteArray(R"({"status":"done"})")
                                               << QStringLiteral("Analysis is taking too long. Please try again.") << 121;
        QTest::newRow("failed") << QByteArray(R"({"status":"failed"})")
                                << QStringLiteral("Analysis failed. Please try again.") << 1;
    }
    void runEnds()
    {
        QFETCH(QByteArray, statusBody);
        QFETCH(QString, error);
        QFETCH(int, minimumReads);
        // The reads succeed as HTTP, with status 200, and only the body is replaced, so it is the
        // reported job status that ends the run and not a transport error. kAlways keeps the body
        // in place for each of the many reads.
        m_env->standin().faults().failWith("GET", QStringLiteral("/v1/knowledge/analyze/an-1"), 200, statusBody,
                                           standin::FaultSwitches::kAlways);
        RunOutcome outcome;
        auto task = followRun(runner().run(AnalyzeScope::folder(QStringLiteral("fd-plans")), runner().newHandle()), outcome);
        QTRY_COMPARE(statusReads(QStringLiteral("an-1")), 1);
        // The bound of 200 s lies beyond the 180 s after which a run gives up. A run that never
        // gave up would leave the loop here and fail the check on `done` below instead of hanging
        // the test.
        while (!outcome.done && m_env->clock().monotonicMs() < 200 * 1000) {
            // Each round begins only once the run is waiting on its timer or has ended. Without
            // this, a step of the clock could fall between an answer and the arming of the next
            // wait, and the rounds would no longer match the reads.
            QTRY_VERIFY(outcome.done || m_env->clock().activeTimers() == 1);
            if (outcome.done)
                break;
            // Taken before the clock moves, so the wait below can tell this round's read from
            // earlier ones. The last round may end the run without a further read, which is why
            // `done` is accepted there too.
            const int before = statusReads(QStringLiteral("an-1"));
            m_env->clock().advance(1500);
            QTRY_VERIFY(outcome.done || statusReads(QStringLiteral("an-1")) > before);
        }
        QTRY_VERIFY(outcome.done);
        QCOMPARE(outcome.error, error);
        QVERIFY(statusReads(QStringLiteral("an-1")) >= minimumReads);
        // The upper bound catches a run that polls too often or goes on after its limit. Two extra
        // reads are allowed, so the test does not depend on which side of the 180 s mark the last
        // read falls: 121 to 123 pass for the long rows, 1 to 3 for the failed one.
        QVERIFY(statusReads(QStringLiteral("an-1")) <= minimumReads + 2);
        // A folder run leaves the open-group count alone.
        QCOMPARE(m_env->count("GET", kClusters), 0);
    }

    // Cancelling one run ends that run only.
    void eachRunHasItsOwnCancel()
    {
        // Three reads per run leave both of them unfinished when the cancel comes; a run that had
        // already ended would prove nothing about cancelling.
        analyzeData()["pollsUntilDone"] = 3;
        RunOutcome first;
        RunOutcome second;
        // The handle is kept because it is the only way to reach this run later. The second run
        // gets a handle of its own, which the test does not hold on to.
        const std::shared_ptr<AnalyzeRunHandle> firstHandle = runner().newHandle();
        auto a = followRun(runner().run(AnalyzeScope::folder(QStringLiteral("fd-plans")), firstHandle), first);
        auto b = followRun(runner().run(AnalyzeScope::folder(QStringLiteral("fd-plans")), runner().newHandle()), second);
        // Runs are numbered as they start, so a first read of an-2 means that the second run is
        // under way and the cancel really meets two live runs.
        QTRY_COMPARE(statusReads(QStringLiteral("an-2")), 1);
        firstHandle->cancel();
        // Waits for both endings together: the first should end by its cancel, the second by going
        // through its remaining reads. A cancel that reached both would leave the second without a
        // result.
        QVERIFY(m_env->settle([&] { return first.done && second.done; }, 500));
        QCOMPARE(first.error, QStringLiteral("Analysis cancelled"));
        QVERIFY(second.result);
    }

    // An open list polls after 5 s while a listed group is still being
    // verified, for 120 s from when that was first seen, then every 60 s;
    // the window starts afresh the next time.
    void reviewPollIntervals()
    {
        QVERIFY(!analyseDrive().isEmpty());
        // A listed group that holds a pending document counts as still being verified. It is set
        // before the list is first asked for, so the very first answer starts the fast window.
        analyzeData()["pendingDocuments"] = standin::Json::array({"doc-kn-root-01"});
        ReviewClustersNotifier &list = reviewList(ClusterStatus::open);
        QTRY_VERIFY(list.loadedOnce());
        QTRY_COMPARE(list.armedPollMs(), ReviewClustersNotifier::kFastPollMs);
        // The window counts from the list's first answer, not from the
        // clock's start: the analysis before it takes its own while.
        const qint64 seenAt = m_env->clock().monotonicMs();
        // Steps through the window poll by poll. At 5 s each, 24 polls use up the 120 s, and the
        // first slow step of 60 s then carries the clock past 130 s and ends the loop. The cap of
        // 40 polls ends it even if the clock stopped gaining ground.
        for (int polls = 0; m_env->clock().monotonicMs() - seenAt < 130 * 1000 && polls < 40; ++polls) {
            const int before = m_env->count("GET", kClusters);
            // Moves by exactly the armed interval, so the loop follows the list's own choice
            // instead of assuming one. The wait after it asks for a new request and for an armed
            // poll, since a step of 0 ms would move nothing.
            m_env->clock().advance(list.armedPollMs());
            QTRY_VERIFY(m_env->count("GET", kClusters) > before && list.armedPollMs() > 0);
        }
        // The document is still pending here: the interval is slow because the window is used up,
        // not because verification has ended.
        QCOMPARE(list.armedPollMs(), ReviewClustersNotifier::kSlowPollMs);
        // One answer with nothing pending is what closes the old window. The interval stays at 60
        // s through this step, but now because there is nothing to wait for.
        analyzeData()["pendingDocuments"] = standin::Json::array();
        const int before = m_env->count("GET", kClusters);
        m_env->clock().advance(ReviewClustersNotifier::kSlowPollMs);
        QTRY_VERIFY(m_env->count("GET", kClusters) > before && list.armedPollMs() > 0);
        QCOMPARE(list.armedPollMs(), ReviewClustersNotifier::kSlowPollMs);
        // Pending again after that clear answer, so the list goes back to the fast interval. Had
        // the first window still counted, its 120 s would be long over and the interval would have
        // stayed slow.
        analyzeData()["pendingDocuments"] = standin::Json::array({"doc-kn-root-01"});
        m_env->clock().advance(ReviewClustersNotifier::kSlowPollMs);
        QTRY_COMPARE(list.armedPollMs(), ReviewClustersNotifier::kFastPollMs);
    }

    void decidedListsNeverPoll()
    {
        // An interval of 0 means that no poll is armed. A group that has been decided is not being
        // verified, so this list is expected to ask the service once and then stay quiet.
        ReviewClustersNotifier &list = reviewList(ClusterStatus::resolved);
        QTRY_VERIFY(list.loadedOnce());
        testing::drainEvents();
        QCOMPARE(list.armedPollMs(), 0);
        const int loads = m_env->count("GET", kClusters);
        // Five minutes would hold five slow polls or sixty fast ones. The drain after it gives a
        // request wrongly sent by a timer the chance to arrive before the count is compared.
        m_env->clock().advance(5 * 60 * 1000);
        testing::drainEvents();
        QCOMPARE(m_env->count("GET", kClusters), loads);
    }

    // A poll brings fresh copies of every loaded page, not page 1 alone.
    void pollKeepsLoadedPages()
    {
        QVERIFY(!analyseDrive().isEmpty());
        // The run over the drive leaves 3 open groups, so 10 more make 13: one full page of 10 and
        // a second page of 3. They are added before the list is asked for, so that its first load
        // already sees them.
        addGroups(10);
        ReviewClustersNotifier &list = reviewList(ClusterStatus::open);
        QTRY_VERIFY(list.loadedOnce());
        QCOMPARE(list.state().clusters.size(), 10);
        QVERIFY(list.state().hasMore);
        testing::waitForTask(list.loadMore());
        QCOMPARE(list.state().clusters.size(), 13);
        QVERIFY(!list.state().hasMore);
        const int loads = m_env->count("GET", kClusters);
        // With `hasMore` false the call must end without a request; otherwise reaching the end of
        // the list again and again would keep asking for pages that do not exist.
        testing::waitForTask(list.loadMore()); // nothing more to load
        QCOMPARE(m_env->count("GET", kClusters), loads);
        QTRY_COMPARE(list.armedPollMs(), ReviewClustersNotifier::kSlowPollMs);
        m_env->clock().advance(ReviewClustersNotifier::kSlowPollMs);
        QTRY_VERIFY(m_env->count("GET", kClusters) > loads);
        // The request is counted before its answer has been taken in, so the list must also have
        // stopped fetching before its groups are looked at.
        QTRY_VERIFY(!list.isFetching());
        const auto loadsSent = m_env->standin().requests("GET", kClusters);
        // Two loaded pages of 10 are fetched again as one page of 20. Reading both at once avoids
        // a group slipping from one page to the other between two requests. Other reads of the
        // same path are recorded too, so one match is enough.
        QVERIFY(std::any_of(loadsSent.begin(), loadsSent.end(), [](const standin::Request &sent) {
            return sent.queryValue(QStringLiteral("take")) == u"20" && sent.queryValue(QStringLiteral("page")) == u"1";
        }));
        QCOMPARE(list.state().clusters.size(), 13);
        // Although the poll asked for page 1 with a larger size, the list still counts two pages
        // as loaded, so its place for further loading is not lost.
        QCOMPARE(list.lastPage(), 2);
    }

    // A failed first load is an error with a retry, never "your drive is clean".
    void failedFirstLoadShowsError()
    {
        // Set before the review exists, because creating the review is what starts the load. The
        // fault does not last into the retry, which reaches a server that holds no groups and so
        // gives the true empty state.
        m_env->standin().faults().failWith("GET", kClusters, 500);
        DuplicateReviewState review(m_env->container());
        QTRY_VERIFY(review.showsError());
        QVERIFY(!review.showsEmpty());
        review.retry();
        QTRY_VERIFY(review.showsEmpty());
        QVERIFY(!review.showsError());
        QCOMPARE(review.emptyTitle(), QStringLiteral("Nothing needs review"));
    }

    void needsReviewSet_data()
    {
        // Either mark is enough to list a file: a review status counts even beside a suggestion to
        // keep, and a suggestion to review counts without any status. The enums travel as ints so
        // that -1 can stand for a field left unset.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("reviewStatus"); // -1: none
        QTest::addColumn<int>("suggestion");   // -1: none
        QTest::addColumn<bool>("listed");
        const int review = int(models::DuplicateSuggestion::review);
        const int keep = int(models::DuplicateSuggestion::keep);
        const int needsReview = int(models::ReviewStatus::needsReview);
        QTest::newRow("marked for review") << QStringLiteral("d1") << needsReview << keep << true;
        QTest::newRow("suggested for review") << QStringLiteral("d1") << -1 << review << true;
        QTest::newRow("suggested to keep") << QStringLiteral("d1") << -1 << keep << false;
        QTest::newRow("no suggestion") << QStringLiteral("d1") << -1 << -1 << false;
        QTest::newRow("without an id") << QString() << needsReview << review << false;
    }
    void needsReviewSet()
    {
        QFETCH(QString, id);
        QFETCH(int, reviewStatus);
        QFETCH(int, suggestion);
        QFETCH(bool, listed);
        models::AnalyzeFile file = analysisFile(id);
        // The check keeps -1 from being cast to an enum value; the field then stays unset, which
        // is the case the row means.
        if (reviewStatus >= 0)
            file.reviewStatus = models::ReviewStatus(reviewStatus);
        if (suggestion >= 0)
            file.suggestion = models::DuplicateSuggestion(suggestion);
        models::DuplicateCluster cluster = threeFileGroup(ClusterKind::version);
        // The group is cut down to the one file, so a match can only come from it. For the row
        // without an id, the test asks for the empty string: a file that cannot be named must not
        // enter the set, even with both marks on it.
        cluster.files = {file};
        QCOMPARE(NeedsReviewDocIdsNotifier::idsOf({cluster}).contains(id), listed);
    }

    // Files trashed from the drive leave the review at once: the loaded
    // lists are dropped and read again, the count and the needs-review set
    // are read again; a restore from the trash reads them again too.
    void trashElsewhereLeavesTheReview()
    {
        QVERIFY(!analyseDrive().isEmpty());
        core::Container &container = m_env->container();
        OpenClustersCountNotifier &count = container.get<OpenClustersCountNotifier>();
        NeedsReviewDocIdsNotifier &needsReview = container.get<NeedsReviewDocIdsNotifier>();
        ReviewClustersNotifier &list = reviewList(ClusterStatus::open);
        ReviewClustersNotifier &resolved = reviewList(ClusterStatus::resolved);
        // Everything has to be loaded before the trash. Otherwise a first load that was still
        // running could bring the new state by itself, and the test would pass without any
        // reaction to the deletion.
        QTRY_VERIFY(list.loadedOnce() && resolved.loadedOnce());
        QTRY_VERIFY(count.state().count && needsReview.state().ids);
        const qint64 openBefore = *count.state().count;
        QVERIFY(openBefore > 0);
        // Taken as a copy, because the list's state is emptied later in the test while the group's
        // ids are still needed.
        const models::DuplicateCluster group = list.state().clusters.constFirst();
        // Collects every file but the suggested keeper. With a single file left there is nothing
        // to compare it with, so the group leaves the open list and the count is expected to fall
        // by exactly one.
        QStringList gone;
        for (const models::AnalyzeFile &file : group.files) {
            if (file.id != group.suggestedKeeperId())
                gone.append(file.id);
        }
        QVERIFY(!gone.isEmpty());
        QVERIFY(needsReview.contains(gone.constFirst()));
        // Reads the list's state anew on each call, so the same helper can be used after the list
        // has been dropped and loaded again.
        const auto listIds = [&list] {
            QStringList out;
            for (const models::DuplicateCluster &cluster : list.state().clusters) {
                for (const models::AnalyzeFile &file : cluster.files)
                    out.append(file.id);
            }
            return out;
        };

        const auto deleted = testing::run(KnowledgeProvider::fileList(container).deleteFileKnowledge(gone, {}));
        QVERIFY(deleted.has_value());
        // Nothing loaded before the trash is shown any more.
        QVERIFY(list.state().isFirstLoading);
        // Checked directly after the deletion, with no waiting: the old groups must be gone by the
        // time the deletion returns, not only once new ones arrive. A delay would leave trashed
        // files on screen, open to a decision.
        QVERIFY(list.state().clusters.isEmpty());
        QVERIFY(resolved.state().isFirstLoading);
        QTRY_VERIFY(list.loadedOnce() && resolved.loadedOnce());
        for (const QString &id : gone)
            QVERIFY2(!listIds().contains(id), qPrintable(id));
        // The count is empty while it is being read again. The -1 stands in for that moment and
        // cannot match, because `openBefore` is at least 1.
        QTRY_COMPARE(count.state().count.value_or(-1), openBefore - 1);
        // A set that has not been read yet does not contain the file either, so the presence of
        // `ids` is asked for first. Only a set freshly read counts as proof that the file is gone.
        QTRY_VERIFY(needsReview.state().ids && !needsReview.contains(gone.constFirst()));
        // The open list polls again after its fresh load.
        QTRY_VERIFY(list.armedPollMs() > 0);

        TrashProvider &trash = container.get<TrashProvider>();
        QVERIFY(testing::run(trash.fetchTrashList(1, TrashProvider::kDefaultPageSize, {}, false)));
        QStringList entries;
        for (const models::TrashItem &item : trash.state().accumulatedTrashItems) {
            // A trash entry has its own id next to that of the document it holds, and a restore
            // takes the entry ids. Both are optional, so they are checked before being read.
            if (item.id && item.documentId && gone.contains(*item.documentId))
                entries.append(*item.id);
        }
        QVERIFY(!entries.isEmpty());
        const int countReads = m_env->count("GET", kClusters);
        QVERIFY(testing::run(trash.restoreTrash(entries)));
        // Read again: the count, the set and both lists.
        QVERIFY(list.state().isFirstLoading);
        QVERIFY(!needsReview.state().ids);
        QTRY_VERIFY(list.loadedOnce() && resolved.loadedOnce() && needsReview.state().ids);
        // Exactly one read for each of the four, so a reader that was left out and one that reads
        // twice both fail here.
        QTRY_COMPARE(m_env->count("GET", kClusters), countReads + 4);
    }

    // A decision reads the needs-review set again; a failed one leaves it.
    void decisionReadsTheSetAgain_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("resolved") << false;
        QTest::newRow("failed") << true;
    }
    void decisionReadsTheSetAgain()
    {
        QFETCH(bool, fails);
        QVERIFY(!analyseDrive().isEmpty());
        NeedsReviewDocIdsNotifier &needsReview = m_env->container().get<NeedsReviewDocIdsNotifier>();
        ReviewClustersNotifier &list = reviewList(ClusterStatus::open);
        QTRY_VERIFY(list.loadedOnce() && needsReview.state().ids);
        // Picks out the set's reads by their size of 100, since the lists and the count use the
        // same path with other sizes. A plain count of GETs would also take in the reloads that a
        // decision sets off.
        const auto setReads = [this] {
            const auto sent = m_env->standin().requests("GET", kClusters);
            return std::count_if(sent.begin(), sent.end(), [](const standin::Request &request) {
                return request.queryValue(QStringLiteral("take")) == u"100";
            });
        };
        const auto readsBefore = setReads();
        // The fault is set on the route pattern, so it meets the resolve call whatever the group's
        // id is.
        if (fails)
            m_env->standin().faults().failWith("POST", kClusters + QStringLiteral("/:id/resolve"), 500);
        ReviewClusterCardState card(m_env->container());
        // The spy is in place before the group is set, so the single signal expected after a
        // success also shows that setting a group does not count as a change.
        QSignalSpy changed(&card, &ReviewClusterCardState::changed);
        card.setCluster(list.state().clusters.constFirst());
        card.dismiss();
        // Busy covers the decision's own request. The drain after it lets a read of the set that
        // follows the decision reach the server before the reads are counted.
        QTRY_VERIFY(!card.isBusy());
        testing::drainEvents();
        QCOMPARE(changed.count(), fails ? 0 : 1);
        QCOMPARE(setReads(), fails ? readsBefore : readsBefore + 1);
    }

    void resolvePayloads_data()
    {
        // The clicks are applied in order to a card that starts with a, the suggested file, kept.
        // Exact groups keep one file, so a click moves the choice; version groups keep several, so
        // a click adds or removes one.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("button");
        const int exact = int(ClusterKind::exact);
        const int version = int(ClusterKind::version);
        QTest::newRow("exact, the suggestion") << exact << QStringList() << QByteArray(R"({"mode":"keep_suggestion"})")
                                               << QStringLiteral("Keep selected, move 2 to trash");
        QTest::newRow("exact, another file") << exact << QStringList{QStringLiteral("b")}
                                             << QByteArray(R"({"mode":"keep","keepFileId":"b"})")
                                             << QStringLiteral("Keep selected, move 2 to trash");
        // In an exact group a second click on b leaves b chosen instead of falling back to a. In a
        // version group the same two clicks take b in and out again.
        QTest::newRow("exact, chosen again") << exact << QStringList{QStringLiteral("b"), QStringLiteral("b")}
                                             << QByteArray(R"({"mode":"keep","keepFileId":"b"})")
                                             << QStringLiteral("Keep selected, move 2 to trash");
        QTest::newRow("version, the only keeper stays") << version << QStringList{QStringLiteral("a")}
                                                        << QByteArray(R"({"mode":"keep_suggestion"})")
                                                        << QStringLiteral("Keep selected, move 2 to trash");
        // Starting from a, the clicks add b and c, so three files are kept and 3 - 3 = 0 go to the
        // trash. Ids are sent in the group's order.
        QTest::newRow("version, every file") << version << QStringList{QStringLiteral("b"), QStringLiteral("c")}
                                             << QByteArray(R"({"mode":"keep_multiple","keepFileIds":["a","b","c"]})")
                                             << QStringLiteral("Keep selected, move 0 to trash");
        QTest::newRow("version, back to the suggestion")
            << version << QStringList{QStringLiteral("b"), QStringLiteral("b")} << QByteArray(R"({"mode":"keep_suggestion"})")
            << QStringLiteral("Keep selected, move 2 to trash");
        // Adding c and then removing a leaves only c. The order of the clicks matters: a clicked
        // first would be refused as the last kept file. One kept file is still sent as
        // "keep_multiple" here, whereas an exact group sends "keep".
        QTest::newRow("version, another file only")
            << version << QStringList{QStringLiteral("c"), QStringLiteral("a")}
            << QByteArray(R"({"mode":"keep_multiple","keepFileIds":["c"]})") << QStringLiteral("Keep selected, move 2 to trash");
    }
    void resolvePayloads()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, clicks);
        QFETCH(QByteArray, payload);
        QFETCH(QString, button);
        ReviewClusterCardState card(m_env->container());
        card.setCluster(threeFileGroup(ClusterKind(kind)));
        for (const QString &id : clicks)
            card.toggleKeep(id);
        // Asking for keepSuggestion does not force that mode: the payload says "keep_suggestion"
        // only while the selection equals the suggestion, and otherwise names the kept files. A
        // dismissal, checked next, takes no account of the selection.
        QCOMPARE(payloadWire(ReviewClusterCardState::payloadFor(card.cluster(), card.keepIds(), models::ResolveMode::keepSuggestion)),
                 payload);
        QCOMPARE(payloadWire(ReviewClusterCardState::payloadFor(card.cluster(), card.keepIds(), models::ResolveMode::dismiss)),
                 QByteArray(R"({"mode":"dismiss"})"));
        QCOMPARE(card.resolveText(), button);
    }

    // A kept file that left the group is never kept in place of the others:
    // a stale selection with nothing left of it is refused, and the card
    // shows the group's suggestion anew before anything is sent.
    void selectionFollowsTheGroup_data()
    {
        // In the first row only c is kept, and c is gone: the stale payload is refused, and the
        // refreshed card returns to a. In the second, a, b and c shrink to a and c, which is still
        // a valid choice. In the third the suggested a is gone and no other file is suggested, so
        // the refreshed card keeps the first file left, b.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<QByteArray>("stalePayload");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("the chosen file left") << QStringList{QStringLiteral("c"), QStringLiteral("a")}
                                              << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QByteArray()
                                              << QByteArray(R"({"mode":"keep_suggestion"})");
        QTest::newRow("one of two chosen left") << QStringList{QStringLiteral("b"), QStringLiteral("c")}
                                                << QStringList{QStringLiteral("a"), QStringLiteral("c")}
                                                << QByteArray(R"({"mode":"keep_multiple","keepFileIds":["a","c"]})")
                                                << QByteArray(R"({"mode":"keep_multiple","keepFileIds":["a","c"]})");
        QTest::newRow("the suggested keeper left") << QStringList()
                                                   << QStringList{QStringLiteral("b"), QStringLiteral("c")} << QByteArray()
                                                   << QByteArray(R"({"mode":"keep_multiple","keepFileIds":["b"]})");
    }
    void selectionFollowsTheGroup()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, remaining);
        QFETCH(QByteArray, stalePayload);
        QFETCH(QByteArray, payload);
        ReviewClusterCardState card(m_env->container());
        models::DuplicateCluster cluster = threeFileGroup(ClusterKind::version);
        card.setCluster(cluster);
        for (const QString &id : clicks)
            card.toggleKeep(id);
        // Changes the test's own group while the card still holds the earlier selection. This is
        // the moment between a poll that brings a smaller group and the card being given it.
        cluster.files.removeIf([&](const models::AnalyzeFile &f) { return !remaining.contains(f.id); });
        // The stale selection, as a card would still hold it, is narrowed too.
        QCOMPARE(payloadWire(ReviewClusterCardState::payloadFor(cluster, card.keepIds(), models::ResolveMode::keepSuggestion)),
                 stalePayload);
        // Giving the card the smaller group narrows its selection to files still there, or starts
        // a new one if none are. The payload is then built from what the card itself shows.
        card.setCluster(cluster);
        QCOMPARE(payloadWire(ReviewClusterCardState::payloadFor(card.cluster(), card.keepIds(), models::ResolveMode::keepSuggestion)),
                 payload);
        for (const QString &id : card.keepIds())
            QVERIFY(remaining.contains(id));
    }

    // A long open group shows four files until it is expanded: the
    // suggested and kept ones first, in the group's order; a tap on a shown
    // file does not change which are shown.
    void longGroupShowsFour_data()
    {
        // Four places are shared out: kept and suggested files take theirs first and the rest go
        // to the earliest other files. With f2, f5, f6 and f7 kept, nothing is left for f1, though
        // it comes first in the group. Either way 7 - 4 = 3 files stay hidden.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("more");
        const int exact = int(ClusterKind::exact);
        const int version = int(ClusterKind::version);
        QTest::newRow("seven, second suggested") << exact << 7 << QStringList() << QStringList{"f1", "f2", "f3", "f4"}
                                                 << QStringLiteral("Show 3 more files");
        QTest::newRow("a shown file ticked") << version << 7 << QStringList{"f3"} << QStringList{"f1", "f2", "f3", "f4"}
                                             << QStringLiteral("Show 3 more files");
        QTest::newRow("four kept beyond the first") << version << 7 << QStringList{"f5", "f6", "f7"}
                                                    << QStringList{"f2", "f5", "f6", "f7"} << QStringLiteral("Show 3 more files");
        // Exactly four files fit, so nothing is hidden and the text for showing more is empty.
        QTest::newRow("four files") << exact << 4 << QStringList() << QStringList{"f1", "f2", "f3", "f4"} << QString();
    }
    void longGroupShowsFour()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, shown);
        QFETCH(QString, more);
        ReviewClusterCardState card(m_env->container());
        // The second file is the suggested one in every row, so f2 is kept from the start and the
        // ticks come on top of it.
        card.setCluster(groupOf(ClusterKind(kind), count, 2));
        for (const QString &id : ticks)
            card.toggleKeep(id);
        QCOMPARE(shownFiles(card), shown);
        QCOMPARE(card.showMoreText(), more);
        // Expanding lifts the limit for the whole group: all `count` files are shown, and there is
        // nothing more to offer.
        card.expand();
        QCOMPARE(shownFiles(card).size(), count);
        QCOMPARE(card.showMoreText(), QString());
    }

    // The confirmation before a resolve names three files of each side and
    // counts the others; untaking the last kept file is refused and said.
    void resolveConfirmation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("keeping");
        QTest::addColumn<QString>("keepingMore");
        QTest::addColumn<QStringList>("trashing");
        QTest::addColumn<QString>("trashingMore");
        QTest::addColumn<QString>("title");
        // With only f2 kept, five files go: f1, f3 and f4 are named and 5 - 3 = 2 are counted. The
        // title gives the full number, not the three that are named.
        QTest::newRow("one kept of six") << int(ClusterKind::exact) << QStringList() << QStringList{"f2.pdf"} << QString()
                                         << QStringList{"f1.pdf", "f3.pdf", "f4.pdf"} << QStringLiteral("+2 more")
                                         << QStringLiteral("Move 5 files to trash?");
        // The ticks leave out f2, which is kept already; ticking it would take it away. All six
        // are then kept, three named and three counted, and the side for the trash has neither
        // names nor a count.
        QTest::newRow("every file kept") << int(ClusterKind::format) << QStringList{"f1", "f3", "f4", "f5", "f6"}
                                         << QStringList{"f1.pdf", "f2.pdf", "f3.pdf"} << QStringLiteral("+3 more")
                                         << QStringList() << QString() << QStringLiteral("Move 0 files to trash?");
    }
    void resolveConfirmation()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, keeping);
        QFETCH(QString, keepingMore);
        QFETCH(QStringList, trashing);
        QFETCH(QString, trashingMore);
        QFETCH(QString, title);
        ReviewClusterCardState card(m_env->container());
        // Six files are enough for both sides to pass the limit of three names in one of the rows.
        card.setCluster(groupOf(ClusterKind(kind), 6, 2));
        for (const QString &id : ticks)
            card.toggleKeep(id);
        QCOMPARE(card.keepingNames(), keeping);
        QCOMPARE(card.keepingMore(), keepingMore);
        QCOMPARE(card.trashingNames(), trashing);
        QCOMPARE(card.trashingMore(), trashingMore);
        QCOMPARE(card.confirmTitle(), title);
    }
    void lastKeeperStays()
    {
        ReviewClusterCardState card(m_env->container());
        card.setCluster(threeFileGroup(ClusterKind::format));
        // a is the only kept file, so this click would leave nothing to keep and send the whole
        // group to the trash. The selection must stay as it was, and one message must say why.
        card.toggleKeep(QStringLiteral("a"));
        QCOMPARE(card.keepIds(), QStringList{QStringLiteral("a")});
        const ToastHelper &toasts = m_env->container().get<ToastHelper>();
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.messageAt(0), QStringLiteral("Keep at least one file"));
    }

    void pillTexts_data()
    {
        // An emptied group gets a pill of its own for both decided states, ahead of the plain text
        // for the status. An open group has no pill.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("live");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("files");
        QTest::newRow("open") << int(ClusterStatus::open) << 3 << QString() << QStringLiteral("3 files");
        QTest::newRow("resolved, emptied") << int(ClusterStatus::resolved) << 0
                                           << QStringLiteral("Resolved · fully cleared") << QStringLiteral("0 files");
        QTest::newRow("dismissed, emptied") << int(ClusterStatus::dismissed) << 0
                                            << QStringLiteral("No longer applicable") << QStringLiteral("0 files");
        QTest::newRow("dismissed") << int(ClusterStatus::dismissed) << 2 << QStringLiteral("Dismissed — not duplicates")
                                   << QStringLiteral("2 files");
        QTest::newRow("superseded") << int(ClusterStatus::superseded) << 3 << QStringLiteral("Superseded by a newer scan")
                                    << QStringLiteral("3 files");
        QTest::newRow("resolved") << int(ClusterStatus::resolved) << 1 << QStringLiteral("Resolved")
                                  << QStringLiteral("1 files");
    }
    void pillTexts()
    {
        QFETCH(int, status);
        QFETCH(int, live);
        QFETCH(QString, pill);
        QFETCH(QString, files);
        models::DuplicateCluster cluster = threeFileGroup(ClusterKind::exact);
        cluster.status = ClusterStatus(status);
        // The group still lists three files, so a text of "0 files" or "2 files" shows that the
        // count comes from this field and not from the length of the list.
        cluster.liveFileCount = live;
        ReviewClusterCardState card(m_env->container());
        card.setCluster(cluster);
        QCOMPARE(card.pillText(), pill);
        QCOMPARE(card.filesCountText(), files);
        QCOMPARE(card.isOpen(), status == int(ClusterStatus::open));
    }

    void approveChoice_data()
    {
        // The dialog begins with exact groups only if there are some, and otherwise with every
        // open group. With 3 exact of 5 open it counts 3, and 5 once toggled. With 0 of 5 it
        // begins at 5; toggling narrows it to 0, which brings the warning and blocks approval.
        // With nothing open there is no warning, as widening the choice would not help.
        QTest::addColumn<int>("exact");
        QTest::addColumn<int>("open");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("exactOnly");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("canApprove");
        QTest::newRow("exact groups open") << 3 << 5 << false << true << QStringLiteral("3 group(s) will be resolved") << false << true;
        QTest::newRow("widened") << 3 << 5 << true << false << QStringLiteral("5 group(s) will be resolved") << false << true;
        QTest::newRow("no exact groups") << 0 << 5 << false << false << QStringLiteral("5 group(s) will be resolved") << false << true;
        QTest::newRow("exact only, none open") << 0 << 5 << true << true << QStringLiteral("0 group(s) will be resolved") << true << false;
        QTest::newRow("nothing open") << 0 << 0 << false << false << QStringLiteral("0 group(s) will be resolved") << false << false;
    }
    void approveChoice()
    {
        QFETCH(int, exact);
        QFETCH(int, open);
        QFETCH(bool, toggle);
        QFETCH(bool, exactOnly);
        QFETCH(QString, subtitle);
        QFETCH(bool, warning);
        QFETCH(bool, canApprove);
        ApproveSuggestionsState dialog(m_env->container());
        // Takes the analysis, then the exact count and the count of all open groups. Both are
        // ints, so swapping them would compile and quietly change what the dialog begins with.
        dialog.begin(QStringLiteral("latest"), exact, open);
        if (toggle)
            dialog.toggleExactOnly();
        QCOMPARE(dialog.approveExactOnly(), exactOnly);
        QCOMPARE(dialog.subtitle(), subtitle);
        QCOMPARE(dialog.showsNoneExactWarning(), warning);
        QCOMPARE(dialog.canApprove(), canApprove);
    }

    // Groups the service names no analysis for cannot be approved at once:
    // "the latest analysis" could be one nobody has looked at.
    void approveNeedsTheShownAnalysis()
    {
        // No run comes before this, so the groups exist without an analysis to approve.
        addGroups(2);
        DuplicateReviewState review(m_env->container());
        QTRY_VERIFY(review.showsList());
        // The action is offered because there are open groups, yet stays disabled: showing it and
        // allowing it are separate questions.
        QVERIFY(review.showsApproveAll());
        QCOMPARE(review.analysisId(), QString());
        QVERIFY(!review.canApproveAll());
    }

    // Approving every exact suggestion of the review resolves the exact
    // groups only, of the analysis whose groups the review shows.
    void approveSendsExactKind()
    {
        const QString analysisId = analyseDrive();
        QVERIFY(!analysisId.isEmpty());
        DuplicateReviewState review(m_env->container());
        QTRY_VERIFY(review.showsList());
        QCOMPARE(review.analysisId(), analysisId);
        QVERIFY(review.canApproveAll());
        ApproveSuggestionsState dialog(m_env->container());
        QSignalSpy approved(&dialog, &ApproveSuggestionsState::approved);
        // The dialog gets the analysis and the counts from the review, so it approves what is on
        // screen. There are exact groups among them, so it begins with exact only, and the request
        // below names that kind without a toggle.
        dialog.begin(review.analysisId(), review.exactOpenCount(), review.openClusterCount());
        dialog.approveAll();
        QTRY_COMPARE(approved.count(), 1);
        // Requests are looked up by route pattern, which would also match an approval sent for
        // another analysis; the full path is therefore compared afterwards.
        const auto sent = m_env->standin().requests("POST", QStringLiteral("/v1/knowledge/analyze/:id/resolve"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, QStringLiteral("/v1/knowledge/analyze/%1/resolve").arg(analysisId));
        QCOMPARE(sent.first().body, QByteArray(R"({"mode":"approve_suggestions","kinds":["exact"]})"));
        ReviewClustersNotifier &list = reviewList(ClusterStatus::open);
        // Asks for the list again after the approval. Of the three groups the run made, only the
        // version group is expected to remain open.
        review.reloadList();
        QTRY_COMPARE(list.state().clusters.size(), 1);
        QCOMPARE(list.state().clusters.first().kind, ClusterKind::version);
    }
};

// The class is declared in a source file, so its moc output has to be included after it, as is
// done below; without that the parts Q_OBJECT declares would have no definition.
KESTRUM_REGISTER_TEST(TestDuplicateAnalysis)
#include "tst_duplicate_analysis.moc"
