// A redirect of the service is followed only within the request's own
// origin: the token, the workspace and a body never go anywhere else, and
// the answer of another host is never taken for the service's. The other
// origins are real sockets on the loopback address: what reaches them is
// what would have left the machine.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/recording_listener.h"
#include "harness/test_registry.h"
#include "services/apis/agent/agent_api.h"
#include "services/apis/agent/agent_chat_request.h"
#include "services/apis/network_failure.h"
#include "services/apis/organization/organization_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

namespace {

// Where a redirect of the test points.
enum class Target { SamePath, OtherPort, OtherHostName };

QString targetOf(Target target, ApiTestEnv &env, const RecordingListener &elsewhere, const QString &path)
{
    switch (target) {
    case Target::SamePath:
        return env.standin().url(path).toString();
    case Target::OtherPort:
        return elsewhere.address(QStringLiteral("http"), path);
    case Target::OtherHostName: {
        QUrl url = env.standin().url(path);
        url.setHost(QStringLiteral("localhost")); // the same socket under another name
        return url.toString();
    }
    }
    return QString();
}

} // namespace

class TestApiRedirects : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void redirectsStayWithinTheOrigin_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("followed");
        QTest::newRow("302, same origin") << int(Target::SamePath) << 302 << true;
        QTest::newRow("302, another port") << int(Target::OtherPort) << 302 << false;
        QTest::newRow("307, another host name") << int(Target::OtherHostName) << 307 << false;
    }
    void redirectsStayWithinTheOrigin()
    {
        QFETCH(int, target);
        QFETCH(int, status);
        QFETCH(bool, followed);
        ApiTestEnv env;
        RecordingListener elsewhere;
        const QString to = targetOf(Target(target), env, elsewhere, QStringLiteral("/v1/organization"));
        env.standin().route("GET", QStringLiteral("/v1/moved"), [to, status](const standin::Request &) {
            return standin::Response::raw("moved", "text/plain", status).withHeader("Location", to.toUtf8());
        });
        OrganizationApi api(env.container());
        const auto sent = [&] { return env.standin().requests("GET", QStringLiteral("/v1/organization")); };
        ApiRequest request = ApiRequest::get(env.endpoint().baseUrl() + QStringLiteral("/moved"));
        if (followed) {
            const ApiResponse answer = run(api.send(request));
            QCOMPARE(answer.statusCode, 200);
            QCOMPARE(sent().size(), 1);
            QCOMPARE(sent().first().header("Authorization"), ("Bearer " + kMinjiToken).toUtf8());
            return;
        }
        const auto failure = failureOf<NetworkFailure>(api.send(request));
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkFailure::Kind::RedirectRefused);
        testing::drainEvents();
        QCOMPARE(elsewhere.connections(), 0);
        QVERIFY(sent().isEmpty());
        QVERIFY(env.auth().isLogged());
    }

    // A streamed prompt that the service points elsewhere is not sent there
    // again: the stream fails before any answer is read.
    void streamedPromptIsNeverResentElsewhere()
    {
        ApiTestEnv env;
        RecordingListener elsewhere;
        const QString to = elsewhere.address(QStringLiteral("http"), QStringLiteral("/v1/agent/agent-hr/chat"));
        env.standin().route("POST", QStringLiteral("/v1/agent/:id/chat"), [to](const standin::Request &) {
            return standin::Response::raw("", "text/plain", 307).withHeader("Location", to.toUtf8());
        });
        AgentApi api(env.container());
        AgentChatRequest prompt;
        prompt.message = QStringLiteral("the secret plan");
        const auto failure = failureOf<NetworkFailure>(api.chatAgent(QStringLiteral("agent-hr"), prompt, CancelToken()));
        QVERIFY(failure);
        QCOMPARE(failure->kind(), NetworkFailure::Kind::RedirectRefused);
        testing::drainEvents();
        QCOMPARE(elsewhere.connections(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestApiRedirects)
#include "tst_api_redirects.moc"
