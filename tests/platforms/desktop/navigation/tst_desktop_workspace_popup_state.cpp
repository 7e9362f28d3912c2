#include "app/routes/app_route.h"
#include "app/state/app_root_state.h"
#include "app/state/in_app_provider.h"
#include "app/state/workspace_epoch_provider.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/auth/join_workspace/providers/join_workspace_provider.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/navigation/desktop_workspace_popup_state.h"
#include "widgets/commons/toast_helper.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kNorthwind = QStringLiteral("org_01HX40C2PQ");
const QString kJoin = QStringLiteral("/v1/organization/join-invitation");
const QString kCreate = QStringLiteral("/v1/organization");

// Minji in her own workspace with the popup open and its lists in.
struct OpenPopup {
    ApiTestEnv env;
    core::Container &c = env.container();
    WorkspaceListModel &lists = c.get<WorkspaceListModel>();
    DesktopWorkspacePopupState popup{c};
    QSignalSpy closed{&popup, &DesktopWorkspacePopupState::closeRequested};

    OpenPopup()
    {
        c.get<AppRootState>().initState();
        c.get<AppRoute>().navigateWithFade(AppRoute::kHome);
        loadLists();
    }
    void loadLists()
    {
        popup.refresh();
        // The own workspaces and the invitations come in separately.
        QTRY_VERIFY(!lists.isLoading() && rowOf(kStudioWorkspace) >= 0 && rowOf(kNorthwind) >= 0);
    }
    int rowOf(const QString &orgId) const
    {
        for (int row = 0; row < lists.rowCount(); ++row) {
            if (lists.rows().at(row).entry.id == orgId)
                return row;
        }
        return -1;
    }
    QString lastToast() const
    {
        const auto &toasts = c.get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }
    int epoch() { return c.get<WorkspaceEpochProvider>().state(); }
};

} // namespace

