// The workspace API against the stand-in: the verb, address, body, query and
// headers of each method, and what it makes of the service's answers.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

class TestOrganizationApi : public QObject {
    Q_OBJECT

private slots:
    // Verb, address and body of the write methods (see checkVerbAndBody).
    void verbsAndBodies_data()
    {
        verbAndBodyColumns();
        // A null byte array marks a request without a body, unlike the "{}" that createWorkspace
        // and an update with no values send.
        const QByteArray none;
        const QByteArray labs = kLabsWorkspace.toUtf8();
        QTest::newRow("createWorkspace sends {}")
            << callOf<OrganizationApi>([](auto &a) { return a.createWorkspace(); }) << QByteArray("POST")
            << QStringLiteral("/v1/organization") << QByteArray("{}");
        // The missing optional leaves its key out of the body and is not sent as null. The
        // workspace id is not in the body either; headersPerMethod checks that it goes into a
        // header.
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
        // Unlike deleteWorkspace, this DELETE carries JSON: the body names who leaves, the header
        // which workspace.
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
                   // isDeleteAll is left unset here, and the expected body has no such key.
                   request.knowledgeIds = {QStringLiteral("k1"), QStringLiteral("k2")};
                   return a.restoreMyTrash(request);
               })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/restore")
            << QByteArray(R"({"knowledgeIds":["k1","k2"]})");
        QTest::newRow("deleteMyTrash DELETE with body")
            << callOf<OrganizationApi>([](auto &a) {
                   models::TrashActionRequest request;
                   // The id list stays empty but is still sent as [] next to the flag.
                   request.isDeleteAll = true;
                   return a.deleteMyTrash(request);
               })
            << QByteArray("DELETE") << QStringLiteral("/v1/knowledge/forever")
            << QByteArray(R"({"knowledgeIds":[],"isDeleteAll":true})");
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    // The query of the read methods, decoded, in the order sent.
    void queries_data()
    {
        queryColumns();
        // The third argument is the limit, cut to at most 400: 401 goes out as 400, while the next
        // two rows keep 400 and 30. Each model repeats the model key, and the filters follow the
        // time range. Dates that are not given add no parameter.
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
                   // The end date is the first argument and the start date the fourth, yet
                   // startDate is sent first. Both are strings, so only the two different dates
                   // reveal a mix-up.
                   return a.getDailyCreditUsage(QStringLiteral("2026-01-31"), {}, 30, QStringLiteral("2026-01-01"),
                                                QStringLiteral("custom"));
               })
            << QStringLiteral("/v1/billing/credits/summary")
            << QStringList{"periodType=daily", "limit=30", "timeRange=custom", "startDate=2026-01-01",
                           "endDate=2026-01-31"};
        QTest::newRow("getRecentActivity always takes 50")
            << callOf<OrganizationApi>([](auto &a) {
                   // The 3 is a page number here, while the same position in getDailyCreditUsage
                   // holds the limit.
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
                   // The dimension is the first argument but the last parameter sent.
                   return a.getBreakdownCredit(QStringLiteral("model"), std::nullopt, std::nullopt,
                                               QStringLiteral("7d"));
               })
            << QStringLiteral("/v1/billing/credits/summary/breakdown")
            << QStringList{"timeRange=7d", "dimension=model"};
        QTest::newRow("getAuditLogs")
            << callOf<OrganizationApi>([](auto &a) {
                   // take is not set, so the expected take=10 comes from the request's default.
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
                   // The tag ids are one ready-joined string and stay a single parameter, whereas
                   // models repeat their key. page=1 is the default.
                   request.tagIds = QStringLiteral("t1,t2");
                   return a.getListMyTrash(request);
               })
            << QStringLiteral("/v1/knowledge/trash") << QStringList{"take=20", "page=1", "tagIds=t1,t2"};
    }
    void queries() { checkQuery(); }

    // Which of "Authorization", "X-Org-Id" and "User-Agent" each method sends.
    void headersPerMethod_data()
    {
        headerColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        // The current workspace is labs, so passing studio tells the two sources apart: a method
        // that ignored its argument would send the labs id and fail its row.
        const QByteArray studio = kStudioWorkspace.toUtf8();
        // The current workspace
        QTest::newRow("getOrganizationDetail") << callOf<OrganizationApi>([](auto &a) { return a.getOrganizationDetail(); })
                                               << kBearer << labs << false;
        // "Authorization" only
        QTest::newRow("listWorkspaces") << callOf<OrganizationApi>([](auto &a) { return a.listWorkspaces(); })
                                        << kBearer << kAbsent << false;
        // kAbsent expects no X-Org-Id header at all, which differs from the empty value in the
        // last row.
        QTest::newRow("listInvitedWorkspaces")
            << callOf<OrganizationApi>([](auto &a) { return a.listInvitedWorkspaces(); }) << kBearer << kAbsent
            << false;
        QTest::newRow("createWorkspace") << callOf<OrganizationApi>([](auto &a) { return a.createWorkspace(); })
                                         << kBearer << kAbsent << false;
        // The caller's workspace, never the current one
        QTest::newRow("updateWorkspace")
            << callOf<OrganizationApi>([](auto &a) {
                   return a.updateWorkspace(kStudioWorkspace, QStringLiteral("Studio"), std::nullopt);
               })
            << kBearer << studio << false;
        QTest::newRow("joinWorkspace")
            << callOf<OrganizationApi>([](auto &a) { return a.joinWorkspace(kStudioWorkspace); }) << kBearer << studio
            << false;
        QTest::newRow("deleteWorkspace")
            << callOf<OrganizationApi>([](auto &a) { return a.deleteWorkspace(kStudioWorkspace); }) << kBearer
            << studio << false;
        QTest::newRow("leaveWorkspace")
            << callOf<OrganizationApi>([](auto &a) { return a.leaveWorkspace(kMinjiEmail, kStudioWorkspace); })
            << kBearer << studio << false;
        QTest::newRow("changeOwner")
            << callOf<OrganizationApi>([](auto &a) { return a.changeOwner(kStudioWorkspace, kDanielId); }) << kBearer
            << studio << false;
        // An empty id must not fall back to the current workspace. The expected value is "", not
        // kAbsent, so the header has to be present with nothing in it.
        QTest::newRow("caller's empty workspace is sent empty")
            << callOf<OrganizationApi>([](auto &a) { return a.joinWorkspace(QString()); }) << kBearer << QByteArray("")
            << false;
    }
    void headersPerMethod() { checkHeaders(); }

    // The steps depend on their order: creating a workspace takes the list from 2 to 3, and the
    // members are counted before the calls below cancel and send invitations.
    void workspacesAndMembers()
    {
        ApiTestEnv env;
        OrganizationApi organizations(env.container());
        const auto listed = run(organizations.listWorkspaces());
        QCOMPARE(listed.data.size(), 2);
        // QCOMPARE needs the same type on both sides, so the expected id is wrapped in an
        // optional; a missing id then fails the comparison and is not dereferenced. The size check
        // above returns on failure, so constFirst is not reached with an empty list.
        QCOMPARE(listed.data.constFirst().id, std::optional<QString>(kLabsWorkspace));

        const auto created = run(organizations.createWorkspace());
        QVERIFY(created.data && created.data->id);
        QCOMPARE(run(organizations.listWorkspaces()).data.size(), 3);

        MembersApi members(env.container());
        // Members and open invitations; joined members only.
        QCOMPARE(run(members.listMembers({1, 10}, std::nullopt)).data.size(), 5);
        // Of the 5 entries 3 have joined, which leaves 2 open invitations.
        QCOMPARE(run(members.listMembers({1, 10}, std::nullopt, true)).data.size(), 3);
        const auto found = run(members.listMembers({1, 10}, QStringLiteral("daniel"), true));
        QCOMPARE(found.data.size(), 1);
        QCOMPARE(run(members.listRoles()).size(), 3);

        // The invitation exists once: cancelled, then not found.
        QVERIFY(run(members.cancelInvite(QStringLiteral("new.hire@kestrum-labs.example"))));
        QVERIFY(!run(members.cancelInvite(QStringLiteral("new.hire@kestrum-labs.example"))));
        // A success without "data" is not a cancelled invitation.
        env.standin().faults().failWith("POST", QStringLiteral("/v1/otp/cancel-invite"), 200,
                                        QByteArray(R"({"status":true})"));
        // The result must come from the body's data, since the HTTP status is 200 and "status" is
        // true. The prepared answer has to be used up by this call: the last cancellation goes to
        // the same address and expects true.
        QVERIFY(!run(members.cancelInvite(QStringLiteral("alex.morgan@studio-haneul.example"))));

        // A sent invitation can be cancelled.
        run(members.sendInvitations(
            {{QStringLiteral("jiwoo.han@kestrum-labs.example"), QStringLiteral("role_member"), true}}));
        // The result of sending is dropped, so this line is the proof. Cancelling an invitation
        // that is gone gave false above, so true means the new one was stored.
        QVERIFY(run(members.cancelInvite(QStringLiteral("jiwoo.han@kestrum-labs.example"))));
    }
};

KESTRUM_REGISTER_TEST(TestOrganizationApi)
#include "tst_organization_api.moc"
