#include "core/utf8_line_reader.h"
#include "harness/event_loop.h"
#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "http_exchange.h"

#include <QTcpSocket>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;
using standin::Request;
using standin::Response;
using standin::StreamRecord;

namespace {

// What a client read from a streamed answer.
struct StreamRead {
    QStringList events;   // payloads of the "data:" lines
    int reads = 0;        // how many times bytes were taken from the reply
    // Set only when 5 seconds pass with no bytes and an unfinished reply, so a stalled stream can
    // be told from one that ended with an error.
    bool timedOut = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// The client loop of a streamed answer: wait for bytes, take what is there,
// split it into lines with one decoder for the whole answer. Stops after
// `stopAfter` events (aborting the reply) when given.
QCoro::Task<StreamRead> readEvents(QNetworkReply *reply, int stopAfter = -1)
{
    StreamRead read;
    core::Utf8LineReader lines;
    // Decoding line by line is sound even when a read ends in the middle of a character: a line
    // feed byte never occurs inside a UTF-8 sequence, so a complete line holds whole characters.
    // The views are turned into strings before `bytes` in take() goes away.
    const auto collect = [&read](const QList<QByteArrayView> &completed) {
        for (const QByteArrayView line : completed) {
            // Lines without a payload, such as the blank one that closes each event, add nothing.
            if (auto payload = core::dataLinePayload(QString::fromUtf8(line)))
                read.events << *payload;
        }
    };
    const auto take = [&] {
        ++read.reads;
        const QByteArray bytes = reply->readAll();
        collect(lines.feed(bytes));
    };
    while (true) {
        // Buffered bytes come before the finished check, since a reply can be finished while its
        // last bytes are still unread. The other order would lose the end of the answer.
        if (reply->bytesAvailable() > 0) {
            take();
            // The count is looked at after a whole read, which may hold several events, so the
            // result can have more than stopAfter. The default of -1 never stops the loop.
            if (stopAfter >= 0 && read.events.size() >= stopAfter) {
                reply->abort();
                break;
            }
            continue;
        }
        if (reply->isFinished())
            break;
        // The wait can also return false because the reply finished. Only if there are still no
        // bytes and the reply is still open was it a real timeout; otherwise the loop goes round
        // again and handles what came.
        if (!co_await qCoro(reply).waitForReadyRead(std::chrono::milliseconds(5000))
            && reply->bytesAvailable() == 0 && !reply->isFinished()) {
            read.timedOut = true;
            break;
        }
    }
    // Read after the loop, so that an abort above shows up here as OperationCanceledError and also
    // keeps the cut-off last line out of the events.
    read.error = reply->error();
    // An unfinished last line counts only when the answer ended properly.
    if (read.error == QNetworkReply::NoError)
        collect(lines.finish());
    co_return read;
}

StreamRead readStream(QNetworkAccessManager &manager, const QUrl &url, int stopAfter = -1)
{
    // The coroutine works on a bare pointer, so the reply has to live until waitFor returns, which
    // is when the coroutine has ended.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    return QCoro::waitFor(readEvents(reply.get(), stopAfter));
}

// The events of an agent answer, with Korean, emoji and CRLF line ends.
QList<Json> answerEvents()
{
    // Korean letters take three bytes in UTF-8 and the emoji four, so cuts can fall at several
    // places within one character.
    return {
        {{"type", "start"}, {"conversationId", "c-1"}},
        {{"type", "text"}, {"delta", "안녕하세요! 무엇을 도와드릴까요?"}},
        {{"type", "text"}, {"delta", "🎉👍🏽 이모지도 😀 잘 나옵니다"}},
        {{"type", "reasoning"}, {"delta", "생각 중… ✓"}},
        {{"type", "end"}},
    };
}

QByteArray answerBytes()
{
    QByteArray bytes;
    const QList<Json> events = answerEvents();
    for (int i = 0; i < events.size(); ++i) {
        // Events 1 and 3 get CRLF and 0, 2 and 4 keep LF, so one answer mixes both line ends and
        // the reader can't settle on either.
        QByteArray event = standin::sseData(events[i]);
        if (i % 2 == 1)
            event.replace("\n", "\r\n");
        bytes += event;
    }
    bytes += standin::sseDataRaw("[DONE]");
    return bytes;
}

// Six payloads: the five events and the closing [DONE], which isn't JSON. They are compared as
// text, so key order and spacing must match what sseData writes.
QStringList expectedPayloads()
{
    QStringList payloads;
    for (const Json &event : answerEvents())
        payloads << QString::fromStdString(event.dump());
    payloads << QStringLiteral("[DONE]");
    return payloads;
}

// Offsets that fall inside a UTF-8 sequence and between a CR and its LF.
QList<qsizetype> awkwardOffsets(const QByteArray &bytes)
{
    QList<qsizetype> offsets;
    // Starts at 1 because a cut at 0 would split nothing.
    for (qsizetype i = 1; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Bytes of the form 10xxxxxx continue a character. "한" is ED 95 9C: ED is masked to C0 and
        // gives no offset, 95 and 9C to 80 and give one each, so the character is cut into three
        // single bytes.
        const bool insideCharacter = (byte & 0xC0) == 0x80;
        const bool betweenCrLf = bytes[i - 1] == '\r' && bytes[i] == '\n';
        if (insideCharacter || betweenCrLf)
            offsets << i;
    }
    return offsets;
}

} // namespace

// Where a route's lambda captures by reference, the pieces are locals of the same test, so the
// stream has to be read before that test returns.
class TestStandinStream : public QObject {
    Q_OBJECT

private slots:
    void streamedEventsArriveIntact_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<int>("delayMs");
        const QByteArray bytes = answerBytes();
        // The uncut answer is the base case: if it fails too, the fault isn't in joining pieces.
        QTest::newRow("one piece") << QList<QByteArray>{bytes} << 0;
        QTest::newRow("inside characters and CRLF") << standin::splitAt(bytes, awkwardOffsets(bytes)) << 2;
        QTest::newRow("every 2 bytes") << standin::splitEvery(bytes, 2) << 1;
        QTest::newRow("every 5 bytes") << standin::splitEvery(bytes, 5) << 3;
    }

