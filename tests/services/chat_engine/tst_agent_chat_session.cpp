// An agent conversation over real HTTP against the stand-in: a whole answer,
// the ways an answer ends early, cancel, and one answer at a time.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/flood_proxy.h"
#include "harness/test_registry.h"
#include "services/chat_engine/agent_chat_session.h"

#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::chat;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kChat = QStringLiteral("/v1/agent/:id/chat");
const QString kAgent = QStringLiteral("agent-hr");

api::AgentChatRequest prompt(const QString &text = QStringLiteral("연차는 며칠인가요?"))
{
    api::AgentChatRequest request;
    request.message = text;
    return request;
}

Json textEvent(const char *text)
{
    return Json{{"type", "text"}, {"content", text}};
}

} // namespace

class TestAgentChatSession : public QObject {
    Q_OBJECT

    std::unique_ptr<ApiTestEnv> m_env;
    // Not owned here: it belongs with m_env and is fetched anew in init().
    FakeClock *m_clock = nullptr;
    // Built on the container of m_env, so it must go before it. It is declared after m_env for the
    // same reason, as members are destroyed in reverse order.
    std::unique_ptr<AgentChatSession> m_session;

    Json &agentData() { return m_env->standin().data()[QStringLiteral("agent")]; }
    // Needs at least one message, since constLast() must not be called on an empty list. The tests
    // call it after send(), which adds the prompt and the reply at once.
    const AgentMessageModel &last() { return m_session->controller().messages().constLast(); }

