// The canvas beside a conversation over real HTTP against the stand-in:
// which view shows, loading a stored canvas, the card's own copy, the
// error with Retry, and the auto-save two seconds after the last edit.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "pages/canvas/canvas_page_provider.h"
#include "platforms/desktop/pages/canvas/canvas_auto_saver.h"
#include "platforms/desktop/pages/chat/chat_canvas_state.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {
const QString kSave = QStringLiteral("/v2/canvas/save");
const QString kDetail = QStringLiteral("/v1/canvas/:id");
} // namespace

class TestChatCanvasState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingToShow()
    {
        ApiTestEnv env;
        ChatCanvasState canvas(env.container());
        canvas.show(QString(), false, QString(), QString(), QString());
        QCOMPARE(canvas.view(), QStringLiteral("empty"));
        drainEvents();
        QCOMPARE(env.count("GET", kDetail), 0);
    }

    // A stored canvas loads (its text from the pre-signed address); ten
    // edits, each within two seconds of the one before, save once, two
    // seconds after the last.
    void loadsAndSavesOnce()
    {
        ApiTestEnv env({.fakeClock = true});
        ChatCanvasState canvas(env.container());
        canvas.show(QStringLiteral("ext-cv-201"), false, QString(), QString(), QStringLiteral("conv-101"));
        QCOMPARE(canvas.view(), QStringLiteral("loading"));
        QVERIFY(env.settle([&] { return canvas.view() == QLatin1String("canvas"); }));
        QVERIFY(!canvas.title().isEmpty());
        QVERIFY(!canvas.content().isEmpty());
        const int before = env.count("POST", kSave);
        for (int i = 0; i < 10; ++i) {
            canvas.contentEdited();
            env.clock().advance(1500);
            drainEvents();
        }
        QCOMPARE(env.count("POST", kSave), before);
        env.clock().advance(500);
        QVERIFY(env.settle([&] { return env.count("POST", kSave) == before + 1 && !canvas.isSaving(); }));
        QVERIFY(!canvas.autoSaver().state().hasUnsavedChanges);
        QCOMPARE(canvas.view(), QStringLiteral("canvas")); // the editor stayed through the save
        env.clock().advance(5000);
        drainEvents();
        QCOMPARE(env.count("POST", kSave), before + 1);
    }

    // A card the service has not stored: its copy at once, never saved.
    void cardWithoutId()
    {
        ApiTestEnv env({.fakeClock = true});
        ChatCanvasState canvas(env.container());
        canvas.show(QString(), true, QStringLiteral("Draft"), QStringLiteral("# Draft\n\nText"), QStringLiteral("conv-101"));
        QCOMPARE(canvas.view(), QStringLiteral("local"));
        QCOMPARE(canvas.title(), QStringLiteral("Draft"));
        canvas.contentEdited();
        env.clock().advance(3000);
        drainEvents();
        QCOMPARE(env.count("POST", kSave), 0);
        QCOMPARE(env.count("GET", kDetail), 0);
    }

    // A stored canvas that does not load: with the chat's copy, the copy is
    // stored under its id and edited; without one, the error shows (not an
    // endless loading) and Retry loads again.
    void failedLoad()
    {
        ApiTestEnv env({.fakeClock = true});
        ChatCanvasState canvas(env.container());
        canvas.show(QStringLiteral("cv-missing"), true, QStringLiteral("Plan"), QStringLiteral("# Plan"), QStringLiteral("conv-101"));
        QVERIFY(env.settle([&] { return canvas.view() == QLatin1String("local"); }));
        QCOMPARE(canvas.content(), QStringLiteral("# Plan"));
        QCOMPARE(env.count("POST", kSave), 1);

        ChatCanvasState other(env.container());
        env.standin().faults().failWith("GET", kDetail, 500, R"({"statusCode":500,"message":"Canvas store unavailable"})");
        other.show(QStringLiteral("ext-cv-202"), false, QString(), QString(), QStringLiteral("conv-101"));
        QVERIFY(env.settle([&] { return other.view() == QLatin1String("error"); }));
        QCOMPARE(other.errorMessage(), QStringLiteral("Canvas store unavailable"));
        other.retry();
        QCOMPARE(other.view(), QStringLiteral("loading"));
        QVERIFY(env.settle([&] { return other.view() == QLatin1String("canvas"); }));
    }
};

KESTRUM_REGISTER_TEST(TestChatCanvasState)
#include "tst_chat_canvas_state.moc"
