#include "app/state/app_root_state.h"
#include "app/state/workspace_epoch_provider.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/auth/join_workspace/providers/join_workspace_provider.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/setting/members/members_provider.h"
#include "pages/setting/providers/general_setting_provider.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kNorthwindWorkspace = QStringLiteral("org_01HX40C2PQ"); // Alex's; Minji is invited
const QString kCreate = QStringLiteral("/v1/organization");
const QString kJoin = QStringLiteral("/v1/organization/join-invitation");
const QString kListMembers = QStringLiteral("/v1/organization/list-member");
const QString kCountMembers = QStringLiteral("/v1/organization/count-member");
const QString kDetail = QStringLiteral("/v1/organization");

// A signed-in Minji in her own workspace, with the app's workspace-switch
// hook installed and the joining state's neighbours at hand.
struct Joining {
    ApiTestEnv env;
    JoinWorkspaceProvider &provider;
    WorkspaceListModel &lists;
    MembersProvider &members;
    GeneralSettingProvider &settings;
    ProfileProvider &profile;

    Joining()
        : provider(env.container().get<JoinWorkspaceProvider>())
        , lists(env.container().get<WorkspaceListModel>())
        , members(env.container().get<MembersProvider>())
        , settings(env.container().get<GeneralSettingProvider>())
        , profile(env.container().get<ProfileProvider>())
    {
        env.container().get<AppRootState>().initState();
    }

    int epoch() { return env.container().get<WorkspaceEpochProvider>().state(); }
    QString currentId() { return env.auth().xOrgId(); }
    void loadLists()
    {
        waitForTask(lists.getWorkspaces());
        waitForTask(lists.getInvitedWorkspaces());
    }
    QStringList listedNames()
    {
        QStringList names;
        for (int row = 0; row < lists.rowCount(); ++row)
            names << lists.index(row).data(WorkspaceListModel::NameRole).toString();
        return names;
    }
    // The workspace whose detail the profile holds.
    QString detailId()
    {
        const auto &detail = profile.state().organizationDetail;
        return detail ? detail->idText() : QStringLiteral("<none>");
    }
    // The workspace the last request to `path` was made for.
    QByteArray lastOrgIdOf(const QString &verb, const QString &path)
    {
        const auto sent = env.standin().requests(verb.toUtf8(), path);
        return sent.isEmpty() ? QByteArray("<none>") : sent.constLast().header("X-Org-Id");
    }
};

} // namespace

class TestJoinWorkspaceProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A created workspace becomes the current one: a switch that resets the
    // previous workspace's state, a reloaded list that holds it, the
    // settings showing it, and later requests carrying its identifier.
    void createdWorkspaceBecomesCurrent()
    {
        Joining joining;
        joining.loadLists();
        waitForTask(joining.members.getMembers(models::PageRequest{1, 20}));
        QVERIFY(!joining.members.state().members.isEmpty());
        QSignalSpy created(&joining.provider, &JoinWorkspaceProvider::workspaceCreated);
        QSignalSpy failed(&joining.provider, &core::NotifierBase::failed);

        auto task = joining.provider.create();
        QVERIFY(joining.provider.appLoading());
        QVERIFY(waitForTask(std::move(task)));

        const QString createdId = joining.currentId();
        QVERIFY(createdId.startsWith(QStringLiteral("org_")));
        QVERIFY(createdId != kLabsWorkspace);
        QCOMPARE(joining.epoch(), 1);
        QCOMPARE(created.size(), 1);
        QCOMPARE(failed.size(), 0);
        QVERIFY(!joining.provider.appLoading());
        QCOMPARE(joining.settings.workspaceId(), createdId);
        QVERIFY(joining.members.state().members.isEmpty()); // the previous workspace's members are gone
        // The list was reloaded after the switch: the new workspace is in
        // it, owned; the invitations are the person's and stay.
        QCOMPARE(joining.lists.ownedCount(), 2);
        QCOMPARE(joining.lists.invitedCount(), 1);
        QCOMPARE(joining.env.auth().originalWorkspace().userRoleText(), QStringLiteral("owner"));
        QCOMPARE(joining.env.standin().requests("POST", kCreate).constLast().header("X-Org-Id"), QByteArray());

        waitForTask(joining.provider.fetchMemberCount());
        QCOMPARE(joining.lastOrgIdOf("GET", kCountMembers), createdId.toUtf8());
        QCOMPARE(joining.provider.state().totalMemberCount, std::optional<int>(1));
    }

    // Owning four workspaces still allows a fifth; at five the lists say no
    // and so does the service, whose message is shown while the lists and
    // the current workspace stay as they were.
    void theOwnedWorkspaceLimit()
    {
        Joining joining;
        for (int owned = 1; owned < 4; ++owned)
            QVERIFY(waitForTask(joining.provider.createWorkspace()));
        joining.loadLists();
        QCOMPARE(joining.lists.ownedCount(), 4);
        QVERIFY(joining.lists.canCreateWorkspace());
        QVERIFY(waitForTask(joining.provider.create()));
        joining.loadLists();
        QCOMPARE(joining.lists.ownedCount(), 5);
        QVERIFY(!joining.lists.canCreateWorkspace());

        const QString current = joining.currentId();
        const QStringList before = joining.listedNames();
        const int epoch = joining.epoch();
        const auto creates = joining.env.standin().requests("POST", kCreate).size();
        QSignalSpy failed(&joining.provider, &core::NotifierBase::failed);
        QSignalSpy created(&joining.provider, &JoinWorkspaceProvider::workspaceCreated);
        // The control asks nothing at the limit ...
        QVERIFY(!waitForTask(joining.provider.create()));
        QCOMPARE(joining.env.standin().requests("POST", kCreate).size(), creates);
        QCOMPARE(failed.size(), 0);
        // ... and the service refuses a sixth all the same.
        QVERIFY(!waitForTask(joining.provider.createWorkspace()));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("You can own at most 5 workspaces"));
        QCOMPARE(joining.provider.state().errorTextFromServer, QStringLiteral("You can own at most 5 workspaces"));
        QCOMPARE(created.size(), 0);
        QVERIFY(!joining.provider.appLoading());
        QCOMPARE(joining.currentId(), current);
        QCOMPARE(joining.epoch(), epoch);
        QCOMPARE(joining.listedNames(), before);
    }

    // A create answer without a workspace saves nothing and reloads nothing.
    void aCreateWithoutWorkspaceChangesNothing()
    {
        Joining joining;
        joining.env.standin().faults().failWith("POST", kCreate, 201, R"({"data":null})");
        QVERIFY(!waitForTask(joining.provider.create()));
        QCOMPARE(joining.currentId(), kLabsWorkspace);
        QCOMPARE(joining.epoch(), 0);
        QVERIFY(!joining.provider.appLoading());
        QCOMPARE(joining.env.standin().requests("GET", QStringLiteral("/v1/organization/list")).size(), 0);
    }

    // Accepting an invitation: the join names the invited workspace; on
    // success that workspace (without a member total) becomes current and
    // the members reload there. A refused invitation is shown with the
    // service's message, keeps the current workspace and the lists, and the
    // members of the unchanged workspace still reload.
    void acceptingAnInvitation_data()
    {
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<QString>("message");
        QTest::newRow("invited") << kNorthwindWorkspace << true << QString();
        QTest::newRow("not invited") << kStudioWorkspace << false << QStringLiteral("Invitation not found");
    }

    void acceptingAnInvitation()
    {
        QFETCH(QString, workspace);
        QFETCH(bool, joined);
        QFETCH(QString, message);
        Joining joining;
        joining.loadLists();
        const QStringList before = joining.listedNames();
        QCOMPARE(joining.lists.invitedWorkspaces().size(), 1);
        models::OrgInviteResponse entry = joining.lists.invitedWorkspaces().first();
        entry.id = workspace;
        entry.totalMember = 7;
        QSignalSpy accepted(&joining.provider, &JoinWorkspaceProvider::invitationAccepted);
        QSignalSpy failed(&joining.provider, &core::NotifierBase::failed);

        auto task = joining.provider.acceptInvitation(entry);
        QVERIFY(joining.provider.appLoading());
        QCOMPARE(waitForTask(std::move(task)), joined);

        QCOMPARE(joining.lastOrgIdOf("POST", kJoin), workspace.toUtf8());
        QVERIFY(!joining.provider.appLoading());
        QCOMPARE(accepted.size(), joined ? 1 : 0);
        QCOMPARE(failed.size(), joined ? 0 : 1);
        const QString current = joined ? workspace : kLabsWorkspace;
        QCOMPARE(joining.currentId(), current);
        QCOMPARE(joining.epoch(), joined ? 1 : 0);
        QCOMPARE(joining.settings.workspaceId(), current);
        QCOMPARE(joining.lastOrgIdOf("GET", kListMembers), current.toUtf8());
        QVERIFY(!joining.members.state().members.isEmpty());
        QCOMPARE(joining.lastOrgIdOf("GET", kDetail), current.toUtf8());
        QCOMPARE(joining.detailId(), current);
        if (joined) {
            QCOMPARE(joining.env.auth().originalWorkspace().totalMember, std::nullopt);
            QCOMPARE(joining.env.auth().originalWorkspace().nameText(), QStringLiteral("Northwind Research"));
            QCOMPARE(joining.lists.rowCount(), 3); // the person's lists stay until they load again
        } else {
            QCOMPARE(failed.first().first().toString(), message);
            QCOMPARE(joining.provider.state().errorTextFromServer, message);
            QCOMPARE(joining.listedNames(), before);
        }
    }

    // Entering a workspace saves it whole; another identifier is a switch.
    // Either way the view is told to leave and the members reload for the
    // workspace entered.
    void enteringAWorkspace_data()
    {
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<int>("switches");
        QTest::newRow("another workspace") << kStudioWorkspace << 1;
        QTest::newRow("the current one") << kLabsWorkspace << 0;
    }

    void enteringAWorkspace()
    {
        QFETCH(QString, workspace);
        QFETCH(int, switches);
        Joining joining;
        joining.loadLists();
        models::OrgInviteResponse entry;
        for (const models::OrgInviteResponse &own : joining.lists.ownWorkspaces()) {
            if (own.id == workspace)
                entry = own;
        }
        QCOMPARE(entry.id, std::optional<QString>(workspace));
        QSignalSpy entered(&joining.provider, &JoinWorkspaceProvider::workspaceEntered);
        QSignalSpy settingsChanged(&joining.settings, &core::NotifierBase::stateChanged);

        waitForTask(joining.provider.enterWorkspace(entry));
        QCOMPARE(entered.size(), 1);
        QCOMPARE(joining.epoch(), switches);
        QCOMPARE(joining.env.auth().originalWorkspace(), entry);
        QCOMPARE(joining.settings.state().workspace, entry);
        QVERIFY(settingsChanged.size() >= 1);
        QCOMPARE(joining.lastOrgIdOf("GET", kListMembers), workspace.toUtf8());
        QCOMPARE(joining.members.state().currentPage, 1);
        QVERIFY(!joining.members.state().members.isEmpty());
        QCOMPARE(joining.lastOrgIdOf("GET", kDetail), workspace.toUtf8());
        QCOMPARE(joining.detailId(), workspace);
        QVERIFY(!joining.profile.isLoadingOrganization());
        QCOMPARE(joining.lists.rowCount(), 3); // the person's list, whichever workspace is current
    }

    // Answers for the previous workspace that arrive after a switch change
    // nothing: not the member count, not the member list, not a create that
    // was still waiting.
    void lateAnswersOfThePreviousWorkspaceChangeNothing()
    {
        Joining joining;
        auto &faults = joining.env.standin().faults();
        faults.delay("GET", kCountMembers, 300);
        faults.delay("GET", kListMembers, 300);
        faults.delay("POST", kCreate, 300);
        auto lateCount = joining.provider.fetchMemberCount();
        auto lateMembers = joining.members.getMembers(models::PageRequest{1, 20});
        auto lateCreate = joining.provider.createWorkspace();
        QTRY_COMPARE(joining.env.standin().requests("POST", kCreate).size(), 1);
        QTRY_COMPARE(joining.env.standin().requests("GET", kListMembers).size(), 1);
        QVERIFY(joining.provider.appLoading());
        QVERIFY(joining.members.state().isLoading);

        joining.env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        QCOMPARE(joining.epoch(), 1);
        QVERIFY(!joining.provider.appLoading());
        QVERIFY(!joining.members.state().isLoading);

        waitForTask(std::move(lateCount));
        waitForTask(std::move(lateMembers));
        QVERIFY(!waitForTask(std::move(lateCreate)));
        QCOMPARE(joining.provider.state(), JoinWorkspaceUIModel::getDefault());
        QCOMPARE(joining.members.state(), MembersUIModel::getDefault());
        QCOMPARE(joining.currentId(), kStudioWorkspace);
        QCOMPARE(joining.settings.workspaceName(), QStringLiteral("Studio"));
        QCOMPARE(joining.epoch(), 1);

        // What is asked now is asked for the new workspace.
        waitForTask(joining.provider.fetchMemberCount());
        QCOMPARE(joining.lastOrgIdOf("GET", kCountMembers), kStudioWorkspace.toUtf8());
        QCOMPARE(joining.provider.state().totalMemberCount, std::optional<int>(2));
    }

    // The member count is the "All Members" bucket, 0 without one or
    // without a count; a failure keeps the previous count and shows nothing.
    void memberCount_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("no bucket") << 200 << QByteArray(R"({"data":[{"roleName":"Admin","count":2}]})") << 0;
        QTest::newRow("no count") << 200 << QByteArray(R"({"data":[{"roleName":"All Members"}]})") << 0;
        QTest::newRow("first bucket wins")
            << 200 << QByteArray(R"({"data":[{"roleName":"All Members","count":9},{"roleName":"All Members","count":4}]})")
            << 9;
        QTest::newRow("failure") << 500 << QByteArray() << 3;
    }

    void memberCount()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Joining joining;
        waitForTask(joining.provider.fetchMemberCount());
        QCOMPARE(joining.provider.state().totalMemberCount, std::optional<int>(3));
        QSignalSpy failed(&joining.provider, &core::NotifierBase::failed);
        joining.env.standin().faults().failWith("GET", kCountMembers, status, body);
        waitForTask(joining.provider.fetchMemberCount());
        QTEST(joining.provider.state().memberCountOrZero(), "count");
        QVERIFY(joining.provider.state().hasTotalMemberCount());
        QCOMPARE(failed.size(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestJoinWorkspaceProvider)
#include "tst_join_workspace_provider.moc"
