#include "app/splash/splash_provider.h"
#include "app/state/app_root_state.h"
#include "generated/locale_controller.h"
#include "generated/message_catalogues.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/test_registry.h"
#include "pages/auth/join_workspace/providers/workspace_item_data.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kAlexToken = QStringLiteral("standin-access-alex");
const QString kOwnList = QStringLiteral("/v1/organization/list");
const QString kInvitedList = QStringLiteral("/v1/organization/list-invited");

// What the seeded people see: Minji owns one workspace, is a member of
// another and is invited to a third; Alex owns the other two and is invited
// to Minji's.
const QStringList kMinjiRows{QStringLiteral("Kestrum Labs/owner/own"),
                             QString::fromUtf8("하늘 디자인 스튜디오/member/own"),
                             QStringLiteral("Northwind Research//invited")};
const QStringList kAlexRows{QString::fromUtf8("하늘 디자인 스튜디오/owner/own"),
                            QStringLiteral("Northwind Research/owner/own"), QStringLiteral("Kestrum Labs//invited")};

// The rows as "name/role/invited" texts.
QStringList rowTexts(const WorkspaceListModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        texts << QStringLiteral("%1/%2/%3")
                     .arg(index.data(WorkspaceListModel::NameRole).toString(),
                          index.data(WorkspaceListModel::UserRoleRole).toString(),
                          index.data(WorkspaceListModel::InvitedRole).toBool() ? QStringLiteral("invited")
                                                                               : QStringLiteral("own"));
    }
    return texts;
}

QCoro::Task<void> loadBoth(WorkspaceListModel &model)
{
    auto own = model.getWorkspaces();
    auto invited = model.getInvitedWorkspaces();
    co_await std::move(own);
    co_await std::move(invited);
}

} // namespace

class TestWorkspaceListModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Member counts are worded in the interface language, which the screen
    // tests run before these may have left in Korean.
    void init() { MessageCatalogues::instance().setDefaultLocaleName(QStringLiteral("en_US")); }

    // Own workspaces first, whatever the role, then the invitations.
    void listsOwnThenInvitedWorkspaces_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("ownedCount");
        QTest::newRow("owner and member") << kMinjiToken << kMinjiRows << 1;
        QTest::newRow("two owned and invited") << kAlexToken << kAlexRows << 2;
    }

    void listsOwnThenInvitedWorkspaces()
    {
        QFETCH(QString, token);
        QFETCH(QStringList, rows);
        ApiTestEnv env;
        env.signIn(token, kLabsWorkspace);
        auto &model = env.container().get<WorkspaceListModel>();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy stateChanged(&model, &core::ListModelBase::stateChanged);
        model.load();
        QVERIFY(model.isLoading());
        QTRY_COMPARE(rowTexts(model), rows);
        QVERIFY(!model.isLoading());
        QTEST(model.ownedCount(), "ownedCount");
        QVERIFY(model.canCreateWorkspace());
        QCOMPARE(model.ownWorkspaces().size() + model.invitedWorkspaces().size(), model.rowCount());
        QVERIFY(model.errorText().isEmpty());
        for (const QString &path : {kOwnList, kInvitedList}) {
            QCOMPARE(env.standin().requests("GET", path).size(), 1);
            QCOMPARE(env.standin().requests("GET", path).first().header("Authorization"),
                     QByteArray("Bearer ") + token.toUtf8());
        }

        // A second load replaces each section in place.
        waitForTask(loadBoth(model));
        QCOMPARE(rowTexts(model), rows);
        // The row hands the whole entry to its tap.
        const QModelIndex last = model.index(model.rowCount() - 1);
        QCOMPARE(last.data(WorkspaceListModel::EntryRole).value<models::OrgInviteResponse>(),
                 model.invitedWorkspaces().isEmpty() ? model.ownWorkspaces().last() : model.invitedWorkspaces().last());
        QVERIFY(!last.data(WorkspaceListModel::OrgIdRole).toString().isEmpty());
    }

    // The own list brings the stored current workspace up to date, without
    // a workspace switch; a list without it leaves it alone.
    void refreshesTheCurrentWorkspace_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("members");
        QTest::newRow("listed") << kStudioWorkspace << QString::fromUtf8("하늘 디자인 스튜디오") << qint64(2);
        QTest::newRow("not listed") << QStringLiteral("org_elsewhere") << QStringLiteral("Orbit Labs") << qint64(3);
    }

    void refreshesTheCurrentWorkspace()
    {
        QFETCH(QString, current);
        ApiTestEnv env;
        env.signIn(kMinjiToken, current); // stored as "Orbit Labs", owner, 3 members
        env.auth().saveOriginalWorkspace([&] {
            auto stored = workspaceRecord(current);
            stored.slug = QStringLiteral("kept");
            return stored;
        }(), false);
        int switches = 0;
        env.auth().setOnWorkspaceChanged([&switches] { ++switches; });
        auto &model = env.container().get<WorkspaceListModel>();
        waitForTask(model.getWorkspaces());

        const models::OrgInviteResponse &stored = env.auth().originalWorkspace();
        QCOMPARE(stored.id, std::optional<QString>(current));
        QTEST(stored.nameText(), "name");
        QTEST(stored.totalMember.value_or(-1), "members");
        QCOMPARE(stored.slug, std::optional<QString>(QStringLiteral("kept")));
        QCOMPARE(stored.userRoleText(), current == kStudioWorkspace ? QStringLiteral("member") : QStringLiteral("owner"));
        QCOMPARE(switches, 0);
    }

    // A failed load keeps the rows and says why; nothing reaches the
    // `failed` signal, the error is the model's state.
    void aFailedLoadKeepsTheRows()
    {
        ApiTestEnv env;
        auto &model = env.container().get<WorkspaceListModel>();
        waitForTask(loadBoth(model));
        const QStringList before = rowTexts(model);
        QCOMPARE(before.size(), 3);
        QSignalSpy failed(&model, &core::ListModelBase::failed);
        env.standin().faults().failWith("GET", kOwnList, 500);
        waitForTask(model.getWorkspaces());
        QCOMPARE(rowTexts(model), before);
        QVERIFY(!model.isLoading());
        QVERIFY(model.errorText().startsWith(QStringLiteral("Stand-in fault"))); // the service's own message
        QCOMPARE(failed.size(), 0);
    }

    // After a sign-out nothing of the previous user keeps a row, and an
    // answer to a request made before it changes nothing when it arrives.
    // The list is the person's, not a workspace's: a switch keeps it (the
    // join screen still shows it while it fades out), and an answer that
    // arrives after the switch is the person's list all the same.
    void nothingOutlivesASignOutOrASwitch_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("sign-out") << true;
        QTest::newRow("workspace switch") << false;
    }

    void nothingOutlivesASignOutOrASwitch()
    {
        QFETCH(bool, signOut);
        ApiTestEnv env;
        env.container().get<AppRootState>().initState(); // the workspace-switch hook
        auto &model = env.container().get<WorkspaceListModel>();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        waitForTask(loadBoth(model));
        QCOMPARE(model.rowCount(), 3);
        auto &profile = env.container().get<SplashProvider>();

        // Requests in flight when the reset comes.
        env.standin().faults().delay("GET", kOwnList, 300);
        env.standin().faults().delay("GET", QStringLiteral("/v1/auth/me"), 300);
        auto late = model.getWorkspaces();
        auto lateProfile = profile.getMe();
        QTRY_COMPARE(env.standin().requests("GET", kOwnList).size(), 2);
        QVERIFY(model.isLoading());
        QVERIFY(profile.state().isLoading);

        QSignalSpy countChanged(&model, &core::ListModelBase::countChanged);
        if (signOut)
            env.auth().logout();
        else
            env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        QCOMPARE(model.rowCount(), signOut ? 0 : 3);
        QCOMPARE(model.count(), signOut ? 0 : 3);
        QCOMPARE(countChanged.size(), signOut ? 1 : 0);
        QCOMPARE(model.isLoading(), !signOut);
        QCOMPARE(profile.state().isLoading, !signOut); // the profile belongs to the user

        waitForTask(std::move(late));
        waitForTask(std::move(lateProfile));
        QCOMPARE(model.rowCount(), signOut ? 0 : 3);
        QVERIFY(!model.isLoading());
        QVERIFY(model.errorText().isEmpty());
        if (signOut) {
            QCOMPARE(env.auth().originalWorkspace().id, models::OrgInviteResponse::getDefault().id);
            QCOMPARE(env.auth().userInfo().email, models::UserResponse::getDefault().email);
        } else {
            // The list brings the new current workspace's own name.
            QCOMPARE(env.auth().originalWorkspace().nameText(), QString::fromUtf8("하늘 디자인 스튜디오"));
        }

        // The next load is the new session's own.
        if (signOut)
            env.signIn(kAlexToken, QString());
        waitForTask(loadBoth(model));
        QCOMPARE(rowTexts(model), signOut ? kAlexRows : kMinjiRows);
    }

    // The "Invited" label goes above the first invitation, and each row's
    // entrance takes longer by its place in its own section, whichever
    // section arrives first.
    void placesInTheSections_data()
    {
        QTest::addColumn<bool>("invitationsFirst");
        QTest::newRow("own list first") << false;
        QTest::newRow("invitations first") << true;
    }

    void placesInTheSections()
    {
        QFETCH(bool, invitationsFirst);
        ApiTestEnv env;
        env.signIn(kAlexToken, QString());
        auto &model = env.container().get<WorkspaceListModel>();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!model.hasInvitations());
        if (invitationsFirst) {
            waitForTask(model.getInvitedWorkspaces());
            QVERIFY(model.hasInvitations());
            QVERIFY(model.index(0).data(WorkspaceListModel::FirstInvitedRole).toBool());
        }
        // Rows already shown hear that their place changed.
        QSignalSpy placeChanges(&model, &QAbstractItemModel::dataChanged);
        waitForTask(loadBoth(model));
        QVERIFY(!placeChanges.isEmpty());
        const auto roles = placeChanges.constLast().at(2).value<QList<int>>();
        QVERIFY(roles.contains(WorkspaceListModel::FirstInvitedRole));
        QCOMPARE(placeChanges.constLast().at(1).toModelIndex().row(), model.rowCount() - 1);
        QList<bool> firstInvited;
        QList<int> entrance;
        for (int row = 0; row < model.rowCount(); ++row) {
            firstInvited << model.index(row).data(WorkspaceListModel::FirstInvitedRole).toBool();
            entrance << model.index(row).data(WorkspaceListModel::EntranceMsRole).toInt();
        }
        QCOMPARE(firstInvited, (QList<bool>{false, false, true}));
        QCOMPARE(entrance, (QList<int>{300, 400, 300}));
        QVERIFY(model.hasInvitations());
    }

    void itemDataOfAnEntry()
    {
        models::OrgInviteResponse entry;
        QCOMPARE(WorkspaceItemData::fromOrgInvite(entry),
                 (WorkspaceItemData{QString(), QString(), QString(), QString(), std::nullopt}));
        entry = workspaceRecord(kLabsWorkspace, QStringLiteral("Kestrum Labs"));
        entry.logo = QStringLiteral("https://images.example.com/labs.png");
        QCOMPARE(WorkspaceItemData::fromOrgInvite(entry),
                 (WorkspaceItemData{QStringLiteral("Kestrum Labs"), QStringLiteral("3 members"),
                                    QStringLiteral("https://images.example.com/labs.png"), QStringLiteral("owner"),
                                    kLabsWorkspace}));
    }

    // A row's member count is the same English text in every interface
    // language, one or several members.
    void memberCountInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Korean") << "ko_KR";
    }
    void memberCountInEveryLanguage()
    {
        QFETCH(QString, locale);
        ApiTestEnv env;
        auto &model = env.container().get<WorkspaceListModel>();
        waitForTask(loadBoth(model));
        QCOMPARE(model.rowCount(), 3);

        testing::LocaleScope language(env.container(), locale);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            shown << index.data(WorkspaceListModel::MemberCountRole).toString();
            QCOMPARE(index.data(WorkspaceListModel::ItemRole).value<WorkspaceItemData>().memberCount, shown.last());
        }
        language.restore();
        QCOMPARE(shown, (QStringList{"3 members", "2 members", "1 member"}));
    }
};

KESTRUM_REGISTER_TEST(TestWorkspaceListModel)
#include "tst_workspace_list_model.moc"