class TestDesktopWorkspacePopupState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void membersLabel_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << qint64(0) << "0 members";
        QTest::newRow("one") << qint64(1) << "1 member";
        QTest::newRow("two") << qint64(2) << "2 members";
        QTest::newRow("twelve") << qint64(12) << "12 members";
    }

    void membersLabel()
    {
        QFETCH(qint64, count);
        QTEST(DesktopWorkspacePopupState::membersLabelFor(count), "label");
    }

    // The tags' fixed texts; any other role reads "Member"; an invitation
    // and an own row without a role show none.
    void roleTags_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("invited");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("owner") << "owner" << false << "Owner" << true;
        QTest::newRow("admin in capitals") << "ADMIN" << false << "Admin" << true;
        QTest::newRow("member, spaced") << " member " << false << "Member" << true;
        QTest::newRow("remove") << "remove" << false << "Remove" << true;
        QTest::newRow("unknown") << "guest" << false << "Member" << true;
        QTest::newRow("no role") << "" << false << "Member" << false;
        QTest::newRow("invitation") << "owner" << true << "Owner" << false;
    }

    void roleTags()
    {
        QFETCH(QString, role);
        QFETCH(bool, invited);
        QTEST(DesktopWorkspacePopupState::roleTagText(role), "text");
        QTEST(DesktopWorkspacePopupState::showsRoleTag(role, invited), "shown");
        QVERIFY(DesktopWorkspacePopupState::roleTagBackground(role).isValid());
    }

    // The popup shows the stored current workspace, the person's address,
    // the counted members, and marks only the current row.
    void showsWhereThePersonIs()
    {
        OpenPopup p;
        // The own list brought the stored workspace's name up to date.
        QCOMPARE(p.popup.currentName(), QStringLiteral("Kestrum Labs"));
        QCOMPARE(p.popup.currentInitial(), QStringLiteral("K"));
        QCOMPARE(p.popup.email(), QStringLiteral("mina@example.com"));
        QTRY_VERIFY(p.c.get<JoinWorkspaceProvider>().state().totalMemberCount.has_value());
        QCOMPARE(p.popup.membersLabel(),
                 DesktopWorkspacePopupState::membersLabelFor(*p.c.get<JoinWorkspaceProvider>().state().totalMemberCount));
        QTRY_COMPARE(p.lists.rowCount(), 3);
        QVERIFY(p.popup.isCurrent(kLabsWorkspace));
        QVERIFY(!p.popup.isCurrent(kStudioWorkspace));
        QVERIFY(!p.popup.isCurrent(QString()));
        QVERIFY(!p.popup.showsSkeleton());

        // Placeholders only while the first own list is still on its way.
        p.env.standin().faults().delay("GET", QStringLiteral("/v1/organization/list"), 200);
        p.popup.refresh();
        QVERIFY(!p.popup.showsSkeleton()); // the earlier list stays meanwhile
        QTRY_VERIFY(!p.lists.isLoading());
        // A switch keeps the person's list while it loads again.
        p.env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        p.env.standin().faults().delay("GET", QStringLiteral("/v1/organization/list"), 200);
        p.popup.refresh();
        QVERIFY(!p.popup.showsSkeleton());
        QTRY_VERIFY(!p.lists.isLoading());
        // After a sign-out the next person's first list has placeholders.
        p.env.auth().logout();
        p.env.signIn(kMinjiToken, kLabsWorkspace);
        p.env.standin().faults().delay("GET", QStringLiteral("/v1/organization/list"), 200);
        p.popup.refresh();
        QVERIFY(p.popup.showsSkeleton());
        QTRY_VERIFY(!p.popup.showsSkeleton());
    }

    // An own workspace becomes current at once and "/home" opens anew;
    // choosing the current one again saves it without a switch.
    void switchesToAnOwnWorkspace()
    {
        OpenPopup p;
        p.c.get<InAppProvider>().setIsFirstTimeOpenApp(false);
        p.popup.choose(p.rowOf(kStudioWorkspace));
        QTRY_COMPARE(p.closed.size(), 1);
        QCOMPARE(p.env.auth().xOrgId(), kStudioWorkspace);
        QCOMPARE(p.epoch(), 1);
        QCOMPARE(p.c.get<GeneralSettingProvider>().workspaceId(), kStudioWorkspace);
        QVERIFY(p.c.get<InAppProvider>().state().isFirstTimeOpenApp);
        QCOMPARE(p.c.get<AppRoute>().currentRoute(), AppRoute::kHome);

        p.loadLists();
        p.popup.choose(p.rowOf(kStudioWorkspace));
        QTRY_COMPARE(p.closed.size(), 2);
        QCOMPARE(p.epoch(), 1);
    }

    // Joining an invitation makes it current and says so; a refused join
    // is told with the service's reason and leaves the workspace as it was;
    // either way the popup closes and "/home" opens anew.
    void joinsAnInvitation_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("joined") << false;
        QTest::newRow("refused") << true;
    }

    void joinsAnInvitation()
    {
        QFETCH(bool, refused);
        OpenPopup p;
        const int row = p.rowOf(kNorthwind);
        QVERIFY(p.lists.rows().at(row).invited);
        if (refused)
            p.env.standin().faults().failWith("POST", kJoin, 400, R"({"statusCode":400,"message":"Invitation expired"})");
        waitForTask(p.popup.chooseWorkspace(row));
        QCOMPARE(p.env.standin().requests("POST", kJoin).constLast().header("X-Org-Id"), kNorthwind.toUtf8());
        QVERIFY(!p.popup.state().busy);
        if (refused) {
            QCOMPARE(p.lastToast(), QStringLiteral("Invitation expired"));
            QCOMPARE(p.c.get<ToastHelper>().kindAt(p.c.get<ToastHelper>().count() - 1), int(ToastHelper::Error));
            QCOMPARE(p.env.auth().xOrgId(), kLabsWorkspace);
            QCOMPARE(p.epoch(), 0);
            QCOMPARE(p.closed.size(), 1);
        } else {
            QCOMPARE(p.lastToast(), QStringLiteral("Joined workspace successfully"));
            QCOMPARE(p.env.auth().xOrgId(), kNorthwind);
            QCOMPARE(p.epoch(), 1);
            QCOMPARE(p.closed.size(), 1);
            QCOMPARE(p.c.get<GeneralSettingProvider>().workspaceName(), QStringLiteral("Northwind Research"));
        }
    }

    // With four owned workspaces a fifth can be made; at five the item
    // only says why, and nothing is asked.
    void theOwnedWorkspaceLimit()
    {
        OpenPopup p;
        auto &joining = p.c.get<JoinWorkspaceProvider>();
        for (int owned = 1; owned < 4; ++owned)
            QVERIFY(waitForTask(joining.createWorkspace()));
        p.loadLists();
        QCOMPARE(p.lists.ownedCount(), 4);
        QVERIFY(p.popup.canCreateWorkspace());
        const int epoch = p.epoch();
        waitForTask(p.popup.create());
        QCOMPARE(p.lastToast(), QStringLiteral("Create workspace successful"));
        QCOMPARE(p.epoch(), epoch + 1);
        QCOMPARE(p.closed.size(), 1);

        p.loadLists();
        QCOMPARE(p.lists.ownedCount(), 5);
        QVERIFY(!p.popup.canCreateWorkspace());
        const auto creates = p.env.standin().requests("POST", kCreate).size();
        p.popup.createWorkspace();
        QCOMPARE(p.lastToast(), QStringLiteral("You have reached the maximum number of workspaces."));
        QCOMPARE(p.c.get<ToastHelper>().kindAt(p.c.get<ToastHelper>().count() - 1), int(ToastHelper::Success));
        drainEvents();
        QCOMPARE(p.env.standin().requests("POST", kCreate).size(), creates);
        QCOMPARE(p.closed.size(), 1);
    }

    // A failed creation is told and the popup stays open.
    void aFailedCreationIsTold()
    {
        OpenPopup p;
        p.env.standin().faults().failWith("POST", kCreate, 500);
        waitForTask(p.popup.create());
        QVERIFY(!p.lastToast().isEmpty());
        QCOMPARE(p.c.get<ToastHelper>().kindAt(p.c.get<ToastHelper>().count() - 1), int(ToastHelper::Error));
        QCOMPARE(p.closed.size(), 0);
        QCOMPARE(p.env.auth().xOrgId(), kLabsWorkspace);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopWorkspacePopupState)
#include "tst_desktop_workspace_popup_state.moc"
