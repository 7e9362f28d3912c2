// The canvas beside a conversation over real HTTP against the stand-in:
// which view shows, loading a stored canvas, the card's own copy, the
// error with Retry, the auto-save two seconds after the last edit, and the
// header's flags and actions (rename, delete, share, add to knowledge).

#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "pages/canvas/canvas_auto_saver.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/home/chat/chat_canvas_state.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using namespace kestrum::testing;

namespace {
const QString kSave = QStringLiteral("/v2/canvas/save");
const QString kDetail = QStringLiteral("/v1/canvas/:id");

// The texts of the notices told so far.
QStringList noticesOf(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &call : spy)
        out << call.constFirst().toString();
    return out;
}

// Whether every notice told so far is told as a failure.
bool allFailures(const QSignalSpy &spy)
{
    return std::all_of(spy.cbegin(), spy.cend(), [](const QList<QVariant> &call) { return call.value(2).toBool(); });
}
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

    // A canvas whose text is larger than a preview shows of a markdown file
    // shows without it, says why, and saves nothing over it.
    void tooLargeTextIsNotOpened()
    {
        ApiTestEnv env({.fakeClock = true});
        const std::string text(2 * 1024 * 1024 + 1, 'w');
        for (standin::Json &stored : env.standin().data()[QStringLiteral("canvas")]["canvases"]) {
            if (stored.value("externalCanvasId", "") == "ext-cv-201")
                stored["content"] = text;
        }
        ChatCanvasState canvas(env.container());
        QSignalSpy notices(&canvas, &ChatCanvasState::notice);
        canvas.show(QStringLiteral("ext-cv-201"), false, QString(), QString(), QStringLiteral("conv-101"));
        QVERIFY(env.settle([&] { return canvas.view() == QLatin1String("canvas"); }));
        QVERIFY(canvas.content().isEmpty());
        QCOMPARE(noticesOf(notices), QStringList{S::current().canvas_text_too_large()});
        QVERIFY(allFailures(notices));
        const int before = env.count("POST", kSave);
        canvas.contentEdited();
        env.clock().advance(5000);
        drainEvents();
        QCOMPARE(env.count("POST", kSave), before);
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

    // The header's flags: the chat's copy is a draft, a stored canvas as
    // its record says; loading shows neither.
    void headerFlags()
    {
        ApiTestEnv env({.fakeClock = true});
        ChatCanvasState local(env.container());
        local.show(QString(), true, QStringLiteral("Draft"), QStringLiteral("# Draft"), QStringLiteral("conv-101"));
        QVERIFY(local.headerDraft());
        QVERIFY(!local.headerAdded());
        QVERIFY(!local.hasMenuEntries());

        ChatCanvasState stored(env.container());
        stored.show(QStringLiteral("ext-cv-201"), true, QStringLiteral("Plan"), QStringLiteral("# Plan"), QStringLiteral("conv-101"));
        QVERIFY(!stored.headerDraft());
        QVERIFY(!stored.headerAdded());
        QVERIFY(env.settle([&] { return stored.view() == QLatin1String("canvas"); }));
        QVERIFY(stored.hasMenuEntries());
        const auto detail = stored.headerDetail();
        QVERIFY(detail);
        QCOMPARE(stored.headerDraft(), detail->documentStatus == QStringLiteral("temporary"));
        QCOMPARE(stored.headerAdded(), detail->isAddedToKnowledge());
    }

    // Without a canvas id: share and add to knowledge only say so, as
    // errors; a rename closes its dialog and changes nothing.
    void actionsNeedAnId()
    {
        ApiTestEnv env({.fakeClock = true});
        ChatCanvasState canvas(env.container());
        QSignalSpy notices(&canvas, &ChatCanvasState::notice);
        QSignalSpy sharing(&canvas, &ChatCanvasState::shareRequested);
        QSignalSpy adding(&canvas, &ChatCanvasState::addToKnowledgeAsked);
        QSignalSpy renamed(&canvas, &ChatCanvasState::renamed);
        canvas.show(QString(), true, QStringLiteral("Draft"), QStringLiteral("# Draft"), QStringLiteral("conv-101"));
        canvas.share();
        canvas.addToKnowledge();
        canvas.rename(QStringLiteral("Spring plan"));
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(canvas.title(), QStringLiteral("Draft"));
        QCOMPARE(noticesOf(notices), (QStringList{"Canvas ID is required for sharing", "Canvas ID is required"}));
        QVERIFY(allFailures(notices));
        QCOMPARE(sharing.size(), 0);
        QCOMPARE(adding.size(), 0);
    }

    // A stored canvas: renamed (the dialog closes), shared, added to the
    // knowledge base (the record loaded again, the editor kept), deleted
    // (told, then closed).
    void actionsOfAStoredCanvas()
    {
        ApiTestEnv env({.fakeClock = true});
        ChatCanvasState canvas(env.container());
        QSignalSpy notices(&canvas, &ChatCanvasState::notice);
        canvas.show(QStringLiteral("ext-cv-201"), false, QString(), QString(), QStringLiteral("conv-101"));
        QVERIFY(env.settle([&] { return canvas.view() == QLatin1String("canvas"); }));

        QSignalSpy renamed(&canvas, &ChatCanvasState::renamed);
        canvas.rename(QStringLiteral("Spring plan"));
        QVERIFY(env.settle([&] { return renamed.size() == 1; }));
        QCOMPARE(canvas.title(), QStringLiteral("Spring plan"));
        QCOMPARE(env.standin().requests("PATCH", kDetail).constLast().json().value("title", ""), "Spring plan");

        QSignalSpy sharing(&canvas, &ChatCanvasState::shareRequested);
        canvas.share();
        QCOMPARE(sharing.size(), 1);
        QCOMPARE(sharing.constFirst().at(0).toString(), QStringLiteral("ext-cv-201"));
        QCOMPARE(sharing.constFirst().at(1).toString(), QStringLiteral("Spring plan"));

        QSignalSpy adding(&canvas, &ChatCanvasState::addToKnowledgeAsked);
        canvas.addToKnowledge();
        QCOMPARE(adding.size(), 1);
        QCOMPARE(adding.constFirst().at(0).toString(), QStringLiteral("ext-cv-201"));
        QCOMPARE(adding.constFirst().at(1).toString(), canvas.content());
        QCOMPARE(adding.constFirst().at(3).toString(), QStringLiteral("Spring plan"));
        const int loads = env.count("GET", kDetail);
        canvas.addedToKnowledge();
        QCOMPARE(canvas.view(), QStringLiteral("canvas")); // the editor stays while it loads again
        QVERIFY(env.settle([&] { return env.count("GET", kDetail) == loads + 1 && canvas.view() == QLatin1String("canvas"); }));

        QStringList order;
        connect(&canvas, &ChatCanvasState::canvasDeleted, this, [&](const QString &id) { order << "deleted " + id; });
        connect(&canvas, &ChatCanvasState::closeRequested, this, [&] { order << "closed"; });
        canvas.deleteCanvas();
        QVERIFY(env.settle([&] { return order.size() == 2; }));
        QCOMPARE(order, (QStringList{"deleted ext-cv-201", "closed"}));
        QCOMPARE(noticesOf(notices), (QStringList{"Canvas renamed", "Added to knowledge", "Canvas deleted"}));
        QVERIFY(std::none_of(notices.cbegin(), notices.cend(), [](const QList<QVariant> &call) { return call.value(2).toBool(); }));
    }

    // Refused by the service: the notice says so and the title stays.
    void refusedRenameAndDelete()
    {
        ApiTestEnv env({.fakeClock = true});
        ChatCanvasState canvas(env.container());
        QSignalSpy notices(&canvas, &ChatCanvasState::notice);
        canvas.show(QStringLiteral("ext-cv-201"), false, QString(), QString(), QStringLiteral("conv-101"));
        QVERIFY(env.settle([&] { return canvas.view() == QLatin1String("canvas"); }));
        const QString title = canvas.title();
        env.standin().faults().failWith("PATCH", kDetail, 500);
        env.standin().faults().failWith("DELETE", kDetail, 500);
        QSignalSpy closing(&canvas, &ChatCanvasState::closeRequested);
        canvas.rename(QStringLiteral("Spring plan"));
        QVERIFY(env.settle([&] { return notices.size() == 1; }));
        canvas.deleteCanvas();
        QVERIFY(env.settle([&] { return notices.size() == 2; }));
        QCOMPARE(noticesOf(notices), (QStringList{"Failed to rename canvas", "Failed to delete canvas"}));
        QVERIFY(allFailures(notices));
        QCOMPARE(canvas.title(), title);
        QCOMPARE(closing.size(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestChatCanvasState)
#include "tst_chat_canvas_state.moc"
