// The canvas auto-saver over real HTTP against the stand-in, on the fake
// clock: a save after each layout's delay, one save for a burst of edits,
// an edit made during a save saved after it, a failure told, and a reset
// dropping what waits.

#include "core/container.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/canvas/canvas_auto_saver.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kSave = QStringLiteral("/v2/canvas/save");
const QString kCanvas = QStringLiteral("ext-cv-202");

QString storedText(standin::Server &standin)
{
    for (const Json &canvas : standin.data()[QStringLiteral("canvas")]["canvases"]) {
        if (canvas.value("externalCanvasId", "") == kCanvas.toStdString())
            return QString::fromStdString(canvas.value("content", ""));
    }
    return {};
}

// A saver of one stored canvas whose text the test writes.
class Saving {
public:
    explicit Saving(int delayMs = CanvasAutoSaver::kDesktopDelayMs)
        : env(ApiTestEnv::Options{.fakeClock = true})
        , saver(env.container(), delayMs)
    {
        saver.target = [] { return CanvasAutoSaver::Target{.canvasId = kCanvas, .title = "Plan", .silent = true}; };
        saver.markdown = [this] { return text; };
    }
    void edit(const QString &next)
    {
        text = next;
        saver.changed();
    }
    int saves() { return env.count("POST", kSave); }
    bool idle() const { return !saver.state().isSaving; }

    ApiTestEnv env;
    QString text;
    CanvasAutoSaver saver;
};

} // namespace