    void streamedEventsArriveIntact()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(int, delayMs);
        StandinFixture standin;
        standin->route("POST", QStringLiteral("/v1/agent/chat"), [&](const Request &) {
            return Response::streamed(pieces, {delayMs}).withHeader("x-conversation-id", "c-1");
        });
        QNetworkAccessManager manager;
        QNetworkRequest request(standin.url(QStringLiteral("/v1/agent/chat")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray("{}")));
        const StreamRead read = QCoro::waitFor(readEvents(reply.get()));

        QVERIFY(!read.timedOut);
        QCOMPARE(read.error, QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(reply->rawHeader("x-conversation-id"), QByteArray("c-1"));
        QCOMPARE(reply->rawHeader("Content-Type"), QByteArray("text/event-stream"));
        QCOMPARE(read.events, expectedPayloads());
        // Without this a split row could pass although all its bytes came in one read, and the
        // joining of cut characters would go untested.
        if (pieces.size() > 1)
            QVERIFY2(read.reads > 1, "the answer should arrive in several reads");

        const StreamRecord record = standin->streams().last();
        QCOMPARE(record.state, StreamRecord::State::Completed);
        QCOMPARE(record.piecesWritten, int(pieces.size()));
        QCOMPARE(record.path, QStringLiteral("/v1/agent/chat"));
    }

