// The processing progress over the stand-in on the fake clock: a poll every
// 3 seconds while something is processing or queued that stops by itself
// at zero, the window growing by 20, the raised queue count, pausing, a
// failure that keeps what is known, a late answer that a newer one has
// overtaken, the folder badge's text, and nothing of
// one workspace polled on into the next.

#include "core/container.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/knowledge/rag_progress_notifier.h"
#include "pages/knowledge/rag_progress_polling.h"
#include "routes/drive_data.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace kestrum;
using kestrum::testing::waitForTask;

namespace {

const QString kProgress = QStringLiteral("/v1/knowledge/rag-progress");

} // namespace

class TestRagProgressNotifier : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ApiTestEnv> m_env;

    RagProgressNotifier &notifier() { return m_env->container().get<RagProgressNotifier>(); }
    RagProgressPolling &polling() { return m_env->container().get<RagProgressPolling>(); }
    int requests() { return m_env->count("GET", kProgress); }
    // The requests made so far, once one more request of the test's own has
    // been answered (so a request started before it has reached the stand-in).
    int requestsSoFar()
    {
        testing::drainEvents();
        waitForTask(notifier().fetch(false));
        return requests() - 1;
    }
    bool isFile(const standin::Json &item)
    {
        return item.value("mimeType", "") != "folder" && item.value("orgId", "") == testing::kLabsWorkspace.toStdString();
    }
    // Every file of the workspace ready, then `processing`, `queued` and
    // `failed` files (copies of a visible file) in the pipeline.
    void seed(int processing, int queued, int failed)
    {
        standin::Json &items = standin::drive::items(m_env->standin());
        standin::Json model;
        for (auto it = items.begin(); it != items.end();) {
            if (isFile(*it) && it->value("id", "").rfind("rag-", 0) == 0) {
                it = items.erase(it);
                continue;
            }
            if (isFile(*it)) {
                (*it)["status"] = "active";
                if (model.is_null() && it->value("ownerId", "") == testing::kMinjiId.toStdString())
                    model = *it;
            }
            ++it;
        }
        QVERIFY(!model.is_null());
        int serial = 0;
        const auto add = [&](int n, const char *status) {
            for (int i = 0; i < n; ++i, ++serial) {
                standin::Json copy = model;
                copy["id"] = "rag-" + std::to_string(serial);
                copy["documentId"] = "rag-doc-" + std::to_string(serial);
                copy["originalFilename"] = "File " + std::to_string(serial) + ".pdf";
                copy["status"] = status;
                items.push_back(copy);
            }
        };
        add(processing, "processing");
        add(queued, "in_queue");
        add(failed, "failed");
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<testing::ApiTestEnv>(testing::ApiTestEnv::Options{.fakeClock = true}); }
    void cleanup() { m_env.reset(); }

    void pollsWhileActiveAndStopsAtZero()
    {
        seed(2, 1, 1);
        QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel *>(notifier().processingRows()));
        polling().startPolling();
        QVERIFY(notifier().state().isLoading); // nothing known yet
        QTRY_COMPARE(notifier().processingCount(), 2);
        QCOMPARE(notifier().inQueueCount(), 1);
        QCOMPARE(notifier().failedCount(), 1);
        QCOMPARE(requests(), 1);
        QCOMPARE(m_env->last().queryValue(QStringLiteral("take")), QStringLiteral("20"));

        // One request per 3 seconds, and a poll that knows counts never blanks the view.
        m_env->clock().advance(2999);
        QCOMPARE(requests(), 1);
        m_env->clock().advance(1);
        QTRY_COMPARE(requests(), 2);
        QVERIFY(!notifier().state().isLoading);

        // Only the failed file left: the next answer ends the polling.
        seed(0, 0, 1);
        m_env->clock().advance(3000);
        QTRY_COMPARE(requests(), 3);
        QTRY_VERIFY(!polling().isPolling());
        QCOMPARE(notifier().processingCount() + notifier().inQueueCount(), 0);
        QCOMPARE(notifier().failedCount(), 1);
        m_env->clock().advance(30000);
        QCOMPARE(requestsSoFar(), 3);
    }

    void windowGrowsByTwenty()
    {
        seed(0, 57, 0);
        polling().startPolling();
        QTRY_COMPARE(notifier().state().inQueue.size(), 20);
        QCOMPARE(notifier().inQueueCount(), 57);
        QVERIFY(notifier().state().hasMore());

        waitForTask(notifier().loadMoreTask());
        QCOMPARE(m_env->last().queryValue(QStringLiteral("take")), QStringLiteral("40"));
        QCOMPARE(notifier().state().inQueue.size(), 40);
        QVERIFY(!notifier().state().isLoadingMore);

        // Later polls ask for the whole window again.
        m_env->clock().advance(3000);
        QTRY_COMPARE(requests(), 3);
        QCOMPARE(m_env->last().queryValue(QStringLiteral("take")), QStringLiteral("40"));

        waitForTask(notifier().loadMoreTask());
        QCOMPARE(notifier().take(), 60);
        QCOMPARE(notifier().state().inQueue.size(), 57);
        QVERIFY(!notifier().state().hasMore());
        waitForTask(notifier().loadMoreTask()); // everything loaded: no request
        QCOMPARE(requests(), 4);
        QCOMPARE(notifier().take(), 60);
    }

    // A poll asked before the window grew answers after the grown window's
    // answer: its narrower picture is not shown over the newer one.
    void lateNarrowAnswerIsDropped()
    {
        seed(0, 57, 0);
        polling().startPolling();
        QTRY_COMPARE(notifier().state().inQueue.size(), 20);
        m_env->standin().faults().delay("GET", kProgress, 300);
        m_env->clock().advance(3000);
        QTRY_COMPARE(requests(), 2); // the poll, held
        QList<qsizetype> shown;
        connect(&notifier(), &RagProgressNotifier::stateChanged, this,
                [this, &shown] {
            if (!notifier().state().isLoadingMore)
                shown.append(notifier().state().inQueue.size());
        });
        waitForTask(notifier().loadMoreTask());
        QCOMPARE(notifier().state().inQueue.size(), 40);
        // A fetch held longer than the poll answers after it.
        m_env->standin().faults().delay("GET", kProgress, 600);
        waitForTask(notifier().fetch(false));
        disconnect(&notifier(), &RagProgressNotifier::stateChanged, this, nullptr);
        QVERIFY2(!shown.contains(20), qPrintable(QString::number(shown.size())));
        QCOMPARE(notifier().state().inQueue.size(), 40);
        QCOMPARE(requests(), 4);
    }

    void bumpQueued_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("polls");
        QTest::newRow("zero") << 0 << 2 << false;
        QTest::newRow("negative") << -3 << 2 << false;
        QTest::newRow("five") << 5 << 7 << true;
    }
    void bumpQueued()
    {
        QFETCH(int, n);
        QFETCH(int, expected);
        QFETCH(bool, polls);
        seed(0, 2, 0);
        waitForTask(notifier().fetch(false));
        QCOMPARE(notifier().inQueueCount(), 2);
        QCOMPARE(requests(), 1);
        polling().bumpQueued(n);
        QCOMPARE(notifier().inQueueCount(), expected); // at once, before the service knows
        QCOMPARE(polling().isPolling(), polls);
        m_env->clock().advance(2999);
        QCOMPARE(requestsSoFar(), 1);
        polling().bumpQueued(n); // the check above asked the service again
        m_env->clock().advance(2999);
        QCOMPARE(notifier().inQueueCount(), expected);
        m_env->clock().advance(1);
        if (polls) {
            QTRY_COMPARE(requests(), 3); // the first tick brings the service's numbers
            QTRY_COMPARE(notifier().inQueueCount(), 2);
        } else {
            QCOMPARE(requestsSoFar(), 2);
        }
    }

    void pausedTicksFetchNothing()
    {
        seed(1, 0, 0);
        polling().startPolling();
        QTRY_COMPARE(requests(), 1);
        polling().applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(polling().isPaused());
        m_env->clock().advance(9000);
        QCOMPARE(requestsSoFar(), 1);
        QVERIFY(polling().isPolling());
        polling().applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(requests(), 3);
        m_env->clock().advance(3000);
        QTRY_COMPARE(requests(), 4);
    }

    void failureKeepsWhatIsKnown()
    {
        seed(1, 2, 0);
        polling().startPolling();
        QTRY_COMPARE(notifier().inQueueCount(), 2);
        m_env->standin().faults().failWith("GET", kProgress, 500);
        m_env->clock().advance(3000);
        QTRY_VERIFY(notifier().state().error.has_value());
        QCOMPARE(notifier().inQueueCount(), 2);
        QCOMPARE(notifier().state().inQueue.size(), 2);
        QVERIFY(polling().isPolling());
    }

    void workspaceSwitchForgetsAndStops()
    {
        seed(1, 0, 0);
        polling().startPolling();
        QTRY_COMPARE(notifier().processingCount(), 1);
        m_env->container().resetScope(core::Scope::Workspace);
        QCOMPARE(notifier().processingCount(), 0);
        QVERIFY(!polling().isPolling());
        m_env->clock().advance(9000);
        testing::drainEvents();
        QCOMPARE(requestsSoFar(), 1);
    }

    void badgeText_data()
    {
        QTest::addColumn<int>("queued");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1 << QStringLiteral("1");
        QTest::newRow("99") << 99 << QStringLiteral("99");
        QTest::newRow("100") << 100 << QStringLiteral("99+");
    }
    void badgeText()
    {
        QFETCH(int, queued);
        QFETCH(QString, text);
        polling().bumpQueued(queued);
        QCOMPARE(notifier().badgeText(), text);
    }
};

KESTRUM_REGISTER_TEST(TestRagProgressNotifier)
#include "tst_rag_progress_notifier.moc"
