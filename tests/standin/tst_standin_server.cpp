#include "harness/event_loop.h"
#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "http_exchange.h"

#include "core/container.h"
#include "models/remote/source_type.h"
#include "routes/agent_scripts.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;
using standin::Request;
using standin::Response;

namespace {

// Passes an explicit range, so the length comes from the array and not from a terminator. A body
// that is not JSON makes parse throw, which is why the malformed-body case below uses Json::accept
// instead.
Json parseJson(const QByteArray &body)
{
    return Json::parse(body.constData(), body.constData() + body.size());
}

// Throws if the value is not a string, including the null that a missing key gives. The bytes are
// read as UTF-8, so Korean text and emoji compare correctly.
QString text(const Json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

// Counts overlapping matches too, because the next search starts one byte after the last hit: "aa"
// is found twice in "aaa". The status line searched for below cannot overlap itself, so there the
// count equals the number of answers.
int countOf(const QByteArray &haystack, QByteArrayView needle)
{
    int count = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1))
        ++count;
    return count;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without the suffix. QCOMPARE and QVERIFY return from the enclosing function
// when they fail, so later lines may rely on earlier checks.
class TestStandinServer : public QObject {
    Q_OBJECT

private slots:
    void routeGetsDecodedParamsAndQuery()
    {
        StandinFixture standin;
        standin->route("GET", QStringLiteral("/v1/knowledge/:id/share"), [](const Request &request) {
            Json tags = Json::array();
            // A key may occur more than once in the query, and the values must come back in the
            // order sent: x, then "y z".
            for (const QString &tag : request.queryValues(QStringLiteral("tag")))
                tags.push_back(tag.toStdString());
            return Response::json({{"id", request.param(QStringLiteral("id")).toStdString()},
                                   {"tags", tags},
                                   {"hasFlag", request.query.hasQueryItem(QStringLiteral("flag"))},
                                   {"flag", request.queryValue(QStringLiteral("flag")).toStdString()},
                                   {"name", request.queryValue(QStringLiteral("name")).toStdString()}});
        });
        // This path also fits the parameter route above, with "shared" as the id. A search that
        // took the first match in order of registration would therefore answer with the wrong
        // handler.
        standin->route("GET", QStringLiteral("/v1/knowledge/shared/share"),
                       [](const Request &) { return Response::json({{"literal", true}}); });

        QNetworkAccessManager manager;
        // The %2F has to stay encoded until the path is split into segments. Decoded earlier, "a/b
        // 한" would become two segments, the pattern would no longer fit and the answer would be
        // 404.
        HttpResult result = send(manager, QNetworkRequest(standin.url(QStringLiteral(
            "/v1/knowledge/a%2Fb%20%ED%95%9C/share?tag=x&tag=y%20z&flag&name=%ED%95%9C%F0%9F%98%80"))));
        QCOMPARE(result.status, 200);
        QCOMPARE(result.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        const Json body = parseJson(result.body);
        QCOMPARE(text(body["id"]), QStringLiteral("a/b 한"));
        // The braces make an array here, since the elements are plain strings. In Json{{"literal",
        // true}} the one element is itself a pair that starts with a string, so that becomes an
        // object.
        QCOMPARE(body["tags"], (Json{"x", "y z"}));
        QVERIFY(body["hasFlag"].get<bool>());
        // A key without "=" counts as present but has an empty value, so handlers need
        // hasQueryItem to tell it from an absent key. QString() compares equal to any empty
        // string, null or not.
        QCOMPARE(text(body["flag"]), QString());
        QCOMPARE(text(body["name"]), QStringLiteral("한😀"));

        // A literal segment wins over a parameter.
        result = send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/knowledge/shared/share"))));
        QCOMPARE(parseJson(result.body), (Json{{"literal", true}}));
        // A later route with the same method and pattern replaces the first.
        standin->route("GET", QStringLiteral("/v1/knowledge/shared/share"),
                       [](const Request &) { return Response::json({{"replaced", true}}); });
        result = send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/knowledge/shared/share"))));
        QCOMPARE(parseJson(result.body), (Json{{"replaced", true}}));
    }

    void unknownRouteIsNotFound_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such path") << QByteArray("GET") << QStringLiteral("/v1/nothing")
                                      << QStringLiteral("Cannot GET /v1/nothing");
        QTest::newRow("other method") << QByteArray("DELETE") << QStringLiteral("/v1/items/7")
                                      << QStringLiteral("Cannot DELETE /v1/items/7");
        QTest::newRow("extra segment") << QByteArray("GET") << QStringLiteral("/v1/items/7/more")
                                       << QStringLiteral("Cannot GET /v1/items/7/more");
        // The empty segment after the last slash does not satisfy ":id", so a parameter needs at
        // least one character.
        QTest::newRow("trailing slash") << QByteArray("GET") << QStringLiteral("/v1/items/")
                                        << QStringLiteral("Cannot GET /v1/items/");
    }