    // The chunks on the wire are exactly the pieces given.
    void piecesAreChunkedOneByOne()
    {
        StandinFixture standin;
        // Pieces of 2, 0 and 3 bytes have to give two chunks, sized 2 and 3, as the chunk size
        // counts bytes and "한" has three of them.
        standin->route("GET", QStringLiteral("/stream"), [](const Request &) {
            return Response::streamed({"ab", "", "한"}, {1});
        });
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, standin->port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("GET /stream HTTP/1.1\r\nHost: x\r\n\r\n");
        const QByteArray bytes = readFromSocket(socket, [](const QByteArray &b) { return b.endsWith("0\r\n\r\n"); });
        // The blank line that ends the headers is four bytes long; the body starts right after it.
        const qsizetype bodyAt = bytes.indexOf("\r\n\r\n") + 4;
        const QByteArray head = bytes.left(bodyAt);
        QVERIFY(head.startsWith("HTTP/1.1 200 OK\r\n"));
        QVERIFY(head.contains("Transfer-Encoding: chunked\r\n"));
        QVERIFY(!head.contains("Content-Length"));
        // An empty piece would end the body: it is skipped.
        QCOMPARE(bytes.mid(bodyAt), "2\r\nab\r\n3\r\n" + QStringLiteral("한").toUtf8() + "\r\n0\r\n\r\n");
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState); // kept alive for the next request
    }

    void droppedStreamEndsWithAnError()
    {
        StandinFixture standin;
        const QByteArray bytes = answerBytes();
        // In 20-byte pieces the first three hold 60 bytes. The start event takes 47 with its two
        // line feeds, which leaves 13 bytes of the second event and no line end for it, hence one
        // event below.
        const QList<QByteArray> pieces = standin::splitEvery(bytes, 20);
        standin->route("GET", QStringLiteral("/stream"), [&](const Request &) {
            return Response::streamed(pieces, {2, 3});
        });
        QNetworkAccessManager manager;
        const StreamRead read = readStream(manager, standin.url(QStringLiteral("/stream")));
        QVERIFY(!read.timedOut);
        QVERIFY(read.error != QNetworkReply::NoError);
        // Only what the first three pieces held ended a line.
        QCOMPARE(read.events.size(), 1);
        QCOMPARE(read.events.first(), expectedPayloads().first());
        const StreamRecord record = standin->streams().first();
        QCOMPARE(record.state, StreamRecord::State::Dropped);
        QCOMPARE(record.piecesWritten, 3);
    }

    void clientAbortStopsTheWriting()
    {
        StandinFixture standin;
        QList<QByteArray> pieces;
        // 200 pieces at 20 ms would take about 4 seconds, so a count below 50 shows that writing
        // stopped soon after the client left.
        for (int i = 0; i < 200; ++i)
            pieces << standin::sseData(Json{{"type", "text"}, {"delta", "조각 " + std::to_string(i)}});
        standin->route("GET", QStringLiteral("/stream"), [&](const Request &) {
            return Response::streamed(pieces, {20});
        });
        QSignalSpy ended(&standin.server(), &standin::Server::streamEnded);
        QNetworkAccessManager manager;
        const StreamRead read = readStream(manager, standin.url(QStringLiteral("/stream")), 2);
        QCOMPARE(read.error, QNetworkReply::OperationCanceledError);
        // Not exactly 2, because the last read may have brought more than one event.
        QVERIFY(read.events.size() >= 2);

        QVERIFY(ended.wait(2000));
        const StreamRecord record = standin->streams().first();
        QCOMPARE(record.state, StreamRecord::State::ClientGone);
        QVERIFY2(record.piecesWritten < 50, QByteArray::number(record.piecesWritten));
        const int written = record.piecesWritten;
        // Lets work that is still queued run, so a late write would show up as a higher count.
        drainEvents();
        QCOMPARE(standin->streams().first().piecesWritten, written);

        // The same manager serves the next request.
        const StreamRead next = readStream(manager, standin.url(QStringLiteral("/stream")), 1);
        QCOMPARE(next.events.first(), QString::fromStdString(Json{{"type", "text"}, {"delta", "조각 0"}}.dump()));
    }

    void helpersCutBytes()
    {
        QCOMPARE(standin::sseData(Json{{"a", "한"}}), QStringLiteral("data: {\"a\":\"한\"}\n\n").toUtf8());
        QCOMPARE(standin::splitEvery("abcde", 2), (QList<QByteArray>{"ab", "cd", "e"}));
        // The offsets come unsorted, with 4 twice and with 0 and 9 that cut nothing in six bytes.
        // What remains is 1 and 4, giving "a", "bcd" and "ef".
        QCOMPARE(standin::splitAt("abcdef", {4, 1, 4, 0, 9}), (QList<QByteArray>{"a", "bcd", "ef"}));
    }
};

KESTRUM_REGISTER_TEST(TestStandinStream)
#include "tst_standin_stream.moc"
