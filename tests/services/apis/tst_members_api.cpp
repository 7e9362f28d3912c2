// The members API against the stand-in: the verb, address, body, query and
// headers of each method, and what it makes of the service's answers.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/members/members_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

// Pins down the requests MembersApi sends, using Qt's data-driven tests. A slot ending in _data
// declares the columns and adds rows; Qt then runs the slot of the same name once per row, and
// that slot hands over to a shared check. A row carries the call itself as a generic lambda, so
// one check serves methods with different arguments. Results that build on earlier calls are
// tested in TestOrganizationApi.
class TestMembersApi : public QObject {
    Q_OBJECT

private slots:
    // Verb, address and body of the write methods (see checkVerbAndBody).
    void verbsAndBodies_data()
    {
        // The columns must exist before the first row, and each row streams its values in the same
        // order: call, verb, address, body.
        verbAndBodyColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        // The role comes first in the call and the user second. Both are strings, so swapped
        // arguments would still compile; the different values in the body expose a swap.
        QTest::newRow("updateRole") << callOf<MembersApi>([](auto &a) { return a.updateRole(QStringLiteral("role_admin"), kSoraId); })
                                    << QByteArray("PUT") << QStringLiteral("/v1/organization/role")
                                    << QByteArray(R"({"userId":"usr_01HX3KB0ZC","roleId":"role_admin"})");
        QTest::newRow("updateUsingAI") << callOf<MembersApi>([](auto &a) { return a.updateUsingAI(kSoraId, true); })
                                       << QByteArray("PUT") << QStringLiteral("/v1/organization/using-ai")
                                       << QByteArray(R"({"userId":"usr_01HX3KB0ZC","usingAi":true})");
        // The braces make a list of one user, sent as a JSON array under userIds and not as a
        // single userId.
        QTest::newRow("removeMember goes to version 2")
            << callOf<MembersApi>([](auto &a) { return a.removeMember({kSoraId}); }) << QByteArray("DELETE")
            << QStringLiteral("/v2/organization/remove-member") << QByteArray(R"({"userIds":["usr_01HX3KB0ZC"]})");
        QTest::newRow("verifyEmailMember") << callOf<MembersApi>([](auto &a) { return a.verifyEmailMember(QStringLiteral("a@b.example")); })
                                           << QByteArray("POST") << QStringLiteral("/v1/organization/verify-email")
                                           << QByteArray(R"({"email":"a@b.example"})");
        QTest::newRow("sendInvitations")
            << callOf<MembersApi>([](auto &a) {
                   return a.sendInvitations({{QStringLiteral("a@b.example"), QStringLiteral("role_member"), true}});
               })
            << QByteArray("POST") << QStringLiteral("/v1/otp/send-invite")
            << QByteArray(R"({"invites":[{"email":"a@b.example","roleId":"role_member","usingAi":true}]})");
        QTest::newRow("cancelInvite") << callOf<MembersApi>([](auto &a) { return a.cancelInvite(QStringLiteral("a@b.example")); })
                                      << QByteArray("POST") << QStringLiteral("/v1/otp/cancel-invite")
                                      << QByteArray(R"({"email":"a@b.example"})");
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    // The query of the read methods, decoded, in the order sent.
    void queries_data()
    {
        queryColumns();
        QTest::newRow("listMembers page only")
            << callOf<MembersApi>([](auto &a) { return a.listMembers({1, 20}, std::nullopt); })
            << QStringLiteral("/v1/organization/list-member") << QStringList{"page=1", "take=20"};
        // The ampersand in the search text must be encoded, or the text would end there and start
        // another parameter. An explicit false for joined is sent, while the row above leaves it
        // out.
        QTest::newRow("listMembers search and joined")
            << callOf<MembersApi>([](auto &a) { return a.listMembers({2, 10}, QStringLiteral("kim & co"), false); })
            << QStringLiteral("/v1/organization/list-member")
            << QStringList{"page=2", "take=10", "search=kim & co", "isJoined=false"};
    }
    void queries() { checkQuery(); }

    // Which of "Authorization", "X-Org-Id" and "User-Agent" each method sends.
    void headersPerMethod_data()
    {
        headerColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        // The current workspace
        QTest::newRow("countMembers") << callOf<MembersApi>([](auto &a) { return a.countMembers(); }) << kBearer << labs
                                      << false;
    }
    void headersPerMethod() { checkHeaders(); }
};

// Q_OBJECT in a .cpp needs moc's output included after the class, or the meta-object code is
// missing at link time.
KESTRUM_REGISTER_TEST(TestMembersApi)
#include "tst_members_api.moc"
