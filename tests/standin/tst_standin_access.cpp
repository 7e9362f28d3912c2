// Who the stand-in answers: each route's access level (anyone, signed in,
// workspace member) gives the service's error answers, the same on every
// route of a level.

#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "http_exchange.h"

#include "standin/routes.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

// Sent as bearer tokens. In the rows below the first opens kLabs, and the second is valid but
// refused for kStudio.
const QByteArray kMinji = "standin-access-minji";
const QByteArray kDaniel = "standin-access-daniel";
const QByteArray kLabs = "org_01HX40A1KL";
const QByteArray kStudio = "org_01HX40B7MN"; // Daniel is not a member
// refusals() tests isNull(), so an empty but non-null array would still send the header.
const QByteArray kNone; // null: the header is not sent

// One request as a data column. A null body, which {} gives, sends neither a body nor a content
// type.
struct Call {
    QByteArray method;
    QString path;
    QByteArray body;
};

} // namespace

// Lets QTest keep a Call in a data column. It has to stand at global scope and before the first
// addColumn<Call>().
Q_DECLARE_METATYPE(Call)

class TestStandinAccess : public QObject {
    Q_OBJECT

private slots:
    // Nine member routes with five refusals each make 45 rows; four more rows cover the other
    // levels and a member who is let in.
    void refusals_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("workspace");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString unauthorized = QStringLiteral("Unauthorized");
        const QString notMember = QStringLiteral("You are not a member of this workspace");
        const QString noWorkspace = QStringLiteral("X-Org-Id is required");

        const QList<std::pair<const char *, Call>> memberRoutes{
            {"chat completion", {"POST", "/v1/chat/completion", R"({"message":"hi"})"}},
            {"chat settings", {"GET", "/v1/chat/settings", {}}},
            {"conversations", {"GET", "/v1/conversation", {}}},
            {"prompt enhance", {"POST", "/v1/prompt/enhance", R"({"prompt":"p"})"}},
            {"agent chat", {"POST", "/v1/agent/agent-1/chat", R"({"message":"hi"})"}},
            {"agent list", {"GET", "/v1/agent", {}}},
            {"agent detail", {"GET", "/v1/agent/agent-1", {}}},
            {"agent conversation", {"GET", "/v1/agent/conversations/aconv-1", {}}},
            // A workspace route that checked before: the same answers.
            {"member count", {"GET", "/v1/organization/count-member", {}}},
        };
        for (const auto &[name, call] : memberRoutes) {
            const QByteArray label(name);
            // The workspace is a real one in both token rows, so the 401 can only come from the
            // token.
            QTest::newRow(label + ": no token") << call << kNone << kLabs << 401 << unauthorized;
            QTest::newRow(label + ": unknown token") << call << QByteArray("expired") << kLabs << 401 << unauthorized;
            QTest::newRow(label + ": not a member") << call << kDaniel << kStudio << 403 << notMember;
            // An unknown workspace gets the same answer as one the person does not belong to, so a
            // caller cannot tell the two apart.
            QTest::newRow(label + ": unknown workspace") << call << kMinji << QByteArray("org_x") << 403 << notMember;
            QTest::newRow(label + ": no workspace") << call << kMinji << kNone << 400 << noWorkspace;
        }
        const Call workspaces{"GET", "/v1/organization/list", {}};
        QTest::newRow("signed in: no token") << workspaces << kNone << kNone << 401 << unauthorized;
        // The same token and workspace that give 403 on the member routes pass here, as this level
        // does not ask for membership.
        QTest::newRow("signed in: any workspace") << workspaces << kDaniel << kStudio << 200 << QString();
        const Call code{"POST", "/v1/otp/send", R"({"email":"minji.kim@kestrum-labs.example"})"};
        QTest::newRow("anyone: no token") << code << kNone << kNone << 200 << QString();
        const Call chatAsMember{"GET", "/v1/chat/settings", {}};
        QTest::newRow("member: own workspace") << chatAsMember << kMinji << kLabs << 200 << QString();
    }
    void refusals()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, workspace);
        QFETCH(int, status);
        QFETCH(QString, message);
        StandinFixture standin;
        // These are copies taken before the request, so a change made in place by a route shows in
        // the comparison at the end.
        const Json before = standin->data()[QStringLiteral("chat")];
        const Json agentsBefore = standin->data()[QStringLiteral("agent")];
        QNetworkAccessManager manager;
        QNetworkRequest request(standin.url(call.path));
        if (!token.isNull())
            request.setRawHeader("Authorization", "Bearer " + token);
        if (!workspace.isNull())
            request.setRawHeader("X-Org-Id", workspace);
        if (!call.body.isNull())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        const HttpResult result = send(manager, request, call.method, call.body);
        QCOMPARE(result.status, status);
        // Accepted rows stop here: what follows reads an error body, and an accepted call may
        // change the data.
        if (status < 400)
            return;
        const Json body = Json::parse(result.body.constData(), result.body.constData() + result.body.size());
        // The body repeats the status. A missing field reads as 0 and fails the comparison.
        QCOMPARE(body.value("statusCode", 0), status);
        QCOMPARE(QString::fromStdString(body.value("message", "")), message);
        // A refused request changes nothing.
        QVERIFY(standin->data()[QStringLiteral("chat")] == before);
        QVERIFY(standin->data()[QStringLiteral("agent")] == agentsBefore);
    }

    // Every family of routes registers itself, once, from its own file.
    void familiesRegisterThemselves()
    {
        const QStringList families = standin::routeFamilies();
        QVERIFY(families.contains(QStringLiteral("chat")));
        QVERIFY(families.contains(QStringLiteral("agent")));
        QVERIFY(families.contains(QStringLiteral("storage")));
        QStringList sorted = families;
        sorted.sort();
        sorted.removeDuplicates();
        // One comparison checks order and uniqueness together: a list of agent, chat, chat would
        // shrink to agent, chat and differ.
        QCOMPARE(families, sorted);
        // Must be set before the call that logs it. QTest also fails the test if the message never
        // comes.
        QTest::ignoreMessage(QtCriticalMsg, "Stand-in route family chat is registered twice; the second is left out");
        // The list of families belongs to no single server, so accepting this empty family would
        // affect the tests that run later.
        QVERIFY(!standin::addRouteFamily("chat", [](standin::Server &) {}));
        QCOMPARE(standin::routeFamilies(), families);
    }
};

KESTRUM_REGISTER_TEST(TestStandinAccess)
#include "tst_standin_access.moc"