    void unknownRouteIsNotFound()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QString, message);
        StandinFixture standin;
        standin->route("GET", QStringLiteral("/v1/items/:id"), [](const Request &) { return Response::json({}); });
        QNetworkAccessManager manager;
        const HttpResult result = send(manager, QNetworkRequest(standin.url(path)), verb);
        QCOMPARE(result.status, 404);
        // Compares the whole object, so an extra or missing key in the error body fails as well as
        // a wrong message.
        QCOMPARE(parseJson(result.body), (Json{{"statusCode", 404}, {"message", message.toStdString()}}));
    }

    void requestLogKeepsWhatTheClientSent()
    {
        StandinFixture standin;
        standin->route("POST", QStringLiteral("/v1/items"), [](const Request &request) {
            return Response::json(request.json(), 201);
        });
        QNetworkAccessManager manager;
        QNetworkRequest request(standin.url(QStringLiteral("/v1/items?page=2&take=20")));
        request.setRawHeader("Authorization", "Bearer t0ken");
        request.setRawHeader("x-org-id", "org-1");
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const QByteArray body = QStringLiteral("{\"name\":\"보고서 😀\"}").toUtf8();
        QCOMPARE(send(manager, request, "POST", body).status, 201);
        // No route fits this request, yet it must be logged: the count of 2 below includes it.
        send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/other"))));

        QCOMPARE(standin->requests().size(), 2);
        // Filters by method and route pattern and leaves the full log as it is. The result is held
        // in a local list, so the reference taken from it next stays valid after clearRequests.
        const QList<Request> posts = standin->requests("POST", QStringLiteral("/v1/items"));
        QCOMPARE(posts.size(), 1);
        const Request &logged = posts.first();
        QCOMPARE(logged.method, QByteArray("POST"));
        // The logged path excludes the query string, which is reached through queryValue instead.
        QCOMPARE(logged.path, QStringLiteral("/v1/items"));
        QCOMPARE(logged.queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(logged.queryValue(QStringLiteral("take")), QStringLiteral("20"));
        // Header lookup ignores case: the names here differ in case from the ones set on the
        // request.
        QCOMPARE(logged.header("authorization"), QByteArray("Bearer t0ken"));
        QCOMPARE(logged.header("X-ORG-ID"), QByteArray("org-1"));
        QVERIFY(!logged.hasHeader("x-absent"));
        // The raw bytes are kept next to the parsed view, so a test can check the exact encoding
        // the client sent.
        QCOMPARE(logged.body, body);
        QCOMPARE(text(logged.json()["name"]), QStringLiteral("보고서 😀"));
        QCOMPARE(standin->requests().last().path, QStringLiteral("/v1/other"));

        standin->clearRequests();
        QVERIFY(standin->requests().isEmpty());
    }

    void badJsonBodyIsABadRequest()
    {
        StandinFixture standin;
        // The handler has no error path of its own. The 400 has to come from the way the server
        // deals with a body that request.json() cannot parse.
        standin->route("POST", QStringLiteral("/v1/items"), [](const Request &request) {
            return Response::json(request.json());
        });
        QNetworkAccessManager manager;
        const HttpResult result = send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/items"))), "POST",
                                       QByteArray("{not json"));
        QCOMPARE(result.status, 400);
        QCOMPARE(parseJson(result.body)["statusCode"], Json(400));
    }

    // The strings are keys for the two if chains in the test. Both chains treat any other value as
    // "drop", so a new row needs its own branch in each of them.
    void faultSwitchServesTheNextRequests_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("status with the error body") << QStringLiteral("status");
        QTest::newRow("status with a given body") << QStringLiteral("custom");
        QTest::newRow("malformed body") << QStringLiteral("malformed");
        QTest::newRow("delay") << QStringLiteral("delay");
        QTest::newRow("dropped connection") << QStringLiteral("drop");
    }

    // Arms one fault, shows that another path does not use it up, lets the matching request meet
    // it, and then checks that the route answers normally again.
    void faultSwitchServesTheNextRequests()
    {
        QFETCH(QString, fault);
        StandinFixture standin;
        standin->route("GET", QStringLiteral("/v1/items/:id"), [](const Request &request) {
            return Response::json({{"id", request.param(QStringLiteral("id")).toStdString()}});
        });
        auto &faults = standin->faults();
        const QString pattern = QStringLiteral("/v1/items/:id");
        // Qt sends a request again once when its connection closes without
        // an answer, so a dropped connection is switched on for both tries.
        const int times = fault == QLatin1String("drop") ? 2 : 1;
        if (fault == QLatin1String("status"))
            faults.failWith("GET", pattern, 503);
        else if (fault == QLatin1String("custom"))
            faults.failWith("GET", pattern, 401, R"({"statusCode":401,"message":"Unauthorized"})");
        else if (fault == QLatin1String("malformed"))
            faults.malformedBody("GET", pattern);
        else if (fault == QLatin1String("delay"))
            faults.delay("GET", pattern, 300);
        else
            faults.dropConnection("GET", pattern, times);
        // Another address is not touched.
        QNetworkAccessManager manager;
        // Sent while the fault is armed but before the matching request. If it used up the fault,
        // the next request would get the normal answer and the checks on it would fail.
        QCOMPARE(send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/other")))).status, 404);

        HttpResult result = send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/items/7"))));
        if (fault == QLatin1String("status")) {
            QCOMPARE(result.status, 503);
            // No body was given to failWith in this case, so the server supplies a JSON error that
            // repeats the status code.
            QCOMPARE(parseJson(result.body)["statusCode"], Json(503));
        } else if (fault == QLatin1String("custom")) {
            QCOMPARE(result.status, 401);
            QCOMPARE(text(parseJson(result.body)["message"]), QStringLiteral("Unauthorized"));
        } else if (fault == QLatin1String("malformed")) {
            QCOMPARE(result.status, 200);
            // The status alone looks like success, so the body has to be tested. Json::accept
            // reports bad syntax as false where parse would throw.
            QVERIFY(!Json::accept(result.body.constData(), result.body.constData() + result.body.size()));
        } else if (fault == QLatin1String("delay")) {
            QCOMPARE(result.status, 200);
            // The limit is 10 ms below the 300 ms asked for, so a timer that fires slightly early
            // still passes. There is no upper limit, so a slow machine does not fail the test.
            QVERIFY2(result.elapsedMs >= 290, QByteArray::number(result.elapsedMs));
            QCOMPARE(parseJson(result.body)["id"], Json("7"));
        } else {
            // No status line arrived, so the status is 0 and the network error is what identifies
            // the case.
            QCOMPARE(result.status, 0);
            QCOMPARE(result.error, QNetworkReply::RemoteHostClosedError);
        }
        // Faulted requests are logged like the others. For "drop" both tries by Qt appear, giving
        // 2. With a single drop armed, the second try would reach the route and return 200.
        QCOMPARE(standin->requests("GET", pattern).size(), times);
        QCOMPARE(faults.pending(), 0);

        // The switch is used up: the route answers again.
        result = send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/items/8"))));
        QCOMPARE(result.status, 200);
        QCOMPARE(parseJson(result.body)["id"], Json("8"));
    }

    void faultSwitchCanLastUntilCleared()
    {
        StandinFixture standin;
        standin->route("POST", QStringLiteral("/v1/items"), [](const Request &) { return Response::json({}); });
        // With kAlways the fault is not used up by the requests it serves: all three in the loop
        // get 500, and it takes clear() to bring the route back.
        standin->faults().failWith("POST", QStringLiteral("/v1/items"), 500, {}, standin::FaultSwitches::kAlways);
        QNetworkAccessManager manager;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/items"))), "POST", "{}").status, 500);
        standin->faults().clear();
        QCOMPARE(send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/items"))), "POST", "{}").status, 200);
    }

    void keepAliveServesSeveralRequestsOnOneConnection()
    {
        StandinFixture standin;
        standin->route("GET", QStringLiteral("/v1/ping"), [](const Request &) { return Response::json({{"ok", true}}); });
        // Qt keeps its open connections per manager, so one manager must send all three requests.
        // A new manager for each would open a new connection each time.
        QNetworkAccessManager manager;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/ping")))).status, 200);
        const QList<Request> &log = standin->requests();
        QCOMPARE(log.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(log[i].connection, log[0].connection);
            // The index starts at 0 for each connection, so it matches the loop counter only while
            // all requests share the first one.
            QCOMPARE(log[i].indexOnConnection, i);
        }
    }

    // Raw HTTP: bodies sent chunked, "Expect: 100-continue", several
    // requests written at once, and "Connection: close".
    void rawRequestsAreReadExactly()
    {
        StandinFixture standin;
        standin->route("POST", QStringLiteral("/echo"), [](const Request &request) {
            return Response::raw(request.body, "application/octet-stream");
        });
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, standin->port());
        QVERIFY(socket.waitForConnected(5000));

        // Announce a body and wait for the go-ahead before sending it.
        socket.write("POST /echo HTTP/1.1\r\nHost: x\r\nexpect: 100-continue\r\ncontent-length: 5\r\n\r\n");
        // Stops at the blank line that ends the interim answer. The exact comparison below also
        // shows that no final answer was sent before the body arrived.
        const QByteArray interim = readFromSocket(socket, [](const QByteArray &b) { return b.contains("\r\n\r\n"); });
        QCOMPARE(interim, QByteArray("HTTP/1.1 100 Continue\r\n\r\n"));
        socket.write("hello");
        QByteArray answer = readFromSocket(socket, [](const QByteArray &b) { return b.endsWith("hello"); });
        QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.constData());
        QVERIFY(answer.contains("Content-Length: 5\r\n"));

        // Two requests in one write: a chunked body (with an extension and a
        // trailer), then one that asks to close the connection.
        socket.write("POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                     "4\r\n안\x01\r\n3;ext=1\r\nabc\r\n0\r\nX-Trailer: 1\r\n\r\n"
                     "POST /echo HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok");
        // Both answers are gathered before any check. The lowercase "ok" is the last body and
        // cannot be mistaken for the "OK" in a status line.
        answer = readFromSocket(socket, [](const QByteArray &b) { return b.endsWith("ok"); });
        QCOMPARE(countOf(answer, "HTTP/1.1 200 OK"), 2);
        // The first chunk has 4 bytes, three for "안" in UTF-8 and one for \x01, and the second has
        // 3, which gives the length of 7. The literal is split after \x01 because a, b and c are
        // hex digits and would be read as part of the escape. The check also fixes the order of
        // the two headers.
        QVERIFY(answer.contains("Content-Length: 7\r\nConnection: keep-alive\r\n\r\n" + QStringLiteral("안").toUtf8() + "\x01" "abc"));
        QVERIFY(answer.contains("Connection: close\r\n\r\nok"));
        // waitForDisconnected returns false on a socket that is already closed, so the state has
        // to be looked at first.
        QVERIFY(socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(5000));

        const QList<Request> &log = standin->requests();
        QCOMPARE(log.size(), 3);
        QCOMPARE(log[1].body, QStringLiteral("안").toUtf8() + "\x01" "abc");
        QCOMPARE(log[1].header("x-trailer"), QByteArray()); // trailers are not headers
        // The request with the interim answer was number 0 on this connection, and the two written
        // together are 1 and 2.
        QCOMPARE(log[2].indexOnConnection, 2);
    }

    // A large body that comes in pieces, with more requests behind it in
    // its last piece: each request gets exactly its own bytes.
    void bodyInPiecesThenRequestsBehindIt()
    {
        StandinFixture standin;
        standin->route("POST", QStringLiteral("/echo"), [](const Request &request) {
            return Response::raw(QByteArray::number(request.body.size()), "text/plain");
        });
        QByteArray body(300 * 1000, Qt::Uninitialized);
        // Makes the bytes depend on their position, so a lost, repeated or shifted piece changes
        // the body. The product alone would repeat after 256 bytes; the division breaks that up,
        // as byte 0 is 0 and byte 256 is 1 (1792 + 1, low eight bits).
        for (qsizetype i = 0; i < body.size(); ++i)
            body[i] = char(i * 7 + i / 251);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, standin->port());
        QVERIFY(socket.waitForConnected(5000));

        socket.write("POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(body.size())
                     + "\r\n\r\n" + body.left(1000));
        // Runs for at = 1000, 71000 and 141000, which sends the body up to byte 211000. The write
        // after the loop starts at that offset, so start, step and limit must change together with
        // it.
        for (qsizetype at = 1000; at < 200 * 1000; at += 70 * 1000) {
            // Hands the piece to the system before the events are run. Without these two steps the
            // pieces could gather in the socket's buffer and reach the server as one.
            QVERIFY(socket.waitForBytesWritten(5000));
            drainEvents(); // the stand-in reads what has come so far
            socket.write(body.mid(at, 70 * 1000));
        }
        // The remaining 89000 bytes and two whole requests go out in one write, so the server must
        // stop at the declared length and keep the surplus for the next request.
        socket.write(body.mid(211 * 1000) + "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nxyz"
                     + "POST /echo HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok");
        // The predicate never reports completion, so reading ends when the connection closes or
        // the helper gives up. The "Connection: close" on the last request is what brings the
        // normal end.
        const QByteArray answer = readFromSocket(socket, [](const QByteArray &) { return false; });
        QCOMPARE(countOf(answer, "HTTP/1.1 200 OK"), 3);

        const QList<Request> &log = standin->requests();
        QCOMPARE(log.size(), 3);
        QCOMPARE(log[0].body, body);
        QCOMPARE(log[1].body, QByteArray("xyz"));
        QCOMPARE(log[2].body, QByteArray("ok"));
        QCOMPARE(log[2].indexOnConnection, 2);
    }

    void malformedRequestIsRefused_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("status");
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << 400;
        QTest::newRow("bad header") << QByteArray("GET / HTTP/1.1\r\nno colon here\r\n\r\n") << 400;
        QTest::newRow("bad length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n") << 400;
        // The header block is complete and well formed here. The error shows up only when the body
        // is read, and the request must still be refused as a whole.
        QTest::newRow("bad chunk size") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n")
                                        << 400;
        // The syntax is valid but the coding is not supported, hence 501 where the other rows
        // expect 400.
        QTest::newRow("unknown coding") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n") << 501;
    }

    void malformedRequestIsRefused()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, status);
        StandinFixture standin;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, standin->port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(raw);
        const QByteArray answer = readFromSocket(socket, [](const QByteArray &) { return false; });
        QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status) + ' '), answer.constData());
        // The server has to close the connection after refusing, since it cannot tell where a next
        // request would start.
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        // A refused request leaves no log entry, unlike one that gets a 404 or meets a fault.
        QVERIFY(standin->requests().isEmpty());
    }

    void fixturesSeedTheDataThatRoutesChange()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A failed QVERIFY in here leaves just the lambda, but the test is still marked as failed.
        // The file is closed when the lambda returns, so its content is on disk before
        // loadDirectory reads it.
        const auto write = [&](const QString &name, const QByteArray &content) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        write(QStringLiteral("items.json"), R"({"data":[{"id":"1","name":"첫째"}]})");
        write(QStringLiteral("broken.json"), "{");
        write(QStringLiteral("notes.txt"), "not a fixture");

        StandinFixture standin;
        QStringList errors;
        // One bad file makes the result false but does not stop the others from loading: "items"
        // is there afterwards under its file name without the suffix. The .txt file is skipped
        // without an error, so the list holds a single entry.
        QVERIFY(!standin->data().loadDirectory(dir.path(), &errors));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().contains(QStringLiteral("broken.json")));
        QVERIFY(standin->data().contains(QStringLiteral("items")));
        QVERIFY(!standin->data().contains(QStringLiteral("broken")));
        QVERIFY(!standin->data().contains(QStringLiteral("notes")));

        // The handlers capture this reference, so it has to stay valid while they can be called;
        // the fixture that owns the server lives until the end of the test.
        standin::Server &server = standin.server();
        server.route("GET", QStringLiteral("/v1/items"),
                     [&server](const Request &) { return Response::json(server.data()[QStringLiteral("items")]); });
        server.route("POST", QStringLiteral("/v1/items"), [&server](const Request &request) {
            Json item = request.json();
            // Changes the server's own data, not a copy. The GET handler reads it again at each
            // request and so returns the seeded item plus this one, 2 in all.
            server.data()[QStringLiteral("items")]["data"].push_back(item);
            return Response::json(item, 201);
        });
        QNetworkAccessManager manager;
        QCOMPARE(send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/items"))), "POST",
                      R"({"id":"2","name":"둘째"})")
                     .status,
                 201);
        const Json listed = parseJson(send(manager, QNetworkRequest(standin.url(QStringLiteral("/v1/items")))).body);
        QCOMPARE(listed["data"].size(), std::size_t(2));
        QCOMPARE(text(listed["data"][1]["name"]), QStringLiteral("둘째"));
        QCOMPARE(server.data()[QStringLiteral("items")], listed);

        // A directory that does not exist is reported as a failure, not as an empty set of
        // fixtures.
        QVERIFY(!standin->data().loadDirectory(dir.filePath(QStringLiteral("missing")), &errors));
    }

    // Scripted answers name this server's own address, whatever port it
    // listens on, and their file candidates carry the service's keys.
    void scriptedAnswersNameThisServer()
    {
        StandinFixture standin;
        // The base address has no trailing slash, so paths can be appended to it directly.
        const std::string origin = standin.baseUrl().toString().toStdString();
        // Searching the serialized text finds an address at any depth. This works because dump()
        // does not escape slashes.
        const std::string exported = standin::agentAnswerFor(standin.server(), QStringLiteral("export it")).dump();
        QVERIFY(exported.find(origin + "/storage/exports/") != std::string::npos);
        QVERIFY(exported.find(origin + "/images/") != std::string::npos);
        QVERIFY(exported.find("{{origin}}") == std::string::npos);
        // The server may happen to listen on port 8787 itself, and then the text is correct; the
        // second condition lets that run pass.
        QVERIFY(exported.find(":8787") == std::string::npos || standin.baseUrl().port() == 8787);

        int candidates = 0;
        for (const Json &event : standin::agentAnswerFor(standin.server(), QStringLiteral("which file?"))) {
            if (event.value("type", "") != "filename_resolution")
                continue;
            for (const Json &candidate : event["content"]["candidates"]) {
                // The empty default makes a missing key fail in the same way as an empty value.
                QVERIFY(!candidate.value("doc_id", "").empty());
                QVERIFY(!candidate.value("file_name", "").empty());
                ++candidates;
            }
        }
        // Without this count the loops would pass even if the answer held no event of the wanted
        // type.
        QCOMPARE(candidates, 3);
    }

    // The scripted answers cite their sources with types the client knows:
    // an unknown one shows as "Unknown" on the citation card.
    void scriptedSourcesHaveKnownTypes()
    {
        StandinFixture standin;
        QStringList unknown;
        // A std::function, captured by reference, lets the lambda call itself; a variable declared
        // with auto could not be used in its own initializer.
        const std::function<void(const Json &)> walk = [&](const Json &value) {
            if (value.is_object()) {
                for (auto it = value.begin(); it != value.end(); ++it) {
                    // The type check comes before text(), which would throw on a value that is not
                    // a string.
                    if (it.key() == "source_type" && it->is_string()
                        && models::source_type::fromString(text(*it)) == models::SourceType::unknown)
                        unknown << text(*it);
                    walk(*it);
                }
            } else if (value.is_array()) {
                for (const Json &item : value)
                    walk(item);
            }
        };
        for (const QString &name : standin->data().names())
            walk(standin->data()[name]);
        // Reports after the whole walk, so one failing run names all the unknown types and not
        // just the first.
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u", ")));
    }

    void envScopePointsTheProfileAtTheStandin()
    {
        core::Container container;
        // Has to be a copy. A reference would follow the changes made by the scope, and the last
        // comparison would then compare the object with itself.
        const Env before = container.env();
        StandinFixture standin;
        {
            // The inner block ends the scope's life before the final check, because its destructor
            // is what puts the settings back. The container and the fixture are declared outside
            // and outlive it.
            StandinEnvScope scope(standin, container);
            const Env &env = container.env();
            const QString base = standin.baseUrl().toString();
            QVERIFY(base.startsWith(QStringLiteral("http://127.0.0.1:")));
            QCOMPARE(env.apiBaseUrlV1, base + QStringLiteral("/v1"));
            QCOMPARE(env.apiBaseUrlV2, base + QStringLiteral("/v2"));
            QCOMPARE(env.apiBaseUrlV3, base + QStringLiteral("/v3"));
            QCOMPARE(env.webBaseUrl, base);
            QCOMPARE(env.storageBaseUrl, base + QStringLiteral("/storage"));
            // The scope replaces the addresses and leaves this unrelated setting at its earlier
            // value.
            QCOMPARE(env.googleClientId, before.googleClientId);
        }
        QCOMPARE(container.env(), before);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file,
// and it must come after the class definition.
KESTRUM_REGISTER_TEST(TestStandinServer)
#include "tst_standin_server.moc"
