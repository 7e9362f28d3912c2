// The classic chat API over real HTTP against the stand-in: the streamed
// completion cut every way, its failures, cancellation, and the plain calls.

#include "harness/api_test_env.h"
#include "harness/flood_proxy.h"
#include "harness/test_registry.h"
#include "services/apis/chat/chat_api.h"
#include "services/apis/common_error_response.h"

#include <QCoro/QCoroTask>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace kestrum;
using namespace kestrum::testing;
using api::ChatApi;
using models::StreamingResponse;
using standin::Json;

namespace {

// Both the faults or routes set up here and the lookup of recorded requests go by this path, so
// the two must stay spelled alike.
const QString kCompletion = QStringLiteral("/v1/chat/completion");

// Drains the generator to its end and hands back what it gave, so a test can check order and count
// at leisure. The stream and the callback are taken by value: the coroutine frame then owns them
// while it is suspended.
QCoro::Task<QList<StreamingResponse>> collect(QCoro::AsyncGenerator<StreamingResponse> stream,
                                              std::function<void(const StreamingResponse &)> onEvent = {})
{
    QList<StreamingResponse> events;
    QCORO_FOREACH(const StreamingResponse &event, stream) {
        // Stored before the callback runs, so an event on which the callback cancels is still in
        // the list.
        events.append(event);
        if (onEvent)
            onEvent(event);
    }
    co_return events;
}

// requestCarriesTheChatRequest spells out the JSON of these very values; change both together.
// Fields not set here, such as the conversation, are sent with their defaults.
models::ChatRequest chatRequest()
{
    models::ChatRequest request;
    request.message = QStringLiteral("3분기 매출 보고서를 요약해 줘");
    request.agent = QStringLiteral("assistant");
    request.model = QStringLiteral("claude-sonnet-4-5-20250929");
    request.sources = {QStringLiteral("web_search")};
    request.documentIds = {QStringLiteral("doc-7")};
    return request;
}

// "type|content" of each event.
// Type and content of each event. The stand-in opens a new conversation for
// every request, so conversation numbers read alike.
QStringList summary(const QList<StreamingResponse> &events)
{
    // Two runs of the same fixture would otherwise differ in the conversation number alone: conv-7
    // and conv-12 both become conv-N.
    static const QRegularExpression conversation(QStringLiteral("conv-\\d+"));
    QStringList out;
    for (const StreamingResponse &event : events) {
        // dump() writes the content as JSON, so a text keeps its quotes: type content_chunk with
        // content a gives content_chunk|"a".
        QString line = event.type + QLatin1Char('|') + QString::fromStdString(event.content.dump());
        out << line.replace(conversation, QStringLiteral("conv-N"));
    }
    return out;
}

// Any other event gives a placeholder instead of a JSON exception, so the comparison in the test
// fails with readable text.
QString errorText(const StreamingResponse &event)
{
    if (event.type != QLatin1String("error") || !event.content.is_object() || !event.content.contains("error"))
        return QStringLiteral("<not an error event>");
    return QString::fromStdString(event.content["error"].get<std::string>());
}

} // namespace

// Runs ChatApi against a server set up anew for each test function and data row. A test first
// steers the server, through streamOptions, a fault switch or a replaced route, and only then
// calls stream(), which posts chatRequest() and waits until the events end. What the server saw is
// read afterwards from its recorded requests and streams.
class TestChatApi : public QObject {
    Q_OBJECT

    std::unique_ptr<ApiTestEnv> m_env;
    // Borrowed from m_env, which must outlive its use; init() points it at the new server each
    // time.
    standin::Server *m_server = nullptr;
    std::unique_ptr<ChatApi> m_api;

    // Gives a reference, so an assignment changes what the server will answer. It has to happen
    // before the request that should see it.
    Json &chatData() { return m_server->data()[QStringLiteral("chat")]; }

    // Blocks until the stream is over and returns its events. The cancelling tests keep their own
    // token and pass a copy in, so they depend on copies sharing one cancelled state.
    QList<StreamingResponse> stream(api::CancelToken token = {},
                                    std::function<void(const StreamingResponse &)> onEvent = {})
    {
        return run(collect(m_api->sendMessageStream(token, chatRequest(), kLabsWorkspace),
                                      std::move(onEvent)));
    }

