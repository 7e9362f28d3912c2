// The workspace's connectors over real HTTP against the stand-in: which
// connectors can feed a prompt, what a failed load leaves, what a connect
// flow is opened with, and that nothing of one workspace reaches the next.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "pages/composer/composer_state.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "core/json.h"
#include "core/json_value.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::connectors;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kConnectorList = QStringLiteral("/v1/connector/list");

// Builds a record with just the fields that decide usability and sync time. The time goes in as
// the raw text the API would send, so that fromApiData has to parse it and a bad date can be
// tested. Fields not set here keep their defaults.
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

// Qt Test runs the private slots in turn; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Values must be streamed in the order of the
// addColumn calls, and QFETCH names must match the column names. A failed QVERIFY or QCOMPARE
// returns from its slot at once, so later steps of that slot do not run.
class TestAIConnectorsProvider : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    // Asks the container at every call instead of keeping a reference, so after resetScope a test
    // reads whatever the container hands out then.
    AIConnectorsProvider &connectors() { return m_env->container().get<AIConnectorsProvider>(); }

private Q_SLOTS:
    // Qt Test calls this before each slot and before each table row, so rows replaced or faults
    // set through one environment are not carried into the next.
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    // Runs even when a check failed halfway. Without it the old environment would still be alive
    // while init builds the new one, because the assignment there destroys the old object only
    // after the new one exists.
    void cleanup() { m_env.reset(); }

    // Kestrum Labs: Gmail synced, Slack logged in but never synced, Google
    // Drive disconnected (not a row at all).
    void loadsTheConnectedConnectors()
    {
        // The provider reports loading before any load was asked for, so a page can show a waiting
        // state from the start instead of an empty list.
        QVERIFY(connectors().isLoading());
        waitForTask(connectors().loadConnectors());
        const AIConnectorsUIModel &state = connectors().state();
        QVERIFY(!state.isLoading);
        // Slack counts as a connected row here although it cannot be used as a source further
        // down: being listed and being usable are separate questions.
        QCOMPARE(state.connectedConnectors.size(), 2);
        QCOMPARE(state.connectedConnectors[0].type, ConnectorType::gmail);
        QCOMPARE(state.connectedConnectors[0].id, QStringLiteral("cn-gmail-labs"));
        QCOMPARE(state.connectedConnectors[0].lastSyncAt,
                 std::optional<QDateTime>(QDateTime(QDate(2025, 12, 16), QTime(22, 10), Qt::UTC)));
        QCOMPARE(state.connectedConnectors[1].type, ConnectorType::slack);
        QCOMPARE(state.connectedConnectors[1].rawData.teamName, std::optional<QString>("Kestrum Labs"));
        // Slack has neither a completed sync nor a sync time, so Gmail is the only source left.
        QCOMPARE(connectors().usableSources(), QStringList{QStringLiteral("gmail")});
        QVERIFY(connectors().isSourceConnected(QStringLiteral("gmail")));
        // Despite its name, isSourceConnected answers whether the source can be used: Slack is in
        // the connected list and still gives false. A source with no row, or one that is no
        // connector at all such as web, gives false too.
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("slack")));
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("google_drive")));
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("web")));
        // The list is fetched for a workspace named in a header, so a wrong or absent header would
        // ask for another workspace's connectors.
        QCOMPARE(m_env->standin().requests("GET", kConnectorList).last().header("X-Org-Id"),
                 kLabsWorkspace.toUtf8());
    }

    // Whether a connector can feed a prompt.
    void usableSource_data()
    {
        // Two conditions must both hold: login is known to be true, and there has been a sync,
        // shown either by the status "completed" or by a readable last sync time.
        QTest::addColumn<std::optional<bool>>("loggedIn");
        QTest::addColumn<std::optional<QString>>("statusSync");
        QTest::addColumn<std::optional<QString>>("lastSyncAt");
        QTest::addColumn<bool>("usable");
        const std::optional<QString> none;
        const std::optional<QString> synced(QStringLiteral("2025-12-01T10:00:00Z"));
        QTest::newRow("completed") << std::optional<bool>(true) << std::optional<QString>("completed") << none << true;
        // A connector that is syncing again stays usable, because the earlier sync time proves
        // there is already something to read. The next row has the same status without a time and
        // is refused.
        QTest::newRow("synced once, syncing again")
            << std::optional<bool>(true) << std::optional<QString>("syncing") << synced << true;
        QTest::newRow("never synced") << std::optional<bool>(true) << std::optional<QString>("syncing") << none << false;
        // "yesterday" does not parse as a date, so it counts as no sync time; with no status
        // either, nothing shows that a sync ever happened.
        QTest::newRow("unreadable sync time")
            << std::optional<bool>(true) << none << std::optional<QString>("yesterday") << false;
        QTest::newRow("logged out though completed")
            << std::optional<bool>(false) << std::optional<QString>("completed") << synced << false;
        // An absent login flag is treated like false, so a completed sync alone is not enough.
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
        // Letter case, a space or an underscore make no difference to the names accepted here, but
        // a hyphen does: "google-drive" is not recognised. What is not recognised, and a missing
        // name, falls back to gmail, so a caller that must tell Gmail from an unknown kind has to
        // check the name itself.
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
        // Replaces the whole list of the Labs workspace, so the load below sees these two records
        // and no others.
        m_env->standin().data()[QStringLiteral("connector")]["byWorkspace"][kLabsWorkspace.toStdString()] = rows;
        waitForTask(connectors().loadConnectors());
        // Both records stay in the list; only the lookup by kind stops at the first. Record "a" is
        // logged out, so gmail is unusable even though "b" alone would pass.
        QCOMPARE(connectors().state().connectedConnectors.size(), 2);
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("gmail")));
        QVERIFY(connectors().usableSources().isEmpty());
    }

    // A failed reload keeps the rows shown (connected apps must not look
    // disconnected) and keeps the error's text for the page to say it
    // failed; the next good load clears it.
    void failedReloadKeepsTheRows()
    {
        waitForTask(connectors().loadConnectors());
        // The fault is used up by the next list request: the load after it succeeds without
        // anything being cleared. The message in the body is what ends up in errorMessage.
        m_env->standin().faults().failWith("GET", kConnectorList, 500,
                                           R"({"statusCode":500,"message":"Connector store down"})");
        waitForTask(connectors().loadConnectors());
        // Loading must end on failure as well, or the page would wait forever.
        QVERIFY(!connectors().isLoading());
        QCOMPARE(connectors().state().connectedConnectors.size(), 2);
        QCOMPARE(connectors().state().errorMessage, std::optional<QString>("Connector store down"));
        QVERIFY(connectors().isSourceConnected(QStringLiteral("gmail")));

        // Set before the good load so that the last check also shows that a load replacing the
        // state leaves the member role as it was.
        connectors().setMemberRole(true);
        waitForTask(connectors().loadConnectors());
        QCOMPARE(connectors().state().errorMessage, std::nullopt);
        QCOMPARE(connectors().usableSources(), QStringList{QStringLiteral("gmail")});
        QVERIFY(connectors().isMemberRole());
    }

    // A first load that fails leaves no row and offers every kind.
    void failedFirstLoadOffersEveryKind()
    {
        m_env->standin().faults().failWith("GET", kConnectorList, 500, R"({"message":"down"})");
        waitForTask(connectors().loadConnectors());
        QVERIFY(connectors().state().connectedConnectors.isEmpty());
        // The list is compared with its order: Gmail, Slack, Google Drive. A change in that order
        // fails here even if the same kinds are offered.
        QCOMPARE(connectors().state().unconnectedConnectorTypes(QStringLiteral("owner")),
                 (QList<ConnectorType>{ConnectorType::gmail, ConnectorType::slack, ConnectorType::googleDrive}));
    }

    // A kind this client does not know is left out, not shown as Gmail; so
    // is a record without a kind.
    void unknownKindsAreSkipped()
    {
        Json rows = Json::array();
        rows.push_back({{"id", "n"}, {"name", "notion"}, {"isConnected", true}, {"isLoggedIn", true}});
        rows.push_back({{"id", "x"}, {"isConnected", true}});
        rows.push_back({{"id", "d"}, {"name", "Google Drive"}, {"isConnected", true}});
        // Of these three, "notion" and the nameless record would both become gmail through
        // connector_type::fromName, so the load has to drop them before that fallback applies.
        m_env->standin().data()[QStringLiteral("connector")]["byWorkspace"][kLabsWorkspace.toStdString()] = rows;
        waitForTask(connectors().loadConnectors());
        QCOMPARE(connectors().state().connectedConnectors.size(), 1);
        QCOMPARE(connectors().state().connectedConnectors[0].type, ConnectorType::googleDrive);
        // Gmail is still offered, which shows that neither dropped record was counted as a Gmail
        // connection.
        QCOMPARE(connectors().state().unconnectedConnectorTypes(QStringLiteral("owner")),
                 (QList<ConnectorType>{ConnectorType::gmail, ConnectorType::slack}));
    }

    void displayStatus_data()
    {
        // The rows follow an order of precedence: a disconnection in progress comes first, then an
        // error, then login, channel choice and sync progress. Plain literals are stored as
        // QString by Qt Test, which is why they fit the text columns.
        QTest::addColumn<QString>("name");
        QTest::addColumn<Json>("fields");
        QTest::addColumn<ConnectionDisplayStatus>("status");
        QTest::addColumn<QString>("text");
        using S = ConnectionDisplayStatus;
        // Logged in and fully synced would read "Connected"; the status "disconnecting" overrides
        // both.
        QTest::newRow("disconnecting wins") << "gmail" << Json{{"status", "disconnecting"}, {"isLoggedIn", true}, {"statusSync", "completed"}} << S::disconnecting << "Disconnecting...";
        QTest::newRow("error, owner") << "gmail" << Json{{"status", "error"}, {"isOwnerConnector", true}} << S::connectionFailed << "Connection failed";
        QTest::newRow("error, not owner") << "gmail" << Json{{"status", "error"}, {"isOwnerConnector", false}} << S::notConnected << "Not Connected";
        // An unknown owner is treated as not the owner, so the failure is shown as "Not Connected"
        // and not as a failed connection.
        QTest::newRow("error, owner unknown") << "slack" << Json{{"status", "error"}, {"message", "email_missmatch"}} << S::notConnected << "Not Connected";
        // With this message the error status is set aside and login and sync decide, as the next
        // row shows: the same record logged out asks for a login.
        QTest::newRow("NOT_ORGANIZATION, logged in") << "gmail" << Json{{"status", "error"}, {"message", "NOT_ORGANIZATION"}, {"statusSync", "completed"}, {"isLoggedIn", true}} << S::connected << "Connected";
        QTest::newRow("NOT_ORGANIZATION, logged out") << "gmail" << Json{{"status", "error"}, {"message", "NOT_ORGANIZATION"}, {"statusSync", "completed"}, {"isLoggedIn", false}} << S::loginRequired << "Login required";
        // The empty sync status counts as no sync yet. For Slack the missing channel choice is
        // then reported in place of a progress figure.
        QTest::newRow("slack without channels") << "slack" << Json{{"isLoggedIn", true}, {"statusSync", ""}, {"isSelectedChannel", false}} << S::noChannelSelected << "No channel selected";
        QTest::newRow("slack with channels, first sync") << "slack" << Json{{"isLoggedIn", true}, {"isSelectedChannel", true}, {"percentSync", 40}} << S::connecting << "Connecting 40%...";
        // With no percentSync the text is built from value_or(0), hence 0%.
        QTest::newRow("gmail logged in, no sync yet") << "gmail" << Json{{"isLoggedIn", true}} << S::connecting << "Connecting 0%...";
        QTest::newRow("syncing") << "google_drive" << Json{{"isLoggedIn", true}, {"statusSync", "syncing"}, {"percentSync", 75}} << S::connecting << "Connecting 75%...";
        QTest::newRow("synced") << "google_drive" << Json{{"isLoggedIn", true}, {"statusSync", "completed"}} << S::connected << "Connected";
        QTest::newRow("synced, login expired") << "slack" << Json{{"isLoggedIn", false}, {"statusSync", "completed"}} << S::loginRequired << "Login required";
    }
    void displayStatus()
    {
        QFETCH(QString, name);
        QFETCH(Json, fields);
        QFETCH(ConnectionDisplayStatus, status);
        QFETCH(QString, text);
        Json record = fields;
        // Name and connection flag are added to each row's fields here, so a row lists only what
        // decides its outcome. Going through JSON puts the field parsing under test as well.
        record["name"] = name.toStdString();
        record["isConnected"] = true;
        const auto data = ConnectedConnectorData::fromApiData(models::ConnectorData::fromJson(json::Value(record)));
        QCOMPARE(data.getDisplayStatus(), status);
        QCOMPARE(connection_display_status::displayText(status, data.percentSync.value_or(0)), text);
    }

    void timeAgo_data()
    {
        QTest::addColumn<qint64>("minutesAgo");
        QTest::addColumn<QString>("text");
        // Whole units are counted downwards: 119 minutes is still one hour, 120 is two. Hours are
        // used up to 24, and days begin with the 25 hour row.
        QTest::newRow("59 minutes") << qint64(59) << "Updated recently";
        QTest::newRow("60 minutes") << qint64(60) << "Updated an hour";
        QTest::newRow("119 minutes") << qint64(119) << "Updated an hour";
        QTest::newRow("2 hours") << qint64(120) << "Updated 2 hours";
        QTest::newRow("24 hours") << qint64(24 * 60) << "Updated 24 hours";
        QTest::newRow("25 hours") << qint64(25 * 60) << "Updated a day";
        // 47 * 60 + 59 is 2879 minutes, one short of the 2880 that make two days, so it still
        // reads as a day.
        QTest::newRow("47 hours") << qint64(47 * 60 + 59) << "Updated a day";
        QTest::newRow("48 hours") << qint64(48 * 60) << "Updated 2 days";
        // Minus 300 minutes puts the sync five hours after now, as a clock that runs ahead could
        // do; it must not produce a negative age.
        QTest::newRow("in the future") << qint64(-300) << "Updated recently";
    }
    void timeAgo()
    {
        QFETCH(qint64, minutesAgo);
        QFETCH(QString, text);
        // A fixed time is passed to timeAgoText, so rows right on a limit do not depend on when
        // the test runs.
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
        ConnectedConnectorData data;
        data.lastSyncAt = now.addSecs(-minutesAgo * 60);
        QCOMPARE(data.timeAgoText(now), text);
    }

    // No sync time, or one that is no date: "Updated recently".
    void timeAgoWithoutTime()
    {
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
        const auto unreadable = ConnectedConnectorData::fromApiData(record(QStringLiteral("gmail"), true, std::nullopt,
                                                                           QStringLiteral("last tuesday")));
        // The parse failure has to end as an empty optional, not as an invalid date, since the age
        // would otherwise be worked out from a meaningless value.
        QCOMPARE(unreadable.lastSyncAt, std::nullopt);
        QCOMPARE(unreadable.timeAgoText(now), QStringLiteral("Updated recently"));
    }

    void subtitle_data()
    {
        // The team name comes first, then the domain of the owner's address, then an empty text.
        QTest::addColumn<std::optional<QString>>("teamName");
        QTest::addColumn<std::optional<QString>>("email");
        QTest::addColumn<QString>("subtitle");
        using T = std::optional<QString>;
        QTest::newRow("team") << T("Kestrum Labs") << T("a@b.example") << "Kestrum Labs";
        // An empty team name counts as none, so the part after the @ is shown.
        QTest::newRow("empty team, address") << T("") << T("minji@kestrum-labs.example") << "kestrum-labs.example";
        // The text between the first and the second @ is taken, so "a@b@c" gives "b". An address
        // without @ is shown whole.
        QTest::newRow("two @") << T() << T("a@b@c") << "b";
        QTest::newRow("no @") << T() << T("postmaster") << "postmaster";
        QTest::newRow("neither") << T() << T() << "";
    }
    void subtitle()
    {
        QFETCH(std::optional<QString>, teamName);
        QFETCH(std::optional<QString>, email);
        QFETCH(QString, subtitle);
        ConnectedConnectorData data;
        data.teamName = teamName;
        data.emailOwnerConnector = email;
        QCOMPARE(data.subtitle(), subtitle);
    }

    void settingsDisabled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Json>("fields");
        QTest::addColumn<bool>("member");
        QTest::addColumn<bool>("removal");
        QTest::addColumn<bool>("disabled");
        // An offered removal keeps the settings open even with an error and no login, since that
        // is where the connector can be removed. The error row without removal below is disabled.
        QTest::newRow("removal offered") << "gmail" << Json{{"status", "error"}} << false << true << false;
        QTest::newRow("not logged in") << "gmail" << Json{{"isLoggedIn", false}} << false << false << true;
        // For members the kind matters: Gmail is closed to them, while the synced Slack in the
        // next row stays open.
        QTest::newRow("member on gmail") << "gmail" << Json{{"isLoggedIn", true}} << true << false << true;
        QTest::newRow("member on slack") << "slack" << Json{{"isLoggedIn", true}, {"statusSync", "completed"}} << true << false << false;
        // Chosen channels with no sync status mean the first sync is still to come, and the
        // settings stay closed until then.
        QTest::newRow("slack channels chosen, no sync yet") << "slack" << Json{{"isLoggedIn", true}, {"isSelectedChannel", true}} << false << false << true;
        QTest::newRow("error without removal") << "google_drive" << Json{{"isLoggedIn", true}, {"status", "error"}} << false << false << true;
        QTest::newRow("healthy") << "google_drive" << Json{{"isLoggedIn", true}, {"status", "active"}} << false << false << false;
    }
    void settingsDisabled()
    {
        QFETCH(QString, name);
        QFETCH(Json, fields);
        QFETCH(bool, member);
        QFETCH(bool, removal);
        QFETCH(bool, disabled);
        Json record = fields;
        record["name"] = name.toStdString();
        const auto data = ConnectedConnectorData::fromApiData(models::ConnectorData::fromJson(json::Value(record)));
        QCOMPARE(data.isSettingsDisabled(member, removal), disabled);
    }

    // Which kinds are offered: an admin again every kind whose connector is
    // not "active"; an owner or member only kinds not connected.
    void unconnectedTypes_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QList<ConnectorType>>("types");
        QTest::newRow("admin") << "admin" << QList<ConnectorType>{ConnectorType::gmail, ConnectorType::googleDrive};
        QTest::newRow("owner") << "owner" << QList<ConnectorType>{ConnectorType::googleDrive};
        QTest::newRow("member") << "member" << QList<ConnectorType>{ConnectorType::googleDrive};
        // An empty role gets the same restricted offer as an owner or member: Google Drive, the
        // one kind without a record in the model.
        QTest::newRow("no role") << "" << QList<ConnectorType>{ConnectorType::googleDrive};
    }
    void unconnectedTypes()
    {
        QFETCH(QString, role);
        QFETCH(QList<ConnectorType>, types);
        AIConnectorsUIModel model;
        models::ConnectorData gmail;
        gmail.name = QStringLiteral("gmail");
        gmail.status = QStringLiteral("active");
        models::ConnectorData slack;
        slack.name = QStringLiteral("slack");
        slack.status = QStringLiteral("error");
        model.connectedConnectors = {ConnectedConnectorData::fromApiData(slack), ConnectedConnectorData::fromApiData(gmail)};
        QCOMPARE(model.unconnectedConnectorTypes(role), types);
    }

    // A sent disconnection shows on its row until the answer, and the list
    // is loaded again as soon as the answer comes.
    void disconnectRefreshesWhenAnswered()
    {
        waitForTask(connectors().loadConnectors());
        // The answer is held back 200 ms so that the time between sending and answering can be
        // observed.
        m_env->standin().faults().delay("DELETE", QStringLiteral("/v1/connector/disconnect/:id"), 200);
        auto sent = connectors().disconnect(QStringLiteral("cn-slack-labs"));
        // Checked without running the event loop, so disconnect has to mark the id before it first
        // waits for anything.
        QVERIFY(connectors().state().disconnecting.contains(QStringLiteral("cn-slack-labs")));
        const int listsBefore = m_env->standin().requests("GET", kConnectorList).size();
        QVERIFY(waitForTask(std::move(sent)));
        QVERIFY(connectors().state().disconnecting.isEmpty());
        // Retried, because the reload is started by the answer and may still be on its way when
        // the disconnect task is done.
        QTRY_COMPARE(m_env->standin().requests("GET", kConnectorList).size(), listsBefore + 1);
        QTRY_COMPARE(connectors().state().connectedConnectors.size(), 1);
        QCOMPARE(connectors().state().connectedConnectors[0].type, ConnectorType::gmail);
    }

    // A refused disconnection changes nothing and reloads nothing.
    void refusedDisconnect()
    {
        waitForTask(connectors().loadConnectors());
        const int listsBefore = m_env->standin().requests("GET", kConnectorList).size();
        QVERIFY(!waitForTask(connectors().disconnect(QStringLiteral("no-such-connector"))));
        QVERIFY(connectors().state().disconnecting.isEmpty());
        // Lets queued work run first; otherwise a reload that was started but not yet sent would
        // go unnoticed by the count below.
        drainEvents();
        QCOMPARE(m_env->standin().requests("GET", kConnectorList).size(), listsBefore);
        QCOMPARE(connectors().state().connectedConnectors.size(), 2);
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
        // A first full load puts rows in the state, so the reset has something to clear.
        waitForTask(connectors().loadConnectors());
        m_env->standin().faults().delay("GET", kConnectorList, 300);
        // This load starts before the reset and answers after it, which is the case under test:
        // its result belongs to the scope left behind.
        auto late = connectors().loadConnectors();
        m_env->container().resetScope(core::Scope(scope));
        // Checked twice: at once, since the reset itself must clear the state, and again after the
        // late answer, which must not fill it.
        QVERIFY(connectors().state() == AIConnectorsUIModel::getDefault());
        waitForTask(std::move(late));
        QVERIFY(connectors().state() == AIConnectorsUIModel::getDefault());
        QVERIFY(!connectors().isSourceConnected(QStringLiteral("gmail")));
    }

    // Of two overlapping loads the later one's answer stands, even when the
    // earlier one answers last.
    void newerLoadWins()
    {
        // Set before the first load so that the earlier request is the one held back.
        m_env->standin().faults().delay("GET", kConnectorList, 300);
        auto first = connectors().loadConnectors();
        m_env->standin().data()[QStringLiteral("connector")]["byWorkspace"][kLabsWorkspace.toStdString()] =
            Json::array();
        waitForTask(connectors().loadConnectors());
        // The earlier load is waited for too; checking sooner would pass before its late answer
        // had a chance to overwrite the newer one.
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
        // Web has no connect flow, so type and scopes come out empty. A missing key in the map
        // reads the same as an empty value here.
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
        // The count alone would not notice one scope swapped for another, so Gmail's read access
        // is checked by name.
        if (source == QLatin1String("gmail")) {
            QVERIFY(request.value(QStringLiteral("scopes")).toStringList().contains(
                QStringLiteral("https://www.googleapis.com/auth/gmail.readonly")));
        }
    }

    // Only a flow that connected loads the list again (the composer's
    // plus menu opened it).
    void reloadsOnlyAfterAConnection()
    {
        composer::ComposerState composer(m_env->container());
        composer.connectFlowFinished(false);
        drainEvents();
        // Zero also shows that creating the composer does not load the list by itself.
        QCOMPARE(m_env->standin().requests("GET", kConnectorList).size(), 0);
        composer.connectFlowFinished(true);
        // Loading is true from the start, so it turning false means the load set off by the
        // finished flow has been answered.
        QTRY_VERIFY(!connectors().isLoading());
        QCOMPARE(m_env->standin().requests("GET", kConnectorList).size(), 1);
        QCOMPARE(connectors().usableSources(), QStringList{QStringLiteral("gmail")});
    }
};

// The class has Q_OBJECT inside a source file, so the moc output has to be included after it, or
// its meta-object code would be missing at link time.
KESTRUM_REGISTER_TEST(TestAIConnectorsProvider)
#include "tst_ai_connectors_provider.moc"
