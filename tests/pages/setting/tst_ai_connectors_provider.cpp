// The workspace's connectors over real HTTP against the stand-in: which
// connectors can feed a prompt, what a failed load leaves, what a connect
// flow is opened with, and that nothing of one workspace reaches the next.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::connectors;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kConnectorList = QStringLiteral("/v1/connector/list");

models::ConnectorData record(std::optional<QString> name, std::optional<bool> loggedIn,
                             std::optional<QString> statusSync, std::optional<QString> lastSyncAt)
{
    models::ConnectorData data;
    data.name = std::move(name);
    data.isConnected = true;
    data.isLoggedIn = loggedIn;
    data.statusSync = std::move(statusSync);
    data.lastSyncAt = std::move(lastSyncAt);
    return data;
}

} // namespace

class TestAIConnectorsProvider : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    AIConnectorsProvider &connectors() { return m_env->container().get<AIConnectorsProvider>(); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // Kestrum Labs: Gmail synced, Slack logged in but never synced, Google
    // Drive disconnected (not a row at all).
    void loadsTheConnectedConnectors()
    {
        QVERIFY(connectors().isLoading());
        waitForTask(connectors().loadConnectors());
        const AIConnectorsUIModel &state = connectors().state();
        QVERIFY(!state.isLoading);
        QCOMPARE(state.connectedConnectors.size(), 2);
        QCOMPARE(state.connectedConnectors[0].type, ConnectorType::gmail);
        QCOMPARE(state.connectedConnectors[0].id, QStringLiteral("cn-gmail-labs"));
        QCOMPARE(state.connectedConnectors[0].lastSyncAt,
                 std::optional<QDateTime>(QDateTime(QDate(2025, 12, 16), QTime(22, 10), Qt::UTC)));
        QCOMPARE(state.connectedConnectors[1].type, ConnectorType::slack);
        QCOMPARE(state.connectedConnectors[1].rawData.teamName, std::optional<QString>("Kestrum Labs"));
        QCOMPARE(connectors().usableSources(), QStringList{QStringLiteral("gmail")});
        QVERIFY(connectors().isSourceConnected(QStringLiteral("gmail")));
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("slack")));
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("google_drive")));
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("web")));
        QCOMPARE(m_env->standin().requests("GET", kConnectorList).last().header("X-Org-Id"),
                 kLabsWorkspace.toUtf8());
    }

    // Whether a connector can feed a prompt.
    void usableSource_data()
    {
        QTest::addColumn<std::optional<bool>>("loggedIn");
        QTest::addColumn<std::optional<QString>>("statusSync");
        QTest::addColumn<std::optional<QString>>("lastSyncAt");
        QTest::addColumn<bool>("usable");
        const std::optional<QString> none;
        const std::optional<QString> synced(QStringLiteral("2025-12-01T10:00:00Z"));
        QTest::newRow("completed") << std::optional<bool>(true) << std::optional<QString>("completed") << none << true;
        QTest::newRow("synced once, syncing again")
            << std::optional<bool>(true) << std::optional<QString>("syncing") << synced << true;
        QTest::newRow("never synced") << std::optional<bool>(true) << std::optional<QString>("syncing") << none << false;
        QTest::newRow("unreadable sync time")
            << std::optional<bool>(true) << none << std::optional<QString>("yesterday") << false;
        QTest::newRow("logged out though completed")
            << std::optional<bool>(false) << std::optional<QString>("completed") << synced << false;
        QTest::newRow("login unknown") << std::optional<bool>() << std::optional<QString>("completed") << synced << false;
    }
    void usableSource()
    {
        QFETCH(std::optional<bool>, loggedIn);
        QFETCH(std::optional<QString>, statusSync);
        QFETCH(std::optional<QString>, lastSyncAt);
        QFETCH(bool, usable);
        const auto data = ConnectedConnectorData::fromApiData(record(QStringLiteral("gmail"), loggedIn, statusSync,
                                                                     lastSyncAt));
        QCOMPARE(data.isUsableSource(), usable);
    }

    void typeFromName_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<ConnectorType>("type");
        QTest::newRow("gmail") << std::optional<QString>("gmail") << ConnectorType::gmail;
        QTest::newRow("Slack") << std::optional<QString>("Slack") << ConnectorType::slack;
        QTest::newRow("google_drive") << std::optional<QString>("google_drive") << ConnectorType::googleDrive;
        QTest::newRow("GoogleDrive") << std::optional<QString>("GoogleDrive") << ConnectorType::googleDrive;
        QTest::newRow("Google Drive") << std::optional<QString>("Google Drive") << ConnectorType::googleDrive;
        QTest::newRow("google-drive") << std::optional<QString>("google-drive") << ConnectorType::gmail;
        QTest::newRow("notion") << std::optional<QString>("notion") << ConnectorType::gmail;
        QTest::newRow("none") << std::optional<QString>() << ConnectorType::gmail;
    }
    void typeFromName()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(ConnectorType, type);
        QCOMPARE(connector_type::fromName(name), type);
    }

    // Two records of one kind: the first decides.
    void firstConnectorOfAKindDecides()
    {
        Json rows = Json::array();
        rows.push_back({{"id", "a"}, {"name", "gmail"}, {"isConnected", true}, {"isLoggedIn", false}});
        rows.push_back({{"id", "b"}, {"name", "gmail"}, {"isConnected", true}, {"isLoggedIn", true},
                        {"statusSync", "completed"}});
        m_env->standin().data()[QStringLiteral("connector")]["byWorkspace"][kLabsWorkspace.toStdString()] = rows;
        waitForTask(connectors().loadConnectors());
        QCOMPARE(connectors().state().connectedConnectors.size(), 2);
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("gmail")));
        QVERIFY(connectors().usableSources().isEmpty());
    }

    // A failed load leaves no connector (every row offers Connect) and the
    // error's text; the next good load clears it.
    void failedLoadEmptiesTheList()
    {
        waitForTask(connectors().loadConnectors());
        m_env->standin().faults().failWith("GET", kConnectorList, 500,
                                           R"({"statusCode":500,"message":"Connector store down"})");
        waitForTask(connectors().loadConnectors());
        QVERIFY(!connectors().isLoading());
        QVERIFY(connectors().state().connectedConnectors.isEmpty());
        QCOMPARE(connectors().state().errorMessage, std::optional<QString>("Connector store down"));
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("gmail")));

        connectors().setMemberRole(true);
        waitForTask(connectors().loadConnectors());
        QCOMPARE(connectors().state().errorMessage, std::nullopt);
        QCOMPARE(connectors().usableSources(), QStringList{QStringLiteral("gmail")});
        QVERIFY(connectors().isMemberRole());
    }

    // A workspace switch or a sign-out empties the list; a load still on its
    // way shows nothing of the workspace left behind.
    void resetDropsLateAnswers_data()
    {
        QTest::addColumn<int>("scope");
        QTest::newRow("workspace switched") << int(core::Scope::Workspace);
        QTest::newRow("signed out") << int(core::Scope::User);
    }
    void resetDropsLateAnswers()
    {
        QFETCH(int, scope);
        waitForTask(connectors().loadConnectors());
        m_env->standin().faults().delay("GET", kConnectorList, 300);
        auto late = connectors().loadConnectors();
        m_env->container().resetScope(core::Scope(scope));
        QVERIFY(connectors().state() == AIConnectorsUIModel::getDefault());
        waitForTask(std::move(late));
        QVERIFY(connectors().state() == AIConnectorsUIModel::getDefault());
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("gmail")));
    }

    // Of two overlapping loads the later one's answer stands, even when the
    // earlier one answers last.
    void newerLoadWins()
    {
        m_env->standin().faults().delay("GET", kConnectorList, 300);
        auto first = connectors().loadConnectors();
        m_env->standin().data()[QStringLiteral("connector")]["byWorkspace"][kLabsWorkspace.toStdString()] =
            Json::array();
        waitForTask(connectors().loadConnectors());
        waitForTask(std::move(first));
        QVERIFY(connectors().state().connectedConnectors.isEmpty());
        QVERIFY(!connectors().isLoading());
    }

    // What the connect flow of a source is opened with.
    void connectRequest_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("connectorType");
        QTest::addColumn<int>("scopeCount");
        QTest::newRow("gmail") << QStringLiteral("gmail") << QStringLiteral("gmail") << 5;
        QTest::newRow("google_drive") << QStringLiteral("google_drive") << QStringLiteral("google_drive") << 3;
        QTest::newRow("slack") << QStringLiteral("slack") << QStringLiteral("slack") << 0;
        QTest::newRow("web") << QStringLiteral("web") << QString() << 0;
    }
    void connectRequest()
    {
        QFETCH(QString, source);
        QFETCH(QString, connectorType);
        QFETCH(int, scopeCount);
        const QVariantMap request = connectors().connectRequest(source);
        QCOMPARE(request.value(QStringLiteral("connectorType")).toString(), connectorType);
        QCOMPARE(request.value(QStringLiteral("scopes")).toStringList().size(), scopeCount);
        if (!connectorType.isEmpty())
            QCOMPARE(request.value(QStringLiteral("clientId")).toString(), m_env->container().env().googleConnectorId);
        if (source == QLatin1String("gmail")) {
            QVERIFY(request.value(QStringLiteral("scopes")).toStringList().contains(
                QStringLiteral("https://www.googleapis.com/auth/gmail.readonly")));
        }
    }

    // Only a flow that connected loads the list again.
    void reloadsOnlyAfterAConnection()
    {
        connectors().connectFlowFinished(false);
        drainEvents();
        QCOMPARE(m_env->standin().requests("GET", kConnectorList).size(), 0);
        connectors().connectFlowFinished(true);
        QTRY_VERIFY(!connectors().isLoading());
        QCOMPARE(m_env->standin().requests("GET", kConnectorList).size(), 1);
        QCOMPARE(connectors().usableSources(), QStringList{QStringLiteral("gmail")});
    }
};

KESTRUM_REGISTER_TEST(TestAIConnectorsProvider)
#include "tst_ai_connectors_provider.moc"
