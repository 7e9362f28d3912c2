#include "core/coro.h"
#include "harness/api_test_env.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/document/document_api.h"
#include "services/apis/home/home_api.h"
#include "services/apis/members/members_api.h"
#include "services/apis/network_failure.h"
#include "services/apis/organization/organization_api.h"
#include "services/apis/request_cancelled.h"
#include "services/apis/sign_in/sign_in_api.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;
using namespace std::chrono_literals;


namespace {

// A text shown to people holds no address of the request.
bool mentionsAddress(const QString &text, const QUrl &base)
{
    return text.contains(QStringLiteral("http")) || text.contains(base.host()) || text.contains(u'/');
}

// Short limits so that a test never waits long.
ApiTimeouts shortLimits()
{
    ApiTimeouts limits;
    limits.connect = 500ms;
    limits.send = 500ms;
    limits.receive = 300ms;
    return limits;
}

} // namespace

class TestApiFailures : public QObject {
    Q_OBJECT

private slots:
    // An error status throws CommonErrorResponse read from the body and
    // leaves the sign-in alone; a body that is not the service's error
    // object keeps the status line's code.
    void errorAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<qint64>>("statusCode");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::newRow("403") << 403 << QByteArray(R"({"statusCode":403,"message":"Forbidden resource"})")
                             << std::optional<qint64>(403) << std::optional<QString>(QStringLiteral("Forbidden resource"));
        QTest::newRow("404") << 404 << QByteArray(R"({"statusCode":404,"message":"Organization not found"})")
                             << std::optional<qint64>(404)
                             << std::optional<QString>(QStringLiteral("Organization not found"));
        QTest::newRow("500 without statusCode") << 500 << QByteArray(R"({"message":"Internal error"})")
                                                << std::optional<qint64>()
                                                << std::optional<QString>(QStringLiteral("Internal error"));
        QTest::newRow("body code differs from status line")
            << 400 << QByteArray(R"({"statusCode":422,"message":"Invalid"})") << std::optional<qint64>(422)
            << std::optional<QString>(QStringLiteral("Invalid"));
        QTest::newRow("HTML gateway page") << 502 << QByteArray("<html><body><h1>502 Bad Gateway</h1></body></html>")
                                           << std::optional<qint64>(502) << std::optional<QString>();
        QTest::newRow("empty body") << 503 << QByteArray("") << std::optional<qint64>(503) << std::optional<QString>();
    }
    void errorAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(std::optional<qint64>, statusCode);
        QFETCH(std::optional<QString>, message);
        ApiTestEnv env;
        env.route().pushNamed(AppRoute::kHome);
        env.standin().faults().failWith("GET", QStringLiteral("/v1/organization"), status, body);
        OrganizationApi api(env.container());
        const auto error = failureOf<CommonErrorResponse>(api.getOrganizationDetail());
        QVERIFY(error);
        QCOMPARE(error->statusCode, statusCode);
        QCOMPARE(error->message, message);
        QCOMPARE(error->httpStatus, status);
        QCOMPARE(env.auth().getBearerToken(), QStringLiteral("Bearer ") + kMinjiToken);
        QCOMPARE(env.auth().xOrgId(), kLabsWorkspace);
        QCOMPARE(env.route().currentRoute(), AppRoute::kHome);
    }

    // A success answer that cannot be read is a format error with a text for
    // people; a method without a result takes an empty answer.
    void unreadableSuccess()
    {
        ApiTestEnv env;
        OrganizationApi api(env.container());
        env.standin().faults().failWith("GET", QStringLiteral("/v1/organization"), 200, QByteArray(""));
        auto error = failureOf<ResponseFormatError>(api.getOrganizationDetail());
        QVERIFY(error);
        QCOMPARE(QString::fromUtf8(error->what()), ResponseFormatError::userText());
        QVERIFY(!error->detail().empty());

        env.standin().faults().malformedBody("GET", QStringLiteral("/v1/organization/list"));
        QVERIFY(failureOf<ResponseFormatError>(api.listWorkspaces()));

        env.standin().faults().failWith("GET", QStringLiteral("/v1/organization"), 200, QByteArray("[1,2]"));
        QVERIFY(failureOf<ResponseFormatError>(api.getOrganizationDetail()));

        // No result expected: an empty body or an object is fine, other JSON is not.
        HomeApi home(env.container());
        env.standin().faults().failWith("PUT", QStringLiteral("/v1/home/tutorial"), 204, QByteArray(""));
        run(home.bulkCompleteAllTutorials());
        env.standin().faults().failWith("PUT", QStringLiteral("/v1/home/tutorial"), 200, QByteArray("true"));
        QVERIFY(failureOf<ResponseFormatError>(home.bulkCompleteAllTutorials()));
    }

    // 401 signs out and leaves "/sign-in" as the only route, except on the
    // two sign-in routes; the method throws CommonErrorResponse either way.
    void unauthorized_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("home") << AppRoute::kHome << true;
        QTest::newRow("knowledge") << AppRoute::kKnowledge << true;
        QTest::newRow("sign-in") << AppRoute::kSignIn << false;
        QTest::newRow("sign-in-otp") << AppRoute::kSignInOtp << false;
    }
    void unauthorized()
    {
        QFETCH(QString, route);
        QFETCH(bool, signsOut);
        ApiTestEnv env;
        env.route().pushNamed(AppRoute::kHome);
        if (route != AppRoute::kHome)
            env.route().pushNamed(route);
        const QStringList before = env.route().routeNames();
        env.standin().faults().failWith("GET", QStringLiteral("/v1/organization/count-member"), 401,
                                        QByteArray(R"({"statusCode":401,"message":"Unauthorized"})"));
        MembersApi api(env.container());
        const auto error = failureOf<CommonErrorResponse>(api.countMembers());
        QVERIFY(error);
        QCOMPARE(error->statusCode, std::optional<qint64>(401));
        QCOMPARE(error->messageText(), QStringLiteral("Unauthorized"));
        if (signsOut) {
            QCOMPARE(env.auth().getBearerToken(), QStringLiteral("Bearer "));
            QCOMPARE(env.auth().xOrgId(), QString());
            QCOMPARE(env.route().routeNames(), QStringList{AppRoute::kSignIn});
            QCOMPARE(env.route().currentRoute(), AppRoute::kSignIn);
        } else {
            QCOMPARE(env.auth().getBearerToken(), QStringLiteral("Bearer ") + kMinjiToken);
            QCOMPARE(env.auth().xOrgId(), kLabsWorkspace);
            QCOMPARE(env.route().routeNames(), before);
        }
    }

    // A wrong token answered by the stand-in itself: several requests at
    // once end with the one "/sign-in" route.
    void unauthorizedTogether()
    {
        ApiTestEnv env;
        env.signIn(QStringLiteral("expired-token"), kLabsWorkspace);
        env.route().pushNamed(AppRoute::kHome);
        env.route().pushNamed(AppRoute::kKnowledge);
        MembersApi members(env.container());
        HomeApi home(env.container());
        auto first = members.countMembers();
        auto second = home.getTutorialProgress();
        QVERIFY(failureOf<CommonErrorResponse>(std::move(first)));
        QVERIFY(failureOf<CommonErrorResponse>(std::move(second)));
        QCOMPARE(env.route().routeNames(), QStringList{AppRoute::kSignIn});
        QCOMPARE(env.auth().isLogged(), false);
    }

    // A late 401 for a token that is no longer the stored one (the user was
    // signed out and signed in again while the request ran), or for a
    // request that carried no token, leaves the new sign-in alone; the
    // method still throws. The stored token's own 401 still signs out.
    void lateUnauthorized_data()
    {
        QTest::addColumn<QString>("sentToken");
        QTest::newRow("replaced token") << QStringLiteral("expired-token");
        QTest::newRow("no token") << QString();
    }
    void lateUnauthorized()
    {
        QFETCH(QString, sentToken);
        ApiTestEnv env(false);
        if (!sentToken.isEmpty())
            env.signIn(sentToken, kLabsWorkspace);
        env.route().pushNamed(AppRoute::kHome);
        env.standin().faults().delay("GET", QStringLiteral("/v1/organization/count-member"), 200);
        MembersApi api(env.container());
        auto late = api.countMembers();

        env.auth().logout();
        env.route().clearToSignIn();
        env.signIn(kMinjiToken, kStudioWorkspace);
        env.route().pushNamed(AppRoute::kHome);
        const QStringList routes = env.route().routeNames();

        const auto error = failureOf<CommonErrorResponse>(std::move(late));
        QVERIFY(error);
        QCOMPARE(error->httpStatus, 401);
        QCOMPARE(env.standin().requests().size(), 1);
        QCOMPARE(env.last().header("Authorization").trimmed(), (QStringLiteral("Bearer ") + sentToken).trimmed().toUtf8());
        QCOMPARE(env.auth().getBearerToken(), QStringLiteral("Bearer ") + kMinjiToken);
        QCOMPARE(env.auth().xOrgId(), kStudioWorkspace);
        QCOMPARE(env.route().routeNames(), routes);
        QCOMPARE(env.route().currentRoute(), AppRoute::kHome);

        env.standin().faults().failWith("GET", QStringLiteral("/v1/organization/count-member"), 401);
        QVERIFY(failureOf<CommonErrorResponse>(api.countMembers()));
        QVERIFY(!env.auth().isLogged());
        QCOMPARE(env.route().routeNames(), QStringList{AppRoute::kSignIn});
    }

    // The link preview is the web application's: an error status is a
    // network failure, never CommonErrorResponse, and a 401 signs nobody out.
    void linkPreviewErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("401") << 401;
    }
    void linkPreviewErrors()
    {
        QFETCH(int, status);
        ApiTestEnv env;
        env.route().pushNamed(AppRoute::kHome);
        env.standin().faults().failWith("GET", QStringLiteral("/api/link-preview"), status);
        DocumentApi api(env.container());
        const auto failure = failureOf<NetworkFailure>(api.getLinkPreview(QStringLiteral("https://www.example.com/")));
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkFailure::Kind::BadResponse);
        QCOMPARE(failure->statusCode(), status);
        QVERIFY(!mentionsAddress(failure->message(), env.standin().baseUrl()));
        QVERIFY(env.auth().isLogged());
        QCOMPARE(env.route().currentRoute(), AppRoute::kHome);
    }

    // No answer within the receive limit: a time-out failure of ours, with a
    // text that names no address; the 401 rule and the error body play no part.
    void receiveTimeout()
    {
        ApiTestEnv env;
        env.standin().faults().delay("GET", QStringLiteral("/v1/organization/count-member"), 1500);
        MembersApi api(env.container());
        api.setTimeouts(shortLimits());
        const auto failure = failureOf<NetworkFailure>(api.countMembers());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkFailure::Kind::ReceiveTimeout);
        QVERIFY(failure->isTimeout());
        QVERIFY(!mentionsAddress(failure->message(), env.standin().baseUrl()));
        QCOMPARE(api.runningRequests(), 0);
        // The same object serves the next request.
        QVERIFY(!run(api.countMembers()).data.isEmpty());
    }

    // The receive limit counts from the last piece received, not from the start.
    void slowButSteadyAnswerPasses()
    {
        ApiTestEnv env;
        env.standin().route("GET", QStringLiteral("/v1/slow"), [](const standin::Request &) {
            standin::StreamOptions options;
            options.delayMs = 150;
            return standin::Response::streamed(standin::splitEvery(QByteArray(R"({"status":true,"data":[]})"), 5),
                                               options, "application/json");
        });
        OrganizationApi api(env.container());
        api.setTimeouts(shortLimits()); // 300 ms between pieces; the whole answer takes about 750 ms
        const ApiResponse answer =
            run(api.send(ApiRequest::get(env.endpoint().baseUrl() + QStringLiteral("/slow"))));
        QCOMPARE(answer.statusCode, 200);
        QCOMPARE(answer.body, QByteArray(R"({"status":true,"data":[]})"));
    }

    // An answer larger than an answer may be is a request failure with the
    // usual text, read no further than the limit: whether its length is
    // declared or it comes in chunks without end. One at the limit is read.
    void answerSizeLimit_data()
    {
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the limit") << Api::kMaxAnswerBytes << false;
        QTest::newRow("declared one byte over") << Api::kMaxAnswerBytes + 1 << true;
        QTest::newRow("chunks without end") << qint64(-1) << true;
    }
    void answerSizeLimit()
    {
        QFETCH(qint64, declared);
        QFETCH(bool, refused);
        ApiTestEnv env;
        constexpr int kPiece = 256 * 1024;
        env.standin().route("GET", QStringLiteral("/v1/big"), [declared](const standin::Request &) {
            if (declared < 0) {
                standin::StreamOptions endless;
                endless.rounds = standin::StreamOptions::kEndless;
                return standin::Response::streamed({QByteArray(kPiece, ' ')}, endless, "application/json");
            }
            return standin::Response::raw(QByteArray(declared, ' '), "application/json");
        });
        OrganizationApi api(env.container());
        auto answer = api.send(ApiRequest::get(env.endpoint().baseUrl() + QStringLiteral("/big")));
        if (!refused) {
            QCOMPARE(run(std::move(answer)).body.size(), Api::kMaxAnswerBytes);
            return;
        }
        const auto failure = failureOf<NetworkFailure>(std::move(answer));
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkFailure::Kind::AnswerTooLarge);
        QCOMPARE(failure->message(), NetworkFailure(NetworkFailure::Kind::Unknown).message());
        QCOMPARE(api.runningRequests(), 0);
        // The connection is closed: an answer without end stops being written.
        if (declared < 0)
            QTRY_COMPARE(env.standin().streams().last().state, standin::StreamRecord::State::ClientGone);
    }

    // A request's own limits win over the object's.
    void requestLimitsOverride()
    {
        ApiTestEnv env;
        env.standin().faults().delay("GET", QStringLiteral("/v1/organization/count-member"), 600);
        OrganizationApi api(env.container());
        api.setTimeouts(shortLimits());
        ApiTimeouts relaxed = shortLimits();
        relaxed.receive = std::nullopt;
        const ApiResponse answer = run(
            api.send(ApiRequest::get(env.endpoint().countMembers()).timeouts(relaxed)));
        QCOMPARE(answer.statusCode, 200);
    }

    // An address that takes no connection: a connect time-out of ours once
    // the connect limit has passed, with a text that names no address.
    void connectTimeout()
    {
        ApiTestEnv env;
        // A listener that accepts nothing and whose queue of waiting
        // connections is full: the system leaves any further attempt to
        // connect unanswered.
        QTcpServer silent;
        silent.setListenBacklogSize(0);
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        silent.pauseAccepting();
        QTcpSocket filler;
        filler.connectToHost(QHostAddress::LocalHost, silent.serverPort());
        QVERIFY(filler.waitForConnected(1000));

        MembersApi api(env.container());
        api.setTimeouts(shortLimits());
        QElapsedTimer elapsed;
        elapsed.start();
        const auto failure = failureOf<NetworkFailure>(api.send(
            ApiRequest::get(QStringLiteral("http://127.0.0.1:%1/v1/organization/count-member").arg(silent.serverPort()))));
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkFailure::Kind::ConnectTimeout);
        QVERIFY(failure->isTimeout());
        QVERIFY(elapsed.elapsed() >= 450);
        QVERIFY(!mentionsAddress(failure->message(), env.standin().baseUrl()));
        QVERIFY(!QString::fromUtf8(failure->what()).contains(QString::number(silent.serverPort())));
        QCOMPARE(api.runningRequests(), 0);
        QVERIFY(env.auth().isLogged());
    }

    // Nothing listens, or the connection drops: a connection failure of ours.
    void connectionFailures()
    {
        ApiTestEnv env;
        // Qt sends a request again once when the connection closes before any
        // answer: every attempt is dropped.
        env.standin().faults().dropConnection("GET", QStringLiteral("/v1/organization/count-member"),
                                              standin::FaultSwitches::kAlways);
        MembersApi api(env.container());
        auto failure = failureOf<NetworkFailure>(api.countMembers());
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkFailure::Kind::ConnectionError);
        QVERIFY(!mentionsAddress(failure->message(), env.standin().baseUrl()));
        env.standin().faults().clear();

        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        failure = failureOf<NetworkFailure>(
            api.send(ApiRequest::get(QStringLiteral("http://127.0.0.1:%1/v1/auth/me").arg(port))));
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkFailure::Kind::ConnectionError);
        QVERIFY(!mentionsAddress(failure->message(), env.standin().baseUrl()));
        QVERIFY(!QString::fromUtf8(failure->what()).contains(QString::number(port)));
        QVERIFY(env.auth().isLogged());
    }

    // A cancel aborts the request quietly: RequestCancelled, nothing else.
    void cancelThroughToken()
    {
        ApiTestEnv env;
        env.route().pushNamed(AppRoute::kHome);
        env.standin().faults().delay("GET", QStringLiteral("/v1/organization/count-member"), 2000);
        MembersApi api(env.container());
        CancelToken token;
        QTimer::singleShot(50, [token]() mutable { token.cancel(QStringLiteral("screen closed")); });
        QVERIFY(failureOf<RequestCancelled>(api.send(ApiRequest::get(env.endpoint().countMembers()).cancelWith(token))));
        QCOMPARE(api.runningRequests(), 0);
        // A cancelled token stops a request before it goes out.
        env.standin().clearRequests();
        QVERIFY(failureOf<RequestCancelled>(api.send(ApiRequest::get(env.endpoint().countMembers()).cancelWith(token))));
        QVERIFY(env.standin().requests().isEmpty());
        QVERIFY(env.auth().isLogged());
    }

    void cancelAllAndDestruction()
    {
        ApiTestEnv env;
        env.standin().faults().delay("GET", QStringLiteral("/v1/home/tutorial"), 2000, 3);
        auto api = std::make_unique<HomeApi>(env.container());
        auto first = api->getTutorialProgress();
        auto second = api->getTutorialProgress();
        QTRY_COMPARE(api->runningRequests(), 2);
        api->cancelAll();
        QVERIFY(failureOf<RequestCancelled>(std::move(first)));
        QVERIFY(failureOf<RequestCancelled>(std::move(second)));

        // The object goes away while its request runs.
        auto third = api->getTutorialProgress();
        QTRY_COMPARE(api->runningRequests(), 1);
        api.reset();
        QVERIFY(failureOf<RequestCancelled>(std::move(third)));
    }

    // An object held by a coroutine outlives its container: the request it
    // runs ends as cancelled when the container goes, not at the answer
    // (which would resume its caller into the services gone).
    void containerEndCancels()
    {
        ApiTestEnv env;
        env.standin().faults().delay("GET", QStringLiteral("/v1/home/tutorial"), 60000);
        HomeApi api(env.container());
        std::exception_ptr error;
        bool ended = false;
        const auto awaitAnswer = [](HomeApi &api, std::exception_ptr &error, bool &ended) -> QCoro::Task<void> {
            try {
                co_await api.getTutorialProgress();
            } catch (...) {
                error = std::current_exception();
            }
            ended = true;
        };
        core::spawn(awaitAnswer(api, error, ended), "tutorial request");
        QTRY_COMPARE(api.runningRequests(), 1);
        env.endContainer();
        QTRY_VERIFY(ended);
        QVERIFY(error);
        QVERIFY_THROWS_EXCEPTION(RequestCancelled, std::rethrow_exception(error));
        QCOMPARE(api.runningRequests(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestApiFailures)
#include "tst_api_failures.moc"
