// The agent API over real HTTP against the stand-in: the agent chat's body,
// its byte stream cut every way, errors, cancellation, and the plain calls.

#include "core/utf8_line_reader.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "services/apis/agent/agent_api.h"
#include "services/apis/agent/agent_chat_request.h"
#include "services/apis/common_error_response.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <QTimer>

using namespace kestrum;
using namespace kestrum::testing;
using api::AgentApi;
using api::AgentChatRequest;
using standin::Json;

// Exercises AgentApi against a local HTTP server that keeps the requests it receives and can be
// told to split, delay, drop or fail its answers. A test first shapes the server through
// agentData, route or faults, then calls the API, since a change made afterwards would miss the
// request. chat() returns once the answer has begun, with a conversation id and a byte stream;
// readAll drains the stream and payloads turns its bytes into events. Failures before the answer
// starts are thrown from chat(), later ones come out of the stream and end up in Read::failure.
Q_DECLARE_METATYPE(kestrum::api::AgentChatRequest)

namespace {

// The route pattern, not a real path: it selects recorded requests and places faults whatever the
// agent id, which the server exposes as the "id" parameter.
const QString kChat = QStringLiteral("/v1/agent/:id/chat");

// What a reader of the byte stream got.
struct Read {
    // Bytes received before a failure are kept, so a test can check how much got through.
    QByteArray bytes;
    int chunks = 0;
    QString failure; // "cancelled", "network" or empty
};

// The stream and callback are taken by value so that they live in the coroutine's frame across its
// suspensions; references to a caller's temporaries could dangle. This also ties the stream's
// lifetime to the read. The callback gets the stream and the number of chunks so far, counted from
// 1.
QCoro::Task<Read> readAll(api::ByteChunkStream stream, std::function<void(api::ByteChunkStream &, int)> onChunk = {})
{
    Read read;
    try {
        // An empty optional marks the normal end of the answer; cancellation and network failure
        // arrive as exceptions instead.
        while (std::optional<QByteArray> chunk = co_await stream.next()) {
            read.bytes += *chunk;
            ++read.chunks;
            if (onChunk)
                onChunk(stream, read.chunks);
        }
    } catch (const api::RequestCancelled &) {
        // The callback runs inside the try block too, so a RequestCancelled it throws is recorded
        // like one from the stream. Exceptions of other types pass on to whoever awaits the read.
        read.failure = QStringLiteral("cancelled");
    } catch (const api::NetworkFailure &) {
        read.failure = QStringLiteral("network");
    }
    co_return read;
}

// The "data:" payloads of an answer.
QStringList payloads(const QByteArray &bytes)
{
    core::Utf8LineReader reader;
    QStringList out;
    // Each line is converted to a QString at once, so no view is kept beyond the call. Lines that
    // carry no payload, such as the blank ones between events, are skipped.
    const auto take = [&out](const QList<QByteArrayView> &lines) {
        for (const QByteArrayView line : lines) {
            if (auto payload = core::dataLinePayload(QString::fromUtf8(line)))
                out << *payload;
        }
    };
    take(reader.feed(bytes));
    // Must follow feed: it collects what the reader still holds when the bytes end without a final
    // line break.
    take(reader.finish());
    return out;
}

// Keys come out in the order they were inserted, so comparing two dumps checks the order of keys
// as well as their values.
QString dump(const Json &value)
{
    return QString::fromStdString(value.dump());
}

} // namespace

class TestAgentApi : public QObject {
    Q_OBJECT

    std::unique_ptr<ApiTestEnv> m_env;
    // Borrowed from m_env; it is valid from init until cleanup destroys the environment.
    standin::Server *m_server = nullptr;
    std::unique_ptr<AgentApi> m_api;

    // Returns a reference into the server's live data, so assigning through it changes what the
    // server answers next.
    Json &agentData() { return m_server->data()[QStringLiteral("agent")]; }

    // Returns when the answer has started, not when it has ended; the caller still has to read
    // answerBytes. The request is a copy, so the message filled in here does not show in the
    // caller's object.
    api::AgentChatStreamResult chat(AgentChatRequest request = {}, api::CancelToken token = {},
                                    const QString &agentId = QStringLiteral("agent-hr"))
    {
        if (request.message.isEmpty())
            request.message = QStringLiteral("연차는 며칠인가요?");
        return run(m_api->chatAgent(agentId, std::move(request), token));
    }

