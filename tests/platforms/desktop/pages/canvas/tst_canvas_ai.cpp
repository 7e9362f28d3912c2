// The canvas editor's AI: the refine menu's place at the window's edges,
// the refine dialog's titles, the canvas chat panel's requests and answers
// over real HTTP against the stand-in, and both driven as a person drives
// them in a window hosting the editor, the refine views and the panel.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fast_animations.h"
#include "harness/flood_proxy.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "core/env.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "platforms/desktop/pages/canvas/ai/canvas_chat_panel_state.h"
#include "services/apis/agent/agent_api.h"
#include "services/apis/agent/agent_chat_request.h"
#include "services/chat_engine/agent_chat_session.h"
#include "platforms/desktop/pages/canvas/ai/canvas_refine_state.h"
#include "pages/canvas/editor/canvas_editor_controller.h"

#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using kestrum::desktop::CanvasChatPanelState;
using kestrum::desktop::CanvasRefineState;
using standin::Json;

namespace {

// ":id" matches any agent, so a lookup with this path finds a chat whichever agent it went to. A
// test that cares about the agent looks at the path actually sent.
const QString kAgentChat = QStringLiteral("/v1/agent/:id/chat");

// The editor leaves 420 pixels on the right to the chat panel, and the refine views cover both, so
// their menu can be placed in window coordinates. The panel takes the editor's controller, the
// refine views the editor item itself. In the raw string the \n stay as written and are turned
// into line ends by QML, which gives a heading and two paragraphs.
const QByteArray kHostQml = R"(
import QtQuick
import Kestrum
Item {
    anchors.fill: parent
    DesktopCanvasEditor {
        id: editor
        objectName: "hostEditor"
        width: parent.width - 420
        height: parent.height
        content: "# Quarterly notes\n\nSales went up by twelve percent.\n\nNext steps follow."
    }
    DesktopCanvasChatPanel {
        x: parent.width - 420
        width: 420
        height: parent.height
        editor: editor.controller
        canvasId: "cv-demo-1"
    }
    DesktopCanvasRefine {
        anchors.fill: parent
        editor: editor
        canvasId: "cv-demo-1"
    }
}
)";

// The last canvas chat request the stand-in got.
standin::Request lastChat(ApiTestEnv &env)
{
    // An empty request when none was sent: constLast() must not be called on an empty list, and
    // the comparisons then fail with a readable value.
    const QList<standin::Request> sent = env.standin().requests("POST", kAgentChat);
    return sent.isEmpty() ? standin::Request() : sent.constLast();
}

// Puts the speaker before the text, so one comparison checks order, role and content. The "ai: "
// prefix is four characters long, which matters where a length is compared.
QList<QString> rowsOf(desktop::CanvasChatMessageListModel *model)
{
    QList<QString> out;
    for (const desktop::CanvasChatRow &row : model->rows())
        out << (row.isUser ? QStringLiteral("user: ") : QStringLiteral("ai: ")) + row.content;
    return out;
}

} // namespace

