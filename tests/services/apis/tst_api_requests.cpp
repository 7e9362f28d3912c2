#include "api_test_env.h"
#include "harness/test_registry.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/document/document_api.h"
#include "services/apis/home/home_api.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"
#include "services/apis/profile/profile_api.h"
#include "services/apis/sign_in/sign_in_api.h"

#include <QTest>


using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

namespace {

models::UsageFilterParams twoModelsOneUser()
{
    models::UsageFilterParams filter;
    filter.model = {QStringLiteral("gpt-4o"), QStringLiteral("claude")};
    filter.userId = {kDanielId};
    return filter;
}

} // namespace

class TestApiRequests : public QObject {
    Q_OBJECT

private slots:
    // Verb, address and body of the write methods. A null body: none is
    // sent at all (and no "Content-Type").
    void verbsAndBodies_data()
    {
        QTest::addColumn<ApiCall>("call");
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        const QByteArray none;

        QTest::newRow("sendEmailMagicLink") << callOf<SignInApi>([](auto &a) { return a.sendEmailMagicLink(kMinjiEmail); })
                                            << QByteArray("POST") << QStringLiteral("/v1/otp/send")
                                            << QByteArray(R"({"email":"minji.kim@kestrum-labs.example"})");
        QTest::newRow("verifyEmail")
            << callOf<SignInApi>([](auto &a) { return a.verifyEmail(kMinjiEmail, QStringLiteral(" 246810")); })
            << QByteArray("POST") << QStringLiteral("/v1/otp/verify")
            << QByteArray(R"({"destination":"minji.kim@kestrum-labs.example","code":" 246810"})");
        QTest::newRow("loginWithSNS") << callOf<SignInApi>([](auto &a) { return a.loginWithSNS(QStringLiteral("tok")); })
                                      << QByteArray("POST") << QStringLiteral("/v1/auth/google/token")
                                      << QByteArray(R"({"oidcToken":"tok"})");
        QTest::newRow("createWorkspace sends {}")
            << callOf<OrganizationApi>([](auto &a) { return a.createWorkspace(); }) << QByteArray("POST")
            << QStringLiteral("/v1/organization") << QByteArray("{}");
        QTest::newRow("updateWorkspace name only")
            << callOf<OrganizationApi>([](auto &a) {
                   return a.updateWorkspace(kLabsWorkspace, QStringLiteral("Labs"), std::nullopt);
               })
            << QByteArray("PUT") << QStringLiteral("/v1/organization") << QByteArray(R"({"name":"Labs"})");
        QTest::newRow("updateWorkspace neither")
            << callOf<OrganizationApi>([](auto &a) { return a.updateWorkspace(kLabsWorkspace, {}, {}); })
            << QByteArray("PUT") << QStringLiteral("/v1/organization") << QByteArray("{}");
        QTest::newRow("joinWorkspace no body")
            << callOf<OrganizationApi>([](auto &a) { return a.joinWorkspace(kStudioWorkspace); }) << QByteArray("POST")
            << QStringLiteral("/v1/organization/join-invitation") << none;
        QTest::newRow("deleteWorkspace no body")
            << callOf<OrganizationApi>([](auto &a) { return a.deleteWorkspace(kStudioWorkspace); })
            << QByteArray("DELETE") << QStringLiteral("/v1/organization") << none;
        QTest::newRow("leaveWorkspace DELETE with body")
            << callOf<OrganizationApi>([](auto &a) { return a.leaveWorkspace(kMinjiEmail, kStudioWorkspace); })
            << QByteArray("DELETE") << QStringLiteral("/v1/organization/leave")
            << QByteArray(R"({"email":"minji.kim@kestrum-labs.example"})");
        QTest::newRow("changeOwner") << callOf<OrganizationApi>([](auto &a) { return a.changeOwner(kLabsWorkspace, kDanielId); })
                                     << QByteArray("POST") << QStringLiteral("/v1/organization/change-owner")
                                     << QByteArray(R"({"userId":"usr_01HX3KA7QF"})");
        QTest::newRow("restoreMyTrash")
            << callOf<OrganizationApi>([](auto &a) {
                   models::TrashActionRequest request;
                   request.knowledgeIds = {QStringLiteral("k1"), QStringLiteral("k2")};
                   return a.restoreMyTrash(request);
               })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/restore")
            << QByteArray(R"({"knowledgeIds":["k1","k2"]})");
        QTest::newRow("deleteMyTrash DELETE with body")
            << callOf<OrganizationApi>([](auto &a) {
                   models::TrashActionRequest request;
                   request.isDeleteAll = true;
                   return a.deleteMyTrash(request);
               })
            << QByteArray("DELETE") << QStringLiteral("/v1/knowledge/forever")
            << QByteArray(R"({"knowledgeIds":[],"isDeleteAll":true})");
        QTest::newRow("updateProfile neither")
            << callOf<ProfileApi>([](auto &a) { return a.updateProfile(kMinjiId, {}, {}); }) << QByteArray("PUT")
            << QStringLiteral("/v1/user") << QByteArray("{}");
        QTest::newRow("updateProfile both")
            << callOf<ProfileApi>([](auto &a) {
                   return a.updateProfile(kMinjiId, QStringLiteral("민지"), QStringLiteral("https://cdn.example/a.png"));
               })
            << QByteArray("PUT") << QStringLiteral("/v1/user")
            << QByteArray("{\"name\":\"민지\",\"avatar\":\"https://cdn.example/a.png\"}");
        QTest::newRow("deleteAccount no body") << callOf<ProfileApi>([](auto &a) { return a.deleteAccount(); })
                                               << QByteArray("POST") << QStringLiteral("/v1/auth/withdraw") << none;
        QTest::newRow("changeOwnerMulti empty")
            << callOf<ProfileApi>([](auto &a) { return a.changeOwnerMulti({}); }) << QByteArray("POST")
            << QStringLiteral("/v1/organization/change-owner/multi") << QByteArray(R"({"changes":[]})");
        QTest::newRow("changeOwnerMulti unknown owner")
            << callOf<ProfileApi>([](auto &a) { return a.changeOwnerMulti({{kLabsWorkspace, QString()}}); })
            << QByteArray("POST") << QStringLiteral("/v1/organization/change-owner/multi")
            << QByteArray(R"({"changes":[{"userId":"","orgId":"org_01HX40A1KL"}]})");
        QTest::newRow("updateRole") << callOf<MembersApi>([](auto &a) { return a.updateRole(QStringLiteral("role_admin"), kSoraId); })
                                    << QByteArray("PUT") << QStringLiteral("/v1/organization/role")
                                    << QByteArray(R"({"userId":"usr_01HX3KB0ZC","roleId":"role_admin"})");
        QTest::newRow("updateUsingAI") << callOf<MembersApi>([](auto &a) { return a.updateUsingAI(kSoraId, true); })
                                       << QByteArray("PUT") << QStringLiteral("/v1/organization/using-ai")
                                       << QByteArray(R"({"userId":"usr_01HX3KB0ZC","usingAi":true})");
        QTest::newRow("removeMember goes to version 2")
            << callOf<MembersApi>([](auto &a) { return a.removeMember({kSoraId}); }) << QByteArray("DELETE")
            << QStringLiteral("/v2/organization/remove-member") << QByteArray(R"({"userIds":["usr_01HX3KB0ZC"]})");
        QTest::newRow("verifyEmailMember") << callOf<MembersApi>([](auto &a) { return a.verifyEmailMember(kMinjiEmail); })
                                           << QByteArray("POST") << QStringLiteral("/v1/organization/verify-email")
                                           << QByteArray(R"({"email":"minji.kim@kestrum-labs.example"})");
        QTest::newRow("sendInvitations")
            << callOf<MembersApi>([](auto &a) {
                   return a.sendInvitations({{QStringLiteral("a@b.example"), QStringLiteral("role_member"), true}});
               })
            << QByteArray("POST") << QStringLiteral("/v1/otp/send-invite")
            << QByteArray(R"({"invites":[{"email":"a@b.example","roleId":"role_member","usingAi":true}]})");
        QTest::newRow("cancelInvite") << callOf<MembersApi>([](auto &a) { return a.cancelInvite(QStringLiteral("a@b.example")); })
                                      << QByteArray("POST") << QStringLiteral("/v1/otp/cancel-invite")
                                      << QByteArray(R"({"email":"a@b.example"})");
        QTest::newRow("updateTutorialStatus")
            << callOf<HomeApi>([](auto &a) { return a.updateTutorialStatus(QStringLiteral("upload-files")); })
            << QByteArray("PUT") << QStringLiteral("/v1/home/tutorial/upload-files")
            << QByteArray(R"({"status":"completed"})");
        QTest::newRow("updateTutorialStatus keeps the identifier one segment")
            << callOf<HomeApi>([](auto &a) { return a.updateTutorialStatus(QStringLiteral("a/b")); })
            << QByteArray("PUT") << QStringLiteral("/v1/home/tutorial/a%2Fb") << QByteArray(R"({"status":"completed"})");
        QTest::newRow("bulkCompleteAllTutorials")
            << callOf<HomeApi>([](auto &a) { return a.bulkCompleteAllTutorials(); }) << QByteArray("PUT")
            << QStringLiteral("/v1/home/tutorial") << none;
        QTest::newRow("resetTutorialProgress") << callOf<HomeApi>([](auto &a) { return a.resetTutorialProgress(); })
                                               << QByteArray("DELETE") << QStringLiteral("/v1/home/tutorial") << none;
        QTest::newRow("getTutorialProgress") << callOf<HomeApi>([](auto &a) { return a.getTutorialProgress(); })
                                             << QByteArray("GET") << QStringLiteral("/v1/home/tutorial") << none;
    }
    void verbsAndBodies()
    {
        QFETCH(ApiCall, call);
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        ApiTestEnv env;
        QCoro::waitFor(call(env.container()));
        const standin::Request sent = env.last();
        QCOMPARE(sent.method, verb);
        QCOMPARE(QString::fromUtf8(sent.rawPath), path);
        if (body.isNull()) {
            QCOMPARE(sent.body, QByteArray());
            QVERIFY(!sent.hasHeader("Content-Type"));
        } else {
            QCOMPARE(sent.body, body);
            QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        }
    }