    // The stream is expected to hold the configured events, one payload per event, followed by the
    // closing "[DONE]".
    QStringList expectedPayloads()
    {
        QStringList out;
        for (const Json &event : agentData()["answer"])
            out << dump(event);
        out << QStringLiteral("[DONE]");
        return out;
    }

private Q_SLOTS:
    // Runs before each test function and each data row, so stream options, faults and recorded
    // requests do not carry over.
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        m_server = &m_env->standin();
        m_api = std::make_unique<AgentApi>(m_env->container());
    }

    void cleanup()
    {
        // The API was built on the environment's container, so it has to go before the environment
        // does.
        m_api.reset();
        m_env.reset();
    }

    void fileEntries_data()
    {
        QTest::addColumn<QString>("attachment");
        QTest::addColumn<QString>("entry"); // "" for none
        // A type that is given is passed on as it is, even though the .pdf name would suggest
        // another.
        QTest::newRow("path and type") << QStringLiteral(R"({"path":"chat/a.pdf","name":"a.pdf","mimeType":"application/x-custom"})")
                                       << QStringLiteral(R"({"key":"chat/a.pdf","name":"a.pdf","mime_type":"application/x-custom"})");
        // Without a path the uploadedPath serves as the key, and the missing type is derived from
        // the .png name.
        QTest::newRow("uploaded path only") << QStringLiteral(R"({"uploadedPath":"chat/b.png","name":"b.png"})")
                                            << QStringLiteral(R"({"key":"chat/b.png","name":"b.png","mime_type":"image/png"})");
        // An empty mimeType counts as missing, so the type again comes from the name.
        QTest::newRow("type from the name") << QStringLiteral(R"({"path":"chat/보고서.pdf","name":"보고서.pdf","mimeType":""})")
                                            << QStringLiteral(R"({"key":"chat/보고서.pdf","name":"보고서.pdf","mime_type":"application/pdf"})");
        // When neither the attachment nor its extension yields a type, mime_type is left out
        // instead of being sent empty.
        QTest::newRow("unknown extension") << QStringLiteral(R"({"path":"chat/c.zzqx","name":"c.zzqx"})")
                                           << QStringLiteral(R"({"key":"chat/c.zzqx","name":"c.zzqx"})");
        // A missing name is treated differently from a missing type: it is sent as an empty
        // string.
        QTest::newRow("no name") << QStringLiteral(R"({"path":"chat/d"})") << QStringLiteral(R"({"key":"chat/d","name":""})");
        // For a canvas source the type becomes text/markdown, overriding both the given type and
        // the .pdf name, and the source type is passed along.
        QTest::newRow("canvas") << QStringLiteral(R"({"path":"canvas/e","name":"e.pdf","mimeType":"application/pdf","sourceType":"canvas"})")
                                << QStringLiteral(R"({"key":"canvas/e","name":"e.pdf","mime_type":"text/markdown","source_type":"canvas"})");
        QTest::newRow("no key") << QStringLiteral(R"({"name":"f.pdf"})") << QString();
        // The fallback to uploadedPath depends on path being absent, not empty: an empty path
        // yields no entry although uploadedPath is filled.
        QTest::newRow("empty path") << QStringLiteral(R"({"path":"","uploadedPath":"chat/g","name":"g"})") << QString();
    }

    void fileEntries()
    {
        QFETCH(QString, attachment);
        QFETCH(QString, entry);
        const std::optional<Json> made = AgentChatRequest::fileEntry(json::parse(attachment));
        // No entry is mapped to an empty string, which matches the rows that expect none.
        QCOMPARE(made ? dump(*made) : QString(), entry);
    }

    void bodies_data()
    {
        QTest::addColumn<AgentChatRequest>("request");
        QTest::addColumn<QString>("body");

        AgentChatRequest plain;
        plain.message = QStringLiteral("안녕");
        // These options are set but empty, which must have the same effect as leaving them unset.
        plain.conversationId = QString();
        plain.model = QString();
        plain.canvasId = QString();
        plain.targetConversationId = QString();
        // An attachment without a key produces no entry, and with no entries left the "files" key
        // is dropped instead of being sent as an empty array.
        plain.attachments = {Json::parse(R"({"name":"no key"})")};
        // False is a value of its own here: it is sent, whereas an unset option, as in the empty
        // template row, is left out.
        plain.webSearchEnabled = false;
        QTest::newRow("empty options left out, false sent") << plain
                                                            << QStringLiteral(R"({"message":"안녕","stream":true,"web_search_enabled":false})");

        AgentChatRequest full;
        full.message = QStringLiteral("Draft the memo");
        full.conversationId = QStringLiteral("aconv-1");
        // The second attachment has no path and is skipped, so "files" holds one entry for two
        // attachments.
        full.attachments = {Json::parse(R"({"path":"chat/a.pdf","name":"a.pdf"})"), Json::parse(R"({"name":"x"})")};
        full.canvasTemplate = QStringLiteral("custom_upload");
        full.canvasTemplateFile = Json::parse(R"({"key":"tpl/memo.docx","name":"memo.docx"})");
        full.model = QStringLiteral("gpt-4.1");
        full.documentIds = {QStringLiteral("doc-12")};
        full.webSearchEnabled = true;
        full.canvasId = QStringLiteral("canvas-3");
        full.sources = {QStringLiteral("gmail"), QStringLiteral("slack")};
        full.targetConversationId = QStringLiteral("aconv-9");
        QTest::newRow("every key in order")
            << full
            << QStringLiteral(R"({"message":"Draft the memo","stream":true,"conversationId":"aconv-1","files":[{"key":"chat/a.pdf","name":"a.pdf","mime_type":"application/pdf"}],"canvas_template":"custom_upload","canvas_template_file":{"key":"tpl/memo.docx","name":"memo.docx"},"model":"gpt-4.1","document_ids":["doc-12"],"web_search_enabled":true,"canvas_id":"canvas-3","sources":["gmail","slack"],"target_conversation_id":"aconv-9"})");

        AgentChatRequest emptyTemplateFile;
        emptyTemplateFile.message = QStringLiteral("m");
        emptyTemplateFile.canvasTemplateFile = Json::object();
        QTest::newRow("empty template file left out") << emptyTemplateFile
                                                      << QStringLiteral(R"({"message":"m","stream":true})");
    }

    void bodies()
    {
        QFETCH(AgentChatRequest, request);
        QFETCH(QString, body);
        QCOMPARE(dump(request.toJson()), body);
    }

    void bodyGoesOutAsBuilt()
    {
        AgentChatRequest request;
        request.message = QStringLiteral("연차는 며칠인가요?");
        request.model = QStringLiteral("claude-sonnet-4-5-20250929");
        request.webSearchEnabled = false;
        // chat gets a copy, so request still holds what was built and can be compared with what
        // was sent.
        api::AgentChatStreamResult result = chat(request);
        // Reads the answer to its end so that the exchange is over before the recorded requests
        // are examined.
        run(readAll(std::move(result.answerBytes)));
        const auto sent = m_server->requests("POST", kChat);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().param(QStringLiteral("id")), QStringLiteral("agent-hr"));
        QCOMPARE(dump(sent.first().json()), dump(request.toJson()));
        // The token and workspace come from the environment's signed-in session; the test sets
        // neither on the request.
        QCOMPARE(sent.first().header("authorization"), (QStringLiteral("Bearer ") + kMinjiToken).toUtf8());
        QCOMPARE(sent.first().header("x-org-id"), kLabsWorkspace.toUtf8());
    }

    void answerBytesArriveWhole_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("a piece per event") << QStringLiteral("{}");
        // Cuts inside lines and inside multi-byte characters, so the pieces cannot be decoded one
        // at a time.
        QTest::newRow("byte by byte") << QStringLiteral(R"({"splitEvery":1})");
        // An odd piece size with two-byte line ends lets a cut fall between the carriage return
        // and the line feed.
        QTest::newRow("every 5 bytes, CRLF") << QStringLiteral(R"({"splitEvery":5,"crlf":true})");
        QTest::newRow("at offsets") << QStringLiteral(R"({"splitAt":[1,2,3,50,51,52,200]})");
        QTest::newRow("paced") << QStringLiteral(R"({"splitEvery":64,"delayMs":5})");
    }

    void answerBytesArriveWhole()
    {
        QFETCH(QString, options);
        // Set before the call because the server consults it when it answers.
        agentData()["streamOptions"] = json::parse(options);
        api::AgentChatStreamResult result = chat();
        QVERIFY(result.conversationId.has_value());
        QVERIFY(result.conversationId->startsWith(QStringLiteral("aconv-")));
        const Read read = run(readAll(std::move(result.answerBytes)));
        QCOMPARE(read.failure, QString());
        QCOMPARE(payloads(read.bytes), expectedPayloads());
        // The number of chunks is checked for the paced row alone; without a delay the network may
        // join several pieces into one.
        if (options.contains(QLatin1String("delayMs")))
            QVERIFY(read.chunks > 1); // handed over as it arrives, not gathered
    }

    void aBurstComesAPieceATurn()
    {
        // Half a megabyte written at once: the client holds several pieces
        // before its reader asks. What was posted while one piece was read
        // (as a frame's update is) runs before the next piece comes.
        Json answer = Json::array();
        // 1000 events of 500 characters give 500,000 bytes of content before the JSON around them.
        for (int i = 0; i < 1000; ++i)
            answer.push_back({{"type", "text"}, {"content", std::string(500, char('a' + i % 26))}});
        agentData()["answer"] = answer;
        api::AgentChatStreamResult result = chat();
        // Waits until the server has finished writing, so the reader starts with data already
        // piled up instead of at the network's pace.
        QTRY_COMPARE(m_server->streams().last().state, standin::StreamRecord::State::Completed);
        QObject context;
        int posted = 0;
        int ran = 0;
        int overtaken = 0;
        // Each chunk posts one call, and that call must have run by the time the next chunk
        // arrives. After the first chunk posted is 1; if ran is still 0 at the second, the stream
        // delivered two pieces without returning to the event loop and overtaken goes up.
        const Read read = run(readAll(std::move(result.answerBytes), [&](api::ByteChunkStream &, int) {
            if (ran < posted)
                ++overtaken;
            ++posted;
            // The queued connection defers the call to the event loop even though the receiver
            // lives in this thread; a direct call would raise ran at once and prove nothing.
            QMetaObject::invokeMethod(&context, [&ran] { ++ran; }, Qt::QueuedConnection);
        }));
        QCOMPARE(read.failure, QString());
        QVERIFY(read.chunks > 4);
        QCOMPARE(overtaken, 0);
        // The 1000 events plus the closing "[DONE]".
        QCOMPARE(payloads(read.bytes).size(), 1001);
    }

    void conversationIdIsKept()
    {
        AgentChatRequest request;
        request.conversationId = QStringLiteral("aconv-1");
        // An id sent with the request comes back unchanged, so a running conversation is not given
        // a new one.
        QCOMPARE(chat(request).conversationId, std::optional<QString>(QStringLiteral("aconv-1")));
    }

    void answerWithoutConversationHeader()
    {
        // Replaces the usual handler with one that sets no conversation header. The id is then
        // empty, while the stream stays readable and yields its two payloads.
        m_server->route("POST", kChat, [](const standin::Request &) {
            return standin::Response::streamed({"data: {\"type\":\"text\",\"content\":\"hi\"}\n\n", "data: [DONE]\n\n"});
        });
        api::AgentChatStreamResult result = chat();
        QCOMPARE(result.conversationId, std::nullopt);
        QCOMPARE(payloads(run(readAll(std::move(result.answerBytes))).bytes).size(), 2);
    }

    void errorStatusIsAnError_data()
    {
        QTest::addColumn<QString>("agentId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("inactive agent") << QStringLiteral("agent-writer") << 403 << QStringLiteral("Agent is inactive");
        QTest::newRow("unknown agent") << QStringLiteral("agent-none") << 404 << QStringLiteral("Agent not found");
    }

    void errorStatusIsAnError()
    {
        QFETCH(QString, agentId);
        QFETCH(int, status);
        QFETCH(QString, message);
        try {
            // The status is known before any of the body is handed over, so the error comes from
            // the call itself and no stream is returned.
            chat({}, {}, agentId);
            QFAIL("no error");
        } catch (const api::CommonErrorResponse &error) {
            QCOMPARE(error.httpStatus, status);
            QCOMPARE(error.messageText(), message);
        }
    }

    void unauthorizedSignsOutAndThrows()
    {
        // Leaves the app on the home route first, so that arriving at sign-in shows a real
        // navigation.
        m_env->route().pushNamed(AppRoute::kHome);
        m_server->faults().failWith("POST", kChat, 401, R"({"statusCode":401,"message":"Unauthorized"})");
        // The caller still receives the exception; signing out happens in addition to it, clearing
        // the workspace id and changing the route.
        QVERIFY_THROWS_EXCEPTION(api::CommonErrorResponse, chat());
        QCOMPARE(m_env->auth().xOrgId(), QString());
        QCOMPARE(m_env->route().currentRoute(), AppRoute::kSignIn);
    }

    void gatewayPageIsAnErrorWithItsStatus()
    {
        m_server->faults().failWith("POST", kChat, 502, "<html>Bad gateway</html>");
        try {
            chat();
            QFAIL("no error");
        } catch (const api::CommonErrorResponse &error) {
            QCOMPARE(error.httpStatus, 502);
            // The body is not JSON, so there is no message to extract, yet the status is kept for
            // the caller.
            QCOMPARE(error.message, std::nullopt);
        }
    }

    void droppedConnectionReachesTheReader()
    {
        // Two pieces of 40 bytes go out before the connection is closed, which gives the 80 bytes
        // expected below.
        agentData()["streamOptions"] = Json::parse(R"({"splitEvery":40,"dropAfter":2})");
        // Qt 6.4 now and then reads a connection closed inside a chunked
        // body as the answer's end; the drop is tried until Qt reports it.
        Read read;
        // Each attempt overwrites read, so the checks after the loop concern the last one, and the
        // loop stops at the first reported failure.
        for (int attempt = 0; attempt < 20 && read.failure.isEmpty(); ++attempt) {
            api::AgentChatStreamResult result = chat();
            read = run(readAll(std::move(result.answerBytes)));
        }
        QCOMPARE(read.failure, QStringLiteral("network"));
        QCOMPARE(read.bytes.size(), 80);
    }

    void noAnswerIsANetworkFailure()
    {
        // Qt sends a request whose connection closed before any answer
        // again, up to twice: every try is dropped.
        m_server->faults().dropConnection("POST", kChat, standin::FaultSwitches::kAlways);
        // With no response begun there is no stream to carry the failure, so it is thrown from
        // chat().
        QVERIFY_THROWS_EXCEPTION(api::NetworkFailure, chat());
    }

    void cancelMidStream_data()
    {
        QTest::addColumn<bool>("throughToken");
        QTest::newRow("token") << true;
        QTest::newRow("stream") << false;
    }

    void cancelMidStream()
    {
        QFETCH(bool, throughToken);
        // The 15 ms between pieces keeps the answer under way when the second chunk triggers the
        // cancellation.
        agentData()["streamOptions"] = Json::parse(R"({"splitEvery":20,"delayMs":15})");
        api::CancelToken token;
        api::AgentChatStreamResult result = chat({}, token);
        // Cancels from inside the read, after the second chunk, by either route. The next request
        // for a chunk then throws, so the count stays at 2 and no further piece is delivered.
        const Read read = run(readAll(std::move(result.answerBytes), [&](api::ByteChunkStream &stream, int chunks) {
            if (chunks < 2)
                return;
            if (throughToken)
                token.cancel();
            else
                stream.cancel();
        }));
        QCOMPARE(read.failure, QStringLiteral("cancelled"));
        QCOMPARE(read.chunks, 2);
        // The server notices the closed connection some time later, so its state is polled; having
        // written fewer pieces than planned shows that it stopped early.
        QTRY_COMPARE(m_server->streams().last().state, standin::StreamRecord::State::ClientGone);
        QVERIFY(m_server->streams().last().piecesWritten < m_server->streams().last().piecesTotal);
    }

    void droppingTheStreamStopsTheServer()
    {
        agentData()["streamOptions"] = Json::parse(R"({"splitEvery":20,"delayMs":15})");
        {
            api::AgentChatStreamResult result = chat();
            // Nothing is cancelled explicitly. The exception ends readAll, its stream is destroyed
            // with it, and that alone must close the connection.
            QVERIFY(run(readAll(std::move(result.answerBytes), [](api::ByteChunkStream &, int) {
                        throw api::RequestCancelled(); // the reader gives up after its first chunk
                    })).failure == QStringLiteral("cancelled"));
        }
        QTRY_COMPARE(m_server->streams().last().state, standin::StreamRecord::State::ClientGone);
    }

    void cancelBeforeTheAnswer()
    {
        // The answer is held back for 300 ms and the token cancelled after 50, so the cancellation
        // lands while chat() is still waiting for the response to begin.
        m_server->faults().delay("POST", kChat, 300);
        api::CancelToken token;
        QTimer::singleShot(50, [token]() mutable { token.cancel(); });
        QVERIFY_THROWS_EXCEPTION(api::RequestCancelled, chat({}, token));
        // A token stays cancelled, so a new request made with it fails too.
        QVERIFY_THROWS_EXCEPTION(api::RequestCancelled, chat({}, token)); // already cancelled
    }

    void agentLists()
    {
        auto all = run(m_api->getAgents());
        // With no arguments the target has no query string at all: unset filters are left out, not
        // sent empty.
        QCOMPARE(m_server->requests().last().target, QByteArray("/v1/agent"));
        QCOMPARE(all.data.size(), 18);

        run(m_api->getAgents(std::nullopt, true));
        QCOMPARE(m_server->requests().last().target, QByteArray("/v1/agent?withDeleted=true"));

        const auto system = run(m_api->getAgents(QStringLiteral("system")));
        QCOMPARE(system.data.size(), 2);
        QCOMPARE(m_server->requests().last().target, QByteArray("/v1/agent?scope=system"));

        // Agent lists wrap a server failure in an AgentLoadError with a fixed text, whatever the
        // server replied.
        m_server->faults().failWith("GET", QStringLiteral("/v1/agent"), 500);
        try {
            run(m_api->getAgents());
            QFAIL("no error");
        } catch (const api::AgentLoadError &error) {
            QCOMPARE(error.toString(), QStringLiteral("Exception: Failed to load agents"));
        }

        models::ListAgentRequest paged;
        paged.take = 2;
        paged.status = QStringLiteral("active");
        const auto page = run(m_api->getListAgent(paged));
        QCOMPARE(page.data.size(), 2);
        QCOMPARE(m_server->requests().last().queryValue(QStringLiteral("status")), QStringLiteral("active"));
    }

    void conversationDetail()
    {
        // The second argument is unset and does not appear in the query; take is sent because it
        // was given.
        const auto detail = run(m_api->getConversationDetail(QStringLiteral("aconv-1"), std::nullopt, 20));
        QVERIFY(!detail.messages.isEmpty());
        QCOMPARE(m_server->requests().last().target, QByteArray("/v1/agent/conversations/aconv-1?take=20"));

        run(m_api->getConversationDetail(QStringLiteral("aconv-1")));
        QCOMPARE(m_server->requests().last().target, QByteArray("/v1/agent/conversations/aconv-1"));

        try {
            run(m_api->getConversationDetail(QStringLiteral("missing")));
            QFAIL("no error");
        } catch (const api::AgentLoadError &error) {
            // The message is the API's own text, not the one the server sent for the unknown
            // conversation.
            QCOMPARE(error.message(), QStringLiteral("Failed to load agent conversation messages"));
        }
    }

    void membersAndShareLink()
    {
        run(m_api->getAgentMembers(QStringLiteral("agent-hr"), 10));
        auto last = m_server->requests().last();
        // The page was not passed, yet it is sent as 1, unlike the optional filters of the agent
        // list.
        QCOMPARE(last.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(last.queryValue(QStringLiteral("take")), QStringLiteral("10"));

        const auto link = run(m_api->getOrCreateAgentShareLink(QStringLiteral("agent-hr")));
        QVERIFY(!link.data.shareUrl.isEmpty());
        QVERIFY(m_server->requests().last().body.isEmpty());
        // There is no result to compare; the call passes by not throwing.
        run(m_api->revokeAgentShareLink(QStringLiteral("agent-hr")));

        try {
            run(m_api->getDetailAgent(QStringLiteral("agent-none")));
            QFAIL("no error");
        } catch (const api::CommonErrorResponse &error) {
            // Unlike the list and conversation calls, the detail call lets the server's own error
            // and message through.
            QCOMPARE(error.messageText(), QStringLiteral("Agent not found"));
        }
    }

    void documentToKnowledge()
    {
        run(m_api->addDocumentToKnowledge(QStringLiteral("doc-5"), std::nullopt));
        // An unset folder is sent as an explicit null; the key is not left out as unset options
        // are in the chat body.
        QCOMPARE(dump(m_server->requests().last().json()), QStringLiteral(R"({"folderId":null})"));
        run(m_api->addDocumentToKnowledge(QStringLiteral("doc-5"), QStringLiteral("f-1")));
        QCOMPARE(dump(m_server->requests().last().json()), QStringLiteral(R"({"folderId":"f-1"})"));
    }
};

KESTRUM_REGISTER_TEST(TestAgentApi)
#include "tst_agent_api.moc"
