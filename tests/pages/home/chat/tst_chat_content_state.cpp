#include "harness/api_test_env.h"

#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "models/local/pending_message_model.h"
#include "models/remote/agent_response/agent_response.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/agent_chat_provider.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/home_provider.h"
#include "pages/home/chat/chat_content_state.h"
#include "pages/home/chat/form_template.h"
#include "pages/home/home_content/home_message_rules.h"
#include "services/chat_engine/agent_chat_session.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// A route pattern, not an address: requests to different agents count under it alike. Tests that
// care which agent was asked look for its id in the path of the recorded request.
const QString kChatPath = QStringLiteral("/v1/agent/:id/chat");
const QString kLeavePrompt = QStringLiteral("Summarize the leave policy");

// The order of the members matters. The environment comes first because the other two are built
// from its container, and the composer comes before the state because the state is given a pointer
// to it. Destruction runs the other way round, so the state goes while the composer and the
// container still exist.
struct Content {
    ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
    composer::ComposerState composer{env.container()};
    ChatContentState state{env.container()};

    Content()
    {
        composer.setCanUseAi(true);
        state.setComposer(&composer);
    }
    chat::AgentChatSession *session() { return state.session(); }
    // Needs a session: the pointer is followed without a check, so waits that may run before there
    // is one test session() first. The list belongs to the session's controller, so a reference to
    // it must not be kept across opening another conversation or a reset, which replace or drop
    // the session.
    const QList<chat::AgentMessageModel> &messages() { return state.session()->controller().messages(); }
    // Waits until the kind of the conversation is known: either it is classic, or there is an
    // agent session. It does not wait for the messages of a classic conversation, so tests that
    // read those rows wait for them separately.
    bool openAndSettle(const QString &id)
    {
        state.open(id);
        return env.settle([this] { return !state.isResolving() && (state.isClassic() || state.session()); });
    }
    // Returns false at once when the send is refused, so a failed check can mean either a refusal
    // or an answer that did not end in time. The prompt replaces whatever text the composer held;
    // attachments and a template set before stay and go with it.
    bool sendAndFinish(const QString &text)
    {
        composer.setText(text);
        if (!state.send())
            return false;
        // Not busy alone is not enough, as the last message must also have reached a final status.
        // The session is tested before messages(), which would otherwise follow a null pointer.
        // Because isBusy() also covers the time an answer is still being revealed, the whole
        // answer is on show when this returns true.
        return env.settle([this] {
            return !state.isBusy() && session() && !messages().isEmpty()
                   && chat::isFinal(messages().constLast().status);
        });
    }
    // Waits for the list to be loaded, so that a following open() can find a listed conversation
    // there. Tests that leave this out have the kind worked out from the conversation itself.
    void loadListFirst()
    {
        waitForTask(env.container().get<HomeProvider>().getListConversation(kLabsWorkspace, {1, 50}));
    }
};

} // namespace

