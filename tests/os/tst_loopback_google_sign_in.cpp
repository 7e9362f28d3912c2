#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/fetching_browser.h"
#include "harness/flood_proxy.h"
#include "harness/recording_listener.h"
#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "os/loopback_google_sign_in.h"
#include "os/oauth_loopback.h"

#include <QCoro/QCoroTask>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace kestrum;
using platform::GoogleSignInResult;
using Outcome = platform::GoogleSignInResult::Outcome;

namespace {

using Result = std::shared_ptr<std::optional<GoogleSignInResult>>;

// The flow, the browser and the clock are held by reference while the coroutine waits, so they
// have to outlive the attempt. The settings and the shared pointer are taken by value and stay
// valid in the coroutine however long it is suspended.
QCoro::Task<void> signIn(platform::LoopbackGoogleSignIn &flow, platform::GoogleSignInSettings settings,
                         platform::UrlOpener &browser, core::Clock &clock, Result out)
{
    *out = co_await flow.signIn(std::move(settings), browser, clock);
}

platform::GoogleSignInSettings settingsFor(testing::StandinFixture &standin)
{
    platform::GoogleSignInSettings settings;
    settings.authorizeUrl = standin.url(QStringLiteral("/oauth/google/authorize"));
    settings.tokenUrl = standin.url(QStringLiteral("/oauth/google/token"));
    settings.clientId = QStringLiteral("kestrum-desktop.test");
    return settings;
}

// The redirect address is itself a URL escaped inside a query, so it has to be fully decoded
// before its host and port can be read. A missing key gives an empty string.
QString queryOf(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

// Whether something still listens on the redirect address's port.
bool listening(const QUrl &redirect)
{
    // The system completes the connection from the listener's queue, so this blocking wait works
    // although the listener lives in the same thread. The probe sends nothing, and its connection
    // closes when the socket goes out of scope.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
    return socket.waitForConnected(1000);
}

} // namespace

// The tests that run the flow declare the clock, the browser and the flow before the task. Locals
// are destroyed in reverse order, so the task goes first and the objects it refers to go after it;
// keep that order in new tests.
class TestLoopbackGoogleSignIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The browser reaches the provider, the provider redirects to the
    // listener, and how the attempt ends follows from what came back.
    void endsByWhatTheRedirectBrings_data()
    {
        QTest::addColumn<QString>("play");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("pageStatus");
        QTest::newRow("account chosen") << "chosen" << int(Outcome::SignedIn) << 200;
        QTest::newRow("person declined") << "declined" << int(Outcome::Cancelled) << 400;
        // A redirect that is not this attempt's is refused, and the attempt
        // waits on for its own until the time limit.
        QTest::newRow("state forged") << "forged state" << int(Outcome::TimedOut) << 400;
        // The state is still the right one here, so the refusal rests on the path alone.
        QTest::newRow("other path") << "other path" << int(Outcome::TimedOut) << 400;
    }
    void endsByWhatTheRedirectBrings()
    {
        QFETCH(QString, play);
        QFETCH(int, outcome);
        QFETCH(int, pageStatus);
        testing::StandinFixture standin;
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        if (play == u"declined")
            standin->data()[QStringLiteral("sign_in")]["googleDecline"] = true;
        if (play == u"forged state" || play == u"other path") {
            // Each play changes one part of the address and leaves the rest, so that a refusal can
            // be put down to that part.
            browser.rewrite = [play](const QUrl &target) {
                QUrl changed = target;
                if (play == u"other path") {
                    changed.setPath(QStringLiteral("/elsewhere"));
                } else {
                    QUrlQuery query(target);
                    // addQueryItem appends and does not replace, so without the removal the real
                    // state would stay in the query beside the guessed one.
                    query.removeAllQueryItems(QStringLiteral("state"));
                    query.addQueryItem(QStringLiteral("state"), QStringLiteral("guessed"));
                    changed.setQuery(query);
                }
                return changed;
            };
        }
        platform::LoopbackGoogleSignIn flow;
        Result result = std::make_shared<std::optional<GoogleSignInResult>>();
        auto running = signIn(flow, settingsFor(standin), browser, clock, result);
        if (outcome == int(Outcome::TimedOut)) {
            // The browser has to have its error page before the clock moves; otherwise the attempt
            // could time out before the wrong redirect arrived, and the row would show nothing
            // about refusing it.
            QTRY_VERIFY(browser.finished);
            testing::drainEvents();
            QVERIFY(!result->has_value());
            // The time limit runs on the fake clock, so two minutes pass here at once.
            clock.advance(120'000);
        }
        QTRY_VERIFY(result->has_value());
        // The result and the page travel separately, so either may come first. Status and page are
        // read only once both are there.
        QTRY_VERIFY(browser.finished);

        QCOMPARE(int((*result)->outcome), outcome);
        // A token comes with SignedIn and with no other outcome, so both directions are checked in
        // one comparison.
        QCOMPARE((*result)->idToken.has_value(), outcome == int(Outcome::SignedIn));
        if ((*result)->idToken)
            QCOMPARE(*(*result)->idToken, QStringLiteral("google-id-token-minji"));
        QCOMPARE(browser.lastStatus, pageStatus);
        QVERIFY(browser.lastPage.contains(pageStatus == 200 ? "You are signed in" : "did not complete"));

        // What the authorisation page was given: a loopback redirect, a
        // fresh state and an S256 proof key.
        const QUrl authorize = browser.opened.first();
        const QUrl redirect(queryOf(authorize, QStringLiteral("redirect_uri")));
        QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
        // QUrl gives -1 when an address names no port, so this also proves that the port is
        // written out.
        QVERIFY(redirect.port() > 0);
        QCOMPARE(queryOf(authorize, QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        // SHA-256 gives 32 bytes, or 256 bits. At 6 bits a character that takes 43 characters of
        // base64url once the padding is left off.
        QCOMPARE(queryOf(authorize, QStringLiteral("code_challenge")).size(), 43);
        QVERIFY(queryOf(authorize, QStringLiteral("state")).size() >= 32);
        QCOMPARE(queryOf(authorize, QStringLiteral("client_id")), QStringLiteral("kestrum-desktop.test"));
        // One request only: the listener is closed however it ended.
        QVERIFY(!listening(redirect));
    }

    void everyAttemptHasItsOwnStateAndKey()
    {
        testing::StandinFixture standin;
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        platform::LoopbackGoogleSignIn flow;
        // The same flow object serves both attempts, the second starting after the first has
        // ended, so anything kept over from the first would show in the comparison below.
        for (int i = 0; i < 2; ++i) {
            Result result = std::make_shared<std::optional<GoogleSignInResult>>();
            auto running = signIn(flow, settingsFor(standin), browser, clock, result);
            QTRY_VERIFY(result->has_value());
            QCOMPARE(int((*result)->outcome), int(Outcome::SignedIn));
        }
        // Each finished attempt adds two addresses to the list, the authorisation page and then
        // the redirect, so entries 0 and 2 are the two authorisation pages.
        const QList<QUrl> pages = {browser.opened.at(0), browser.opened.at(2)};
        QVERIFY(pages[0].host() == pages[1].host());
        // A key missing from both pages also fails here, since two empty strings are equal.
        for (const QString key : {QStringLiteral("state"), QStringLiteral("code_challenge"), QStringLiteral("redirect_uri")})
            QVERIFY2(queryOf(pages[0], key) != queryOf(pages[1], key), qPrintable(key));
    }

    // Any program on this machine can reach the loopback port: what it sends
    // is answered with an error page and does not end the attempt, which
    // then succeeds with the browser's real redirect.
    void aStrayRequestDoesNotEndTheSignIn()
    {
        testing::StandinFixture standin;
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        // The browser only notes the address and fetches nothing, which leaves the attempt open
        // while the strays are sent.
        browser.answers = false;
        platform::LoopbackGoogleSignIn flow;
        Result result = std::make_shared<std::optional<GoogleSignInResult>>();
        auto running = signIn(flow, settingsFor(standin), browser, clock, result);
        QTRY_COMPARE(browser.opened.size(), 1);
        const QUrl authorize = browser.opened.first();
        const QUrl redirect(queryOf(authorize, QStringLiteral("redirect_uri")));

        // The strays are, in order, a guessed state, no state at all, another path, a refusal with
        // a guessed state and a line that is no HTTP. The fourth matters because a true refusal
        // ends the attempt as Cancelled, so a forged one must not.
        const QList<QByteArray> strays{
            "GET /callback?code=stolen&state=guessed HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
            "GET /callback?code=stolen HTTP/1.1\r\n\r\n",
            "GET /favicon.ico HTTP/1.1\r\n\r\n",
            "GET /callback?error=access_denied&state=guessed HTTP/1.1\r\n\r\n",
            "not http at all\r\n\r\n",
        };
        for (const QByteArray &stray : strays) {
            QTcpSocket socket;
            QByteArray page;
            connect(&socket, &QTcpSocket::readyRead, this, [&] { page += socket.readAll(); });
            socket.connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
            socket.write(stray);
            // The listener closes the connection after its answer, so the unconnected state means
            // that the page is complete. The wait also turns the event loop, which the listener
            // needs in order to answer at all.
            QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
            page += socket.readAll();
            QVERIFY2(page.startsWith("HTTP/1.1 400"), stray.constData());
            QVERIFY(page.contains("did not complete"));
            // A result set just after the page was sent would be missed without this turn of the
            // event loop.
            testing::drainEvents();
            QVERIFY2(!result->has_value(), stray.constData());
        }
        QVERIFY(listening(redirect));

        // The person's browser comes back with the provider's redirect.
        testing::FetchingBrowser person;
        // A second browser starts from the same authorisation address, so the provider sends it
        // back with this attempt's state to the same port.
        QVERIFY(person.openExternalLink(authorize));
        QTRY_VERIFY(result->has_value());
        QCOMPARE(int((*result)->outcome), int(Outcome::SignedIn));
        QCOMPARE(*(*result)->idToken, QStringLiteral("google-id-token-minji"));
        QTRY_VERIFY(person.finished);
        QCOMPARE(person.lastStatus, 200);
        QVERIFY(!listening(redirect));
    }

    // Connections that send nothing cannot shut the redirect out: the
    // listener holds a few at most, dropping the oldest for the newest and
    // any that has sent no whole request in time.
    void idleConnectionsDoNotShutOutTheRedirect()
    {
        using Flow = platform::LoopbackGoogleSignIn;
        testing::StandinFixture standin;
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        browser.answers = false;
        Flow flow;
        Result result = std::make_shared<std::optional<GoogleSignInResult>>();
        auto running = signIn(flow, settingsFor(standin), browser, clock, result);
        QTRY_COMPARE(browser.opened.size(), 1);
        const QUrl authorize = browser.opened.first();
        const QUrl redirect(queryOf(authorize, QStringLiteral("redirect_uri")));

        // Fewer than the system queues for the listener, so that each
        // reaches it at once.
        constexpr int kIdle = 48;
        // The sockets have to stay alive for the whole test: destroying one would close its
        // connection from this side, and nothing could be learned about the listener. A socket
        // cannot be copied or moved, hence the pointers.
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < kIdle; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
        }
        // This counts the sockets whose connection has ended. The list is taken by reference, so a
        // later call would count sockets added meanwhile as well.
        const auto dropped = [&idle] {
            return std::count_if(idle.cbegin(), idle.cend(), [](const std::unique_ptr<QTcpSocket> &socket) {
                return socket->state() == QAbstractSocket::UnconnectedState;
            });
        };
        // The listener keeps at most kMaxOpenConnections, so of the 48 at least the rest must be
        // dropped while the clock stands still.
        QTRY_VERIFY(dropped() >= kIdle - Flow::kMaxOpenConnections);
        testing::drainEvents();
        // Some connections are still held, so it is the number that costs the others their place,
        // and the step below has something left to drop.
        QVERIFY(dropped() < kIdle);
        // Only the fake clock moves, by exactly the idle limit, and that alone ends the remaining
        // connections. The attempt itself has to survive it.
        clock.advance(std::chrono::milliseconds(Flow::kIdleLimit).count());
        QTRY_COMPARE(dropped(), kIdle);
        QVERIFY(!result->has_value());

        // The person's browser still comes back, amid a new crowd.
        testing::FetchingBrowser person;
        QVERIFY(person.openExternalLink(authorize));
        // These 48 connect while the browser is on its way through the provider, so its redirect
        // has to find a place among them.
        for (int i = 0; i < kIdle; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
        }
        QTRY_VERIFY(result->has_value());
        QCOMPARE(int((*result)->outcome), int(Outcome::SignedIn));
        QTRY_VERIFY(person.finished);
        QCOMPARE(person.lastStatus, 200);
    }

    // The token address's answer is taken as it is: a redirect is never
    // followed (the code and the proof key would go with it), and an answer
    // larger than a token's is refused. Either way the sign-in fails at once.
    void theTokenAnswerIsTakenAsItIs_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("307 to another port") << "redirect";
        QTest::newRow("a megabyte of answer") << "oversized";
    }
    void theTokenAnswerIsTakenAsItIs()
    {
        QFETCH(QString, answer);
        testing::StandinFixture standin;
        testing::RecordingListener elsewhere;
        const QString to = elsewhere.address(QStringLiteral("http"), QStringLiteral("/oauth/google/token"));
        standin->route("POST", QStringLiteral("/oauth/google/token"), [answer, to](const standin::Request &) {
            if (answer == u"redirect")
                return standin::Response::raw("", "text/plain", 307).withHeader("Location", to.toUtf8());
            // The body is valid JSON with a good id_token, and only the padding of 1,048,576
            // characters makes it too large. A flow without a limit would therefore sign in and
            // fail the test.
            standin::Json body{{"access_token", "standin-google-access"},
                               {"id_token", "google-id-token-minji"},
                               {"padding", std::string(1024 * 1024, 'x')}};
            return standin::Response::json(body);
        });
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        platform::LoopbackGoogleSignIn flow;
        Result result = std::make_shared<std::optional<GoogleSignInResult>>();
        auto running = signIn(flow, settingsFor(standin), browser, clock, result);
        // The clock is not moved in this test, so the time limit cannot be what ends the attempt.
        QTRY_VERIFY(result->has_value());
        QCOMPARE(int((*result)->outcome), int(Outcome::Failed));
        QVERIFY(!(*result)->idToken);
        // A connection to the other port might still be on its way, so the events are handled
        // before the count is read.
        testing::drainEvents();
        QCOMPARE(elsewhere.connections(), 0);
    }

    // A token answer without end is read no further ahead than a piece past
    // the limit: the flood waits in the connection, which is closed once the
    // limit is passed, and the sign-in fails.
    void aFloodOfTokenAnswerIsReadOnlyToItsLimit()
    {
        testing::StandinFixture standin;
        // Each piece is 64 KiB of spaces, which JSON allows before a value, so the content gives
        // no reason to stop early and only the size can.
        testing::FloodProxy token(standin.baseUrl(), {.floodPath = QStringLiteral("/oauth/google/token"),
                                                      .floodVerb = "POST",
                                                      .contentType = "application/json",
                                                      .piece = QByteArray(64 * 1024, ' ')});
        platform::GoogleSignInSettings settings = settingsFor(standin);
        settings.tokenUrl = token.url(QStringLiteral("/oauth/google/token"));
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        platform::LoopbackGoogleSignIn flow;
        Result result = std::make_shared<std::optional<GoogleSignInResult>>();
        auto running = signIn(flow, settings, browser, clock, result);
        QTRY_VERIFY(result->has_value());
        QCOMPARE(int((*result)->outcome), int(Outcome::Failed));
        QCOMPARE(token.floods(), 1);
        // The flood has to stop as well as the attempt: a connection left open after the failure
        // would keep this count at 1.
        QTRY_COMPARE(token.floodsRunning(), 0);
        // The bound is 8 MiB, or 128 pieces. It lies well above the limit on the answer because
        // the system's socket buffers also take in bytes that the flow never reads.
        QVERIFY2(token.floodedBytes() < 8 * 1024 * 1024, qPrintable(QString::number(token.floodedBytes())));
    }

    // A browser the person closed never comes back: after two minutes the
    // attempt ends and the listener is gone.
    void aBrowserThatNeverAnswersTimesOut()
    {
        testing::StandinFixture standin;
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        browser.answers = false;
        platform::LoopbackGoogleSignIn flow;
        Result result = std::make_shared<std::optional<GoogleSignInResult>>();
        auto running = signIn(flow, settingsFor(standin), browser, clock, result);
        QTRY_COMPARE(browser.opened.size(), 1);
        const QUrl redirect(queryOf(browser.opened.first(), QStringLiteral("redirect_uri")));
        QVERIFY(listening(redirect));
        clock.advance(119'000);
        // A time limit that ran out too early would show only after its events are handled, so
        // they are drained before the result is checked.
        testing::drainEvents();
        QVERIFY(!result->has_value());
        // 119 s and 1 s make the 120 s of the limit, so the attempt has to end on reaching it and
        // not only after it.
        clock.advance(1'000);
        QTRY_VERIFY(result->has_value());
        QCOMPARE(int((*result)->outcome), int(Outcome::TimedOut));
        QVERIFY(!listening(redirect));
    }

    // Without a browser nothing can come back: the attempt ends at once and
    // the listener is gone.
    void aBrowserThatCannotOpenEndsAtOnce()
    {
        testing::StandinFixture standin;
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        browser.missing = true;
        platform::LoopbackGoogleSignIn flow;
        Result result = std::make_shared<std::optional<GoogleSignInResult>>();
        auto running = signIn(flow, settingsFor(standin), browser, clock, result);
        QTRY_VERIFY(result->has_value());
        QCOMPARE(int((*result)->outcome), int(Outcome::NoBrowser));
        // The address is noted even though the browser cannot open, and that is how the test
        // learns which port to probe.
        QCOMPARE(browser.opened.size(), 1);
        QVERIFY(!listening(QUrl(queryOf(browser.opened.first(), QStringLiteral("redirect_uri")))));
    }

    void onlyWebAddressesReachTheBrowser_data()
    {
        QTest::addColumn<QString>("authorize");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("javascript") << "javascript:alert(1)";
        // The scheme is a web one here and only the host is missing, so a check of the scheme
        // alone would let this row through.
        QTest::newRow("no host") << "https://";
    }
    void onlyWebAddressesReachTheBrowser()
    {
        QFETCH(QString, authorize);
        testing::StandinFixture standin;
        testing::FakeClock clock;
        testing::FetchingBrowser browser;
        platform::LoopbackGoogleSignIn flow;
        platform::GoogleSignInSettings settings = settingsFor(standin);
        settings.authorizeUrl = QUrl(authorize);
        Result result = std::make_shared<std::optional<GoogleSignInResult>>();
        auto running = signIn(flow, settings, browser, clock, result);
        QTRY_VERIFY(result->has_value());
        QCOMPARE(int((*result)->outcome), int(Outcome::Failed));
        // Failed alone would not tell whether the address was handed over first; the empty list
        // does.
        QVERIFY(browser.opened.isEmpty());
    }

    void proofKeyChallengeIsS256()
    {
        // The example pair of the PKCE standard.
        QCOMPARE(platform::oauth::codeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
                 QByteArray("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
        // PKCE allows a verifier of 43 to 128 characters. Letters, digits, hyphen and underscore
        // need no escaping, so it can be sent as it is.
        const QByteArray verifier = platform::oauth::newCodeVerifier();
        QVERIFY(verifier.size() >= 43 && verifier.size() <= 128);
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+$")).match(QString::fromLatin1(verifier)).hasMatch());
    }

    void readsTheRedirectRequest_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("code");
        QTest::newRow("redirect") << QByteArray("GET /callback?code=4%2F0Ab%2B&state=xyz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
                                  << true << "/callback" << "4/0Ab+";
        // A plain plus means a space while %2B means a plus, so the plus signs have to be replaced
        // before the escapes are undone. The row also shows that HTTP/1.0 and bare line feeds are
        // accepted.
        QTest::newRow("plus is a space") << QByteArray("GET /callback?code=a+b HTTP/1.0\n\n") << true << "/callback"
                                         << "a b";
        QTest::newRow("post") << QByteArray("POST /callback?code=x HTTP/1.1\r\n\r\n") << false << "" << "";
        QTest::newRow("absolute target") << QByteArray("GET http://evil/callback HTTP/1.1\r\n\r\n") << false << ""
                                         << "";
        QTest::newRow("not http") << QByteArray("GET /callback SPDY/3\r\n\r\n") << false << "" << "";
        QTest::newRow("no line end") << QByteArray("GET /callback?code=x HTTP/1.1") << false << "" << "";
        // The literal is split because a hex escape takes in every hex digit that follows: without
        // the split, the b, a and c of "back" would become part of the number.
        QTest::newRow("control byte") << QByteArray("GET /call\x01" "back HTTP/1.1\r\n\r\n") << false << "" << "";
        QTest::newRow("escape of no hex digits") << QByteArray("GET /callback?code=%G1&state=s HTTP/1.1\r\n\r\n") << false
                                                 << "" << "";
        QTest::newRow("escape cut short") << QByteArray("GET /callback?code=ab%4 HTTP/1.1\r\n\r\n") << false << "" << "";
        QTest::newRow("escape in the path") << QByteArray("GET /call%ZZback HTTP/1.1\r\n\r\n") << false << "" << "";
        // C3 opens a sequence of two bytes, but 28 cannot be its second, so the whole request is
        // refused and no replacement character ends up in the code.
        QTest::newRow("escapes that are no UTF-8") << QByteArray("GET /callback?code=%C3%28 HTTP/1.1\r\n\r\n") << false
                                                   << "" << "";
        // EF BB BF is U+FEFF, which text decoders often drop at the start. The code has to come
        // through unchanged, so it stays.
        QTest::newRow("leading byte-order mark kept") << QByteArray("GET /callback?code=%EF%BB%BFx HTTP/1.1\r\n\r\n") << true
                                                      << "/callback" << QStringLiteral("\uFEFFx");
        // E2 82 AC gives U+20AC, the plus a space and ea b0 80 gives U+AC00, so hex digits are
        // read in either case.
        QTest::newRow("escapes of UTF-8") << QByteArray("GET /callback?code=%E2%82%AC+%ea%b0%80 HTTP/1.1\r\n\r\n") << true
                                          << "/callback" << QString::fromUtf8("\u20AC \uAC00");
    }
    void readsTheRedirectRequest()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, read);
        QFETCH(QString, path);
        QFETCH(QString, code);
        const auto request = platform::oauth::parseRedirectRequest(head);
        QCOMPARE(request.has_value(), read);
        // A refused request has no path or code to compare; the empty strings in those rows only
        // fill the columns.
        if (!request)
            return;
        QCOMPARE(request->path, path);
        QCOMPARE(request->value(QStringLiteral("code")), code);
    }

    void readsTheIdToken_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("token");
        QTest::newRow("token") << QByteArray(R"({"access_token":"a","id_token":"eyJ.x.y"})") << "eyJ.x.y";
        QTest::newRow("empty") << QByteArray(R"({"id_token":""})") << "";
        // A number is not turned into the text "12": only a string counts as a token.
        QTest::newRow("number") << QByteArray(R"({"id_token":12})") << "";
        // The answer has to be an object at the top, so a token inside an array is not searched
        // for.
        QTest::newRow("array") << QByteArray(R"([{"id_token":"x"}])") << "";
        QTest::newRow("not json") << QByteArray("<html>") << "";
    }
    void readsTheIdToken()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, token);
        // No token is compared as an empty string, which is what every row but the first expects.
        QCOMPARE(platform::oauth::idTokenOf(body).value_or(QString()), token);
    }
};

KESTRUM_REGISTER_TEST(TestLoopbackGoogleSignIn)
#include "tst_loopback_google_sign_in.moc"