    // The events the fixture answer gives when read in one piece.
    QStringList wholeAnswer()
    {
        // Clears the options of an earlier request, so the reference is read without any cutting.
        // The caller has to set its own options afterwards.
        chatData()["streamOptions"] = Json::object();
        return summary(stream());
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The environment comes first
    // because the server pointer and the container are both taken from it.
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        m_server = &m_env->standin();
        m_api = std::make_unique<ChatApi>(m_env->container());
    }

    // The API object was built on the environment's container, so it goes before the environment
    // does.
    void cleanup()
    {
        m_api.reset();
        m_env.reset();
    }

    // The rows change how the same fixture is written to the wire, never what it says, so one
    // expected list serves them all. Each text is JSON that becomes the server's streamOptions.
    void anyCutGivesTheWholeAnswer_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("a piece per event") << QStringLiteral("{}");
        QTest::newRow("byte by byte") << QStringLiteral(R"({"splitEvery":1})");
        QTest::newRow("every 2 bytes") << QStringLiteral(R"({"splitEvery":2})");
        QTest::newRow("every 7 bytes") << QStringLiteral(R"({"splitEvery":7})");
        QTest::newRow("every 64 bytes") << QStringLiteral(R"({"splitEvery":64})");
        // With one byte per piece the CR and the LF can come in different reads; the pair must
        // still count as one line end.
        QTest::newRow("CRLF byte by byte, CR and LF apart") << QStringLiteral(R"({"splitEvery":1,"crlf":true})");
        QTest::newRow("CRLF every 3 bytes") << QStringLiteral(R"({"splitEvery":3,"crlf":true})");
        QTest::newRow("inside lines and characters") << QStringLiteral(R"({"splitAt":[5,6,100,329,330,331,500]})");
        QTest::newRow("paced pieces") << QStringLiteral(R"({"splitEvery":97,"delayMs":5})");
        // The end of the body alone has to finish the answer, with the same events as when the
        // marker is sent.
        QTest::newRow("no [DONE] at the end") << QStringLiteral(R"({"splitEvery":5,"withoutDone":true})");
    }

    void anyCutGivesTheWholeAnswer()
    {
        QFETCH(QString, options);
        // Taken before the row's options are set, since wholeAnswer() overwrites them. In the
        // other order both runs would be uncut and the comparison would prove nothing.
        const QStringList expected = wholeAnswer();
        QCOMPARE(expected.size(), int(chatData()["answer"].size()) + 1); // the answer, then the conversation
        // These checks pin the reference itself: two runs that broke in the same way would
        // otherwise compare equal.
        QVERIFY(expected.first().startsWith(QStringLiteral("loading_step|")));
        QVERIFY(expected.join(QString()).contains(QStringLiteral("전년 대비 12% 증가했습니다 📈")));

        chatData()["streamOptions"] = json::parse(options);
        QCOMPARE(summary(stream()), expected);
    }

    // A time stamp from the server ends in Z, while an error event made by the client carries
    // local time without it, so the ending tells whether the server's value was passed through.
    void eventsKeepTheirTimestamps()
    {
        const QList<StreamingResponse> events = stream();
        // Without this an empty answer would pass, as the loop below would check nothing.
        QVERIFY(!events.isEmpty());
        for (const StreamingResponse &event : events)
            QVERIFY2(event.timestamp.endsWith(QLatin1Char('Z')), qPrintable(event.timestamp));
    }

    void requestCarriesTheChatRequest()
    {
        // The events do not matter here; the call is made for the request it leaves in the
        // server's record.
        stream();
        const auto sent = m_server->requests("POST", kCompletion);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().header("x-org-id"), kLabsWorkspace.toUtf8());
        QCOMPARE(sent.first().header("authorization"), (QStringLiteral("Bearer ") + kMinjiToken).toUtf8());
        // What chatRequest() leaves unset is still sent, as a null conversation_id and an empty
        // keys_to_ask, not left out.
        const Json expected = Json::parse(
            R"({"conversation_id":null,"message":"3분기 매출 보고서를 요약해 줘","agent":"assistant","model":"claude-sonnet-4-5-20250929","stream":true,"sources":["web_search"],"keys_to_ask":[],"document_ids":["doc-7"]})");
        // Compared as text so that a failure prints both bodies.
        QCOMPARE(QString::fromStdString(sent.first().json().dump()), QString::fromStdString(expected.dump()));
    }

    // Three cases decide the message. A JSON object with a message gives that message, an object
    // without one gives kUnknownError, and a body that cannot be read as an object gives
    // kFailedToGetResponse.
    void errorStatusIsOneErrorEvent_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("404 with a message") << 404 << QByteArray(R"({"statusCode":404,"message":"Conversation not found"})")
                                            << QStringLiteral("Conversation not found");
        QTest::newRow("400 without a message") << 400 << QByteArray(R"({"statusCode":400})") << ChatApi::kUnknownError;
        QTest::newRow("500 with a gateway page") << 500 << QByteArray("<html><body>Bad gateway</body></html>")
                                                 << ChatApi::kFailedToGetResponse;
        // Valid JSON, but a list has no place for a message, so it counts with the unreadable
        // bodies.
        QTest::newRow("503 with a list") << 503 << QByteArray("[1,2]") << ChatApi::kFailedToGetResponse;
        // The byte ff never occurs in UTF-8, so the body is refused as a whole although it looks
        // like an object with a message.
        QTest::newRow("502 not UTF-8") << 502 << QByteArray("{\"message\":\"\xff\"}") << ChatApi::kFailedToGetResponse;
    }

    void errorStatusIsOneErrorEvent()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_server->faults().failWith("POST", kCompletion, status, body);
        const QList<StreamingResponse> events = stream();
        QCOMPARE(events.size(), 1);
        QCOMPARE(errorText(events.first()), message);
        // Stamped with the local time, without a zone.
        const QString stamp = events.first().timestamp;
        // A stamp ending in Z would parse as well, so the next check is needed to rule out UTC.
        QVERIFY2(QDateTime::fromString(stamp, Qt::ISODateWithMs).isValid(), qPrintable(stamp));
        QVERIFY(!stamp.endsWith(QLatin1Char('Z')));
    }

    // A 401 does two things at once: the listener gets its one error event with the server's
    // message, and the session is ended, seen by the empty organization and the sign-in route.
    void unauthorizedSignsOutWithOneErrorEvent()
    {
        // Starts from the home route, so that arriving at sign-in is a visible change.
        m_env->route().pushNamed(AppRoute::kHome);
        m_server->faults().failWith("POST", kCompletion, 401, R"({"statusCode":401,"message":"Unauthorized"})");
        const QList<StreamingResponse> events = stream();
        QCOMPARE(events.size(), 1);
        QCOMPARE(errorText(events.first()), QStringLiteral("Unauthorized"));
        QCOMPARE(m_env->auth().xOrgId(), QString());
        QCOMPARE(m_env->route().currentRoute(), AppRoute::kSignIn);
    }

    // A success status without any event is an empty answer, not a failure, so no error event is
    // made up for it.
    void successWithoutStreamEndsQuietly()
    {
        m_server->route("POST", kCompletion, [](const standin::Request &) {
            return standin::Response::empty(204);
        });
        QVERIFY(stream().isEmpty());
    }

    void droppedConnectionIsOneErrorEvent()
    {
        chatData()["streamOptions"] = Json::parse(R"({"splitEvery":40,"dropAfter":3})");
        // Qt 6.4 now and then reads a connection closed inside a chunked
        // body as the answer's end; the drop is tried until Qt reports it.
        QList<StreamingResponse> events;
        // (Read as an end before a whole event came, the stream gives
        // nothing at all: that is tried again too.)
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Each attempt is a new request and replaces the earlier events, so the checks after
            // the loop see one attempt only.
            events = stream();
            if (!events.isEmpty() && events.last().type == QLatin1String("error"))
                break;
        }
        // If no attempt ended in an error, either this or the next line fails: an empty list here,
        // any other last event through the placeholder of errorText().
        QVERIFY(!events.isEmpty());
        QCOMPARE(errorText(events.last()), ChatApi::kFailedToGetResponse);
        // The error must be the last event and the only one; events that arrived before the drop
        // may stand ahead of it.
        for (qsizetype i = 0; i + 1 < events.size(); ++i)
            QVERIFY(events[i].type != QLatin1String("error"));
    }

    void noServiceIsOneErrorEvent()
    {
        // Qt sends a request again when its connection closes before any
        // answer: every try is dropped.
        m_server->faults().dropConnection("POST", kCompletion, standin::FaultSwitches::kAlways);
        const QList<StreamingResponse> events = stream();
        // However often Qt sends the request again, the listener hears of one failure.
        QCOMPARE(events.size(), 1);
        QCOMPARE(errorText(events.first()), ChatApi::kFailedToGetResponse);
    }

    void malformedBytesEndWithAnErrorEvent()
    {
        // In the second piece c3 opens a two-byte character, but 28 is a plain bracket and cannot
        // continue it. The event before it is delivered, and the intact third one must not be,
        // which makes two events with the error.
        m_server->route("POST", kCompletion, [](const standin::Request &) {
            return standin::Response::streamed({"data: {\"type\":\"content_chunk\",\"content\":\"a\"}\n\n",
                                                "data: {\"type\":\"content_chunk\",\"content\":\"\xc3\x28\"}\n\n",
                                                "data: {\"type\":\"content_chunk\",\"content\":\"b\"}\n\n"},
                                               {.delayMs = 5});
        });
        const QList<StreamingResponse> events = stream();
        QCOMPARE(summary(events).first(), QStringLiteral("content_chunk|\"a\""));
        QCOMPARE(events.size(), 2);
        QCOMPARE(errorText(events.last()), ChatApi::kFailedToGetResponse);
    }

    // An answer without end, however fast it is written (a proxy on a
    // thread of its own floods it), is read no further than its cap and
    // ends as a broken one.
    void floodEndsAtItsCapWithAnErrorEvent()
    {
        // One event is 109 bytes: 41 before the text, 64 of text and 4 after it. A piece therefore
        // holds 65536 / 109 = 601 whole events.
        const QByteArray event = "data: {\"type\":\"content_chunk\",\"content\":\"" + QByteArray(64, 'a') + "\"}\n\n";
        testing::FloodProxy proxy(m_server->baseUrl(), {.floodPath = kCompletion, .floodVerb = "POST",
                                                        .piece = event.repeated(64 * 1024 / event.size())});
        QProcessEnvironment service;
        service.insert(QStringLiteral("KESTRUM_API_BASE"), proxy.baseUrl().toString());
        // Points the API at the proxy instead of the server, and must come before the request.
        // Nothing is restored, since the next test gets a new environment.
        m_env->container().setEnv(m_env->container().env().withOverrides(service));
        qint64 texts = 0;
        const QList<StreamingResponse> events = stream({}, [&texts](const StreamingResponse &) { ++texts; });
        QVERIFY(events.size() > 1);
        QCOMPARE(errorText(events.last()), ChatApi::kFailedToGetResponse);
        // The count includes the closing error event, which has no bytes in the stream; the extra
        // event size allows for it. If N events fit under the cap, N + 1 are counted.
        QVERIFY(texts * event.size() <= ChatApi::kMaxStreamBytes + event.size());
        // The proxy's thread learns of the closed connection a little later, so this waits.
        QTRY_COMPARE(proxy.floodsRunning(), 0);
        // The proxy counts what it wrote, which runs ahead of what the client read by whatever the
        // buffers between them hold. The 8 MiB leave room for that while still showing that the
        // flood was cut short.
        QVERIFY2(proxy.floodedBytes() < ChatApi::kMaxStreamBytes + 8 * 1024 * 1024,
                 qPrintable(QString::number(proxy.floodedBytes())));
    }

    void doneEndsTheStreamAndTheTransfer()
    {
        m_server->route("POST", kCompletion, [](const standin::Request &) {
            // These two literals have no comma between them and form one piece, so the event after
            // [DONE] can arrive in the same read and must still be dropped.
            QList<QByteArray> pieces{"data: {\"type\":\"content_chunk\",\"content\":\"a\"}\n\ndata: [DONE]\n\n"
                                     "data: {\"type\":\"content_chunk\",\"content\":\"after\"}\n\n"};
            // Fifty more pieces, 20 ms apart, keep the server writing for about a second, long
            // enough to notice that the client has gone.
            for (int i = 0; i < 50; ++i)
                pieces.append("data: {\"type\":\"content_chunk\",\"content\":\"late\"}\n\n");
            return standin::Response::streamed(pieces, {.delayMs = 20});
        });
        QCOMPARE(summary(stream()), QStringList{QStringLiteral("content_chunk|\"a\"")});
        QTRY_COMPARE(m_server->streams().last().state, standin::StreamRecord::State::ClientGone);
        // The list has 51 pieces, so fewer than 50 written means the transfer was cut off, not run
        // to its end.
        QVERIFY(m_server->streams().last().piecesWritten < 50);
    }

    void cancelMidStreamIsSilentAndStopsTheServer()
    {
        // Small, paced pieces make sure the answer is still under way when the first content
        // arrives.
        chatData()["streamOptions"] = Json::parse(R"({"splitEvery":30,"delayMs":15})");
        api::CancelToken token;
        // The token is cancelled inside the callback, before collect() asks for the next event.
        // The content_chunk that caused it must therefore stay the last event, with no error after
        // it.
        const QList<StreamingResponse> events = stream(token, [&](const StreamingResponse &event) {
            if (event.type == QLatin1String("content_chunk"))
                token.cancel(QStringLiteral("stopped by the user"));
        });
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.last().type, QStringLiteral("content_chunk"));
        for (const StreamingResponse &event : events)
            QVERIFY(event.type != QLatin1String("error"));
        QTRY_COMPARE(m_server->streams().last().state, standin::StreamRecord::State::ClientGone);
        // Shows that the server was stopped part of the way, since a finished answer would have
        // written all its pieces.
        QVERIFY(m_server->streams().last().piecesWritten < m_server->streams().last().piecesTotal);
    }

    void cancelBeforeTheAnswerIsSilent()
    {
        // The answer is held back for 300 ms and the cancel comes after 50, so it falls in the
        // wait for the answer.
        m_server->faults().delay("POST", kCompletion, 300);
        api::CancelToken token;
        QTimer::singleShot(50, [token]() mutable { token.cancel(); });
        QVERIFY(stream(token).isEmpty());

        // A token cancelled before the call gives the same silence: no events and no error.
        api::CancelToken already;
        already.cancel();
        QVERIFY(stream(already).isEmpty());
    }

    // No token is cancelled here. The coroutine returns after one event, which destroys the
    // generator, and that alone has to close the connection.
    void stoppingTheListenerStopsTheTransfer()
    {
        chatData()["streamOptions"] = Json::parse(R"({"splitEvery":30,"delayMs":15})");
        // The captured this lives in the lambda object, not in the coroutine frame, so the lambda
        // is kept in a local that outlives run().
        const auto firstOnly = [this]() -> QCoro::Task<QString> {
            auto events = m_api->sendMessageStream({}, chatRequest(), kLabsWorkspace);
            auto it = co_await events.begin();
            // An empty stream gives an empty text and so a failed comparison, where reading the
            // iterator would be undefined.
            co_return it != events.end() ? (*it).type : QString();
        };
        QCOMPARE(run(firstOnly()), QStringLiteral("loading_step"));
        QTRY_COMPARE(m_server->streams().last().state, standin::StreamRecord::State::ClientGone);
    }

    void plainCalls()
    {
        const auto page = run(
            m_api->getListConversation(kLabsWorkspace, {1, 2}, QStringLiteral("보고서")));
        QCOMPARE(page.data.size(), 1);
        QCOMPARE(page.data.first().title, std::optional<QString>(QStringLiteral("3분기 매출 보고서 요약")));
        auto sent = m_server->requests("GET", QStringLiteral("/v1/conversation"));
        QCOMPARE(sent.last().queryValue(QStringLiteral("keyword")), QStringLiteral("보고서"));
        QCOMPARE(sent.last().queryValue(QStringLiteral("take")), QStringLiteral("2"));

        // Only the page number is passed; the take of 20 checked below is added by the API.
        const auto messages = run(m_api->getListMessage(QStringLiteral("conv-101"), kLabsWorkspace, 1));
        QCOMPARE(messages.data.size(), 2);
        QCOMPARE(messages.data[1].metadata->webSearchSources.size(), 2);
        sent = m_server->requests("GET", QStringLiteral("/v1/conversation/list-message"));
        QCOMPARE(sent.last().queryValue(QStringLiteral("take")), QStringLiteral("20"));
        QCOMPARE(sent.last().queryValue(QStringLiteral("conversationId")), QStringLiteral("conv-101"));

        QVERIFY(run(m_api->updateConversation(QStringLiteral("conv-102"), kLabsWorkspace,
                                                         QStringLiteral("새 제목"))));
        sent = m_server->requests("PUT", QStringLiteral("/v1/conversation/:id"));
        QCOMPARE(QString::fromStdString(sent.last().json()["title"].get<std::string>()), QStringLiteral("새 제목"));

        QVERIFY(run(m_api->deleteConversation(QStringLiteral("conv-102"), kLabsWorkspace)));
        // Replaces the route from here on: the reply has status true but an empty data object. The
        // next call must return false, so neither the HTTP success nor that flag is enough to
        // report a deletion.
        m_server->route("DELETE", QStringLiteral("/v1/conversation/:id"), [](const standin::Request &) {
            return standin::Response::json(Json::parse(R"({"data":{},"status":true})"));
        });
        QVERIFY(!run(m_api->deleteConversation(QStringLiteral("conv-101"), kLabsWorkspace)));
        // An identifier stays one path segment.
        run(m_api->deleteConversation(QStringLiteral("../a/b?c"), kLabsWorkspace));
        // The raw path is compared because decoding would hide the difference. Each slash becomes
        // %2F and the question mark %3F, so the text can neither climb to another path nor start a
        // query.
        QCOMPARE(m_server->requests("DELETE", QStringLiteral("/v1/conversation/:id")).last().rawPath,
                 QByteArray("/v1/conversation/..%2Fa%2Fb%3Fc"));

        const auto settings = run(m_api->getChatSetting());
        QVERIFY(settings.data.has_value());

        const auto enhanced = run(m_api->enhancePrompt(kLabsWorkspace, QStringLiteral("요약")));
        QVERIFY(enhanced.data.has_value());
        sent = m_server->requests("POST", QStringLiteral("/v1/prompt/enhance"));
        // The whole body is compared, so any additional field would fail the test too.
        QCOMPARE(QString::fromStdString(sent.last().json().dump()), QStringLiteral(R"({"prompt":"요약"})"));

        const auto download = run(
            m_api->getPreSignedDownloadUrl(kLabsWorkspace, QStringLiteral("chat/org-1/q3-report.pdf")));
        QCOMPARE(download.data->path, std::optional<QString>(QStringLiteral("chat/org-1/q3-report.pdf")));
        QVERIFY(download.data->expiresIn.has_value());
        sent = m_server->requests("POST", QStringLiteral("/v1/utils/pre-signed-download"));
        QCOMPARE(sent.last().header("content-type"), QByteArray("application/json"));
        QCOMPARE(sent.last().header("x-org-id"), kLabsWorkspace.toUtf8());
    }

    void plainCallErrors()
    {
        // Caught by hand because the fields of the error are checked, not just its type.
        try {
            run(m_api->getListMessage(QStringLiteral("nope"), kLabsWorkspace, 1));
            QFAIL("no error");
        } catch (const api::CommonErrorResponse &error) {
            QCOMPARE(error.httpStatus, 404);
            QCOMPARE(error.messageText(), QStringLiteral("Conversation not found"));
        }
        // A reply that cannot be read is reported as ResponseFormatError, apart from the
        // CommonErrorResponse that carries a server's refusal.
        m_server->faults().malformedBody("GET", QStringLiteral("/v1/chat/settings"));
        QVERIFY_THROWS_EXCEPTION(api::ResponseFormatError, run(m_api->getChatSetting()));
    }
};

// The class is declared in a source file with Q_OBJECT, so the generated moc file has to be
// included below it.
KESTRUM_REGISTER_TEST(TestChatApi)
#include "tst_chat_api.moc"
