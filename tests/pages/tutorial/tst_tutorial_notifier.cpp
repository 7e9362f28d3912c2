#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/tutorial/tutorial_notifier.h"
#include "services/apis/home/home_api.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using models::TutorialItem;
using models::TutorialResponse;
using models::TutorialStatus;

namespace {

const QString kStepPath = QStringLiteral("/v1/home/tutorial/:key");
const QString kGuidePath = QStringLiteral("/v1/home/tutorial");

// "key:status" of every item, in the service's order.
QStringList statuses(const TutorialState &state)
{
    QStringList texts;
    for (const TutorialItem &item : state.tutorials())
        texts << item.key + QLatin1Char(':') + item.statusText();
    return texts;
}

// What the service holds for the signed-in person now.
TutorialResponse serviceGuide(ApiTestEnv &env)
{
    api::HomeApi api(env.container());
    return waitForTask(api.getTutorialProgress());
}

QStringList serviceStatuses(ApiTestEnv &env)
{
    TutorialState state;
    state.data = serviceGuide(env);
    return statuses(state);
}

TutorialItem item(const QString &key, TutorialStatus status, qint64 order = 0)
{
    TutorialItem made;
    made.key = key;
    made.status = status;
    made.order = order;
    return made;
}

} // namespace

class TestTutorialNotifier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Minji's progress in her own workspace: three of seven done, one of
    // them skipped. Each step shows done the moment it is completed; the
    // last one completes the tutorials, and the service holds every step.
    void walksFromStartToCompletion()
    {
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        QCOMPARE(tutorials.state().totalTasks(), TutorialState::kFallbackTaskCount);
        waitForTask(tutorials.loadTutorialProgress());
        QVERIFY(!tutorials.state().isLoading);
        QCOMPARE(tutorials.state().completedTasks(), 3);
        QCOMPARE(tutorials.state().totalTasks(), 7);
        QVERIFY(!tutorials.state().isTutorialCompleted);

        QStringList open;
        for (const TutorialItem &step : tutorials.state().tutorials()) {
            if (!TutorialState::isDone(step.status))
                open << step.key;
        }
        QCOMPARE(open.size(), 4);
        int done = 3;
        for (const QString &key : open) {
            auto saving = tutorials.completeTutorial(key);
            // Shown at once, before the service answered.
            QCOMPARE(tutorials.state().completedTasks(), ++done);
            QCOMPARE(tutorials.state().data->progress.completed, done);
            QCOMPARE(tutorials.state().isTutorialCompleted, done == 7);
            waitForTask(std::move(saving));
        }
        QVERIFY(tutorials.state().isTutorialCompleted);
        QCOMPARE(tutorials.state().data->progress.percentage, 100);

        const TutorialResponse saved = serviceGuide(env);
        QCOMPARE(saved.progress.completed, saved.progress.total);
        // A new load agrees and keeps the tutorials completed.
        waitForTask(tutorials.loadTutorialProgress());
        QVERIFY(tutorials.state().isTutorialCompleted);
        QVERIFY(tutorials.state().isTutorialVisible);
    }

    // A completion the service refuses shows as not done again, says so,
    // and leaves the rest as it was: the counters and the local items agree
    // with the service again.
    void refusedCompletionIsTakenBack_data()
    {
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("faultStatus"); // 0: the service's own refusal
        QTest::newRow("server error") << kLabsWorkspace << QStringLiteral("create-canvas") << 500;
        QTest::newRow("workspace refuses the step") << kStudioWorkspace << QStringLiteral("add-tags") << 0;
    }

    void refusedCompletionIsTakenBack()
    {
        QFETCH(QString, workspace);
        QFETCH(QString, key);
        QFETCH(int, faultStatus);
        ApiTestEnv env;
        env.signIn(kMinjiToken, workspace);
        auto &tutorials = env.container().get<TutorialNotifier>();
        waitForTask(tutorials.loadTutorialProgress());
        const TutorialState before = tutorials.state();
        if (faultStatus)
            env.standin().faults().failWith("PUT", kStepPath, faultStatus);
        QSignalSpy failed(&tutorials, &TutorialNotifier::failed);

        auto saving = tutorials.completeTutorial(key);
        QCOMPARE(tutorials.state().completedTasks(), before.completedTasks() + 1);
        waitForTask(std::move(saving));

        QCOMPARE(statuses(tutorials.state()), statuses(before));
        QCOMPARE(tutorials.state().data->progress.completed, before.data->progress.completed);
        QCOMPARE(tutorials.state().data->progress.total, before.data->progress.total);
        QVERIFY(!tutorials.state().isTutorialCompleted);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), S::current().tutorial_update_refused());
        QCOMPARE(serviceStatuses(env), statuses(before));
    }

    // Refused skip: every step it marked done is open again; a step that
    // was done before stays done.
    void refusedSkipIsTakenBack()
    {
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        waitForTask(tutorials.loadTutorialProgress());
        const TutorialState before = tutorials.state();
        env.standin().faults().failWith("PUT", kGuidePath, 503);
        QSignalSpy failed(&tutorials, &TutorialNotifier::failed);

        auto skipping = tutorials.skipAllTutorials();
        QVERIFY(tutorials.state().isTutorialCompleted);
        QCOMPARE(tutorials.state().completedTasks(), 7);
        // Skipped steps keep their status; open ones become completed.
        QVERIFY(statuses(tutorials.state()).contains(QStringLiteral("upload-files:skipped")));
        waitForTask(std::move(skipping));

        QCOMPARE(statuses(tutorials.state()), statuses(before));
        QVERIFY(!tutorials.state().isTutorialCompleted);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), S::current().tutorial_skip_refused());
    }

    // Skip before anything loaded only completes the tutorials; the request
    // still goes out and the service then holds every step done.
    void skipWithoutProgress()
    {
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        waitForTask(tutorials.skipAllTutorials());
        QVERIFY(tutorials.state().isTutorialCompleted);
        QVERIFY(!tutorials.state().hasData());
        const TutorialResponse saved = serviceGuide(env);
        QCOMPARE(saved.progress.completed, saved.progress.total);
    }

    // Skip, close the card, replay: the guide comes back loading, then with
    // every step open; the completion card is visible again.
    void replayStartsOver()
    {
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        waitForTask(tutorials.loadTutorialProgress());
        waitForTask(tutorials.skipAllTutorials());
        tutorials.closeTutorialComplete();
        QVERIFY(!tutorials.state().isTutorialVisible);

        auto replaying = tutorials.replayTutorial();
        QVERIFY(tutorials.state().isLoading);
        QVERIFY(!tutorials.state().isTutorialCompleted);
        QVERIFY(tutorials.state().isTutorialVisible);
        waitForTask(std::move(replaying));
        QVERIFY(!tutorials.state().isLoading);
        QCOMPARE(tutorials.state().completedTasks(), 0);
        QCOMPARE(tutorials.state().totalTasks(), 7);
    }

    // A failed replay or load keeps the items known before and stops
    // loading; the error stays in the state.
    void failedReloadKeepsTheItems_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("replay");
        QTest::newRow("reset refused") << QByteArray("DELETE") << true;
        QTest::newRow("reload after reset fails") << QByteArray("GET") << true;
        QTest::newRow("load fails") << QByteArray("GET") << false;
    }

    void failedReloadKeepsTheItems()
    {
        QFETCH(QByteArray, method);
        QFETCH(bool, replay);
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        waitForTask(tutorials.loadTutorialProgress());
        const QStringList before = statuses(tutorials.state());
        env.standin().faults().failWith(method, kGuidePath, 500);
        waitForTask(replay ? tutorials.replayTutorial() : tutorials.loadTutorialProgress());
        QVERIFY(!tutorials.state().isLoading);
        QVERIFY(tutorials.state().hasError);
        QVERIFY(!tutorials.state().errorText().isEmpty());
        QVERIFY(!tutorials.state().isTutorialCompleted);
        QCOMPARE(statuses(tutorials.state()), before);
    }

    // The service's counters decide completion on a load, not the items.
    void loadTrustsTheServiceCounters()
    {
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        env.standin().faults().failWith(
            "GET", kGuidePath, 200,
            R"({"progress":{"completed":2,"total":2,"percentage":100},"tutorials":[{"key":"add-tags","order":1,"status":"pending"}]})");
        waitForTask(tutorials.loadTutorialProgress());
        QVERIFY(tutorials.state().isTutorialCompleted);
        QVERIFY(tutorials.state().data->shouldShow); // true when absent
        tutorials.closeTutorialComplete();
        waitForTask(tutorials.loadTutorialProgress());
        QVERIFY(tutorials.state().isTutorialVisible);
    }

    // A load answered while a completion is still being saved keeps that
    // step done, so an older answer does not undo it.
    void loadKeepsCompletionsBeingSaved()
    {
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        waitForTask(tutorials.loadTutorialProgress());
        env.standin().faults().delay("PUT", kStepPath, 300);
        auto saving = tutorials.completeTutorial(QStringLiteral("add-tags"));
        waitForTask(tutorials.loadTutorialProgress());
        QVERIFY(statuses(tutorials.state()).contains(QStringLiteral("add-tags:completed")));
        QCOMPARE(tutorials.state().completedTasks(), 4);
        waitForTask(std::move(saving));
        QVERIFY(statuses(tutorials.state()).contains(QStringLiteral("add-tags:completed")));
    }

    // The progress belongs to the person and the workspace: a switch or a
    // sign-out empties it, and an answer still on its way is dropped.
    void resetsWithWorkspaceAndUser_data()
    {
        QTest::addColumn<int>("scope");
        QTest::newRow("workspace switch") << int(core::Scope::Workspace);
        QTest::newRow("sign-out") << int(core::Scope::User);
    }

    void resetsWithWorkspaceAndUser()
    {
        QFETCH(int, scope);
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        waitForTask(tutorials.loadTutorialProgress());
        QVERIFY(tutorials.state().hasData());

        env.standin().faults().delay("GET", kGuidePath, 200);
        auto late = tutorials.loadTutorialProgress();
        env.container().resetScope(core::Scope(scope));
        QCOMPARE(tutorials.state(), TutorialState::getDefault());
        waitForTask(std::move(late));
        QCOMPARE(tutorials.state(), TutorialState::getDefault());

        // The studio keeps its own progress: nothing of the lab shows there.
        env.signIn(kMinjiToken, kStudioWorkspace);
        waitForTask(tutorials.loadTutorialProgress());
        QCOMPARE(tutorials.state().completedTasks(), 1); // the seeded status of chat-with-ai
    }

    // The counters a local completion computes.
    void countersFromStatuses_data()
    {
        QTest::addColumn<QList<TutorialItem>>("items");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("percentage");
        QTest::addColumn<bool>("allDone");
        const auto pending = TutorialStatus::pending;
        QTest::newRow("empty list") << QList<TutorialItem>() << QStringLiteral("add-tags") << qint64(0) << qint64(0)
                                    << true;
        QTest::newRow("unknown key counts skipped")
            << QList<TutorialItem>{item(QStringLiteral("a"), TutorialStatus::skipped), item(QStringLiteral("b"), pending)}
            << QStringLiteral("zzz") << qint64(1) << qint64(50) << false;
        QTest::newRow("half rounds up") << QList<TutorialItem>{item(QStringLiteral("a"), pending),
                                                               item(QStringLiteral("b"), pending),
                                                               item(QStringLiteral("c"), pending),
                                                               item(QStringLiteral("d"), pending),
                                                               item(QStringLiteral("e"), pending),
                                                               item(QStringLiteral("f"), pending),
                                                               item(QStringLiteral("g"), pending),
                                                               item(QStringLiteral("h"), pending)}
                                        << QStringLiteral("a") << qint64(1) << qint64(13) << false;
        QTest::newRow("key compared exactly")
            << QList<TutorialItem>{item(QStringLiteral("Add-Tags"), pending)} << QStringLiteral("add-tags") << qint64(0)
            << qint64(0) << false;
        QTest::newRow("last one") << QList<TutorialItem>{item(QStringLiteral("a"), TutorialStatus::completed),
                                                         item(QStringLiteral("b"), TutorialStatus::inProgress)}
                                  << QStringLiteral("b") << qint64(2) << qint64(100) << true;
    }

    void countersFromStatuses()
    {
        QFETCH(QList<TutorialItem>, items);
        QFETCH(QString, key);
        QFETCH(qint64, completed);
        QFETCH(qint64, percentage);
        QFETCH(bool, allDone);
        TutorialResponse response;
        response.shouldShow = false;
        response.tutorials = items;
        const TutorialResponse next = TutorialNotifier::withStatus(response, key, TutorialStatus::completed);
        QCOMPARE(next.progress.completed, completed);
        QCOMPARE(next.progress.total, qint64(items.size()));
        QCOMPARE(next.progress.percentage, percentage);
        QCOMPARE(next.progress.completed == next.progress.total, allDone);
        QCOMPARE(next.shouldShow, false);
    }
};

KESTRUM_REGISTER_TEST(TestTutorialNotifier)
#include "tst_tutorial_notifier.moc"
