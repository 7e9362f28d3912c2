#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

class TestApiHeaders : public QObject {
    Q_OBJECT

private slots:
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
