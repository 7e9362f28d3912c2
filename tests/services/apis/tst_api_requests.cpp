#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/organization/organization_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

class TestApiRequests : public QObject {
    Q_OBJECT

private slots:
    // A null parameter of a GET goes out as the bare key.
    void nullParameterIsTheBareKey()
    {
        ApiTestEnv env;
        env.standin().route("GET", QStringLiteral("/v1/echo"), [](const standin::Request &request) {
            return standin::Response::json({{"target", request.target.toStdString()}});
        });
        OrganizationApi api(env.container());
        const ApiResponse answer = run(api.send(
            ApiRequest::get(env.endpoint().baseUrl() + QStringLiteral("/echo"))
                .query({{"a", 1}, {"flag", nullptr}, {"tags", {"x", "y"}}, {"text", "a+b=c&d"}})));
        QCOMPARE(answer.statusCode, 200);
        // An array becomes one pair per element, so tags appears twice. Reserved characters inside
        // a value are escaped: "a+b=c&d" becomes a%2Bb%3Dc%26d, since a bare & would begin another
        // parameter.
        QCOMPARE(env.last().target, QByteArray("/v1/echo?a=1&flag&tags=x&tags=y&text=a%2Bb%3Dc%26d"));
    }

    // PATCH carries its JSON body, its content type and the usual headers,
    // and its answer comes back like any other.
    void patchWithBody()
    {
        ApiTestEnv env;
        env.standin().route("PATCH", QStringLiteral("/v1/echo/:id"), [](const standin::Request &request) {
            return standin::Response::json({{"received", request.json()}});
        });
        OrganizationApi api(env.container());
        const ApiResponse answer = run(api.wrapE(ApiRequest::patch(env.endpoint().baseUrl() + QStringLiteral("/echo/a1"))
                                                      .body({{"name", "Drafts"}, {"shared", false}})));
        QCOMPARE(answer.statusCode, 200);
        // The route nests what it parsed under "received", so this proves both directions: the
        // body arrived as JSON, and the answer's bytes came back unchanged.
        QCOMPARE(answer.body, QByteArray(R"({"received":{"name":"Drafts","shared":false}})"));
        const standin::Request sent = env.last();
        QCOMPARE(sent.method, QByteArray("PATCH"));
        QCOMPARE(sent.path, QStringLiteral("/v1/echo/a1"));
        QCOMPARE(sent.body, QByteArray(R"({"name":"Drafts","shared":false})"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent.header("Authorization"), (QStringLiteral("Bearer ") + kMinjiToken).toUtf8());
        QCOMPARE(sent.header("X-Org-Id"), kLabsWorkspace.toUtf8());
    }
};

KESTRUM_REGISTER_TEST(TestApiRequests)
#include "tst_api_requests.moc"
