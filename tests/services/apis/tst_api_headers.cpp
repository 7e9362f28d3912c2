#include "api_test_env.h"
#include "harness/test_registry.h"
#include "services/apis/document/document_api.h"
#include "services/apis/home/home_api.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"
#include "services/apis/profile/profile_api.h"
#include "services/apis/sign_in/sign_in_api.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>


using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

namespace {

const QByteArray kBearer = "Bearer " + kMinjiToken.toUtf8();
const QByteArray kAbsent; // null: the header is not sent

} // namespace

class TestApiHeaders : public QObject {
    Q_OBJECT

private slots:
    // Which of "Authorization", "X-Org-Id" and "User-Agent" each method sends.
    void headersPerMethod_data()
    {
        QTest::addColumn<ApiCall>("call");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QByteArray>("workspace");
        QTest::addColumn<bool>("userAgent");
        const QByteArray labs = kLabsWorkspace.toUtf8();
        const QByteArray studio = kStudioWorkspace.toUtf8();

        // The current workspace
        QTest::newRow("getOrganizationDetail") << callOf<OrganizationApi>([](auto &a) { return a.getOrganizationDetail(); })
                                               << kBearer << labs << false;
        QTest::newRow("countMembers") << callOf<MembersApi>([](auto &a) { return a.countMembers(); }) << kBearer << labs
                                      << false;
        QTest::newRow("getStatsAndUsage")
            << callOf<ProfileApi>([](auto &a) {
                   return a.getStatsAndUsage(QStringLiteral("30d"), std::nullopt, {}, std::nullopt);
               })
            << kBearer << labs << false;
        QTest::newRow("listDocumentsByIds")
            << callOf<DocumentApi>([](auto &a) { return a.listDocumentsByIds({QStringLiteral("doc_01HX7D0001")}); })
            << kBearer << labs << false;
        QTest::newRow("resetTutorialProgress") << callOf<HomeApi>([](auto &a) { return a.resetTutorialProgress(); })
                                               << kBearer << labs << false;
        // "Authorization" only
        QTest::newRow("getMe") << callOf<SignInApi>([](auto &a) { return a.getMe(); }) << kBearer << kAbsent << false;
        QTest::newRow("listWorkspaces") << callOf<OrganizationApi>([](auto &a) { return a.listWorkspaces(); })
                                        << kBearer << kAbsent << false;
        QTest::newRow("listInvitedWorkspaces")
            << callOf<OrganizationApi>([](auto &a) { return a.listInvitedWorkspaces(); }) << kBearer << kAbsent
            << false;
        QTest::newRow("createWorkspace") << callOf<OrganizationApi>([](auto &a) { return a.createWorkspace(); })
                                         << kBearer << kAbsent << false;
        QTest::newRow("deleteAccount") << callOf<ProfileApi>([](auto &a) { return a.deleteAccount(); }) << kBearer
                                       << kAbsent << false;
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
        QTest::newRow("caller's empty workspace is sent empty")
            << callOf<OrganizationApi>([](auto &a) { return a.joinWorkspace(QString()); }) << kBearer << QByteArray("")
            << false;
        QTest::newRow("updateProfile sends the user's identifier")
            << callOf<ProfileApi>([](auto &a) { return a.updateProfile(kMinjiId, std::nullopt, std::nullopt); })
            << kBearer << kMinjiId.toUtf8() << false;
        // The caller's workspace only when not empty
        QTest::newRow("changeOwnerMulti first change's workspace")
            << callOf<ProfileApi>([](auto &a) {
                   return a.changeOwnerMulti({{kStudioWorkspace, kDanielId}, {kLabsWorkspace, kSoraId}});
               })
            << kBearer << studio << false;
        QTest::newRow("changeOwnerMulti empty list")
            << callOf<ProfileApi>([](auto &a) { return a.changeOwnerMulti({}); }) << kBearer << kAbsent << false;
        QTest::newRow("changeOwnerMulti empty first workspace")
            << callOf<ProfileApi>([](auto &a) { return a.changeOwnerMulti({{QString(), kDanielId}}); }) << kBearer
            << kAbsent << false;
        // "User-Agent" only
        QTest::newRow("loginWithSNS")
            << callOf<SignInApi>([](auto &a) { return a.loginWithSNS(QStringLiteral("google-id-token-minji")); })
            << kAbsent << kAbsent << true;
        // None at all, even while signed in
        QTest::newRow("sendEmailMagicLink")
            << callOf<SignInApi>([](auto &a) { return a.sendEmailMagicLink(kMinjiEmail); }) << kAbsent << kAbsent
            << false;
        QTest::newRow("verifyEmail")
            << callOf<SignInApi>([](auto &a) { return a.verifyEmail(kMinjiEmail, QStringLiteral("246810")); })
            << kAbsent << kAbsent << false;
        QTest::newRow("getLinkPreview")
            << callOf<DocumentApi>([](auto &a) { return a.getLinkPreview(QStringLiteral("https://www.example.com/")); })
            << kAbsent << kAbsent << false;
    }
    void headersPerMethod()
    {
        QFETCH(ApiCall, call);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, workspace);
        QFETCH(bool, userAgent);
        ApiTestEnv env;
        QCoro::waitFor(call(env.container()));
        const standin::Request sent = env.last();
        QVERIFY(!sent.method.isEmpty());
        QCOMPARE(sent.hasHeader("Authorization"), !authorization.isNull());
        if (!authorization.isNull())
            QCOMPARE(sent.header("Authorization"), authorization);
        QCOMPARE(sent.hasHeader("X-Org-Id"), !workspace.isNull());
        if (!workspace.isNull())
            QCOMPARE(sent.header("X-Org-Id"), workspace);
        if (userAgent) {
            // Package/version (system; device; build:n) oem/.. model/.. screen/w*h/ratio
            const QString agent = QString::fromUtf8(sent.header("User-Agent"));
            static const QRegularExpression layout(QStringLiteral(
                "^[^/]+/[^ ]+ \\([^;]+; [^;]+; build:[^)]*\\) oem/.+ model/.+ screen/\\d+\\*\\d+/\\d+\\.\\d+$"));
            QVERIFY2(layout.match(agent).hasMatch(), qPrintable(agent));
        }
    }

    // Without a stored sign-in and workspace: "Bearer " with its blank, and
    // an empty "X-Org-Id", as they go out on the wire (a server may trim the
    // blank away, so the bytes are read here).
    void headersWithoutSignIn()
    {
        ApiTestEnv env(false);
        QTcpServer wire;
        QVERIFY(wire.listen(QHostAddress::LocalHost));
        QByteArray head;
        connect(&wire, &QTcpServer::newConnection, this, [&wire, &head] {
            QTcpSocket *socket = wire.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &head] {
                head += socket->readAll();
                if (head.contains("\r\n\r\n"))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            });
        });
        MembersApi api(env.container());
        const QString address = QStringLiteral("http://127.0.0.1:%1/v1/organization/count-member").arg(wire.serverPort());
        QCOMPARE(run(api.send(ApiRequest::get(address))).statusCode, 200);
        const QByteArray sent = head.toLower();
        QVERIFY2(sent.contains("\r\nauthorization: bearer \r\n"), head.constData());
        QVERIFY2(sent.contains("\r\nx-org-id: \r\n"), head.constData());
        QCOMPARE(api.orgId(), QString());
    }

    // A header value never carries a line break into the request.
    void headerValuesStayOneLine()
    {
        ApiTestEnv env;
        OrganizationApi api(env.container());
        QVERIFY(failureOf<CommonErrorResponse>(
            api.joinWorkspace(QStringLiteral("org_x\r\nX-Injected: yes"))));
        const standin::Request sent = env.last();
        QVERIFY(!sent.hasHeader("X-Injected"));
        QCOMPARE(sent.header("X-Org-Id"), QByteArray("org_xX-Injected: yes"));
    }
};

KESTRUM_REGISTER_TEST(TestApiHeaders)
#include "tst_api_headers.moc"
