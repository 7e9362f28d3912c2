// The connectors page's rows and cards as list models: what each role of a
// row holds, and that rows change in place (a status change or a
// disconnection on its way changes that row only, never the whole list);
// and the page's state keeping them so over the stand-in.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "generated/l10n.h"
#include "pages/setting/ai_connectors/ai_connectors_tab_state.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "pages/setting/ai_connectors/providers/connected_connector_list_model.h"
#include "pages/setting/ai_connectors/providers/connector_card_list_model.h"
#include "platforms/desktop/pages/setting/ai_connector/desktop_ai_connector_screen_state.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(kestrum::connectors::ConnectedConnectorData)

using namespace kestrum;
using namespace kestrum::connectors;
using namespace kestrum::testing;

namespace {

// Passed on as the present time, so the texts about the last sync do not depend on when the tests
// run.
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2025-12-17T10:00:00Z"), Qt::ISODate);

// The starting point is a working connector made by the viewer: logged in, active and fully
// synced. Team name and owner's address are left unset, so the subtitle is empty until a case
// fills one of them.
ConnectedConnectorData connector(const QString &id, ConnectorType type)
{
    ConnectedConnectorData data;
    data.id = id;
    data.type = type;
    data.isLoggedIn = true;
    data.isConnected = true;
    data.isOwnerConnector = true;
    data.status = QStringLiteral("active");
    data.statusSync = QStringLiteral("completed");
    // Three hours before kNow, which is 07:00 UTC on the same day.
    data.lastSyncAt = kNow.addSecs(-3 * 3600);
    return data;
}

// The value of the role called `name` in the model's first row.
QVariant roleOf(const QAbstractItemModel &model, const QByteArray &name)
{
    // Looks the role up backwards, from name to number. The -1 matters for a name the model does
    // not have: without it key() would return 0, which is Qt::DisplayRole, and the test would read
    // some other value.
    return model.data(model.index(0, 0), model.roleNames().key(name, -1));
}

// What a change of the rows sent: "changed 1-1", "inserted 2-2", "removed
// 0-0", "reset", in order.
class Changes {
public:
    // Records from its construction on, so it has to be created after the first show, or the
    // insertion of the starting rows would be in the list too.
    explicit Changes(QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &from, const QModelIndex &to) { add("changed", from.row(), to.row()); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex &, int from, int to) { add("inserted", from, to); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex &, int from, int to) { add("removed", from, to); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] { seen << QStringLiteral("reset"); });
    }
    QStringList seen;

private:
    // Both numbers are rows and both are included, so a single row gives "changed 1-1" and three
    // removed from the top give "removed 0-2".
    void add(const char *what, int from, int to)
    {
        seen << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(from).arg(to);
    }
    // The context object of the connections: when it is destroyed they end, so a lambda holding
    // this cannot run afterwards even if the model lives on. It is declared after seen and
    // therefore goes before the list the lambdas write to.
    QObject m_context;
};

// A menu's entries as "value" for each, "value(off)" for one that cannot be
// chosen, and the label of the last.
QString entriesText(const QVariantList &entries)
{
    QStringList parts;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        // An entry without an "enabled" key counts as one that can be chosen, so only entries
        // switched off explicitly get the "(off)".
        const bool enabled = map.value(QStringLiteral("enabled"), true).toBool();
        parts << map.value(QStringLiteral("value")).toString() + (enabled ? QString() : QStringLiteral("(off)"));
    }
    // The last label tells "Disconnect" from "Remove Connection", which share the value
    // "disconnect". The check is needed because constLast must not be called on an empty list. A
    // full result reads "channels disconnect(off) Disconnect".
    if (!entries.isEmpty())
        parts << entries.constLast().toMap().value(QStringLiteral("label")).toString();
    return parts.join(u' ');
}

} // namespace

class TestConnectorListModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row's roles, by the connector's condition and the viewer; the
    // phone's rows unless the row's name says desktop.
    void rowRoles_data()
    {
        // A column of this type needs the meta-type declaration near the top, because QTest stores
        // and fetches its data by meta-type.
        QTest::addColumn<ConnectedConnectorData>("data");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("member");
        QTest::addColumn<bool>("disconnecting");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QColor>("statusColor");
        QTest::addColumn<bool>("loginButton");
        QTest::addColumn<bool>("statusClickable");
        QTest::addColumn<bool>("settingsEnabled");
        // The badge is green for a working connection, red for a failure or a needed login, and
        // grey for what is under way or still waiting for a choice of channels.
        const QColor green(0x03, 0x98, 0x55);
        const QColor red(0xD9, 0x2D, 0x20);
        const QColor grey(0x71, 0x76, 0x80);

        ConnectedConnectorData gmail = connector(QStringLiteral("cn-gmail"), ConnectorType::gmail);
        // The subtitle expected for Gmail is the part of this address after the at sign.
        gmail.emailOwnerConnector = QStringLiteral("minji@kestrum-labs.example");
        QTest::newRow("connected") << gmail << false << false << false << "kestrum-labs.example" << "Connected" << green << false << false << true;
        QTest::newRow("connected, member") << gmail << false << true << false << "kestrum-labs.example" << "Connected" << green << false << false << false;
        // A disconnection on its way goes before the stored condition: the data still says active
        // and completed, yet the badge turns grey and the settings are locked.
        QTest::newRow("disconnecting") << gmail << false << false << true << "kestrum-labs.example" << "Disconnecting..." << grey << false << false << false;

        ConnectedConnectorData failed = connector(QStringLiteral("cn-slack"), ConnectorType::slack);
        failed.teamName = QStringLiteral("Kestrum Labs");
        failed.status = QStringLiteral("error");
        // The team name is set but not shown, because the viewer's own failed connection has no
        // subtitle. Another person's failure, further down, keeps its subtitle.
        QTest::newRow("failed: no subtitle, badge reacts") << failed << false << false << false << "" << "Connection failed" << red << false << true << true;

        ConnectedConnectorData login = connector(QStringLiteral("cn-drive"), ConnectorType::googleDrive);
        login.isLoggedIn = false;
        // The login goes before the sync: statusSync is still "completed", but the row asks for a
        // login and its settings stay locked until then.
        QTest::newRow("login required") << login << false << false << false << "" << "Login required" << red << true << true << false;

        ConnectedConnectorData syncing = connector(QStringLiteral("cn-drive"), ConnectorType::googleDrive);
        syncing.statusSync = QStringLiteral("syncing");
        syncing.percentSync = 40;
        QTest::newRow("syncing") << syncing << false << false << false << "" << "Connecting 40%..." << grey << false << false << true;

        // A member opens Slack's menu (its channels) but not Gmail's or
        // Drive's, in both layouts.
        ConnectedConnectorData slack = connector(QStringLiteral("cn-slack"), ConnectorType::slack);
        // No sync state at all, and no channels marked as chosen: together these give "No channel
        // selected". The chosen case below differs only in the flag and reads "Connecting 0%..."
        // instead.
        slack.statusSync.reset();
        slack.teamName = QStringLiteral("Kestrum Labs");
        QTest::newRow("Slack, member") << slack << false << true << false << "Kestrum Labs" << "No channel selected" << grey << false << false << true;
        QTest::newRow("desktop: Slack, member") << slack << true << true << false << "Kestrum Labs" << "No channel selected" << grey << false << false << true;
        QTest::newRow("desktop: connected, member") << gmail << true << true << false << "kestrum-labs.example" << "Connected" << green << false << false << false;
        ConnectedConnectorData chosen = slack;
        chosen.isSelectedChannel = true;
        // With channels chosen but no sync state, the row counts as syncing at 0 percent. Its
        // settings are locked, although the Drive row that reports "syncing" has them open.
        QTest::newRow("Slack, channels chosen, not synced yet") << chosen << false << false << false << "Kestrum Labs" << "Connecting 0%..." << grey << false << false << false;

        // A failed connection: on the phone its maker may remove it, member
        // or not; on the desktop owners and admins may, whoever made it.
        ConnectedConnectorData ownFailure = connector(QStringLiteral("cn-gmail"), ConnectorType::gmail);
        ownFailure.status = QStringLiteral("error");
        QTest::newRow("own failure, member") << ownFailure << false << true << false << "" << "Connection failed" << red << false << true << true;
        QTest::newRow("desktop: own failure, member") << ownFailure << true << true << false << "" << "Connection failed" << red << false << true << false;
        ConnectedConnectorData othersFailure = ownFailure;
        // The wording depends on whose connection it is: the viewer's own failure reads
        // "Connection failed" and its badge reacts, another's reads "Not Connected" and its badge
        // does not.
        othersFailure.isOwnerConnector = false;
        othersFailure.emailOwnerConnector = QStringLiteral("sora@kestrum-labs.example");
        QTest::newRow("another's failure, admin") << othersFailure << false << false << false << "kestrum-labs.example" << "Not Connected" << red << false << false << false;
        QTest::newRow("desktop: another's failure, admin") << othersFailure << true << false << false << "kestrum-labs.example" << "Not Connected" << red << false << false << true;
        ConnectedConnectorData placeholder = ownFailure;
        // The viewer may otherwise remove a failed connection on the desktop, as the row before
        // shows, but with an empty id the settings stay locked.
        placeholder.id.clear();
        QTest::newRow("desktop: failure without id") << placeholder << true << false << false << "" << "Connection failed" << red << false << true << false;
    }
    void rowRoles()
    {
        QFETCH(ConnectedConnectorData, data);
        QFETCH(bool, desktop);
        QFETCH(bool, member);
        QFETCH(bool, disconnecting);
        ConnectedConnectorListModel model;
        // Attached while the model is still empty, so the insertion done by show is checked as
        // well.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto layout = desktop ? ConnectedConnectorData::Layout::Desktop : ConnectedConnectorData::Layout::Handheld;
        model.show({ConnectedConnectorListModel::rowOf(data, layout, member, disconnecting, kNow)});
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(roleOf(model, "connectorId").toString(), data.id);
        QCOMPARE(roleOf(model, "type").toString(), connector_type::wireName(data.type));
        // The name, the icon and the time are compared with the connector's own functions, so
        // these lines check only that the roles pass them on. The texts and colours below are
        // compared with values written out in the table.
        QCOMPARE(roleOf(model, "name").toString(), data.getDisplayName());
        QCOMPARE(roleOf(model, "icon").toString(), connector_type::iconPath(data.type));
        QCOMPARE(roleOf(model, "timeAgo").toString(), data.timeAgoText(kNow));
        // QTEST compares with the column of that name in the current data row, which is why these
        // columns are not fetched above.
        QTEST(roleOf(model, "subtitle").toString(), "subtitle");
        QTEST(roleOf(model, "statusText").toString(), "statusText");
        QTEST(roleOf(model, "statusColor").value<QColor>(), "statusColor");
        QTEST(roleOf(model, "showsLoginButton").toBool(), "loginButton");
        QTEST(roleOf(model, "statusClickable").toBool(), "statusClickable");
        QTEST(roleOf(model, "settingsEnabled").toBool(), "settingsEnabled");
    }

    // The phone's settings menu: channels and drives only for a working
    // connection, greyed while it syncs (and the channels while logged
    // out); a member may pick Slack's channels but not disconnect it, and
    // removes a failed Gmail or Drive connection.
    void handheldMenu_data()
    {
        QTest::addColumn<ConnectedConnectorData>("data");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("entries");
        ConnectedConnectorData slack = connector(QStringLiteral("cn-slack"), ConnectorType::slack);
        ConnectedConnectorData drive = connector(QStringLiteral("cn-drive"), ConnectorType::googleDrive);
        ConnectedConnectorData gmail = connector(QStringLiteral("cn-gmail"), ConnectorType::gmail);
        QTest::newRow("Slack") << slack << false << "channels disconnect Disconnect";
        QTest::newRow("Slack, member") << slack << true << "channels disconnect(off) Disconnect";
        ConnectedConnectorData syncing = slack;
        syncing.statusSync = QStringLiteral("syncing");
        QTest::newRow("Slack syncing") << syncing << false << "channels(off) disconnect Disconnect";
        ConnectedConnectorData loggedOut = slack;
        loggedOut.isLoggedIn = false;
        QTest::newRow("Slack logged out") << loggedOut << false << "channels(off) disconnect Disconnect";
        ConnectedConnectorData slackFailed = slack;
        slackFailed.status = QStringLiteral("error");
        // A failure takes the channels entry out altogether, where syncing or a missing login only
        // greys it, and the label of the last entry becomes "Remove Connection".
        QTest::newRow("Slack failed") << slackFailed << false << "disconnect Remove Connection";
        QTest::newRow("Slack failed, member") << slackFailed << true << "disconnect(off) Remove Connection";
        QTest::newRow("Drive") << drive << false << "drives disconnect Disconnect";
        ConnectedConnectorData driveOut = drive;
        driveOut.isLoggedIn = false;
        QTest::newRow("Drive logged out") << driveOut << false << "drives disconnect Disconnect";
        ConnectedConnectorData driveSyncing = drive;
        driveSyncing.statusSync = QStringLiteral("syncing");
        QTest::newRow("Drive syncing") << driveSyncing << false << "drives(off) disconnect Disconnect";
        ConnectedConnectorData gmailFailed = gmail;
        gmailFailed.status = QStringLiteral("error");
        QTest::newRow("Gmail failed, member") << gmailFailed << true << "disconnect Remove Connection";
        QTest::newRow("Gmail") << gmail << false << "disconnect Disconnect";
    }
    void handheldMenu()
    {
        // The expected labels are English, so the language is loaded here and the result does not
        // hang on what an earlier test left loaded.
        S::load(QStringLiteral("en_US"));
        QFETCH(ConnectedConnectorData, data);
        QFETCH(bool, member);
        // Called on the class, without a page or an environment: the entries follow from the
        // connector's data and the viewer's role alone.
        QTEST(entriesText(AIConnectorsTabState::menuEntriesFor(data, member)), "entries");
    }

    // The desktop's menu: channels and drives for owners and admins, also
    // for a failed connection; the disconnection for everybody.
    void desktopMenu_data()
    {
        // The desktop's entries have values of their own, connected_channels and manage_drives,
        // where the phone has channels and drives. Code that acts on a chosen entry must know
        // which of the two menus it came from.
        QTest::addColumn<ConnectedConnectorData>("data");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("entries");
        ConnectedConnectorData slack = connector(QStringLiteral("cn-slack"), ConnectorType::slack);
        ConnectedConnectorData drive = connector(QStringLiteral("cn-drive"), ConnectorType::googleDrive);
        QTest::newRow("Slack") << slack << false << "connected_channels disconnect Disconnect";
        // For a member the channels entry is left out, not greyed, and the disconnection stays
        // open. On the phone it is the other way round: the channels can be chosen and the
        // disconnection is off.
        QTest::newRow("Slack, member") << slack << true << "disconnect Disconnect";
        ConnectedConnectorData driveFailed = drive;
        driveFailed.status = QStringLiteral("error");
        QTest::newRow("Drive failed") << driveFailed << false << "manage_drives disconnect Remove Connection";
        QTest::newRow("Drive failed, member") << driveFailed << true << "disconnect Remove Connection";
        QTest::newRow("Gmail") << connector(QStringLiteral("cn-gmail"), ConnectorType::gmail) << false << "disconnect Disconnect";
    }
    void desktopMenu()
    {
        QFETCH(ConnectedConnectorData, data);
        QFETCH(bool, member);
        QTEST(entriesText(DesktopAIConnectorScreenState::menuEntriesFor(data, member)), "entries");
    }

    // What a new list sends: a row that changed changes alone, rows that
    // come or go are inserted or removed, and nothing is ever reset.
    void rowUpdates_data()
    {
        QTest::addColumn<QStringList>("next"); // ids; "slack*": Slack syncing, "gmail-": Gmail disconnecting
        QTest::addColumn<QStringList>("changes");
        const QStringList none;
        QTest::newRow("same rows") << QStringList{"gmail", "slack", "drive"} << none;
        QTest::newRow("status of one") << QStringList{"gmail", "slack*", "drive"} << QStringList{"changed 1-1"};
        QTest::newRow("disconnecting one") << QStringList{"gmail-", "slack", "drive"} << QStringList{"changed 0-0"};
        QTest::newRow("one gone") << QStringList{"gmail", "drive"} << QStringList{"removed 1-1"};
        // Both come from a single show, the removal first and the change after it.
        QTest::newRow("one gone, one changed") << QStringList{"gmail-", "drive"} << QStringList{"removed 1-1", "changed 0-0"};
        // A new id at the end, so a single row goes in at 3. The name begins with neither "slack"
        // nor "drive", which makes it a Gmail connector.
        QTest::newRow("one more") << QStringList{"gmail", "slack", "drive", "gmail2"} << QStringList{"inserted 3-3"};
        // Neighbouring rows go in one signal that covers 0 to 2, not in three.
        QTest::newRow("all gone") << QStringList{} << QStringList{"removed 0-2"};
    }
    void rowUpdates()
    {
        QFETCH(QStringList, next);
        QFETCH(QStringList, changes);
        // Turns the short ids of the table into full rows: "slack*" becomes id slack, type Slack,
        // with statusSync "syncing", and "gmail-" becomes id gmail with disconnecting true. The
        // marks are taken off before the id is set; left on, a changed row would look like a
        // different connector and be removed and inserted.
        const auto rowsOf = [](const QStringList &ids) {
            QList<ConnectedConnectorRow> rows;
            for (const QString &id : ids) {
                const bool disconnecting = id.endsWith(u'-');
                QString name = id;
                name.remove(u'-').remove(u'*');
                const ConnectorType type = name.startsWith(QLatin1String("slack")) ? ConnectorType::slack
                                           : name.startsWith(QLatin1String("drive")) ? ConnectorType::googleDrive
                                                                                       : ConnectorType::gmail;
                ConnectedConnectorData data = connector(name, type);
                if (id.endsWith(u'*'))
                    data.statusSync = QStringLiteral("syncing");
                rows.append(ConnectedConnectorListModel::rowOf(data, ConnectedConnectorData::Layout::Handheld, false, disconnecting, kNow));
            }
            return rows;
        };
        ConnectedConnectorListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.show(rowsOf({"gmail", "slack", "drive"}));
        Changes seen(model);
        QSignalSpy counts(&model, &core::ListModelBase::countChanged);
        model.show(rowsOf(next));
        QCOMPARE(seen.seen, changes);
        // The right signals could still go with wrong contents, so the rows themselves are
        // compared too.
        QCOMPARE(model.rows(), rowsOf(next));
        // The count is announced once for a whole show, and not at all if it stays at 3. "one
        // gone, one changed" goes from 3 to 2 and gives one signal, while "status of one" gives
        // none.
        QCOMPARE(counts.size(), next.size() == 3 ? 0 : 1);
    }

    // The cards: a kind that gets connected leaves its card, the others stay.
    void cards()
    {
        ConnectorCardListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.show({ConnectorType::gmail, ConnectorType::slack, ConnectorType::googleDrive});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(roleOf(model, "type").toString(), QStringLiteral("gmail"));
        QCOMPARE(roleOf(model, "name").toString(), QStringLiteral("Gmail"));
        QCOMPARE(roleOf(model, "icon").toString(), connector_type::iconPath(ConnectorType::gmail));
        Changes seen(model);
        model.show({ConnectorType::gmail, ConnectorType::googleDrive});
        QCOMPARE(seen.seen, QStringList{QStringLiteral("removed 1-1")});
        // Showing the same cards again must send nothing, so the number of recorded signals stays
        // at one.
        model.show({ConnectorType::gmail, ConnectorType::googleDrive});
        QCOMPARE(seen.seen.size(), 1);
    }

    // Over the stand-in: the page's rows follow the connector list, and a
    // disconnection on its way, then its answer, change the rows in place.
    void pageRowsChangeInPlace()
    {
        // Declared first and so destroyed last, because the page and the provider depend on its
        // container.
        ApiTestEnv env;
        // Taken from the same container as the page's, so a disconnection sent through it appears
        // in the page's rows.
        auto &provider = env.container().get<AIConnectorsProvider>();
        DesktopAIConnectorScreenState page(env.container());
        ConnectedConnectorListModel &rows = *page.rows();
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(rows.rowCount(), 2);
        // The rows can be there before loading has ended. Waiting for the end keeps the first load
        // from mixing with the changes recorded below.
        QTRY_VERIFY(!provider.isLoading());
        QCOMPARE(rows.rows().at(1).type, QStringLiteral("slack"));
        // Gmail and Slack are connected at the start, so Google Drive is the one kind left to
        // offer as a card.
        QCOMPARE(page.cards()->rowCount(), 1);
        QCOMPARE(page.cards()->rows().at(0).type, QStringLiteral("google_drive"));

        Changes seen(rows);
        // Holds the answer back by 200 ms, so that the row can be seen while the disconnection is
        // still on its way.
        env.standin().faults().delay("DELETE", QStringLiteral("/v1/connector/disconnect/:id"), 200);
        // The task is kept and not yet waited for. The row changes within this call, which is why
        // the two checks below can compare directly.
        auto sent = provider.disconnect(QStringLiteral("cn-slack-labs"));
        QCOMPARE(rows.rows().at(1).statusText, QStringLiteral("Disconnecting..."));
        QCOMPARE(seen.seen, QStringList{QStringLiteral("changed 1-1")});
        // The task is moved into the wait, so sent must not be used after this line.
        QVERIFY(waitForTask(std::move(sent)));
        // Answered: the list is loaded again and Slack's row goes alone.
        QTRY_COMPARE(rows.rowCount(), 1);
        QVERIFY(!seen.seen.contains(QStringLiteral("reset")));
        // Looked for by itself rather than as part of a full list, so further changes in place
        // during the reload are allowed; only a reset is ruled out.
        QVERIFY(seen.seen.contains(QStringLiteral("removed 1-1")));
        QCOMPARE(rows.rows().at(0).type, QStringLiteral("gmail"));
        // With its connection gone, Slack can be connected again and its card stands beside Google
        // Drive's.
        QTRY_COMPARE(page.cards()->rowCount(), 2);
    }
};

KESTRUM_REGISTER_TEST(TestConnectorListModels)
#include "tst_connector_list_models.moc"