    // The query of the read methods, decoded, in the order sent.
    void queries_data()
    {
        QTest::addColumn<ApiCall>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("query"); // "key=value" pairs

        QTest::newRow("listMembers page only")
            << callOf<MembersApi>([](auto &a) { return a.listMembers({1, 20}, std::nullopt); })
            << QStringLiteral("/v1/organization/list-member") << QStringList{"page=1", "take=20"};
        QTest::newRow("listMembers search and joined")
            << callOf<MembersApi>([](auto &a) { return a.listMembers({2, 10}, QStringLiteral("kim & co"), false); })
            << QStringLiteral("/v1/organization/list-member")
            << QStringList{"page=2", "take=10", "search=kim & co", "isJoined=false"};
        QTest::newRow("listDocumentsByIds three")
            << callOf<DocumentApi>([](auto &a) {
                   return a.listDocumentsByIds({QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("d3")});
               })
            << QStringLiteral("/v1/documents/list-by-id") << QStringList{"docIds=d1,d2,d3"};
        QTest::newRow("listDocumentsByIds one")
            << callOf<DocumentApi>([](auto &a) { return a.listDocumentsByIds({QStringLiteral("d1")}); })
            << QStringLiteral("/v1/documents/list-by-id") << QStringList{"docIds=d1"};
        QTest::newRow("getRecommendations")
            << callOf<HomeApi>([](auto &a) { return a.getRecommendations(models::RecommendationContentType::file); })
            << QStringLiteral("/v1/home/recommendations") << QStringList{"contentType=file"};
        QTest::newRow("getLinkPreview")
            << callOf<DocumentApi>([](auto &a) { return a.getLinkPreview(QStringLiteral("https://a.example/x?y=1&z=2")); })
            << QStringLiteral("/api/link-preview") << QStringList{"url=https://a.example/x?y=1&z=2"};
        QTest::newRow("getStatsAndUsage without dates")
            << callOf<ProfileApi>([](auto &a) {
                   return a.getStatsAndUsage(QStringLiteral("7d"), std::nullopt, twoModelsOneUser(), std::nullopt);
               })
            << QStringLiteral("/v1/billing/credits/summary/stats")
            << QStringList{"timeRange=7d", "model=gpt-4o", "model=claude", "userId=usr_01HX3KA7QF"};
        QTest::newRow("getStatsAndUsage with dates")
            << callOf<ProfileApi>([](auto &a) {
                   return a.getStatsAndUsage(QStringLiteral("custom"), QStringLiteral("2026-01-31"), {},
                                             QStringLiteral("2026-01-01"));
               })
            << QStringLiteral("/v1/billing/credits/summary/stats")
            << QStringList{"timeRange=custom", "startDate=2026-01-01", "endDate=2026-01-31"};
        QTest::newRow("getDailyCreditUsage caps the limit")
            << callOf<OrganizationApi>([](auto &a) {
                   return a.getDailyCreditUsage(std::nullopt, twoModelsOneUser(), 401, std::nullopt,
                                                QStringLiteral("1y"));
               })
            << QStringLiteral("/v1/billing/credits/summary")
            << QStringList{"periodType=daily", "limit=400",     "timeRange=1y",
                           "model=gpt-4o",     "model=claude", "userId=usr_01HX3KA7QF"};
        QTest::newRow("getDailyCreditUsage 400 stays")
            << callOf<OrganizationApi>([](auto &a) {
                   return a.getDailyCreditUsage(std::nullopt, {}, 400, std::nullopt, QStringLiteral("1y"));
               })
            << QStringLiteral("/v1/billing/credits/summary")
            << QStringList{"periodType=daily", "limit=400", "timeRange=1y"};
        QTest::newRow("getDailyCreditUsage 30 stays")
            << callOf<OrganizationApi>([](auto &a) {
                   return a.getDailyCreditUsage(QStringLiteral("2026-01-31"), {}, 30, QStringLiteral("2026-01-01"),
                                                QStringLiteral("custom"));
               })
            << QStringLiteral("/v1/billing/credits/summary")
            << QStringList{"periodType=daily", "limit=30", "timeRange=custom", "startDate=2026-01-01",
                           "endDate=2026-01-31"};
        QTest::newRow("getRecentActivity always takes 50")
            << callOf<OrganizationApi>([](auto &a) {
                   return a.getRecentActivity(std::nullopt, {}, 3, std::nullopt, QStringLiteral("30d"));
               })
            << QStringLiteral("/v1/billing/credits/usage") << QStringList{"page=3", "take=50", "timeRange=30d"};
        QTest::newRow("getUsageByUser")
            << callOf<OrganizationApi>([](auto &a) {
                   return a.getUsageByUser(QStringLiteral("2026-01-31"), std::nullopt, QStringLiteral("30d"));
               })
            << QStringLiteral("/v1/billing/credits/usage/by-user")
            << QStringList{"timeRange=30d", "endDate=2026-01-31"};
        QTest::newRow("getBreakdownCredit")
            << callOf<OrganizationApi>([](auto &a) {
                   return a.getBreakdownCredit(QStringLiteral("model"), std::nullopt, std::nullopt,
                                               QStringLiteral("7d"));
               })
            << QStringLiteral("/v1/billing/credits/summary/breakdown")
            << QStringList{"timeRange=7d", "dimension=model"};
        QTest::newRow("getAuditLogs")
            << callOf<OrganizationApi>([](auto &a) {
                   models::AuditLogRequest request;
                   request.keyword = QStringLiteral("upload");
                   request.page = 2;
                   return a.getAuditLogs(request);
               })
            << QStringLiteral("/v1/permissions/audit-logs") << QStringList{"keyword=upload", "page=2", "take=10"};
        QTest::newRow("getListMyTrash")
            << callOf<OrganizationApi>([](auto &a) {
                   models::TrashListRequest request;
                   request.take = 20;
                   request.tagIds = QStringLiteral("t1,t2");
                   return a.getListMyTrash(request);
               })
            << QStringLiteral("/v1/knowledge/trash") << QStringList{"take=20", "page=1", "tagIds=t1,t2"};
    }
    void queries()
    {
        QFETCH(ApiCall, call);
        QFETCH(QString, path);
        QFETCH(QStringList, query);
        ApiTestEnv env;
        QCoro::waitFor(call(env.container()));
        const standin::Request sent = env.last();
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(sent.path, path);
        QStringList pairs;
        for (const auto &[key, value] : sent.query.queryItems(QUrl::FullyDecoded))
            pairs << key + u'=' + value;
        QCOMPARE(pairs, query);
        QCOMPARE(sent.body, QByteArray());
    }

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