    // Sends and waits until the answer's stream ended, then lets the reveal
    // catch up.
    void answer(const QString &text = QStringLiteral("연차는 며칠인가요?"))
    {
        // The spy has to exist before the prompt is sent, or it could miss the signal.
        QSignalSpy ended(m_session.get(), &AgentChatSession::streamEnded);
        QVERIFY(m_session->send(kAgent, prompt(text)));
        QVERIFY(ended.wait(30000));
        QCOMPARE(ended.size(), 1);
        // A minute on the fake clock passes at once and is enough for the reveal to finish, so
        // callers see the message in its final status.
        m_clock->advance(60000);
    }

private Q_SLOTS:
    void init()
    {
        // A new environment for each test keeps routes, faults, answers and recorded requests from
        // reaching the next one.
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.fakeClock = true});
        m_clock = m_env->fakeClock();
        m_session = std::make_unique<AgentChatSession>(m_env->container());
    }

    void cleanup()
    {
        // The session goes first because it was built on the environment's container.
        m_session.reset();
        m_env.reset();
    }

    void wholeAnswer()
    {
        QSignalSpy titles(m_session.get(), &AgentChatSession::titleReceived);
        QSignalSpy revealed(m_session.get(), &AgentChatSession::textRevealed);
        answer();
        const QList<AgentMessageModel> &messages = m_session->controller().messages();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.first().text, QStringLiteral("연차는 며칠인가요?"));
        QVERIFY(messages.first().isUser());
        const AgentMessageModel &reply = messages.last();
        QCOMPARE(reply.status, MessageStatus::complete);
        QCOMPARE(reply.text, QStringLiteral("입사 1년 차에는 **15일**의 연차가 주어집니다 🌴 [1](citation://doc-12?title=%ED%9C%B4%EA%B0%80)."));
        QCOMPARE(m_session->displayText(reply.id), reply.text);
        QCOMPARE(reply.citations.size(), 1);
        QCOMPARE(QString::fromUtf8(json::dump((*reply.metadata)["followUpQuestions"])),
                 QStringLiteral(R"(["반차도 있나요?","How is leave carried over?"])"));
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first().first().toString(), QStringLiteral("휴가 규정 문의"));
        // More than one signal shows that the text came into view in steps and not all at once.
        QVERIFY(revealed.size() > 1);
        const AgentChatState &state = m_session->controller().state();
        // No id was set before the prompt, so this one came with the answer. The first half of the
        // condition guards the access in the second.
        QVERIFY(state.agentConversationId && state.agentConversationId->startsWith(QStringLiteral("aconv-")));
        QVERIFY(!state.isLoading && !state.isStreaming);
        QVERIFY(!m_session->isBusy());

        // The next prompt continues the conversation.
        m_env->standin().clearRequests();
        // The recorded requests were cleared just before, so the one found below is the second
        // prompt, and it must carry the id received with the first answer.
        answer(QStringLiteral("반차도 있나요?"));
        const auto sent = m_env->standin().requests("POST", kChat);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(sent.first().json()["conversationId"].get<std::string>()), *state.agentConversationId);
        // Two prompts and two replies; the second pair is added to the first.
        QCOMPARE(m_session->controller().messages().size(), 4);
    }

    // The message completes only once its text is all shown.
    void completesAfterTheReveal()
    {
        // 40 characters in a single event, so they all arrive together and the steps seen below
        // come from the reveal alone.
        agentData()["answer"] = Json::array({textEvent("0123456789012345678901234567890123456789")});
        QSignalSpy ended(m_session.get(), &AgentChatSession::streamEnded);
        QVERIFY(m_session->send(kAgent, prompt()));
        QVERIFY(ended.wait(10000));
        QCOMPARE(last().status, MessageStatus::streaming);
        // The first two characters show before the clock has moved; each tick then adds two more.
        QCOMPARE(m_session->displayText(last().id), QStringLiteral("01"));
        m_clock->advance(StreamRevealBuffer::kDesktopTickMs);
        QCOMPARE(m_session->displayText(last().id), QStringLiteral("0123"));
        // 36 characters are left. At two a tick they take 18 ticks, so 30 are more than enough.
        m_clock->advance(StreamRevealBuffer::kDesktopTickMs * 30);
        QCOMPARE(last().status, MessageStatus::complete);
        QCOMPARE(m_session->displayText(last().id), last().text);
    }

    // The service refuses the prompt: the answer is an error with its message.
    void errorStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("inactive") << 403 << QByteArray(R"({"statusCode":403,"message":"Agent is inactive"})") << QStringLiteral("Agent is inactive");
        // The body is no JSON and so has no message to show; the handler's default text takes its
        // place.
        QTest::newRow("no message") << 502 << QByteArray("<html>Bad gateway</html>") << AgentStreamHandler::kDefaultError;
    }

    void errorStatus()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        // The refusal comes in place of a stream, yet streamEnded is still sent: answer() waits
        // for it.
        m_env->standin().faults().failWith("POST", kChat, status, body);
        answer();
        QCOMPARE(last().status, MessageStatus::error);
        QCOMPARE(last().text, text);
        QVERIFY(!m_session->controller().state().isLoading);
        QVERIFY(!m_session->isBusy());
    }

    void errorEventEndsTheAnswer()
    {
        // The error stands in the middle on purpose. Its text replaces the part already received,
        // and neither the later text nor the status complete after it may change the message
        // again.
        agentData()["answer"] = Json::array({textEvent("part"), Json{{"type", "error"}, {"content", "한도 초과"}},
                                             textEvent("more"), Json{{"type", "status"}, {"content", "complete"}}});
        answer();
        QCOMPARE(last().status, MessageStatus::error);
        QCOMPARE(last().text, QStringLiteral("한도 초과"));
        QVERIFY(!m_session->controller().state().isStreaming);
    }

    // Without its end line, or broken off, an answer keeps what arrived and
    // is incomplete, never complete.
    void endsEarly_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("no end line") << QStringLiteral(R"({"withoutDone":true})");
        QTest::newRow("dropped") << QStringLiteral(R"({"splitEvery":60,"dropAfter":2})");
    }

    void endsEarly()
    {
        QFETCH(QString, options);
        agentData()["answer"] = Json::array({textEvent("앞부분 "), textEvent("뒷부분 "), textEvent("셋째 "), textEvent("넷째 "),
                                             textEvent("다섯째 "), textEvent("여섯째")});
        agentData()["streamOptions"] = json::parse(options);
        answer();
        QCOMPARE(last().status, MessageStatus::incomplete);
        // How much arrives differs between the rows, so only the beginning is fixed here.
        QVERIFY(last().text.startsWith(QStringLiteral("앞부분")));
        QCOMPARE(m_session->displayText(last().id), last().text);
        QVERIFY(!m_session->controller().state().isStreaming);
    }

    void bytesThatAreNoText()
    {
        m_env->standin().route("POST", kChat, [](const standin::Request &) {
            // The byte 0xff never occurs in UTF-8, so the second event can't be read as text. The
            // first event's text is kept, and the end line that follows doesn't make the answer
            // complete.
            return standin::Response::streamed({"data: {\"type\":\"text\",\"content\":\"ok\"}\n\n", "data: \xff\n\n", "data: [DONE]\n\n"});
        });
        answer();
        QCOMPARE(last().status, MessageStatus::incomplete);
        QCOMPARE(last().text, QStringLiteral("ok"));
    }

    // An answer without end stops at its cap and ends with the text up to
    // it and the notice of an incomplete answer; nothing more is read. The
    // events of one piece of it are told as one change.
    void endlessAnswerStopsAtItsCap_data()
    {
        QTest::addColumn<int>("pieceChars");
        // A value of -1 means the length isn't known beforehand, because the cap on bytes ends the
        // answer and not the one on characters.
        QTest::addColumn<qsizetype>("expectedChars");
        // Small events: the bytes on the wire reach their cap first.
        QTest::newRow("many small events") << 8 << qsizetype(-1);
        QTest::newRow("long text events") << 4096 << AgentChatSession::kMaxAnswerChars;
    }
    void endlessAnswerStopsAtItsCap()
    {
        QFETCH(int, pieceChars);
        QFETCH(qsizetype, expectedChars);
        // The size of the whole event matters as much as its text: with 8 characters most of the
        // bytes are the JSON around them, with 4096 nearly all are text.
        const QByteArray event = standin::sseData(Json{{"type", "text"}, {"content", std::string(pieceChars, 'a')}});
        m_env->standin().route("POST", kChat, [event](const standin::Request &) {
            standin::StreamOptions endless;
            endless.rounds = standin::StreamOptions::kEndless;
            // The division rounds down, so a piece holds only whole events and comes to at most 64
            // KiB. The stream repeats it without end.
            return standin::Response::streamed({event.repeated(64 * 1024 / event.size())}, endless);
        });
        QSignalSpy changes(m_session.get(), &AgentChatSession::messageChanged);
        answer();
        QCOMPARE(last().status, MessageStatus::incomplete);
        QVERIFY(!last().text.isEmpty());
        // For small events the bytes read are worked out from the text: 800 characters in pieces
        // of 8 are 100 events, so 100 times the event's size. That must stay under twice the byte
        // cap.
        if (expectedChars > 0)
            QCOMPARE(last().text.size(), expectedChars);
        else
            QVERIFY(last().text.size() * qint64(event.size()) / pieceChars < 2 * AgentChatSession::kMaxAnswerBytes);
        QCOMPARE(m_session->displayText(last().id), last().text);
        QVERIFY(!m_session->isAnswering());
        QTRY_COMPARE(m_env->standin().streams().last().state, standin::StreamRecord::State::ClientGone);
        // Far fewer changes than events.
        const qsizetype events = last().text.size() / pieceChars;
        // Fewer than one change for every 20 events, which holds only if the events of one piece
        // are told together. Long events are left out, as few of them fit into a piece.
        if (expectedChars < 0)
            QVERIFY2(changes.size() < events / 20, qPrintable(QStringLiteral("%1 changes for %2 events").arg(changes.size()).arg(events)));
    }

    // However fast the service writes, the answer is read no further than
    // its cap: a proxy on a thread of its own floods it, and what the proxy
    // wrote is what the client took (and what waits in the system's
    // buffers). A line that never ends is not held past the cap either.
    void floodIsReadNoFurtherThanItsCap_data()
    {
        QTest::addColumn<QByteArray>("piece");
        const QByteArray event = standin::sseData(Json{{"type", "text"}, {"content", std::string(64, 'a')}});
        QTest::newRow("text events") << event.repeated(64 * 1024 / event.size());
        // No line break ever comes, so no event is ever finished and the text can stay empty. What
        // is tested is that the unfinished line isn't collected without limit.
        QTest::newRow("one line without end") << QByteArray(64 * 1024, 'a').prepend("data: {\"type\":\"text\",\"content\":\"");
    }
    void floodIsReadNoFurtherThanItsCap()
    {
        QFETCH(QByteArray, piece);
        // The proxy answers POST requests under this path with the piece over and over, from its
        // own thread, so a busy test thread doesn't slow it down.
        FloodProxy proxy(m_env->standin().baseUrl(), {.floodPath = QStringLiteral("/v1/agent/"), .floodVerb = "POST",
                                                      .piece = piece});
        QProcessEnvironment service;
        service.insert(QStringLiteral("KESTRUM_API_BASE"), proxy.baseUrl().toString());
        // Only the service address changes; the rest of the environment is kept. The session
        // already exists by now, so this relies on the address being looked up when the prompt is
        // sent.
        m_env->container().setEnv(m_env->container().env().withOverrides(service));
        answer();
        QCOMPARE(last().status, MessageStatus::incomplete);
        // Only an upper bound, because the line without end yields no text.
        QVERIFY(last().text.size() <= AgentChatSession::kMaxAnswerChars);
        // Wait for the flood to stop before reading its byte count, which would still be growing
        // otherwise.
        QTRY_COMPARE(proxy.floodsRunning(), 0);
        // The 8 MiB on top of the cap leave room for bytes the proxy has written but the client
        // never read.
        QVERIFY2(proxy.floodedBytes() < AgentChatSession::kMaxAnswerBytes + 8 * 1024 * 1024,
                 qPrintable(QString::number(proxy.floodedBytes())));
    }

    // A stream that stays silent for the idle limit ends as one that broke
    // off: with the text that came, incomplete.
    void silentStreamEndsAsBrokenOff()
    {
        agentData()["answer"] = Json::array({textEvent("첫 조각 "), textEvent("끝")});
        agentData()["streamOptions"] = Json{{"holdAfter", 1}};
        QSignalSpy ended(m_session.get(), &AgentChatSession::streamEnded);
        QVERIFY(m_session->send(kAgent, prompt()));
        // The whole first piece has to be on display before the clock jumps. Otherwise the clock
        // could pass the limit before any text had come.
        QVERIFY(m_env->settle([&] { return m_session->displayText(last().id) == QStringLiteral("첫 조각 "); }));
        // Stops one second short of the limit. The 2000 further down then lead to one second past
        // it, so both sides of the limit are checked.
        m_clock->advance(std::chrono::milliseconds(api::kStreamIdleLimit).count() - 1000);
        // Gives an end that came too early the chance to be delivered, so that the empty spy means
        // something.
        drainEvents();
        QVERIFY(ended.isEmpty());
        QCOMPARE(last().status, MessageStatus::streaming);
        m_clock->advance(2000);
        QTRY_COMPARE(ended.size(), 1);
        m_clock->advance(1000);
        QCOMPARE(last().status, MessageStatus::incomplete);
        QCOMPARE(last().text, QStringLiteral("첫 조각 "));
        QTRY_COMPARE(m_env->standin().streams().last().state, standin::StreamRecord::State::ClientGone);
    }

    void cancelKeepsTheText()
    {
        agentData()["answer"] = Json::array({textEvent("첫 조각 "), textEvent("둘째 "), textEvent("셋째")});
        // The delay is real time between events, so that the cancel falls after the first piece
        // and before the second.
        agentData()["streamOptions"] = Json::parse(R"({"delayMs":150})");
        QSignalSpy revealed(m_session.get(), &AgentChatSession::textRevealed);
        QSignalSpy ended(m_session.get(), &AgentChatSession::streamEnded);
        QVERIFY(m_session->send(kAgent, prompt()));
        QVERIFY(revealed.wait(10000));
        m_session->cancel();
        // Checked without going back to the event loop: cancel() sends streamEnded before it
        // returns.
        QCOMPARE(ended.size(), 1);
        // A stop by the user counts as complete, unlike a stream that breaks off, which is
        // incomplete. The text received but not yet revealed is shown at once.
        QCOMPARE(last().status, MessageStatus::complete);
        QCOMPARE(last().text, QStringLiteral("첫 조각 "));
        QCOMPARE(m_session->displayText(last().id), last().text);
        QVERIFY(!m_session->isAnswering());
        // Nothing more arrives: the stand-in sees the connection go.
        QTRY_COMPARE(m_env->standin().streams().last().state, standin::StreamRecord::State::ClientGone);
        // Lets late data or a second end signal come through, if there were one; text and count
        // must stay the same.
        drainEvents();
        QCOMPARE(last().text, QStringLiteral("첫 조각 "));
        QCOMPARE(ended.size(), 1);
    }

    void cancelBeforeTheAnswer()
    {
        // Holds the reply back, so the cancel meets a request that has no answer yet. The message
        // ends complete and empty, not as an error.
        m_env->standin().faults().delay("POST", kChat, 300);
        QVERIFY(m_session->send(kAgent, prompt()));
        m_session->cancel();
        QCOMPARE(last().status, MessageStatus::complete);
        QCOMPARE(last().text, QString());
        drainEvents();
        QCOMPARE(last().status, MessageStatus::complete);
        QVERIFY(!m_session->controller().state().isLoading);
    }

    // The stream has ended but its text is still being revealed: the answer
    // is still being given, and a stop shows all of it at once, complete.
    void cancelWhileRevealing()
    {
        agentData()["answer"] = Json::array({textEvent("0123456789012345678901234567890123456789")});
        QSignalSpy ended(m_session.get(), &AgentChatSession::streamEnded);
        QVERIFY(m_session->send(kAgent, prompt()));
        QVERIFY(ended.wait(10000));
        // The two differ here: isBusy() ends with the stream, while isAnswering() lasts until the
        // text is all revealed. It is the latter that makes send() refuse the next prompt.
        QVERIFY(!m_session->isBusy());
        QVERIFY(m_session->isAnswering());
        QVERIFY(!m_session->send(kAgent, prompt(QStringLiteral("또 질문"))));
        QCOMPARE(m_session->displayText(last().id), QStringLiteral("01"));
        m_session->cancel();
        // The first signal came from the end of the stream, the second from the cancel, so a
        // listener can hear streamEnded twice for one answer.
        QCOMPARE(ended.size(), 2);
        QVERIFY(!m_session->isAnswering());
        QCOMPARE(last().status, MessageStatus::complete);
        QCOMPARE(m_session->displayText(last().id), QStringLiteral("0123456789012345678901234567890123456789"));
        m_clock->advance(StreamRevealBuffer::kDesktopTickMs * 30); // no late reveal step
        QCOMPARE(last().status, MessageStatus::complete);
        // The refused prompt has left no message behind.
        QCOMPARE(m_session->controller().messages().size(), 2);
    }

    // A second prompt while an answer runs is refused; the first finishes.
    void oneAnswerAtATime()
    {
        // Spaces the events out so that the first answer takes some time.
        agentData()["streamOptions"] = Json::parse(R"({"delayMs":20})");
        QSignalSpy ended(m_session.get(), &AgentChatSession::streamEnded);
        QVERIFY(m_session->send(kAgent, prompt()));
        QVERIFY(!m_session->send(kAgent, prompt(QStringLiteral("또 질문"))));
        // The prompt and its reply are in the list as soon as send() returns, and the refused
        // prompt added none.
        QCOMPARE(m_session->controller().messages().size(), 2);
        QVERIFY(ended.wait(10000));
        m_clock->advance(60000);
        QCOMPARE(last().status, MessageStatus::complete);
        // The refusal happens in the session; the second prompt never reaches the service.
        QCOMPARE(m_env->standin().requests("POST", kChat).size(), 1);
    }

    void seedFromHistory()
    {
        AgentMessageModel stored = AgentMessageModel::assistantStub(QDateTime(), MessageStatus::complete);
        stored.setMetadata(Json{{"canvas", {{"id", "cv-7"}, {"title", "t"}, {"kind", "text"}, {"delta", ""}, {"finished", true}}}});
        QVERIFY(m_session->seed(QStringLiteral("aconv-1"), {AgentMessageModel::user(QStringLiteral("q"), std::nullopt, QDateTime()), stored}));
        QCOMPARE(m_session->controller().messages().size(), 2);
        // Seeding also enters the canvas found in a message's metadata into the owner table, under
        // that message's id.
        QCOMPARE(m_session->controller().getCanvasOwner(QStringLiteral("cv-7")), stored.id);
        QCOMPARE(m_session->controller().state().agentConversationId, QStringLiteral("aconv-1"));

        agentData()["streamOptions"] = Json::parse(R"({"delayMs":20})");
        QVERIFY(m_session->send(kAgent, prompt()));
        // While an answer runs, seed() refuses and changes nothing, even with an empty history.
        // The request checked below still carries the seeded conversation id.
        QVERIFY(!m_session->seed(std::nullopt, {}));
        QTRY_COMPARE(m_env->standin().requests("POST", kChat).size(), 1);
        const auto sent = m_env->standin().requests("POST", kChat);
        QCOMPARE(sent.first().json()["conversationId"], Json("aconv-1"));
    }

    // The stored history shows without the suggestions and file questions
    // of its turns; an older page put before it leaves the messages shown
    // as they are (the canvas card stays where it shows), and the answer
    // to a file confirmed against the older page's question gets that file.
    void historyShownAndAnOlderPage()
    {
        // Fixed ids let the page below repeat messages that are already held. The metadata text
        // null stands for none.
        const auto message = [](bool user, const char *id, const char *metadata) {
            AgentMessageModel made = user ? AgentMessageModel::user(QString(), std::nullopt, QDateTime())
                                          : AgentMessageModel::assistantStub(QDateTime(), MessageStatus::complete);
            made.id = QString::fromLatin1(id);
            made.setMetadata(json::parse(QByteArray(metadata)));
            return made;
        };
        // From here on these two names hide the helpers prompt() and answer() within this test.
        const AgentMessageModel prompt = message(true, "u2", R"({"documentIds":["doc-52"]})");
        const AgentMessageModel answer =
            message(false, "a2", R"({"canvas":{"id":"cv-1"},"followUpQuestions":["Next?"]})");
        QVERIFY(m_session->seed(QStringLiteral("aconv-1"), {prompt, answer}));
        // Sorted, so that the order of the keys doesn't matter. An id that isn't held gives an
        // empty list too, which is why the order of ids is checked separately.
        const auto keys = [&](const QString &id) {
            const AgentMessageModel *held = m_session->controller().message(id);
            QStringList found;
            if (held && held->metadata) {
                for (const auto &item : held->metadata->items())
                    found << QString::fromStdString(item.key());
            }
            found.sort();
            return found;
        };
        QCOMPARE(keys(u"a2"_qs), QStringList{u"canvas"_qs});

        // Offers doc-52 as a candidate, the very file that u2 was sent with, and carries the same
        // canvas as a2.
        const AgentMessageModel question = message(
            false, "a1",
            R"({"canvas":{"id":"cv-1"},"filenameResolution":{"candidates":[{"doc_id":"doc-52","file_name":"Q3.xlsx"}]}})");
        // The page overlaps the messages held: u2 and a2 are skipped and only u1 and a1 go in
        // front.
        m_session->prependHistory({message(true, "u1", "null"), question, prompt, answer});
        QStringList order;
        for (const AgentMessageModel &held : m_session->controller().messages())
            order << held.id;
        QCOMPARE(order, (QStringList{u"u1"_qs, u"a1"_qs, u"u2"_qs, u"a2"_qs}));
        // Nothing is left of its metadata: the question isn't offered again, and the canvas cv-1
        // already shows on a2.
        QCOMPARE(keys(u"a1"_qs), QStringList{});
        // A held message does gain something from an older page. u2 names doc-52, a1 lists it as
        // Q3.xlsx, so a2, the answer after u2, gets that file as its resolved source.
        QCOMPARE(keys(u"a2"_qs), (QStringList{u"canvas"_qs, u"resolvedSource"_qs}));
        QCOMPARE(m_session->controller().getCanvasOwner(u"cv-1"_qs), u"a2"_qs);
        const Json resolved = *m_session->controller().message(u"a2"_qs)->metadataValue("resolvedSource");
        QCOMPARE(resolved, Json({{"fileName", "Q3.xlsx"}, {"docId", "doc-52"}}));
    }
};

KESTRUM_REGISTER_TEST(TestAgentChatSession)
#include "tst_agent_chat_session.moc"