class TestCanvasAutoSaver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savesAfterTheDelay_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("desktop") << CanvasAutoSaver::kDesktopDelayMs;
        QTest::newRow("handheld") << CanvasAutoSaver::kHandheldDelayMs;
    }
    void savesAfterTheDelay()
    {
        QFETCH(int, delayMs);
        Saving s(delayMs);
        QSignalSpy saved(&s.saver, &CanvasAutoSaver::saved);
        s.edit(QStringLiteral("# Plan\n\nFirst draft"));
        QVERIFY(s.saver.state().hasUnsavedChanges);
        s.env.clock().advance(delayMs - 1);
        drainEvents();
        QCOMPARE(s.saves(), 0);
        s.env.clock().advance(1);
        QVERIFY(s.saver.state().isSaving);
        QVERIFY(s.env.settle([&] { return saved.size() == 1; }));
        QCOMPARE(s.saves(), 1);
        QCOMPARE(saved.constFirst().constFirst().toString(), QStringLiteral("# Plan\n\nFirst draft"));
        QCOMPARE(storedText(s.env.standin()), QStringLiteral("# Plan\n\nFirst draft"));
        QCOMPARE(s.saver.state(), CanvasAutoSaveUIModel::getDefault());
    }

    // Ten edits, each within the delay of the one before: one save, of the last.
    void burstSavesOnce()
    {
        Saving s;
        for (int i = 0; i < 10; ++i) {
            s.edit(QStringLiteral("word%1").arg(i));
            s.env.clock().advance(CanvasAutoSaver::kDesktopDelayMs / 2);
            drainEvents();
        }
        QCOMPARE(s.saves(), 0);
        QVERIFY(s.env.settle([&] { return s.saves() == 1 && s.idle(); }));
        QCOMPARE(storedText(s.env.standin()), QStringLiteral("word9"));
        s.env.clock().advance(5 * CanvasAutoSaver::kDesktopDelayMs);
        drainEvents();
        QCOMPARE(s.saves(), 1);
    }

    // The text the service holds already is not sent again.
    void baselineIsNotSent()
    {
        Saving s;
        s.saver.setBaseline(QStringLiteral("# Plan"));
        s.edit(QStringLiteral("# Plan"));
        s.env.clock().advance(CanvasAutoSaver::kDesktopDelayMs);
        drainEvents();
        QCOMPARE(s.saves(), 0);
        QVERIFY(!s.saver.state().hasUnsavedChanges);
    }

    // An edit while the save is on its way (held back by the stand-in) is
    // saved once that save is back, a delay later; an edit that leaves the
    // text as sent needs no second save.
    void editDuringASave_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<int>("saves");
        QTest::newRow("changes the text") << "first second" << 2;
        QTest::newRow("leaves the text as sent") << "first" << 1;
    }
    void editDuringASave()
    {
        QFETCH(QString, during);
        QFETCH(int, saves);
        Saving s;
        s.env.standin().faults().delay("POST", kSave, 400);
        QSignalSpy saved(&s.saver, &CanvasAutoSaver::saved);
        s.edit(QStringLiteral("first"));
        s.env.clock().advance(CanvasAutoSaver::kDesktopDelayMs);
        QVERIFY(s.saver.state().isSaving);
        s.edit(during);
        // Back from the service; the fake clock has not moved.
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(saved.constFirst().constFirst().toString(), QStringLiteral("first"));
        QCOMPARE(s.saver.state().hasUnsavedChanges, saves == 2);
        s.env.clock().advance(CanvasAutoSaver::kDesktopDelayMs - 1);
        drainEvents();
        QCOMPARE(s.saves(), 1);
        s.env.clock().advance(1);
        if (saves == 2) {
            QVERIFY(s.saver.state().isSaving);
            QVERIFY(s.env.settle([&] { return saved.size() == 2 && s.idle(); }));
        }
        s.env.clock().advance(5 * CanvasAutoSaver::kDesktopDelayMs);
        drainEvents();
        QCOMPARE(s.saves(), saves);
        QCOMPARE(storedText(s.env.standin()), during);
        QVERIFY(!s.saver.state().hasUnsavedChanges);
    }

    // A failed save is told (the second time as a repeat) and keeps the
    // edit flagged; it goes out again when the owner asks.
    void failureIsReported()
    {
        Saving s;
        s.env.standin().faults().failWith("POST", kSave, 500, {}, 2);
        QSignalSpy failures(&s.saver, &CanvasAutoSaver::saveFailed);
        QSignalSpy saved(&s.saver, &CanvasAutoSaver::saved);
        s.edit(QStringLiteral("survives a failure"));
        QVERIFY(s.env.settle([&] { return failures.size() == 1; }));
        QCOMPARE(failures.constFirst().constFirst().toBool(), false);
        QVERIFY(s.saver.state().saveFailed);
        QVERIFY(s.saver.state().hasUnsavedChanges);
        QVERIFY(s.idle());
        s.saver.retryLater();
        QVERIFY(s.env.settle([&] { return failures.size() == 2; }));
        QCOMPARE(failures.constLast().constFirst().toBool(), true);
        s.saver.retryLater();
        QVERIFY(s.env.settle([&] { return saved.size() == 1; }));
        QVERIFY(!s.saver.state().saveFailed);
        QCOMPARE(storedText(s.env.standin()), QStringLiteral("survives a failure"));
    }

    // Another canvas or a workspace switch: the waiting save never goes out.
    void resetDropsAPendingSave_data()
    {
        QTest::addColumn<bool>("workspaceSwitch");
        QTest::newRow("dropped by its surface") << false;
        QTest::newRow("workspace switch") << true;
    }
    void resetDropsAPendingSave()
    {
        QFETCH(bool, workspaceSwitch);
        Saving s;
        s.edit(QStringLiteral("never sent"));
        s.env.clock().advance(CanvasAutoSaver::kDesktopDelayMs / 2);
        if (workspaceSwitch)
            s.env.container().resetScope(core::Scope::Workspace);
        else
            s.saver.drop();
        QCOMPARE(s.saver.state(), CanvasAutoSaveUIModel::getDefault());
        s.env.clock().advance(5 * CanvasAutoSaver::kDesktopDelayMs);
        drainEvents();
        QCOMPARE(s.saves(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestCanvasAutoSaver)
#include "tst_canvas_auto_saver.moc"