// The table tests call static functions of the refine and panel states and need no service. The
// panel tests share one path: begin() settles the conversation, send() adds a prompt and its
// answer and turns isStreaming() on, and the end of the answer, an error or stop() turns it off.
// Rows alternate from an empty panel, so index 1 is the first answer and index 3 the second. The
// last test goes the same way through a window, with mouse and keys.
class TestCanvasAi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The points follow from a gap of 8 to the anchor, a margin of 16 to the window's edges and
    // room for 400 by 260. Below is tried first: at height 700 an anchor at 416 puts the menu at
    // 424, and 424 + 260 = 684 is just 700 - 16. At 417 it is one pixel too many, so the menu goes
    // above, to 417 - 8 - 260 = 149.
    void menuPlacement_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("room below") << QSizeF(1366, 768) << QPointF(300, 200) << QPointF(300, 208);
        QTest::newRow("bottom edge: above") << QSizeF(1000, 700) << QPointF(100, 500) << QPointF(100, 232);
        // Neither side has room: below, the menu would end at 190 + 8 + 260 = 458, past 384;
        // above, it would begin at 190 - 268 = -78. The anchor is over the middle, 200, so the
        // bottom margin holds the menu: 400 - 16 - 260 = 124. In the next row 250 is under the
        // middle and the top margin holds it, at 16.
        QTest::newRow("low window, nearer the top") << QSizeF(1000, 400) << QPointF(100, 190) << QPointF(100, 124);
        QTest::newRow("low window, nearer the bottom") << QSizeF(1000, 400) << QPointF(100, 250) << QPointF(100, 16);
        QTest::newRow("right edge") << QSizeF(1000, 700) << QPointF(700, 100) << QPointF(584, 108);
        QTest::newRow("narrow area") << QSizeF(400, 700) << QPointF(100, 100) << QPointF(16, 108);
        QTest::newRow("left edge") << QSizeF(1366, 768) << QPointF(0, 100) << QPointF(16, 108);
        // Only x is moved, to 1366 - 16 - 400 = 950. The margin does not push y down: it stays at
        // 0 + 8, closer to the top edge than 16.
        QTest::newRow("top right corner") << QSizeF(1366, 768) << QPointF(1366, 0) << QPointF(950, 8);
        QTest::newRow("bottom left corner") << QSizeF(1366, 768) << QPointF(0, 768) << QPointF(16, 500);
        QTest::newRow("bottom right corner") << QSizeF(1366, 768) << QPointF(1366, 768) << QPointF(950, 500);
        QTest::newRow("just room below") << QSizeF(1000, 700) << QPointF(100, 416) << QPointF(100, 424);
        QTest::newRow("one pixel short below") << QSizeF(1000, 700) << QPointF(100, 417) << QPointF(100, 149);
        QTest::newRow("just room above") << QSizeF(1000, 500) << QPointF(100, 284) << QPointF(100, 16);
        QTest::newRow("just room on the right") << QSizeF(1000, 700) << QPointF(584, 100) << QPointF(584, 108);
        QTest::newRow("one pixel short on the right") << QSizeF(1000, 700) << QPointF(585, 100) << QPointF(584, 108);
        // The width at which both margins are met exactly: 432 - 16 - 400 = 16. In anything
        // narrower the left margin wins, so an area 400 wide gives 16 and not -16.
        QTest::newRow("area 432 wide") << QSizeF(432, 700) << QPointF(200, 100) << QPointF(16, 108);
        // The bottom margin is kept even if the menu's top leaves the area: 200 - 16 - 260 = -76.
        // The next row's anchor is exactly at the middle, which counts as the lower half and gives
        // the top margin.
        QTest::newRow("tiny area, nearer the top") << QSizeF(300, 200) << QPointF(150, 60) << QPointF(16, -76);
        QTest::newRow("tiny area, halfway") << QSizeF(300, 200) << QPointF(150, 100) << QPointF(16, 16);
    }
    void menuPlacement()
    {
        QFETCH(QSizeF, area);
        QFETCH(QPointF, anchor);
        QFETCH(QPointF, expected);
        QCOMPARE(CanvasRefineState::menuPosition(area, anchor), expected);
    }

    // A prompt's own text becomes the title, and the tool's name stands in when there is no text.
    // No tool at all gives "Refine".
    void dialogTitle_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("none") << "" << "" << "" << "Refine";
        QTest::newRow("prompt") << "modify_with_prompt" << "" << "make it formal" << "make it formal";
        QTest::newRow("prompt without text") << "modify_with_prompt" << "" << "" << "Modify with prompt";
        QTest::newRow("translate") << "translate" << "korean" << "" << "Translate to Korean";
        // A language that is not known falls back to English, while an empty one, in the next row,
        // names no language at all.
        QTest::newRow("unknown language") << "translate" << "klingon" << "" << "Translate to English";
        QTest::newRow("translate alone") << "translate" << "" << "" << "Translate";
        QTest::newRow("spelling") << "spelling_grammar" << "" << "" << "Spelling & Grammar";
        QTest::newRow("shorten") << "shorten" << "" << "" << "Shorten";
    }
    void dialogTitle()
    {
        QFETCH(QString, tool);
        QFETCH(QString, language);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QCOMPARE(CanvasRefineState::titleFor(tool, language, prompt), title);
    }

    // Replace keeps the passage's own spaces and line ends around the rewrite.
    void replacementKeepsTheSpacesAround_data()
    {
        QTest::addColumn<QString>("passage");
        QTest::addColumn<QString>("rewrite");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("a trailing space") << "teh word " << "The word" << "The word ";
        // The passage gives the two spaces in front and the line end behind, the rewrite only what
        // is between them.
        QTest::newRow("both sides") << "  two words\n" << "Two words." << "  Two words.\n";
        // White space at the rewrite's own ends is dropped, so it cannot add lines the passage did
        // not have.
        QTest::newRow("a rewrite with its own ends") << "plain" << "\nPlain.\n" << "Plain.";
        QTest::newRow("nothing around") << "plain" << "Plain" << "Plain";
        // A passage of nothing but spaces has no front and back to tell apart. Its three spaces
        // are kept once, in front, and not repeated behind the text.
        QTest::newRow("only spaces") << "   " << "Text" << "   Text";
    }
    void replacementKeepsTheSpacesAround()
    {
        QFETCH(QString, passage);
        QFETCH(QString, rewrite);
        QFETCH(QString, replacement);
        QCOMPARE(CanvasRefineState::replacementFor(passage, rewrite), replacement);
    }

    // Each row gives the whole body as text, so it fixes the order of the keys and the absence of
    // unset ones as well as the values. The thread's own id goes out as conversationId, the
    // canvas's conversation as target_conversation_id.
    void chatRequestBody_data()
    {
        QTest::addColumn<QString>("canvasId");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("body");
        QTest::newRow("first of a thread") << "cv-1" << "conv-9" << "" << "" << QStringList() << false
                                           << R"({"message":"Hi","stream":true,"canvas_id":"cv-1","target_conversation_id":"conv-9"})";
        QTest::newRow("later, agent switch off")
            << "cv-1" << "conv-9" << "aconv-3" << "gpt-4.1" << QStringList() << false
            << R"({"message":"Hi","stream":true,"conversationId":"aconv-3","model":"gpt-4.1","canvas_id":"cv-1","target_conversation_id":"conv-9"})";
        // The target is handed over as an optional that holds an empty text. Neither it nor the
        // empty canvas id may appear in the body.
        QTest::newRow("no canvas id, empty stored conversation") << "" << "" << "" << "" << QStringList() << false
                                                                 << R"({"message":"Hi","stream":true})";
        // "web" is a switch of its own and not a source: it becomes web_search_enabled, and only
        // the other two are listed under sources.
        QTest::newRow("web, Gmail and Slack chosen")
            << "cv-1" << "conv-9" << "" << "" << QStringList{"web", "gmail", "slack"} << false
            << R"({"message":"Hi","stream":true,"web_search_enabled":true,"canvas_id":"cv-1","sources":["gmail","slack"],"target_conversation_id":"conv-9"})";
        // A source that is not known is sent as "web_search" in the list. This does not turn
        // web_search_enabled on, which only "web" does.
        QTest::newRow("Drive, then an unknown source")
            << "cv-1" << "conv-9" << "" << "" << QStringList{"google_drive", "notion"} << false
            << R"({"message":"Hi","stream":true,"canvas_id":"cv-1","sources":["google_drive","web_search"],"target_conversation_id":"conv-9"})";
        // The file comes in with path and name only. The path is sent as the key, and the type is
        // worked out: report.pdf gives application/pdf.
        QTest::newRow("an uploaded file")
            << "cv-1" << "conv-9" << "" << "" << QStringList() << true
            << R"({"message":"Hi","stream":true,"files":[{"key":"uploads/u1/report.pdf","name":"report.pdf","mime_type":"application/pdf"}],"canvas_id":"cv-1","target_conversation_id":"conv-9"})";
    }
    void chatRequestBody()
    {
        QFETCH(QString, canvasId);
        QFETCH(QString, target);
        QFETCH(QString, server);
        QFETCH(QString, model);
        QFETCH(QStringList, sources);
        QFETCH(bool, withFile);
        QFETCH(QString, body);
        // An empty column stands for a value not given. The target is not passed through this, so
        // that an empty target that is present gets tested too.
        const auto optional = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional<QString>(text); };
        QList<json::Json> files;
        if (withFile)
            files << json::Json{{"path", "uploads/u1/report.pdf"}, {"name", "report.pdf"}};
        const api::AgentChatRequest request = CanvasChatPanelState::buildRequest(
            QStringLiteral("Hi"), canvasId, std::optional<QString>(target), optional(server), optional(model), sources, files);
        QCOMPARE(QString::fromStdString(request.toJson().dump()), body);
    }

    // The composer chooses the agent until the conversation started: the
    // resolved agent (the first active one), one picked in its menu, or the
    // chat mode with the chosen model; then it is locked.
    void composerChoosesTheAgent_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("as shown") << "shown";
        QTest::newRow("another agent picked") << "picked";
        QTest::newRow("chat mode") << "chat";
    }
    // Each choice is followed through two requests, the second after attempts to change it. The
    // composer's own state and the path of the request are both checked, as they differ in chat
    // mode.
    void composerChoosesTheAgent()
    {
        QFETCH(QString, choice);
        ApiTestEnv env;
        composer::ComposerState composer(env.container());
        CanvasChatPanelState panel(env.container());
        panel.setComposer(&composer);
        panel.begin();
        // A reference, so that the wait below sees the list fill up. Two agents are needed to pick
        // another than the first.
        const QList<models::AgentResponse> &active = env.container().get<AgentProvider>().state().activeAgents;
        QTRY_VERIFY(active.size() >= 2);
        QTRY_COMPARE(composer.agentId(), active.at(0).id);
        QVERIFY(composer.isAgentMode());
        QVERIFY(!composer.isModeLocked());

        QString agentId = active.at(0).id;
        if (choice == u"picked") {
            agentId = active.at(1).id;
            composer.selectAgent(agentId, active.at(1).name, false);
        } else if (choice == u"chat") {
            // In chat mode the composer goes on naming the first active agent, but the request
            // goes to the environment's default agent. So the id expected in the path is not
            // composer.agentId().
            agentId = env.container().env().defaultAgentId;
            composer.switchToChat();
        }
        QCOMPARE(composer.agentId(), choice == u"chat" ? active.at(0).id : agentId);
        QCOMPARE(composer.isAgentMode(), choice != u"chat");

        // The model's name has to be there before sending, since the chat mode's request is
        // expected to carry one.
        if (choice == u"chat")
            QTRY_VERIFY(!env.container().get<ChatProvider>().state().modelName().isEmpty());
        composer.setText(QStringLiteral("Tell me about this canvas"));
        QVERIFY(composer.send());
        QVERIFY(composer.text().isEmpty());
        QVERIFY(composer.isLoading()); // its stop action shows
        QTRY_VERIFY(!panel.isStreaming());
        QVERIFY(!composer.isLoading());
        QVERIFY(lastChat(env).path.contains(QStringLiteral("/agent/%1/chat").arg(agentId)));
        // An agent brings its own model, so only the chat mode's request names one.
        QCOMPARE(lastChat(env).json().contains("model"), choice == u"chat");

        // Locked now: another pick or mode changes nothing.
        QVERIFY(composer.isModeLocked());
        // Names another agent than the one chosen before: the first after "picked", which took the
        // second, and the second otherwise.
        composer.selectAgent(active.at(choice == u"picked" ? 0 : 1).id, QString(), false);
        composer.switchToAgent();
        composer.switchToChat();
        QCOMPARE(composer.isAgentMode(), choice != u"chat");
        QCOMPARE(rowsOf(panel.messages()).size(), 2);
        composer.setText(QStringLiteral("More about this canvas"));
        QVERIFY(composer.send());
        QTRY_VERIFY(!panel.isStreaming());
        // The path of the second request shows that the first choice still holds, whatever was
        // tried in between.
        QVERIFY(lastChat(env).path.contains(QStringLiteral("/agent/%1/chat").arg(agentId)));
    }

    void cleanCitations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        // The space before a mark goes with it: "rose [1] and" becomes "rose and", and "grew [2,
        // 3]." becomes "grew.". The source list at the end goes together with the empty line
        // before it.
        QTest::newRow("marks and sources") << "Sales rose [1] and margins grew [2, 3].\n\n**Sources:**\n1. Q3 report" << "Sales rose and margins grew.";
        QTest::newRow("nothing to clean") << "Plain text." << "Plain text.";
        QTest::newRow("empty") << "" << "";
    }
    void cleanCitations()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(CanvasChatPanelState::cleanCitations(text), clean);
    }

    // A canvas without a conversation: the panel's own id goes to the host
    // and is every request's target; the answer streams in and ends once,
    // without its citation marks; the next request continues the service's
    // conversation.
    void panelAsksAndAnswers()
    {
        ApiTestEnv env;
        CanvasChatPanelState panel(env.container());
        panel.setProperty("canvasId", QStringLiteral("cv-demo-1"));
        // Has to listen before begin(), which reports the new id before it returns; the count is
        // compared without waiting.
        QSignalSpy created(&panel, &CanvasChatPanelState::conversationCreated);
        panel.begin();
        QCOMPARE(created.size(), 1);
        const QString local = created.constFirst().constFirst().toString();
        QVERIFY(!local.isEmpty());
        QList<bool> streaming;
        // stateChanged may come for other reasons than streaming, so a value is noted only when it
        // differs from the last one. A second end would show as nothing here unless streaming had
        // come on again.
        connect(&panel, &CanvasChatPanelState::stateChanged, this, [&] {
            if (streaming.isEmpty() || streaming.constLast() != panel.isStreaming())
                streaming << panel.isStreaming();
        });
        QVERIFY(panel.send(QStringLiteral("  Tell me about this canvas ")));
        // Refused while an answer streams, and without a trace: the rows compared below are
        // exactly one prompt and one answer. The first prompt is shown without the spaces around
        // it.
        QVERIFY(!panel.send(QStringLiteral("again while it streams")));
        QTRY_VERIFY(!panel.isStreaming());
        QCOMPARE(rowsOf(panel.messages()), (QList<QString>{"user: Tell me about this canvas", "ai: The canvas plans the third quarter."}));
        drainEvents();
        QCOMPARE(streaming, (QList<bool>{true, false})); // the end line and the end of the body end it once
        Json sent = lastChat(env).json();
        QCOMPARE(sent.value("canvas_id", ""), "cv-demo-1");
        QCOMPARE(QString::fromStdString(sent.value("target_conversation_id", "")), local);
        // The service has not named a conversation yet, so the first request carries only the
        // panel's id, as the target. The service's id, taken from the first answer, is sent as
        // conversationId from the next request on; the target stays the same.
        QVERIFY(!sent.contains("conversationId"));

        QVERIFY(panel.send(QStringLiteral("More about this canvas")));
        QTRY_VERIFY(!panel.isStreaming());
        sent = lastChat(env).json();
        QVERIFY(QString::fromStdString(sent.value("conversationId", "")).startsWith(QLatin1String("aconv-")));
        QCOMPARE(QString::fromStdString(sent.value("target_conversation_id", "")), local);
    }

    // The canvas's stored conversation answers after a sign-out reset the
    // panel: its messages are not shown. (The next request of the same
    // conversation is held as long and asked later: once it is answered, so
    // is the panel's.)
    void historyAfterAResetIsNotShown()
    {
        ApiTestEnv env;
        const QString history = QStringLiteral("/v1/agent/conversations/aconv-cv-203");
        env.standin().faults().delay("GET", history, 300, 2);
        CanvasChatPanelState panel(env.container());
        panel.setProperty("canvasConversationId", QStringLiteral("aconv-cv-203"));
        panel.begin();
        QTRY_COMPARE(env.standin().requests("GET", history).size(), 1);
        // The reset has to fall between the request and its answer, so the wait above makes sure
        // that the request has arrived.
        env.container().resetScope(core::Scope::Workspace);
        api::AgentApi api(env.container());
        // Two messages prove that the stored conversation is not empty; the panel's zero below is
        // then due to the reset and not to a missing history.
        QCOMPARE(waitForTask(api.getConversationDetail(QStringLiteral("aconv-cv-203"))).messages.size(), 2);
        drainEvents();
        QCOMPARE(panel.messages()->count(), 0);
        QVERIFY(!panel.isLoadingHistory());
    }


    // sent, a stopped one none, and the messages belong to the panel's own
    // conversation; a stored conversation's answers keep their stored
    // sources, its prompts their files (not exported ones), and the
    // messages belong to the canvas's conversation.
    void answersKeepTheirSources()
    {
        ApiTestEnv env;
        {
            env.standin().data()[QStringLiteral("agent_scripts")]["scripts"].push_back(Json{
                {"name", "two lists"},
                {"triggers", {"two source lists"}},
                {"events",
                 {{{"type", "citation_results"}, {"content", {{"sources", {{{"doc_id", "doc-1"}, {"title", "Old"}}}}}}},
                  {{"type", "text"}, {"content", "Answer [1]."}},
                  {{"type", "citation_results"}, {"content", {{"sources", "not a list"}}}},
                  {{"type", "citation_results"},
                   {"content", {{"sources", {{{"doc_id", "doc-2"}, {"title", "New"}, {"citation_type", "document"}}}}}}}}}});
            CanvasChatPanelState panel(env.container());
            QSignalSpy created(&panel, &CanvasChatPanelState::conversationCreated);
            panel.begin();
            QCOMPARE(panel.conversationId(), created.value(0).value(0).toString());
            QVERIFY(panel.send(QStringLiteral("two source lists please")));
            QTRY_VERIFY(!panel.isStreaming());
            const desktop::CanvasChatRow answer = panel.messages()->rows().value(1);
            QCOMPARE(answer.content, QStringLiteral("Answer."));
            const QVariantList sources = answer.metadata.value(QStringLiteral("sources")).toList();
            // The second list replaced the first, as only doc-2 is left. Two sources would mean
            // that the lists were joined.
            QCOMPARE(sources.size(), 1);
            QCOMPARE(sources.value(0).toMap().value(QStringLiteral("doc_id")).toString(), QStringLiteral("doc-2"));
            QVERIFY(panel.messages()->rows().value(0).metadata.isEmpty());
            // The same sources have to come through the model's role, which is how a view reads
            // them.
            QCOMPARE(panel.messages()->data(panel.messages()->index(1), desktop::CanvasChatMessageListModel::MetadataRole)
                         .toMap().value(QStringLiteral("sources")).toList().size(), 1);

            // The answer is held after its first words, and stopped there.
            env.standin().data()[QStringLiteral("agent")]["streamOptions"] = Json{{"holdAfter", 2}};
            QVERIFY(panel.send(QStringLiteral("Tell me about this canvas")));
            QTRY_COMPARE(panel.messages()->rows().value(3).content, QStringLiteral("The canvas plans "));
            panel.stop();
            // The hold is taken off again for the requests that follow.
            env.standin().data()[QStringLiteral("agent")].erase("streamOptions");
            QVERIFY(panel.messages()->rows().value(3).metadata.isEmpty());
        }
        {
            CanvasChatPanelState panel(env.container());
            // Set before begin(), which then loads this conversation instead of making an id of
            // its own.
            panel.setProperty("canvasConversationId", QStringLiteral("aconv-cv-203"));
            panel.begin();
            QCOMPARE(panel.conversationId(), QStringLiteral("aconv-cv-203"));
            QTRY_COMPARE(panel.messages()->count(), 2);
            const desktop::CanvasChatRow prompt = panel.messages()->rows().value(0);
            const desktop::CanvasChatRow answer = panel.messages()->rows().value(1);
            // Citation marks are cleaned from answers only: a prompt keeps its "[1]" as the user
            // wrote it.
            QCOMPARE(prompt.content, QStringLiteral("When does the beta ship [1]?"));
            QCOMPARE(prompt.files.size(), 1);
            QCOMPARE(prompt.files.value(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("pilots.xlsx"));
            QVERIFY(prompt.files.value(0).toMap().value(QStringLiteral("presignedUrl")).toString().contains(u"pilots.xlsx"));
            QVERIFY(prompt.metadata.isEmpty());
            // The stored time is compared in UTC, so the test does not depend on the machine's
            // time zone.
            QCOMPARE(prompt.createdAt, QDateTime(QDate(2025, 10, 2), QTime(9, 30), Qt::UTC));
            QCOMPARE(answer.content, QStringLiteral("The beta ships on November 3, with 200 pilot teams."));
            QVERIFY(answer.files.isEmpty()); // the exported document is no attachment
            const QVariantList sources = answer.metadata.value(QStringLiteral("sources")).toList();
            QCOMPARE(sources.size(), 2);
            QCOMPARE(sources.value(1).toMap().value(QStringLiteral("citation_type")).toString(), QStringLiteral("web"));
        }
    }

    // How an answer ends: an error event shows its text in place of what
    // had arrived; a refused prompt shows the service's message (never an
    // empty answer).
    void answerEnds_data()
    {
        // A status of 0 leaves the service as it is, and the error then comes as an event inside a
        // successful answer. Any other status refuses the request itself.
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("error event") << "canvas error please" << 0 << "The canvas could not be read";
        QTest::newRow("error status") << "Tell me about this canvas" << 403 << "Agent is not allowed here";
        // The body is an empty object, so there is no message to show and the panel's own sentence
        // takes its place.
        QTest::newRow("error status without a message") << "Tell me about this canvas" << 500 << "Sorry, an error occurred. Please try again.";
    }
    void answerEnds()
    {
        QFETCH(QString, prompt);
        QFETCH(int, status);
        QFETCH(QString, shown);
        ApiTestEnv env;
        if (status == 403)
            env.standin().faults().failWith("POST", kAgentChat, 403, R"({"statusCode":403,"message":"Agent is not allowed here"})");
        else if (status)
            env.standin().faults().failWith("POST", kAgentChat, status, "{}");
        CanvasChatPanelState panel(env.container());
        panel.begin();
        QVERIFY(panel.send(prompt));
        QTRY_VERIFY(!panel.isStreaming());
        QCOMPARE(rowsOf(panel.messages()).value(1), QStringLiteral("ai: ") + shown);
    }

    // An answer without end, however fast it is written (a proxy on a
    // thread of its own floods it), is read no further than an agent
    // answer's cap and ends with the text up to it.
    void floodEndsAtItsCap()
    {
        ApiTestEnv env;
        const QByteArray event = standin::sseData(Json{{"type", "text"}, {"content", std::string(64, 'a')}});
        // The piece is made of whole events, so no event is cut where pieces meet. The division
        // rounds down: as many events as fit into 64 KiB.
        FloodProxy proxy(env.standin().baseUrl(), {.floodPath = QStringLiteral("/v1/agent/"), .floodVerb = "POST",
                                                   .piece = event.repeated(64 * 1024 / event.size())});
        QProcessEnvironment service;
        service.insert(QStringLiteral("KESTRUM_API_BASE"), proxy.baseUrl().toString());
        env.container().setEnv(env.container().env().withOverrides(service));
        CanvasChatPanelState panel(env.container());
        panel.begin();
        QVERIFY(panel.send(QStringLiteral("Tell me about this canvas")));
        // Reading up to the cap may take longer than the usual five seconds of QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.isStreaming(), 30000);
        const QString answer = rowsOf(panel.messages()).value(1);
        QVERIFY(answer.startsWith(QStringLiteral("ai: aaaa")));
        // The 4 is for the "ai: " that rowsOf() puts in front.
        QVERIFY(answer.size() <= chat::AgentChatSession::kMaxAnswerChars + 4);
        // The flood has to have stopped before its bytes are counted, or the number would still
        // grow.
        QTRY_COMPARE(proxy.floodsRunning(), 0);
        // The proxy may have written more than was read before it noticed the end, so 8 MiB over
        // the cap are allowed. An answer read without a limit would go past that.
        QVERIFY2(proxy.floodedBytes() < chat::AgentChatSession::kMaxAnswerBytes + 8 * 1024 * 1024,
                 qPrintable(QString::number(proxy.floodedBytes())));
    }

    // Stopping: before any text "Response cancelled."; after some, the text
    // stays, and nothing of the stopped answer reaches the next one (held
    // back until every piece of the first would have come).
    void stopKeepsTheAnswerApart()
    {
        ApiTestEnv env;
        env.standin().data()[QStringLiteral("agent")]["streamOptions"] = Json{{"delayMs", 60}};
        CanvasChatPanelState panel(env.container());
        panel.begin();
        QVERIFY(panel.send(QStringLiteral("Tell me about this canvas")));
        // Called right after send(), with no event handled in between, so not one piece of the
        // answer can have arrived.
        panel.stop();
        QCOMPARE(rowsOf(panel.messages()).value(1), QStringLiteral("ai: Response cancelled."));
        // The second answer is held after its first words, and stopped there.
        env.standin().data()[QStringLiteral("agent")]["streamOptions"] = Json{{"holdAfter", 2}};
        QVERIFY(panel.send(QStringLiteral("Tell me about this canvas")));
        QTRY_COMPARE(rowsOf(panel.messages()).value(3), QStringLiteral("ai: The canvas plans "));
        panel.stop();
        env.standin().data()[QStringLiteral("agent")].erase("streamOptions");
        // Half a second is many times the 60 ms between the first answer's pieces. Pieces still on
        // their way from it would arrive while the third answer is awaited, and would show in the
        // rows compared below.
        env.standin().faults().delay("POST", kAgentChat, 500);
        QVERIFY(panel.send(QStringLiteral("canvas error please")));
        QTRY_VERIFY(!panel.isStreaming());
        QCOMPARE(rowsOf(panel.messages()),
                 (QList<QString>{"user: Tell me about this canvas", "ai: Response cancelled.", "user: Tell me about this canvas",
                                 "ai: The canvas plans ", "user: canvas error please", "ai: The canvas could not be read"}));
    }

    // Through the views: refine a paragraph to Korean and replace it; ask
    // the side panel and insert its answer into the canvas.
    void refineAndChatInTheEditor_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    // The whole way in one window, so the steps depend on each other: the replaced paragraph stays
    // in the canvas while the panel is used. The locale changes the screenshots' language; items
    // are found by object name and not by their label.
    void refineAndChatInTheEditor()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        ApiTestEnv env;
        Scene scene(env);
        scene.setLocale(locale);
        QQuickItem *host = scene.load(kHostQml);
        QVERIFY2(host, qPrintable(scene.errors()));
        QQuickWindow &window = scene.window();
        window.requestActivate();
        auto *editorItem = itemsNamed(window.contentItem(), QStringLiteral("hostEditor")).value(0);
        QVERIFY(editorItem);
        auto *controller = editorItem->property("controller").value<desktop::CanvasEditorController *>();
        QTRY_VERIFY(controller->ready());
        // Grabbing the window first makes it lay out and render, so new items are in place before
        // they are looked up. Hidden items of the same name are passed over, and null means that
        // none is visible.
        const auto shown = [&](const QString &name) -> QQuickItem * {
            (void)window.grabWindow();
            for (QQuickItem *item : itemsNamed(window.contentItem(), name)) {
                if (item->isVisible())
                    return item;
            }
            return nullptr;
        };
        // Returns nothing because QVERIFY leaves the function with a plain return. The click goes
        // to the item's middle, in window coordinates.
        const auto click = [&](QQuickItem *item) {
            QVERIFY(item);
            QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
        };

        // Select the paragraph.
        QQuickItem *paragraph = nullptr;
        // Blocks are made as the window renders, so the search is repeated until the one whose
        // text begins with "Sales" is visible.
        QTRY_VERIFY([&] {
            (void)window.grabWindow();
            for (QQuickItem *block : itemsNamed(window.contentItem(), QStringLiteral("canvasBlockEditor"))) {
                auto *document = block->property("textDocument").value<QQuickTextDocument *>();
                if (block->isVisible() && document && document->textDocument()->toRawText().startsWith(QLatin1String("Sales")))
                    paragraph = block;
            }
            return paragraph != nullptr;
        }());
        QTest::mouseClick(&window, Qt::LeftButton, {}, paragraph->mapToScene({2, 2}).toPoint());
        QTRY_VERIFY(paragraph->hasActiveFocus());
        paragraph->setProperty("cursorPosition", 0);
        // "Sales went up by twelve percent." is 32 characters long, so 0 to 32 is the whole
        // paragraph.
        QMetaObject::invokeMethod(paragraph, "select", Q_ARG(int, 0), Q_ARG(int, 32));
        QTRY_VERIFY(controller->hasSelection());
        QCOMPARE(controller->selectedText(), QStringLiteral("Sales went up by twelve percent."));

        click(shown(QStringLiteral("canvasRefine")));
        QTRY_VERIFY(shown(QStringLiteral("refineMenu")));
        // Under the selection, where its line begins, not at the toolbar.
        QRectF lineEnd;
        // The menu hangs from the left of the first character and the bottom of the last one.
        // Taking both points keeps this right if the paragraph wraps onto several lines.
        QMetaObject::invokeMethod(paragraph, "positionToRectangle", Q_RETURN_ARG(QRectF, lineEnd), Q_ARG(int, 32));
        QRectF lineStart;
        QMetaObject::invokeMethod(paragraph, "positionToRectangle", Q_RETURN_ARG(QRectF, lineStart), Q_ARG(int, 0));
        const QPointF corner = paragraph->mapToScene({lineStart.x(), lineEnd.bottom()});
        QQuickItem *menu = shown(QStringLiteral("refineMenu"));
        const QPointF menuAt = menu->mapToScene({0, 0});
        QCOMPARE(menuAt, CanvasRefineState::menuPosition(QSizeF(window.width(), window.height()), corner));
        // Shows that there was room: the menu stands the plain gap of 8 below the selection and no
        // edge has moved it. Without this, the comparison before would also pass for a menu pushed
        // aside.
        QCOMPARE(menuAt, corner + QPointF(0, 8));
        QVERIFY(!grabScreenshot(window, QStringLiteral("desktop-canvas-refine-menu-") + lang).isEmpty());
        QQuickItem *translate = shown(QStringLiteral("refineMenuItem_translate"));
        QVERIFY(translate);
        // The list of languages opens when the pointer is over the row, without a click.
        QTest::mouseMove(&window, translate->mapToScene({20, translate->height() / 2}).toPoint());
        QTRY_VERIFY(shown(QStringLiteral("refineTranslateMenu")));
        QQuickItem *korean = shown(QStringLiteral("refineLanguage_korean"));
        QVERIFY(korean);
        // Along the row into the list, as the pointer goes.
        QTest::mouseMove(&window, korean->mapToScene({10, korean->height() / 2}).toPoint());
        // The dialog's entrance is looked at on its way: from here on the
        // animations keep the wall's pace.
        testing::FastAnimations wallPace(1);
        click(korean);
        QTRY_VERIFY(shown(QStringLiteral("refineDialog")));
        QVERIFY(!shown(QStringLiteral("refineMenu")));
        // It enters fading in and growing from 95 % to its full size.
        QQuickItem *dialog = shown(QStringLiteral("refineDialog"));
        QQuickItem *dialogLayer = shown(QStringLiteral("refineDialogLayer"));
        // Has to be checked right after the dialog appears: at full size and opacity there would
        // be nothing left to see of the entrance.
        QVERIFY(dialog->scale() < 1.0);
        QVERIFY(dialogLayer->opacity() < 1.0);
        QTRY_COMPARE(dialog->scale(), 1.0);
        QTRY_COMPARE(dialogLayer->opacity(), 1.0);
        QCOMPARE(shown(QStringLiteral("refineDialogTitle"))->property("text").toString(), QStringLiteral("Translate to Korean"));
        // The result item may not be there yet, so a missing one counts as empty text and the wait
        // goes on instead of reading a null pointer.
        QTRY_COMPARE(shown(QStringLiteral("refineResult")) ? shown(QStringLiteral("refineResult"))->property("text").toString() : QString(),
                     QStringLiteral("분기 매출이 12% 증가했습니다."));
        // The text can be complete before the answer has ended; inserting is possible only from
        // here on.
        QTRY_VERIFY(host->findChild<CanvasRefineState *>()->canInsert());
        QVERIFY(waitUntilStill(window));
        QVERIFY(!grabScreenshot(window, QStringLiteral("desktop-canvas-refine-dialog-") + lang).isEmpty());
        const Json sent = env.standin().requests("POST", QStringLiteral("/v1/chat/completion")).constLast().json();
        // The language picked in the list travels as tool_config, under the same name as in the
        // list's item.
        QCOMPARE(sent.value("tool_config", ""), "korean");
        QCOMPARE(sent.value("canvas_id", ""), "cv-demo-1");
        click(shown(QStringLiteral("refineInsertChevron")));
        QTRY_VERIFY(shown(QStringLiteral("refineReplace")));
        click(shown(QStringLiteral("refineReplace")));
        QTRY_VERIFY(!shown(QStringLiteral("refineDialog")));
        QTRY_VERIFY(controller->markdownContent().contains(QStringLiteral("분기 매출이 12% 증가했습니다.")));
        // The old sentence is gone and the next paragraph is still there: exactly the selection
        // was replaced, not the whole canvas.
        QVERIFY(!controller->markdownContent().contains(QStringLiteral("twelve percent")));
        QVERIFY(controller->markdownContent().contains(QStringLiteral("Next steps follow.")));

        // The side panel, through the shared composer: web search chosen in
        // its plus menu goes with the prompt.
        click(shown(QStringLiteral("plusButton")));
        QTRY_VERIFY(shown(QStringLiteral("plusWeb")));
        click(shown(QStringLiteral("plusWeb")));
        QTRY_VERIFY(shown(QStringLiteral("sourceChip_web")));
        QQuickItem *panelItem = shown(QStringLiteral("canvasChatPanel"));
        // A click on the panel's upper part, outside the menu, closes it. The composer is used
        // only after that.
        QTest::mouseClick(&window, Qt::LeftButton, {}, panelItem->mapToScene({200, 26}).toPoint());
        QTRY_VERIFY(!shown(QStringLiteral("plusWeb")));
        QQuickItem *input = shown(QStringLiteral("composerField"));
        click(input);
        QTRY_VERIFY(input->hasActiveFocus());
        input->setProperty("text", QStringLiteral("Tell me about this canvas"));
        QTest::keyClick(&window, Qt::Key_Return);
        // The insert button comes with the finished answer, so waiting for it also makes sure that
        // the request has been sent before it is read.
        QTRY_VERIFY(shown(QStringLiteral("messageInsert")));
        QCOMPARE(lastChat(env).json().value("web_search_enabled", false), true);
        QVERIFY(!shown(QStringLiteral("templateButton")));
        QVERIFY(waitUntilStill(window));
        QVERIFY(!grabScreenshot(window, QStringLiteral("desktop-canvas-chat-panel-") + lang).isEmpty());
        // The answer goes in beside what the canvas already holds, through the controller that the
        // host gave the panel.
        click(shown(QStringLiteral("messageInsert")));
        QTRY_VERIFY(controller->markdownContent().contains(QStringLiteral("The canvas plans the third quarter.")));
    }
};

KESTRUM_REGISTER_TEST(TestCanvasAi)
#include "tst_canvas_ai.moc"
