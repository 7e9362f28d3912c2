// Sign-in, user and workspace records: the stored sign-in and the stored
// current workspace must read back exactly as written, and the stored sign-in
// never holds the access token.

#include "core/json_record.h"
#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/auth_response/get_me_response.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/auth_response/send_email_magic_link_response.h"
#include "models/remote/auth_response/verify_email_response.h"
#include "models/remote/user_verify_response/user_verify_response.h"
#include "models/remote/workspace_response/create_workspace_response.h"
#include "models/remote/workspace_response/organization_detail_response.h"
#include "models/remote/workspace_response/workspace_response.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace kestrum::json;
using namespace kestrum::models;
using kestrum::testing::decodeOutcome;

namespace {

const char *const kToken = "tok-4f1c9e2b-secret";


using Decoder = std::function<Json(const QByteArray &)>;

const std::map<QString, Decoder> &decoderTable()
{
    static const std::map<QString, Decoder> table{
        {"verifyEmail", [](const QByteArray &b) { return verifyEmailResponseFromJson(b).toJson(); }},
        {"orgInvite", [](const QByteArray &b) { return orgInviteResponseFromJson(b).toJson(); }},
        {"workspace", [](const QByteArray &b) { return workspaceResponseFromJson(b).toJson(); }},
        {"createWorkspace", [](const QByteArray &b) { return createWorkspaceResponseFromJson(b).toJson(); }},
        {"getMe", [](const QByteArray &b) { return getMeResponseFromJson(b).toJson(); }},
        {"sendEmailMagicLink", [](const QByteArray &b) { return sendEmailMagicLinkResponseFromJson(b).toJson(); }},
        {"organizationDetail", [](const QByteArray &b) { return organizationDetailResponseFromJson(b).toJson(); }},
        {"userVerify", [](const QByteArray &b) { return userVerifyResponseFromJson(b).toJson(); }},
    };
    return table;
}

const QString kWorkspaceNulls = QStringLiteral(
    R"("status":null,"createdAt":null,"updatedAt":null,"deletedAt":null,"createdBy":null,"userRole":null,"canUpdateOrg":null,"totalMember":null)");

} // namespace

class TestSignInRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signInAnswerDecodes()
    {
        const VerifyEmailResponse response = verifyEmailResponseFromJson(kestrum::testing::answerFile("sign_in"));
        QCOMPARE(response.status, true);
        QVERIFY(response.data);
        QCOMPARE(response.accessToken(), QString::fromLatin1(kToken));
        QCOMPARE(response.data->token->expiresIn, 604800);
        QCOMPARE(response.data->newUser, false);
        QCOMPARE(response.data->user->emailText(), QStringLiteral("ann@example.test"));
        QCOMPARE(response.data->user->lastLoginAt, std::nullopt);
        QCOMPARE(response.data->user->orgs.size(), 1);
        QCOMPARE(response.data->user->orgs[0].userRoles.size(), 2);
        QCOMPARE(response.data->orgs.size(), 1);
        QCOMPARE(response.data->orgs[0].totalMember, 12);
        QCOMPARE(response.data->orgsInvite[0].description, std::nullopt);
    }

    void signInRoundTripsExactly()
    {
        const VerifyEmailResponse response = verifyEmailResponseFromJson(kestrum::testing::answerFile("sign_in"));
        const QString written = verifyEmailResponseToJson(response);
        const VerifyEmailResponse reread = verifyEmailResponseFromJson(written);
        QCOMPARE(reread, response);
        QCOMPARE(verifyEmailResponseToJson(reread), written);
    }

    void storedSignInHoldsNoToken()
    {
        const VerifyEmailResponse response = verifyEmailResponseFromJson(kestrum::testing::answerFile("sign_in"));
        const QString stored = verifyEmailResponseToStoredJson(response);
        QVERIFY(!stored.contains(QString::fromLatin1(kToken)));
        QVERIFY(stored.contains(QStringLiteral(R"("token":{"expiresIn":604800,"accessToken":null})")));

        const VerifyEmailResponse reread = verifyEmailResponseFromJson(stored);
        QCOMPARE(reread.accessToken(), QString());
        QCOMPARE(reread.data->token->expiresIn, 604800);
        // Given its token back from the secret store, the record is whole again.
        QCOMPARE(reread.withAccessToken(QString::fromLatin1(kToken)), response);
        QCOMPARE(verifyEmailResponseToStoredJson(reread), stored);
        QVERIFY(!verifyEmailResponseToJson(response).isEmpty());
    }

    void signInWithoutDataOrToken()
    {
        const VerifyEmailResponse none = VerifyEmailResponse::getDefault();
        QCOMPARE(verifyEmailResponseToJson(none), QStringLiteral(R"({"data":null,"status":null})"));
        QCOMPARE(verifyEmailResponseFromJson(verifyEmailResponseToJson(none)), none);
        QCOMPARE(none.withAccessToken(QStringLiteral("t")), none);
        QCOMPARE(none.accessToken(), QString());

        const VerifyEmailResponse noToken = verifyEmailResponseFromJson(R"({"data":{},"status":true})");
        QCOMPARE(verifyEmailResponseToStoredJson(noToken),
                 QStringLiteral(R"({"data":{"token":null,"newUser":null,"user":null,"orgs":[],"orgsInvite":[]},"status":true})"));
        QCOMPARE(noToken.withAccessToken(QStringLiteral("t")).accessToken(), QStringLiteral("t"));
    }

    void storedWorkspaceRoundTrips()
    {
        const OrgInviteResponse workspace = verifyEmailResponseFromJson(kestrum::testing::answerFile("sign_in")).data->orgs[0];
        const QString stored = orgInviteResponseToJson(workspace);
        QCOMPARE(stored,
                 QStringLiteral(R"({"id":"o-1","logo":"cdn.example.test/acme.png","name":"Acme","description":"",)"
                                R"("domain":null,"slug":"acme","status":"active","createdAt":"2023-05-06T07:08:09.000Z",)"
                                R"("updatedAt":"2024-02-03T04:05:06.789Z","deletedAt":null,"createdBy":"u-1",)"
                                R"("userRole":"owner","canUpdateOrg":true,"totalMember":12})"));
        QCOMPARE(orgInviteResponseFromJson(stored), workspace);

        const OrgInviteResponse none = OrgInviteResponse::getDefault();
        QCOMPARE(orgInviteResponseToJson(none),
                 QStringLiteral(R"({"id":"","logo":"","name":"","description":"","domain":"","slug":"",)") + kWorkspaceNulls
                     + u'}');
        QCOMPARE(orgInviteResponseFromJson(orgInviteResponseToJson(none)), none);
    }

    void decoders_data()
    {
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("written"); // "!path" when the decode fails there

        auto row = [](const char *name, const char *decoder, const char *body, const char *written) {
            QTest::newRow(name) << QString(decoder) << QByteArray(body) << QString(written);
        };
        row("sign-in without workspaces writes empty lists", "verifyEmail", R"({"data":{"newUser":true},"status":true})",
            R"({"data":{"token":null,"newUser":true,"user":null,"orgs":[],"orgsInvite":[]},"status":true})");
        row("sign-in workspaces null", "verifyEmail", R"({"data":{"orgs":null,"orgsInvite":null}})",
            R"({"data":{"token":null,"newUser":null,"user":null,"orgs":[],"orgsInvite":[]},"status":null})");
        row("sign-in data not an object", "verifyEmail", R"({"data":[],"status":true})", "!data");
        row("sign-in workspace that is no object", "verifyEmail", R"({"data":{"orgs":[{"id":"a"},"b"]}})",
            "!data.orgs[1]");
        row("sign-in total written 3.0", "verifyEmail", R"({"data":{"orgs":[{"totalMember":3.0}]}})",
            "!data.orgs[0].totalMember");
        row("sign-in token as text", "verifyEmail", R"({"data":{"token":"abc"}})", "!data.token");
        row("sign-in expiry as text", "verifyEmail", R"({"data":{"token":{"expiresIn":"3600"}}})",
            "!data.token.expiresIn");
        row("sign-in status as text", "verifyEmail", R"({"status":"true"})", "!status");
        row("user role entry that is no object", "verifyEmail", R"({"data":{"user":{"orgs":[{"userRoles":[true]}]}}})",
            "!data.user.orgs[0].userRoles[0]");
        row("user flag as number", "getMe", R"({"data":{"aiAllowed":1}})", "!data.aiAllowed");
        row("workspace id as number", "orgInvite", R"({"id":42})", "!id");
        row("workspace name as boolean", "orgInvite", R"({"name":false})", "!name");
        row("stored workspace not an object", "orgInvite", "[]", "!top level");
        row("stored workspace not JSON", "orgInvite", "not json", "!malformed JSON");
        row("workspace list", "workspace", R"({"data":[{"id":"a"}]})",
            R"({"data":[{"id":"a","logo":null,"name":null,"description":null,"domain":null,"slug":null,)"
            R"("status":null,"createdAt":null,"updatedAt":null,"deletedAt":null,"createdBy":null,)"
            R"("userRole":null,"canUpdateOrg":null,"totalMember":null}]})");
        row("workspace list absent", "workspace", "{}", R"({"data":[]})");
        row("workspace list not an array", "workspace", R"({"data":{"id":"a"}})", "!data");
        row("created workspace absent", "createWorkspace", R"({"status":true})", R"({"data":null})");
        row("me", "getMe", R"({"data":{"email":"a@b.test"},"status":true})",
            R"({"data":{"email":"a@b.test","name":null,"status":null,"emailVerifiedAt":null,"lastLoginAt":null,)"
            R"("id":null,"language":null,"avatar":null,"aiAllowed":null,"orgs":[],"orgsInvite":[]},"status":true})");
        row("code sent", "sendEmailMagicLink", R"({"data":{"success":true},"status":true})",
            R"({"data":{"success":true},"status":true})");
        row("code sent without status", "sendEmailMagicLink", "{}", R"({"data":null,"status":null})");
        row("code sent with a text flag", "sendEmailMagicLink", R"({"data":{"success":"yes"}})", "!data.success");
        row("address check without account", "userVerify", R"({"data":{"user":null}})", R"({"data":{"user":null}})");
        row("address check absent", "userVerify", "{}", R"({"data":null})");
        row("workspace detail settings object", "organizationDetail",
            R"({"data":{"settings":{"theme":{"dark":true},"n":[1,2.5]}}})",
            R"({"data":{"id":null,"logo":null,"name":null,"description":null,"domain":null,"slug":null,)"
            R"("settings":{"theme":{"dark":true},"n":[1,2.5]},"status":null,"storageUsed":null,"createdAt":null,)"
            R"("updatedAt":null,"users":[],"userRole":null,"canUpdateOrg":null},"status":null})");
        row("workspace storage as real fails", "organizationDetail", R"({"data":{"storageUsed":1.5}})",
            "!data.storageUsed");
        row("workspace user that is no object", "organizationDetail", R"({"data":{"users":[1]}})", "!data.users[0]");
    }

    void decoders()
    {
        QFETCH(QString, decoder);
        QFETCH(QByteArray, body);
        QFETCH(QString, written);
        const QString outcome = decodeOutcome(decoderTable().at(decoder), body);
        if (written.startsWith(u'!'))
            QVERIFY2(outcome.startsWith(written), qPrintable(outcome));
        else
            QCOMPARE(outcome, written);
    }

    void workspaceSettingsOfAnyShapeRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("array") << QByteArray(R"([1,"a",null])");
        QTest::newRow("text") << QByteArray(R"("compact")");
        QTest::newRow("integer") << QByteArray("7");
        QTest::newRow("real") << QByteArray("7.0");
        QTest::newRow("object") << QByteArray(R"({"b":1,"a":2})");
        QTest::newRow("null") << QByteArray("null");
    }

    void workspaceSettingsOfAnyShapeRoundTrip()
    {
        QFETCH(QByteArray, settings);
        const OrganizationDetailResponse detail =
            organizationDetailResponseFromJson(R"({"data":{"settings":)" + settings + "}}");
        QCOMPARE(QByteArray::fromStdString(detail.data->settings.dump()), settings);
        QCOMPARE(organizationDetailResponseFromJson(dump(detail.toJson())), detail);
    }

    void passwordHashIsNeverKept()
    {
        const QByteArray body = R"({"data":{"users":[{"id":"m-1","user":{"id":"u-1","email":"a@b.test",)"
                                R"("passwordHash":"$2b$10$abcdefghijklmnop","isTemporary":false}}]}})";
        const OrganizationDetailResponse detail = organizationDetailResponseFromJson(body);
        QCOMPARE(detail.data->users[0].user->emailText(), QStringLiteral("a@b.test"));
        QCOMPARE(detail.data->users[0].user->isTemporary, false);
        const QByteArray written = dump(detail.toJson());
        QVERIFY(!written.contains("passwordHash"));
        QVERIFY(!written.contains("abcdefghijklmnop"));
    }

    void memberCountLabel_data()
    {
        QTest::addColumn<QByteArray>("workspace");
        QTest::addColumn<QString>("label");
        QTest::newRow("one") << QByteArray(R"({"totalMember":1})") << QStringLiteral("1 member");
        QTest::newRow("none") << QByteArray(R"({"totalMember":0})") << QStringLiteral("0 members");
        QTest::newRow("many") << QByteArray(R"({"totalMember":25})") << QStringLiteral("25 members");
        QTest::newRow("not sent") << QByteArray("{}") << QString();
    }

    void memberCountLabel()
    {
        QFETCH(QByteArray, workspace);
        QFETCH(QString, label);
        QCOMPARE(orgInviteResponseFromJson(workspace).memberCount(), label);
    }

    void avatarText_data()
    {
        QTest::addColumn<QByteArray>("workspace");
        QTest::addColumn<QString>("text");
        QTest::newRow("lower-case name") << QByteArray(R"({"name":"acme"})") << QStringLiteral("A");
        QTest::newRow("accented") << QByteArray(R"({"name":"émile"})") << QStringLiteral("É");
        QTest::newRow("Korean") << QByteArray(R"({"name":"케스트럼"})") << QStringLiteral("케");
        QTest::newRow("outside the basic plane") << QByteArray(R"({"name":"𝒜bc"})") << QStringLiteral("𝒜");
        QTest::newRow("empty name") << QByteArray(R"({"name":""})") << QString();
        QTest::newRow("no name") << QByteArray("{}") << QString();
    }

    void avatarText()
    {
        QFETCH(QByteArray, workspace);
        QFETCH(QString, text);
        QCOMPARE(orgInviteResponseFromJson(workspace).avatarText(), text);
    }

    void workspaceCopyWith()
    {
        const OrgInviteResponse workspace = verifyEmailResponseFromJson(kestrum::testing::answerFile("sign_in")).data->orgs[0];
        const OrgInviteResponse renamed = workspace.copyWith(&OrgInviteResponse::name, QStringLiteral("Acme Korea"));
        QCOMPARE(renamed.name, QStringLiteral("Acme Korea"));
        QCOMPARE(renamed.copyWith(&OrgInviteResponse::name, workspace.name), workspace);

        const OrgInviteResponse switched = workspace.copyWith(&OrgInviteResponse::id, QStringLiteral("o-9"),
                                                              &OrgInviteResponse::userRole, QStringLiteral("admin"),
                                                              &OrgInviteResponse::totalMember, 13);
        QCOMPARE(switched.idText(), QStringLiteral("o-9"));
        QCOMPARE(switched.userRole, QStringLiteral("admin"));
        QCOMPARE(switched.totalMember, 13);
        QCOMPARE(switched.logo, workspace.logo);
        QCOMPARE(workspace.copyWith(&OrgInviteResponse::userRole, std::nullopt), workspace);
    }

    void userDefaultAndText()
    {
        const UserResponse user = UserResponse::getDefault();
        QCOMPARE(userResponseToJson(user),
                 QStringLiteral(R"({"email":"","name":"","status":"","emailVerifiedAt":null,"lastLoginAt":null,)"
                                R"("id":null,"language":null,"avatar":null,"aiAllowed":null,"orgs":[],"orgsInvite":[]})"));
        const UserResponse withAvatar = verifyEmailResponseFromJson(kestrum::testing::answerFile("sign_in")).data->user->copyWith(
            &UserResponse::avatar, QString());
        QCOMPARE(withAvatar.avatar, QString());
        QCOMPARE(getMeResponseFromJson(R"({"data":)" + userResponseToJson(withAvatar).toUtf8() + "}").data, withAvatar);
    }

    void screensReadWorkspaceAndUser()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            QtObject {
                property var workspace
                property var user
                readonly property string workspaceText: [workspace.id, workspace.name, workspace.userRole,
                    workspace.memberCount, workspace.avatarText, workspace.canUpdateOrg, workspace.totalMember].join("|")
                readonly property string userText: [user.email, user.name, user.aiAllowed, user.lastLoginAt].join("|")
            })",
                          QUrl());
        const VerifyEmailResponse response = verifyEmailResponseFromJson(kestrum::testing::answerFile("sign_in"));
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{"workspace", QVariant::fromValue(response.data->orgs[0])},
             {"user", QVariant::fromValue(*response.data->user)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("workspaceText").toString(), QStringLiteral("o-1|Acme|owner|12 members|A|true|12"));
        QCOMPARE(object->property("userText").toString(), QStringLiteral("ann@example.test|Ann Lee|true|"));
    }
};

KESTRUM_REGISTER_TEST(TestSignInRecords)
#include "tst_sign_in_records.moc"
