// The duplicate check of finished upload batches over the stand-in on the
// fake clock: the uploads alike to drive files are flagged and held, the
// others are clear; each batch keeps its own hold (a later batch never
// releases, replaces or drops it, a failed or cancelled check never counts
// as "no duplicates"); a late answer of an older check never changes what a
// newer one shows; a hold is released once; a workspace switch drops holds
// unbuilt and ends the checks.

#include "core/container.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/knowledge/run_analyze_notifier.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "standin/server.h"

#include <QTest>

using namespace kestrum;
using Verdict = UploadDuplicateCheckNotifier::Verdict;

namespace {

const std::string kPlanText = "launch plan scope timeline owners budget risks milestones press channel partners";
const std::string kSyncText = "weekly sync attendees agenda hiring roadmap review action items next steps extra";
const std::string kOwnText = "a letter to the garden club about the spring plant sale";

} // namespace

class TestUploadDuplicateCheck : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ApiTestEnv> m_env;
    // What each batch's release received, in order.
    QList<QPair<QString, QStringList>> m_released;

    UploadDuplicateCheckNotifier &checks() { return m_env->container().get<UploadDuplicateCheckNotifier>(); }
    standin::Json &analyzeData() { return m_env->standin().data()[QStringLiteral("analyze")]; }

    // Stores an upload of the batch as the upload routes leave a confirmed one.
    void upload(const std::string &batchId, const std::string &docId, const std::string &text)
    {
        const std::string key = testing::kLabsWorkspace.toStdString() + "/" + docId + "/" + docId + ".txt";
        m_env->standin().storage().store(QString::fromStdString(key), QByteArray::fromStdString(text),
                                         QByteArrayLiteral("text/plain"));
        m_env->standin().data()[QStringLiteral("upload")]["documents"][docId] = standin::Json{
            {"docId", docId}, {"filename", docId + ".txt"}, {"fileSize", text.size()}, {"key", key},
            {"uploadBatchId", batchId}, {"state", "confirmed"}, {"mode", "single"}};
    }
    void start(const QString &batchId, const QStringList &documentIds)
    {
        checks().start(batchId, documentIds, [this, batchId](const QStringList &ids) { m_released.append({batchId, ids}); });
    }
    bool settled() { return checks().state().status != UploadCheckStatus::checking; }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<testing::ApiTestEnv>(testing::ApiTestEnv::Options{.fakeClock = true});
        m_released.clear();
    }
    void cleanup() { m_env.reset(); }

    // Copies and near copies of drive files are flagged and held; the
    // rest is clear. A hold goes to its release once.
    void flagsWhatTheDriveHolds()
    {
        upload("b1", "doc_1", kPlanText);
        upload("b1", "doc_2", kSyncText);
        upload("b1", "doc_3", kOwnText);
        start(QStringLiteral("b1"), {QStringLiteral("doc_1"), QStringLiteral("doc_2"), QStringLiteral("doc_3")});
        QCOMPARE(checks().state().status, UploadCheckStatus::checking);
        QCOMPARE(checks().state().batchId, QStringLiteral("b1"));
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_1")), Verdict::checking);
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        QCOMPARE(checks().state().status, UploadCheckStatus::done);
        QCOMPARE(checks().state().flaggedDocumentIds, (QStringList{QStringLiteral("doc_1"), QStringLiteral("doc_2")}));
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_1")), Verdict::held);
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_3")), Verdict::clear);
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_9")), Verdict::unchecked);
        // The check ran over the batch scope.
        const standin::Json body = m_env->standin().requests("POST", QStringLiteral("/v1/knowledge/analyze")).first().json();
        QCOMPARE(body["scope"], (standin::Json{{"type", "batch"}, {"batchId", "b1"}}));

        checks().dismiss();
        QCOMPARE(checks().state().status, UploadCheckStatus::idle);
        QCOMPARE(m_released.size(), 1);
        QCOMPARE(m_released.first().second, (QStringList{QStringLiteral("doc_1"), QStringLiteral("doc_2")}));
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_1")), Verdict::released);
        checks().releaseHold();
        QCOMPARE(m_released.size(), 1);
    }

    void nothingFlagged()
    {
        upload("b1", "doc_1", kOwnText);
        start(QStringLiteral("b1"), {QStringLiteral("doc_1")});
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        QCOMPARE(checks().state().status, UploadCheckStatus::done);
        QVERIFY(checks().state().flaggedDocumentIds.isEmpty());
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_1")), Verdict::clear);
        checks().dismiss();
        QVERIFY(m_released.isEmpty());
    }

    void nothingToCheck()
    {
        start(QString(), {QStringLiteral("doc_1")});
        start(QStringLiteral("b1"), {});
        QCOMPARE(checks().state().status, UploadCheckStatus::idle);
        testing::drainEvents();
        QCOMPARE(m_env->count("POST", QStringLiteral("/v1/knowledge/analyze")), 0);
    }

    // A second batch checked while the first one's hold waits: the first
    // hold stays, the panel counts both, and each release gets its own.
    void eachBatchKeepsItsHold()
    {
        upload("b1", "doc_1", kPlanText);
        upload("b1", "doc_2", kOwnText);
        start(QStringLiteral("b1"), {QStringLiteral("doc_1"), QStringLiteral("doc_2")});
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        upload("b2", "doc_3", kSyncText);
        start(QStringLiteral("b2"), {QStringLiteral("doc_3")});
        QCOMPARE(checks().state().status, UploadCheckStatus::checking);
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_1")), Verdict::held);
        QVERIFY(m_released.isEmpty());
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        QCOMPARE(checks().state().batchId, QStringLiteral("b2"));
        QCOMPARE(checks().state().flaggedDocumentIds, (QStringList{QStringLiteral("doc_1"), QStringLiteral("doc_3")}));
        checks().dismiss();
        QCOMPARE(m_released, (QList<QPair<QString, QStringList>>{{QStringLiteral("b1"), {QStringLiteral("doc_1")}},
                                                                 {QStringLiteral("b2"), {QStringLiteral("doc_3")}}}));
    }

    // A check that fails or is cancelled leaves its uploads unknown (never
    // built as if clear) and keeps an earlier batch's hold, which the panel
    // shows again.
    void failedCheckKeepsHolds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("start refused") << QStringLiteral("start");
        QTest::newRow("job failed") << QStringLiteral("status");
        QTest::newRow("run cancelled") << QStringLiteral("cancel");
    }
    void failedCheckKeepsHolds()
    {
        QFETCH(QString, how);
        upload("b1", "doc_1", kPlanText);
        start(QStringLiteral("b1"), {QStringLiteral("doc_1")});
        QVERIFY(m_env->settle([&] { return settled(); }, 100));

        upload("b2", "doc_2", kOwnText);
        if (how == u"start")
            m_env->standin().faults().failWith("POST", QStringLiteral("/v1/knowledge/analyze"), 500);
        else if (how == u"status")
            m_env->standin().faults().failWith("GET", QStringLiteral("/v1/knowledge/analyze/:id"), 200,
                                               R"({"status":true,"data":{"status":"failed","progress":0,"result":null}})",
                                               standin::FaultSwitches::kAlways);
        start(QStringLiteral("b2"), {QStringLiteral("doc_2")});
        if (how == u"cancel") {
            // Ending every run (a sign-out would) except through the check itself.
            QTRY_COMPARE(m_env->count("POST", QStringLiteral("/v1/knowledge/analyze")), 2);
            m_env->container().get<RunAnalyzeNotifier>().reset();
        }
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_2")), Verdict::unknown);
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_1")), Verdict::held);
        QCOMPARE(checks().state().status, UploadCheckStatus::done);
        QCOMPARE(checks().state().flaggedDocumentIds, QStringList{QStringLiteral("doc_1")});
        checks().dismiss();
        QCOMPARE(m_released, (QList<QPair<QString, QStringList>>{{QStringLiteral("b1"), {QStringLiteral("doc_1")}}}));
    }

    void failedCheckAloneGoesIdle()
    {
        upload("b1", "doc_1", kPlanText);
        m_env->standin().faults().failWith("POST", QStringLiteral("/v1/knowledge/analyze"), 500);
        start(QStringLiteral("b1"), {QStringLiteral("doc_1")});
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        QCOMPARE(checks().state(), UploadCheckState::getDefault());
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_1")), Verdict::unknown);
    }

    // The older check answers while a newer one runs: the panel stays on
    // the newer one; the older hold shows with the newer result.
    void lateAnswerOfAnOlderCheck()
    {
        analyzeData()["pollsUntilDone"] = 3;
        upload("b1", "doc_1", kPlanText);
        upload("b2", "doc_2", kOwnText);
        start(QStringLiteral("b1"), {QStringLiteral("doc_1")});
        QTRY_COMPARE(m_env->count("GET", QStringLiteral("/v1/knowledge/analyze/an-1")), 1);
        QTRY_COMPARE(m_env->clock().activeTimers(), 1);
        m_env->clock().advance(1500);
        QTRY_COMPARE(m_env->count("GET", QStringLiteral("/v1/knowledge/analyze/an-1")), 2);
        start(QStringLiteral("b2"), {QStringLiteral("doc_2")});
        QVERIFY(m_env->settle([&] { return checks().verdictOf(QStringLiteral("doc_1")) == Verdict::held; }, 100));
        QCOMPARE(checks().state().status, UploadCheckStatus::checking);
        QCOMPARE(checks().state().batchId, QStringLiteral("b2"));
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        QCOMPARE(checks().state().batchId, QStringLiteral("b2"));
        QCOMPARE(checks().state().flaggedDocumentIds, QStringList{QStringLiteral("doc_1")});
    }

    // A workspace switch: the running check ends unseen, holds go unbuilt.
    void workspaceSwitchDropsEverything()
    {
        upload("b1", "doc_1", kPlanText);
        start(QStringLiteral("b1"), {QStringLiteral("doc_1")});
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        upload("b2", "doc_2", kPlanText);
        start(QStringLiteral("b2"), {QStringLiteral("doc_2")});
        QTRY_COMPARE(m_env->count("POST", QStringLiteral("/v1/knowledge/analyze")), 2);
        m_env->container().resetScope(core::Scope::Workspace);
        QCOMPARE(checks().state(), UploadCheckState::getDefault());
        m_env->clock().advance(10000);
        testing::drainEvents();
        QCOMPARE(checks().state(), UploadCheckState::getDefault());
        QCOMPARE(checks().verdictOf(QStringLiteral("doc_1")), Verdict::unchecked);
        checks().dismiss();
        QVERIFY(m_released.isEmpty());
    }

    // Going back to idle keeps the hold for a later release.
    void resetKeepsTheHold()
    {
        upload("b1", "doc_1", kPlanText);
        start(QStringLiteral("b1"), {QStringLiteral("doc_1")});
        QVERIFY(m_env->settle([&] { return settled(); }, 100));
        checks().reset();
        QCOMPARE(checks().state(), UploadCheckState::getDefault());
        QVERIFY(m_released.isEmpty());
        checks().releaseHold();
        QCOMPARE(m_released.size(), 1);
    }
};

KESTRUM_REGISTER_TEST(TestUploadDuplicateCheck)
#include "tst_upload_duplicate_check.moc"