class TestChatContentState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Agent or classic: from the list when it holds the conversation, else
    // from the conversation itself, looked up by its identifier.
    void agentOrClassic_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("agent");
        QTest::addColumn<QString>("agentName");
        QTest::newRow("listed classic") << "conv-104" << false << "";
        QTest::newRow("agent, not in the loaded pages") << "aconv-1" << true << QString::fromUtf8("HR 도우미");
        // An id that neither the list nor the service knows ends up as classic, so opening it
        // still settles instead of resolving without end.
        QTest::newRow("unknown") << "conv-nowhere" << false << "";
    }
    void agentOrClassic()
    {
        QFETCH(QString, id);
        QFETCH(bool, agent);
        QFETCH(QString, agentName);
        Content content;
        content.loadListFirst();
        // Before anything is opened the state is a new conversation in agent mode. That makes the
        // later check on a classic row meaningful: isAgentMode() has to turn from true to false
        // through the open.
        QVERIFY(content.state.isNewConversation());
        QVERIFY(content.state.isAgentMode());
        QVERIFY(content.openAndSettle(id));
        QCOMPARE(content.state.conversationId(), id);
        QCOMPARE(content.state.isAgentMode(), agent);
        QCOMPARE(content.state.isClassic(), !agent);
        // Only the classic kind marks the composer as outdated, while the mode is locked for both
        // kinds once a conversation is open.
        QCOMPARE(content.composer.isOutdated(), !agent);
        QVERIFY(content.composer.isModeLocked());
        if (agent) {
            QCOMPARE(content.state.agentName(), agentName);
            // The stored history is in the session the list shows.
            QVERIFY(content.state.conversation());
            QVERIFY(content.messages().size() >= 2);
            QCOMPARE(content.messages().constFirst().id, QStringLiteral("am-msg-1"));
        } else if (id == QLatin1String("conv-104")) {
            // Opening settles before the classic rows arrive, so this waits for them in real time.
            // The text set next is not blank, which leaves the kind of the conversation, and not
            // an empty prompt, as the reason for the refusal.
            QTRY_VERIFY(content.state.classicMessages()->rowCount() > 0);
            // A classic conversation is read-only.
            content.composer.setText(QStringLiteral("Hello"));
            QVERIFY(!content.state.send());
            QCOMPARE(content.env.count("POST", kChatPath), 0);
        }
    }

    // A classic conversation shows its header once its messages are there;
    // an agent conversation at once.
    void headerWaitsForClassicMessages()
    {
        Content content;
        content.loadListFirst();
        // Long enough for a busy machine to see the list still empty.
        content.env.standin().faults().delay("GET", QStringLiteral("/v1/conversation/list-message"), 2000);
        // Settling must not depend on the messages: it returns while the list request is still
        // held back, and the next checks see the empty list and the hidden header. The 2000 ms
        // delay also stays below the five seconds that QTRY_VERIFY waits by default, so the rows
        // still arrive in time for the check after them.
        QVERIFY(content.openAndSettle(QStringLiteral("conv-104")));
        QVERIFY(content.state.isClassic());
        QCOMPARE(content.state.classicMessages()->rowCount(), 0);
        QVERIFY(!content.state.showsHeader());
        QTRY_VERIFY(content.state.classicMessages()->rowCount() > 0);
        QVERIFY(content.state.showsHeader());
        QVERIFY(content.openAndSettle(QStringLiteral("aconv-1")));
        QVERIFY(content.state.showsHeader());
    }

    // The default assistant is recognised by its identifier, without asking
    // for the agent.
    void defaultAssistantConversation()
    {
        Content content;
        // Stored before the open, and without loading the list, so the agent id is read from the
        // conversation itself. The empty message list is enough here, because openAndSettle() asks
        // for a session and not for messages.
        content.env.standin().data()[QStringLiteral("agent")]["conversations"]["aconv-77"] = {
            {"id", "aconv-77"}, {"title", "Assistant talk"}, {"createdAt", "2025-09-29T02:03:04.567Z"},
            {"updatedAt", "2025-09-29T02:03:04.567Z"}, {"agentId", "kestrumdefaultassistant01"},
            {"messages", standin::Json::array()}};
        QVERIFY(content.openAndSettle(QStringLiteral("aconv-77")));
        QVERIFY(content.state.isAgentMode());
        QCOMPARE(content.state.agentName(), QStringLiteral("AI Assistant"));
        QCOMPARE(content.env.count("GET", QStringLiteral("/v1/agent")), 0);
    }

    // The first send of a new conversation starts it: the id comes back
    // once, the answer streams to its end, the list hears of it.
    void firstSendCreatesTheConversation()
    {
        Content content;
        QVERIFY(content.state.showsWelcome());
        // Both spies are made before the send, since a spy records only what is emitted after it
        // was connected. The id they receive is the only way the test learns what the service
        // called the new conversation.
        QSignalSpy created(&content.state, &ChatContentState::conversationCreated);
        QSignalSpy completed(&content.state, &ChatContentState::streamingCompleted);
        QVERIFY(content.sendAndFinish(kLeavePrompt));
        QVERIFY(!content.state.showsWelcome());
        QCOMPARE(created.size(), 1);
        const QString id = created.at(0).at(0).toString();
        QVERIFY(id.startsWith(QLatin1String("aconv-")));
        QCOMPARE(content.state.conversationId(), id);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toString(), id);
        QVERIFY(content.composer.text().isEmpty());
        const standin::Request sent = content.env.standin().requests("POST", kChatPath).constFirst();
        QVERIFY(sent.path.contains(QLatin1String("kestrumdefaultassistant01")));
        QCOMPARE(QString::fromStdString(sent.json().value("model", "")), ChatProvider::kDefaultModelName);
        // The fallback is the opposite of the expected value, so a request without the field fails
        // as well as one with the wrong value. The same trick is turned round in
        // handedOverPromptGoesOnce, where true is expected and the fallback is false.
        QCOMPARE(sent.json().value("web_search_enabled", true), false);
        // A reference into the session's list, so it is read before the next prompt adds messages
        // to that list.
        const chat::AgentMessageModel &answer = content.messages().constLast();
        QCOMPARE(answer.status, chat::MessageStatus::complete);
        QVERIFY(answer.text.contains(QLatin1String("```python")));
        // The screen selects what the content created: nothing reloads.
        content.env.standin().clearRequests();
        // Opening the id that is already shown must keep the running session. The recorded
        // requests are cleared just before, so the count of 0 covers this call alone, and the two
        // messages (prompt and answer) show that the history was not emptied.
        content.state.open(id);
        drainEvents();
        QCOMPARE(content.env.standin().requests().size(), 0);
        QCOMPARE(content.messages().size(), 2);

        // The next prompt continues the same conversation.
        QVERIFY(content.sendAndFinish(QStringLiteral("And half days?")));
        QCOMPARE(created.size(), 1);
        const standin::Request second = content.env.standin().requests("POST", kChatPath).constLast();
        // The second request carries the id the first one brought back, which is what makes it
        // continue that conversation. Two turns of prompt and answer give the 4 messages, and
        // conversationCreated stays at one signal.
        QCOMPARE(QString::fromStdString(second.json().value("conversationId", "")), id);
        QCOMPARE(content.messages().size(), 4);
    }

    // One turn at a time: a send while an answer runs is refused and the
    // prompt stays in the composer.
    void sendRefusedWhileInFlight()
    {
        Content content;
        content.env.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 40}};
        content.composer.setText(kLeavePrompt);
        QVERIFY(content.state.send());
        // The test runs no event loop between the two sends, so send() itself has to mark the
        // state busy and the composer loading before it returns. Setting the flags only when the
        // service answers would let the second send through.
        QVERIFY(content.state.isBusy());
        QVERIFY(content.composer.isLoading());
        content.composer.setText(QStringLiteral("Another question"));
        QVERIFY(!content.state.send());
        QCOMPARE(content.composer.text(), QStringLiteral("Another question"));
        QVERIFY(content.env.settle([&] { return !content.state.isBusy(); }));
        // Counted after the first answer has ended, so it also shows that the refused prompt was
        // not queued and sent later.
        QCOMPARE(content.env.count("POST", kChatPath), 1);
        QVERIFY(!content.composer.isLoading());
    }

    // An attachment still uploading holds the send back instead of being
    // left out of it; so does a blank prompt without attachments.
    void refusedSends_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("uploading");
        QTest::addColumn<bool>("failed");
        QTest::newRow("uploading") << "Read this" << true << false;
        QTest::newRow("upload failed") << "Read this" << false << true;
        QTest::newRow("blank") << "   " << false << false;
    }
    void refusedSends()
    {
        QFETCH(QString, text);
        QFETCH(bool, uploading);
        QFETCH(bool, failed);
        Content content;
        // The blank row skips this and attaches nothing; the two others get a file with a local
        // path only, either still uploading or failed. Their text is valid, so the attachment
        // alone must cause the refusal.
        if (uploading || failed) {
            composer::ComposerAttachment file;
            file.name = QStringLiteral("plan.pdf");
            file.file = QStringLiteral("/tmp/plan.pdf");
            file.isUploading = uploading;
            file.uploadFailed = failed;
            content.composer.attachOnly(file);
        }
        content.composer.setText(text);
        QVERIFY(!content.state.send());
        // Gives a request that was started by mistake the chance to go out before the requests are
        // counted.
        drainEvents();
        QCOMPARE(content.env.count("POST", kChatPath), 0);
        QCOMPARE(content.composer.attachmentCount(), uploading || failed ? 1 : 0);
        // A refused send leaves everything as the user had it: the file stays attached, and even
        // the blank text keeps its three spaces instead of being trimmed.
        QCOMPARE(content.composer.text(), text);
        QVERIFY(!content.state.isBusy());
    }

    // Stored and AI-ready attachments travel with the prompt; the composer
    // empties after the send.
    void attachmentsTravel()
    {
        Content content;
        composer::ComposerAttachment stored;
        stored.name = QStringLiteral("plan.pdf");
        stored.path = QStringLiteral("chat/plan.pdf");
        stored.url = QStringLiteral("https://storage.test/plan.pdf");
        content.composer.attachOnly(stored);
        content.composer.addKnowledgeItems({QVariantMap{{QStringLiteral("originalFilename"), QStringLiteral("policy.pdf")},
                                            {QStringLiteral("storagePath"), QStringLiteral("knowledge/policy.pdf")},
                                            {QStringLiteral("documentId"), QStringLiteral("doc-12")}}},
                                           true);
        QVERIFY(content.sendAndFinish(kLeavePrompt));
        const standin::Json body = content.env.standin().requests("POST", kChatPath).constFirst().json();
        // The two attachments part ways in the request. The stored file goes under files with its
        // storage path as the key, while the knowledge item goes by its document id under
        // document_ids and must not appear among the files too, hence a size of exactly 1.
        QCOMPARE(body["files"].size(), 1u);
        QCOMPARE(body["files"][0].value("key", ""), std::string("chat/plan.pdf"));
        QCOMPARE(body["document_ids"], standin::Json::array({"doc-12"}));
        QCOMPARE(content.composer.attachmentCount(), 0);
    }

    // The canvas template chosen in the composer goes with the prompt, sent
    // in the chat or handed over from the home, and is gone after the send:
    // a preset by its value, the automatic one as "auto", a stored template
    // file with its description; a file not stored yet asks for none.
    void canvasTemplateTravels_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QString>("name"); // "" for none
        QTest::addColumn<QString>("file"); // JSON, "" for none
        // The rows fix when a file's kind is sent. A file with an address has a mime_type, which
        // is empty when the extension .xyz is not known; without an address the field is left out
        // altogether. A source_type is expected only for the template that came from a canvas.
        const QList<std::tuple<const char *, const char *, const char *>> rows{
            {"auto", "auto", ""},
            {"preset", "article", ""},
            {"uploaded", "custom_upload",
             R"({"key":"chat/brief.docx","name":"brief.docx","mime_type":"application/vnd.openxmlformats-officedocument.wordprocessingml.document"})"},
            {"uploaded canvas", "custom_upload",
             R"({"key":"canvas/notes.md","name":"notes.md","mime_type":"text/markdown","source_type":"canvas"})"},
            {"uploaded without an address", "custom_upload", R"({"key":"chat/brief.xyz","name":"brief.xyz"})"},
            {"uploaded, unknown kind", "custom_upload", R"({"key":"chat/brief.xyz","name":"brief.xyz","mime_type":""})"},
            {"knowledge", "custom_drive",
             R"({"key":"knowledge/plan.pdf","name":"plan.pdf","mime_type":"application/pdf"})"},
            {"not stored", "", ""},
        };
        for (const auto &[choice, name, file] : rows) {
            // Each of the eight choices runs both ways, which makes 16 rows, because the direct
            // send and the handover from home build the request from different starting points and
            // must agree.
            for (const bool handedOver : {false, true}) {
                QTest::addRow("%s, %s", choice, handedOver ? "handed over" : "sent")
                    << QString::fromLatin1(choice) << handedOver << QString::fromLatin1(name) << QString::fromLatin1(file);
            }
        }
    }
    void canvasTemplateTravels()
    {
        QFETCH(QString, choice);
        QFETCH(bool, handedOver);
        QFETCH(QString, name);
        QFETCH(QString, file);
        Content content;
        // This local name hides the composer namespace for ordinary use. In front of :: the
        // compiler considers only namespaces and types, so composer::ComposerUIModel below still
        // means the namespace.
        composer::ComposerState &composer = content.composer;
        // Writes the template fields straight into the composer's model, so that combinations such
        // as a path without an address can be set without running an upload. An empty path stands
        // for a file that is not stored yet, and then no template is expected in the request,
        // although label and tool are set.
        const auto storedFile = [&](const QString &label, const QString &path, const QString &url, const QString &sourceType) {
            composer.update([&](composer::ComposerUIModel &m) {
                m.templateLabel = label;
                m.templateTool = ToolSelected::uploadYourOwnTemplate;
                m.templatePath = path;
                m.templateUrl = url;
                m.templateSourceType = sourceType;
            });
        };
        if (choice == u"auto")
            composer.setTemplate(QString(), true);
        else if (choice == u"preset")
            composer.setTemplate(form_template::title(FormTemplate::article), false);
        else if (choice == u"uploaded")
            storedFile("brief.docx", "chat/brief.docx", "https://storage.test/brief.docx", "");
        else if (choice == u"uploaded canvas")
            storedFile("notes.md", "canvas/notes.md", "https://storage.test/notes.md", "canvas");
        else if (choice == u"uploaded without an address")
            storedFile("brief.xyz", "chat/brief.xyz", "", "");
        else if (choice == u"uploaded, unknown kind")
            storedFile("brief.xyz", "chat/brief.xyz", "https://storage.test/brief.xyz", "");
        else if (choice == u"knowledge")
            composer.setTemplateFromKnowledge({{QStringLiteral("originalFilename"), QStringLiteral("plan.pdf")},
                                               {QStringLiteral("storagePath"), QStringLiteral("knowledge/plan.pdf")}});
        else if (choice == u"not stored")
            storedFile("brief.docx", "", "", "");
        composer.setText(kLeavePrompt);

        if (handedOver) {
            // Goes the way the home does: the composer's state is turned into a pending message,
            // placed in the ChatProvider and collected from there. The content was built before
            // the message existed, so it has to be told to take it.
            const std::optional<PendingMessageModel> message = home_message_rules::messageOf(composer.state());
            QVERIFY(message);
            content.env.container().get<ChatProvider>().setPendingMessageToSend(*message);
            content.state.takePendingMessage();
        } else {
            QVERIFY(content.state.send());
        }
        // The request count is part of the condition because the state may not be busy yet while a
        // handed-over prompt waits to go out. Waiting for an idle state alone could end before
        // anything was sent.
        QVERIFY(content.env.settle([&] { return !content.state.isBusy() && content.env.count("POST", kChatPath) == 1; }));
        const standin::Json body = content.env.standin().requests("POST", kChatPath).constFirst().json();
        QCOMPARE(QString::fromStdString(body.value("canvas_template", "")), name);
        QCOMPARE(body.contains("canvas_template_file"), !file.isEmpty());
        if (!file.isEmpty()) {
            const standin::Json sent = body["canvas_template_file"];
            const standin::Json wanted = standin::Json::parse(file.toStdString());
            // With equal sizes and every wanted key found below, the sent object can hold nothing
            // extra. For the upload without an address, for example, a stray mime_type would make
            // three fields where two are wanted.
            QCOMPARE(sent.size(), wanted.size());
            for (const auto &[key, value] : wanted.items())
                QVERIFY2(sent.contains(key) && sent[key] == value, sent.dump().c_str());
        }
        // Checked for the direct send only, as that is the path in which the composer's own send
        // uses up the template. The handover works from a message made out of the composer's
        // state.
        if (!handedOver) {
            QVERIFY(!composer.state().templateTool);
            QVERIFY(composer.templateLabel().isEmpty() && composer.templatePath().isEmpty());
        }
    }

    // A cancel stops the stream: the service sees the connection go, the
    // partial answer stays, complete, and the next prompt may go.
    void cancelKeepsThePartialAnswer()
    {
        Content content;
        content.env.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 60}};
        content.composer.setText(kLeavePrompt);
        QVERIFY(content.state.send());
        // Waits for the moment between the first text and the end of the answer; the slowed stream
        // keeps that moment long enough to cancel in. The session is checked first because
        // messages() needs one.
        QVERIFY(content.env.settle([&] {
            return content.session() && content.messages().size() == 2 && !content.messages().constLast().text.isEmpty();
        }));
        content.state.cancel();
        QVERIFY(!content.state.isBusy());
        QVERIFY(!content.composer.isLoading());
        // A copy on purpose: it is compared with the stored message after another turn has been
        // added, when a reference would only show the message's later state.
        const chat::AgentMessageModel answer = content.messages().constLast();
        QCOMPARE(answer.status, chat::MessageStatus::complete);
        QVERIFY(!answer.text.isEmpty());
        // The phrase belongs to the full answer, and leavingStopsTheAnswer finds it in what the
        // service stored. Its absence here shows that the text really is partial although the
        // status is complete.
        QVERIFY(!answer.text.contains(QLatin1String("자세한 내용은")));
        QTRY_VERIFY(!content.env.standin().streams().isEmpty()
                    && content.env.standin().streams().last().state == standin::StreamRecord::State::ClientGone);
        content.env.standin().data()[QStringLiteral("agent")]["streamOptions"] = standin::Json::object();
        QVERIFY(content.sendAndFinish(QStringLiteral("Thanks")));
        // The cancelled turn counts like any other: its two messages plus the two new ones make 4.
        // The partial answer stays at index 1 and is not overwritten by the answer that follows.
        QCOMPARE(content.messages().size(), 4);
        QCOMPARE(content.messages().at(1).text, answer.text);
    }

    // The answer has all arrived but is still being revealed: the stop
    // control stays, a send waits, and a stop shows the whole answer.
    void stopWhileRevealing()
    {
        Content content;
        content.composer.setText(kLeavePrompt);
        QVERIFY(content.state.send());
        // Waits in real time with QTest, which runs events but leaves the fake clock where it is.
        // The network part can finish this way while the reveal, as the checks below show, is
        // still under way. The session's isBusy() covers only the arrival of the answer,
        // isAnswering() also the reveal, and the state's isBusy() follows the longer of the two.
        QVERIFY(QTest::qWaitFor([&] { return content.session() && !content.session()->isBusy()
                                             && content.messages().size() == 2; }, 8000));
        QVERIFY(content.session()->isAnswering());
        QVERIFY(content.state.isBusy());
        QVERIFY(content.composer.isLoading());
        QCOMPARE(content.composer.sendLook(), QStringLiteral("thinking"));
        content.composer.setText(QStringLiteral("Next"));
        QVERIFY(!content.state.send());
        const chat::AgentMessageModel &answer = content.messages().constLast();
        QVERIFY(content.session()->displayText(answer.id).size() < answer.text.size());
        QSignalSpy stop(&content.composer, &composer::ComposerState::stopRequested);
        // While the composer is loading, a tap on send asks for a stop and sends nothing, even
        // with text typed in. No view is connected in this test, so cancel() has to be called by
        // hand afterwards.
        content.composer.tapSend(); // the stop control, which the view wires to cancel
        QCOMPARE(stop.size(), 1);
        content.state.cancel();
        QVERIFY(!content.state.isBusy());
        QVERIFY(!content.composer.isLoading());
        QCOMPARE(content.messages().constLast().status, chat::MessageStatus::complete);
        // Unlike a cancel in mid-stream, which keeps the part received so far, a stop here has the
        // whole text at hand and shows it at once.
        QCOMPARE(content.session()->displayText(answer.id), content.messages().constLast().text);
    }

    // Leaving a conversation while its answer streams stops the answer;
    // coming back shows what the service keeps.
    void leavingStopsTheAnswer()
    {
        Content content;
        content.loadListFirst();
        content.env.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 60}};
        content.composer.setText(kLeavePrompt);
        QVERIFY(content.state.send());
        // Waits for the conversation id as well as for the stream, since the test needs the id to
        // come back to this conversation later.
        QVERIFY(content.env.settle([&] { return content.state.isStreaming() && !content.state.conversationId().isEmpty(); }));
        const QString left = content.state.conversationId();
        // A QPointer turns null when its object is destroyed. The check after the open therefore
        // proves that the old session is gone, and not merely stopped or hidden.
        QPointer<chat::AgentChatSession> running = content.session();
        QVERIFY(content.openAndSettle(QStringLiteral("conv-104")));
        QVERIFY(!running);
        QTRY_VERIFY(content.env.standin().streams().last().state == standin::StreamRecord::State::ClientGone);
        QVERIFY(!content.state.isBusy());
        content.env.standin().data()[QStringLiteral("agent")]["streamOptions"] = standin::Json::object();
        QVERIFY(content.openAndSettle(left));
        // Reopening builds a new session, so the two messages come from the service. They hold the
        // complete answer, because the service keeps the whole of it even though the client left
        // before its end.
        QVERIFY(content.env.settle([&] { return content.messages().size() == 2; }));
        QCOMPARE(content.messages().constLast().status, chat::MessageStatus::complete);
        QVERIFY(content.messages().constLast().text.contains(QString::fromUtf8("자세한 내용은")));
    }

    // The agent of the conversation has been deleted: its suggested
    // follow-ups send nothing.
    void deletedAgentTakesNoFollowUps()
    {
        Content content;
        standin::Json &agent = content.env.standin().data()[QStringLiteral("agent")];
        for (standin::Json &entry : agent["agents"]) {
            if (entry.value("id", "") == "agent-hr")
                entry["deletedAt"] = "2025-10-01T00:00:00.000Z";
        }
        QVERIFY(content.openAndSettle(QStringLiteral("aconv-1")));
        QVERIFY(content.state.isAgentMode());
        // Taken before the follow-up, so the last check catches a prompt that was added to the
        // list although the request was refused.
        const qsizetype shown = content.messages().size();
        QVERIFY(!content.state.conversation()->sendFollowUp(QStringLiteral("반차도 있나요?")));
        drainEvents();
        QCOMPARE(content.env.count("POST", kChatPath), 0);
        QCOMPARE(content.messages().size(), shown);
    }

    // A source of an answer goes into the composer: through the agent chat
    // in an agent conversation (once, with a download address for a stored
    // file), straight in a classic one (as often as asked).
    void sourceGoesToTheComposer_data()
    {
        QTest::addColumn<QString>("conversation");
        // The number expected after the same source is added twice: 1 in an agent conversation,
        // where the agent chat recognises the duplicate, and 2 in a classic one, where nothing
        // filters it.
        QTest::addColumn<int>("afterTwoAdds");
        QTest::addColumn<QString>("address"); // "signed" for a download address
        QTest::newRow("agent") << "aconv-1" << 1 << "signed";
        QTest::newRow("classic") << "conv-104" << 2 << "org_01HX40A1KL/docs/leave-policy-2025.pdf";
    }
    void sourceGoesToTheComposer()
    {
        QFETCH(QString, conversation);
        QFETCH(int, afterTwoAdds);
        QFETCH(QString, address);
        Content content;
        content.loadListFirst();
        QVERIFY(content.openAndSettle(conversation));
        const QVariantMap source{{QStringLiteral("doc_id"), QStringLiteral("doc-12")},
                                 {QStringLiteral("file_name"), QStringLiteral("leave-policy-2025.pdf")},
                                 {QStringLiteral("source_type"), QStringLiteral("document")},
                                 {QStringLiteral("storage_path"), QStringLiteral("org_01HX40A1KL/docs/leave-policy-2025.pdf")}};
        content.state.addSourceToChat(source);
        // Waits, because the agent conversation has to obtain a download address before the file
        // can be attached. The second add comes only afterwards, so it meets a source that is
        // already there.
        QTRY_COMPARE(content.composer.attachmentCount(), 1);
        content.state.addSourceToChat(source);
        drainEvents();
        QCOMPARE(content.composer.attachmentCount(), afterTwoAdds);
        const composer::ComposerAttachment &file = content.composer.attachments().constFirst();
        QCOMPARE(file.name, QStringLiteral("leave-policy-2025.pdf"));
        QCOMPARE(file.path, QStringLiteral("org_01HX40A1KL/docs/leave-policy-2025.pdf"));
        if (address == QLatin1String("signed"))
            QVERIFY(file.url.startsWith(content.env.standin().baseUrl().toString() + QStringLiteral("/storage/")));
        else
            QCOMPARE(file.url, address);
        // Nothing to reach: nothing attached.
        content.state.addSourceToChat({{QStringLiteral("doc_id"), QStringLiteral("doc-99")}});
        // The source just added has an id but no storage path, so the number of attachments must
        // stay as it was in both kinds of conversation.
        drainEvents();
        QCOMPARE(content.composer.attachmentCount(), afterTwoAdds);
        // Removed from the composer, the agent chat forgets it too: it can
        // be added again.
        content.composer.removeAttachment(QString::number(file.key));
        // The agent chat keeps its own list of attached files to recognise duplicates. If removing
        // a file from the composer did not reach that list, the add below would be taken for a
        // duplicate and ignored.
        QVERIFY(content.env.container().get<AgentChatProvider>().state().fileAttachments.isEmpty());
        content.state.addSourceToChat(source);
        // One removed and one added gives the old number again: 1 to 0 to 1 for the agent
        // conversation, 2 to 1 to 2 for the classic one.
        QTRY_COMPARE(content.composer.attachmentCount(), afterTwoAdds);
    }

    // The prompt handed over from home goes out once, 500 ms after the
    // content showed, as a new conversation with the agent chosen at home.
    void handedOverPromptGoesOnce()
    {
        // Content is not used here because it builds its state at once, and the pending prompt has
        // to be in the ChatProvider before the state is created.
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        PendingMessageModel pending;
        pending.message = QStringLiteral("  Summarize the leave policy ");
        pending.documentIds = {QStringLiteral("doc-12")};
        pending.selectedSources = {models::SourceType::web};
        auto agent = std::make_shared<models::AgentResponse>();
        agent->id = QStringLiteral("agent-hr");
        agent->name = QString::fromUtf8("HR 도우미");
        pending.agent = agent;
        env.container().get<ChatProvider>().setPendingMessageToSend(pending);

        composer::ComposerState composer(env.container());
        ChatContentState content(env.container());
        content.setComposer(&composer);
        // The welcome is hidden from the start although nothing has been sent, so it does not
        // flash up during the wait.
        QVERIFY(!content.showsWelcome());
        // One millisecond short of the 500, and still no request. The settle that follows lets the
        // rest pass and waits for the whole answer.
        env.clock().advance(499);
        drainEvents();
        QCOMPARE(env.count("POST", kChatPath), 0);
        QVERIFY(env.settle([&] { return content.session() && !content.isBusy() && !content.conversationId().isEmpty(); }));
        QVERIFY(!env.container().get<ChatProvider>().state().hasPendingMessage());
        QCOMPARE(env.count("POST", kChatPath), 1);
        const standin::Request sent = env.standin().requests("POST", kChatPath).constFirst();
        QVERIFY(sent.path.contains(QLatin1String("agent-hr")));
        // The prompt was stored with blanks at both ends and has to arrive trimmed, exactly as
        // kLeavePrompt.
        QCOMPARE(QString::fromStdString(sent.json().value("message", "")), kLeavePrompt);
        QCOMPARE(sent.json().value("web_search_enabled", false), true);
        QCOMPARE(sent.json()["document_ids"], standin::Json::array({"doc-12"}));
        // A chosen agent goes without a model in the request, whereas the default assistant is
        // sent with one, as firstSendCreatesTheConversation checks.
        QVERIFY(!sent.json().contains("model"));
        QCOMPARE(content.agentName(), QString::fromUtf8("HR 도우미"));
        // A content made later finds nothing to send again.
        ChatContentState later(env.container());
        // Twice the delay, so a prompt that was still pending would have gone out by now and
        // raised the count to 2.
        env.clock().advance(1000);
        drainEvents();
        QVERIFY(!later.session());
        QCOMPARE(env.count("POST", kChatPath), 1);
    }

    // A pending message that is not valid is dropped.
    void invalidHandOverIsDropped()
    {
        Content content;
        content.env.container().get<ChatProvider>().setPendingMessageToSend(PendingMessageModel{});
        content.state.takePendingMessage();
        QVERIFY(!content.env.container().get<ChatProvider>().state().hasPendingMessage());
        QVERIFY(!content.state.session());
        QCOMPARE(content.env.count("POST", kChatPath), 0);
    }

    // Older messages go before the ones shown; an answer streamed since the
    // conversation opened stays as it was streamed.
    void olderMessagesKeepStreamedAnswers()
    {
        Content content;
        standin::Json stored = standin::Json::array();
        // Stores old-0 to old-44, with the user on even numbers and the assistant on odd ones. The
        // first page is the newest 20 of them, old-25 to old-44.
        for (int i = 0; i < 45; ++i)
            stored.push_back({{"id", "old-" + std::to_string(i)}, {"role", i % 2 ? "assistant" : "user"},
                              {"content", "Message " + std::to_string(i)}, {"createdAt", "2025-09-29T02:03:04.567Z"}});
        content.env.standin().data()[QStringLiteral("agent")]["conversations"]["aconv-45"] = {
            {"id", "aconv-45"}, {"title", "Long talk"}, {"createdAt", "2025-09-29T02:03:04.567Z"},
            {"updatedAt", "2025-09-29T02:03:04.567Z"}, {"agentId", "agent-hr"}, {"messages", stored}};
        QVERIFY(content.openAndSettle(QStringLiteral("aconv-45")));
        const qsizetype firstPage = content.messages().size();
        QCOMPARE(firstPage, 20);
        QVERIFY(content.sendAndFinish(kLeavePrompt));
        const QString streamed = content.messages().constLast().text;
        QVERIFY(streamed.contains(QLatin1String("```python")));
        // The rows shown stay: the older page is inserted above them. The
        // two messages sent moved the service's pages down by two, so two
        // of the page's messages are shown already.
        QSignalSpy reset(content.state.conversation(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(content.state.conversation(), &QAbstractItemModel::rowsInserted);
        content.state.loadOlder();
        QVERIFY(content.env.settle([&] { return content.messages().size() > firstPage + 2; }));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        // After the send the service holds 47 messages, so its second page of 20 covers old-7 to
        // old-26. Of these, old-25 and old-26 are shown already, which leaves 18 new rows at
        // positions 0 to 17. Had the page been inserted without dropping the two, they would
        // appear twice.
        QCOMPARE(inserted.at(0).at(2).toInt(), 17);
        QCOMPARE(content.messages().size(), firstPage + 2 + 18);
        // The rows now run from old-7 to old-44 without a gap or a repeat, which is 38 rows,
        // followed by the prompt and the streamed answer to make 40.
        for (int i = 0; i < 38; ++i)
            QCOMPARE(content.messages().at(i).id, QStringLiteral("old-%1").arg(i + 7));
        QCOMPARE(content.messages().constLast().text, streamed);
        QCOMPARE(content.messages().constLast().status, chat::MessageStatus::complete);
    }

    // A classic history pages in older messages before the ones shown, one
    // page at a time; the rows already shown stay (inserted at the top).
    void classicHistoryPages()
    {
        Content content;
        content.loadListFirst();
        QVERIFY(content.openAndSettle(QStringLiteral("conv-104")));
        ClassicMessageListModel *rows = content.state.classicMessages();
        QTRY_COMPARE(rows->rowCount(), 20);
        // The rows run from old to new, so the last of the first 20 is the newest. After an older
        // page of 20 is put on top, the same message has to be found 20 rows further down, at
        // index 39.
        const QString newest = rows->data(rows->index(19), ClassicMessageListModel::IdRole).toString();
        QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
        content.state.loadOlder();
        QVERIFY(content.state.isLoadingOlder());
        content.state.loadOlder(); // one page at a time
        QVERIFY(content.env.settle([&] { return !content.state.isLoadingOlder(); }));
        QCOMPARE(rows->rowCount(), 40);
        QCOMPARE(rows->data(rows->index(39), ClassicMessageListModel::IdRole).toString(), newest);
        QCOMPARE(reset.size(), 0);
        // One request for the first page and one for the older page. The second loadOlder() call,
        // made while the first was still running, must not have caused a third.
        QCOMPARE(content.env.count("GET", QStringLiteral("/v1/conversation/list-message")), 2);
    }

    // A classic conversation chooses again the model its last answer came
    // from, when that model is still offered; else the choice stays.
    void classicRestoresItsModel_data()
    {
        QTest::addColumn<QString>("answeredWith");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("offered") << "gpt-4.1" << "gpt-4.1";
        QTest::newRow("no longer offered") << "retired-model-1" << QString(ChatProvider::kDefaultModelName);
    }
    void classicRestoresItsModel()
    {
        QFETCH(QString, answeredWith);
        QFETCH(QString, chosen);
        Content content;
        // The newest answer of the stored thread (newest first), and an
        // older one that must not be the one read.
        standin::Json &thread = content.env.standin().data()[QStringLiteral("chat")]["messages"]["conv-104"];
        thread[1]["model"] = answeredWith.toStdString();
        thread[3]["model"] = "deepseek-chat";
        content.loadListFirst();
        ChatProvider &chat = content.env.container().get<ChatProvider>();
        // Whether a model is still offered can be decided only against this list, so it has to be
        // there before the conversation opens. The check after it fixes the starting point: the
        // default is chosen, so any change comes from the open.
        QVERIFY(content.env.settle([&] { return !chat.state().availableModels.isEmpty(); }));
        QCOMPARE(chat.state().modelName(), ChatProvider::kDefaultModelName);
        QVERIFY(content.openAndSettle(QStringLiteral("conv-104")));
        // Opening a classic conversation settles before its messages are in, and the model is read
        // from them. The 20 messages are the first page, which includes both answers changed
        // above.
        QVERIFY(content.env.settle([&] { return chat.state().messageCount() == 20; }));
        QCOMPARE(chat.state().modelName(), chosen);
    }

    // Deleting the conversation shown asks the screen for a new one.
    void deleteShownConversation()
    {
        Content content;
        content.loadListFirst();
        QVERIFY(content.openAndSettle(QStringLiteral("conv-104")));
        QSignalSpy deleted(&content.state, &ChatContentState::conversationDeleted);
        QSignalSpy notices(&content.state, &ChatContentState::notice);
        content.state.deleteConversation();
        QTRY_COMPARE(deleted.size(), 1);
        // Read as soon as the deletion signal has been seen, so the notice has to be out by then;
        // at(0) on an empty spy would abort the run.
        QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("The conversation has been deleted"));
    }

    // A workspace switch while an answer streams: the session stops and
    // nothing of it shows afterwards.
    void resetStopsTheAnswer()
    {
        Content content;
        content.env.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 60}};
        content.composer.setText(kLeavePrompt);
        QVERIFY(content.state.send());
        QVERIFY(content.env.settle([&] { return content.state.isStreaming(); }));
        // The checks below follow without any event loop in between, so the reset has to drop the
        // session, its message model and the busy state before it returns. Leaving that to a later
        // event would let the old workspace's answer show for a moment.
        content.env.container().resetScope(core::Scope::Workspace);
        QVERIFY(!content.state.session());
        QVERIFY(!content.state.conversation());
        QVERIFY(content.state.isNewConversation());
        QVERIFY(!content.state.isBusy());
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its generated meta-object code has to be
// included after it, as the last line does. Without that the test would not link.
KESTRUM_REGISTER_TEST(TestChatContentState)
#include "tst_chat_content_state.moc"
