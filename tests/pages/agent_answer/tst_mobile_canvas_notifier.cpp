// The phone's registry of the canvases answers write: a canvas grows piece
// by piece and is opened when it first finishes, unknown canvases change
// nothing, a workspace switch forgets them, and a canvas card opens the
// canvas as the registry holds it, even when another conversation's answer
// rewrote it later.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "pages/agent_answer/mobile_canvas_notifier.h"
#include "services/canvas_doc/document.h"
#include "services/chat_engine/agent_chat_session.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace kestrum;
using namespace kestrum::agentview;

namespace {

// Builds the metadata map that handleCanvasStart reads. Without a delta the canvas starts with no
// text; the title is fixed to "Plan" and finished to false, so tests that need other values build
// their own map.
QVariantMap start(const QString &id, const QString &delta = QString())
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), QStringLiteral("Plan")}, {QStringLiteral("delta"), delta},
            {QStringLiteral("finished"), false}};
}

// The empty check comes first because taking first() of an empty block list is not allowed; a
// canvas without blocks gives an empty string.
QString firstText(const CanvasDoc &doc)
{
    return doc.editorDocument.blocks().isEmpty() ? QString() : doc.editorDocument.blocks().first().delta.plainText();
}

} // namespace

// Every test builds its own ApiTestEnv and takes the registry from that container, so canvases do
// not carry over between tests. Most tests call the handlers for start, delta and finish directly
// and read the outcome from state(); the last one lets real chat sessions fill the registry
// instead.
class TestMobileCanvasNotifier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pieces join without a separator into one text, converted as a whole;
    // the first canvas to finish is opened, a later one leaves it so.
    void growsAndOpensTheFirstFinished()
    {
        ApiTestEnv env;
        auto &registry = env.container().get<MobileCanvasNotifier>();
        registry.handleCanvasStart(QStringLiteral("aconv-1"), start(QStringLiteral("cv-1")));
        const CanvasDoc *doc = registry.state().registry.find(QStringLiteral("cv-1"));
        QVERIFY(doc);
        QVERIFY(doc->isStreaming);
        QCOMPARE(doc->conversationId, QStringLiteral("aconv-1"));
        // The start carried an empty delta, so the canvas must equal a default document.
        QVERIFY(doc->editorDocument.sameContent(canvas::Document()));

        registry.handleCanvasDelta(QStringLiteral("cv-1"), QStringLiteral("Launch plan for the tea"));
        // The split falls inside a word on purpose. A separator would give "tea m", and converting
        // each piece by itself could leave the first block at "tea".
        registry.handleCanvasDelta(QStringLiteral("cv-1"), QStringLiteral("m"));
        // Looked up again, so the checks do not depend on a pointer taken before the registry
        // changed.
        doc = registry.state().registry.find(QStringLiteral("cv-1"));
        QCOMPARE(doc->markdownSnapshot, QStringLiteral("Launch plan for the team"));
        QCOMPARE(firstText(*doc), QStringLiteral("Launch plan for the team"));
        QVERIFY(doc->updatedAt);
        // Text arriving does not open the sheet; that waits for the finish.
        QVERIFY(!registry.state().isBottomSheetOpen);

        registry.handleCanvasFinish(QStringLiteral("cv-1"));
        QVERIFY(registry.state().registry.find(QStringLiteral("cv-1"))->isFinished);
        // The active id is an optional, and QCOMPARE wants the same type on both sides, so the
        // expected id is wrapped too.
        QCOMPARE(registry.state().activeCanvasId, std::optional(QStringLiteral("cv-1")));
        QVERIFY(registry.state().isBottomSheetOpen);

        // This canvas gets its whole text with the start and no conversation id, and still becomes
        // an entry that can finish.
        registry.handleCanvasStart(QString(), start(QStringLiteral("cv-2"), QStringLiteral("Second")));
        registry.handleCanvasFinish(QStringLiteral("cv-2"));
        QCOMPARE(registry.state().activeCanvasId, std::optional(QStringLiteral("cv-1")));
        QCOMPARE(registry.state().registry.canvases().size(), 2);
        // Canvases are kept in the order they were first started.
        QCOMPARE(registry.state().registry.canvases().last().id, QStringLiteral("cv-2"));

        // A second start of the same canvas begins it again, in its place.
        registry.handleCanvasStart(QString(), start(QStringLiteral("cv-1"), QStringLiteral("Fresh")));
        // cv-1 is still first although cv-2 came after it, and its snapshot is "Fresh" alone, not
        // added to the earlier text. It streams again even though it had finished.
        QCOMPARE(registry.state().registry.canvases().first().markdownSnapshot, QStringLiteral("Fresh"));
        QVERIFY(registry.state().registry.canvases().first().isStreaming);
    }

    void startReadsItsMetadata_data()
    {
        QTest::addColumn<QVariantMap>("metadata");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("finished");
        // A missing title gets the default, while the empty title in the next row is kept as it
        // is. Code that tests only for emptiness would mix up the two.
        QTest::newRow("no title") << QVariantMap{{QStringLiteral("id"), QStringLiteral("cv-1")}}
                                  << QStringLiteral("Untitled Canvas") << false;
        QTest::newRow("empty title") << QVariantMap{{QStringLiteral("id"), QStringLiteral("cv-1")}, {QStringLiteral("title"), QString()}}
                                     << QString() << false;
        QTest::newRow("finished") << QVariantMap{{QStringLiteral("id"), QStringLiteral("cv-1")}, {QStringLiteral("title"), QStringLiteral("Plan")},
                                                 {QStringLiteral("finished"), true}}
                                  << QStringLiteral("Plan") << true;
        // Without an id the canvas is still held, under an id made for it.
        QTest::newRow("no id") << QVariantMap{{QStringLiteral("title"), QStringLiteral("Plan")}} << QStringLiteral("Plan") << false;
    }
    void startReadsItsMetadata()
    {
        QFETCH(QVariantMap, metadata);
        QFETCH(QString, title);
        QFETCH(bool, finished);
        ApiTestEnv env;
        auto &registry = env.container().get<MobileCanvasNotifier>();
        registry.handleCanvasStart(QString(), metadata);
        QCOMPARE(registry.state().registry.canvases().size(), 1);
        const CanvasDoc &doc = registry.state().registry.canvases().first();
        // A generated id cannot be compared with a fixed text, so its form is checked: a random
        // UUID. Text that is no UUID parses to a null one, whose version is not Random, and fails.
        if (metadata.contains(QStringLiteral("id")))
            QCOMPARE(doc.id, QStringLiteral("cv-1"));
        else
            QCOMPARE(QUuid::fromString(doc.id).version(), QUuid::Random);
        QCOMPARE(doc.title, title);
        QCOMPARE(doc.isFinished, finished);
        QCOMPARE(doc.isStreaming, !finished);
        // Starting never opens a canvas.
        QVERIFY(!registry.state().isBottomSheetOpen);
        // This also holds for the row that starts out finished: opening follows
        // handleCanvasFinish, not the finished flag.
        QVERIFY(!registry.state().activeCanvasId);
    }

    // Pieces and ends of canvases it does not hold change nothing; opening
    // one records that it is not there.
    void unknownCanvasesChangeNothing()
    {
        ApiTestEnv env;
        auto &registry = env.container().get<MobileCanvasNotifier>();
        // Watching begins before the calls, so the count of zero below proves that not even a
        // needless stateChanged went out.
        QSignalSpy changed(&registry, &MobileCanvasNotifier::stateChanged);
        registry.handleCanvasDelta(QStringLiteral("cv-x"), QStringLiteral("text"));
        registry.handleCanvasFinish(QStringLiteral("cv-x"));
        QCOMPARE(changed.size(), 0);
        // Comes after the count, because a failed opening does write to the state: it leaves an
        // error there.
        registry.openCanvas(QStringLiteral("cv-x"));
        QCOMPARE(registry.state().error, std::optional(QStringLiteral("Canvas not found")));
        QVERIFY(!registry.state().isBottomSheetOpen);
    }

    // The canvases of one workspace's answers are not kept into the next.
    void forgottenWhenTheWorkspaceChanges()
    {
        ApiTestEnv env;
        auto &registry = env.container().get<MobileCanvasNotifier>();
        registry.handleCanvasStart(QString(), start(QStringLiteral("cv-1"), QStringLiteral("Secret plan")));
        // Finishing makes the canvas active. Without this step the check for no active canvas
        // after the reset would pass even if nothing had been cleared.
        registry.handleCanvasFinish(QStringLiteral("cv-1"));
        env.container().resetScope(core::Scope::Workspace);
        QVERIFY(registry.state().registry.canvases().isEmpty());
        QVERIFY(!registry.state().activeCanvasId);
        // The text is asked for separately, and a forgotten id gives no value rather than an empty
        // text.
        QVERIFY(!registry.markdownOf(QStringLiteral("cv-1")));
    }

    // A canvas card opens the canvas the registry holds: rewritten by an
    // answer of another conversation, the earlier card opens the new text.
    void cardOpensTheHeldCanvas()
    {
        ApiTestEnv env;
        chat::AgentChatSession first(env.container());
        AgentConversationModel conversation(env.container(), first, QStringLiteral("agent-hr"));
        // Sends a prompt and waits up to ten seconds for the stream to end. A refused send returns
        // false at once, without waiting; after true the answer is complete and the registry can
        // be read.
        const auto ask = [](chat::AgentChatSession &session, const QString &prompt) {
            QSignalSpy ended(&session, &chat::AgentChatSession::streamEnded);
            api::AgentChatRequest request;
            request.message = prompt;
            return session.send(QStringLiteral("agent-hr"), request) && ended.wait(10000);
        };
        QVERIFY(ask(first, QStringLiteral("canvas")));
        auto &registry = env.container().get<MobileCanvasNotifier>();
        // Both conversations write to cv-demo-1, which is what lets the second answer replace the
        // text of the first.
        const auto written = registry.markdownOf(QStringLiteral("cv-demo-1"));
        QVERIFY(written);
        QVERIFY(written->startsWith(QString::fromUtf8("# 신제품 출시 보도자료\n\n")));

        chat::AgentChatSession second(env.container());
        // Built before the prompt is sent, as for the first session, so that a model exists for
        // the session while its answer streams.
        AgentConversationModel other(env.container(), second, QStringLiteral("agent-hr"));
        QVERIFY(ask(second, QString::fromUtf8("고쳐 주세요")));
        const auto rewritten = registry.markdownOf(QStringLiteral("cv-demo-1"));
        // The mark in the text shows that the second answer really replaced the canvas; without it
        // the final comparison would prove little.
        QVERIFY(rewritten && rewritten->contains(QStringLiteral("(수정)")));

        AgentBubbleState bubble;
        bubble.setConversation(&conversation);
        // The bubble is tied to the first conversation and its last message, the answer that wrote
        // the canvas before the rewrite.
        bubble.setMessageId(first.controller().messages().constLast().id);
        QVERIFY(bubble.hasCanvas());
        QSignalSpy opened(&bubble, &AgentBubbleState::canvasOpened);
        bubble.openCanvas();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toString(), QStringLiteral("cv-demo-1"));
        // The third argument carries the text. It must equal the rewritten one, although the
        // bubble belongs to the older answer.
        QCOMPARE(opened.first().at(2).toString(), *rewritten);
    }
};

KESTRUM_REGISTER_TEST(TestMobileCanvasNotifier)
#include "tst_mobile_canvas_notifier.moc"
