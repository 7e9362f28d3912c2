// The states of the desktop groups page over real HTTP against the
// stand-in: the member list's failed load and refused removal, the bulk
// deletion's count, and where a row's menu opens.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/group_list_notifier.h"
#include "platforms/desktop/pages/setting/group/desktop_group_member_list_state.h"
#include "platforms/desktop/pages/setting/group/desktop_groups_content_state.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kEngineering = QStringLiteral("grp_01"); // Daniel
const QString kDaniel = QStringLiteral("usr_01HX3KA7QF");
const QString kSora = QStringLiteral("usr_01HX3KB0ZC");
const QString kGroup = QStringLiteral("/v1/permissions/groups/:id");
const QString kMembersOf = QStringLiteral("/v1/permissions/groups/:id/members");

} // namespace

class TestGroupPageStates : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    core::Container &c() { return m_env->container(); }
    GroupListNotifier &groups() { return c().get<GroupListNotifier>(); }
    QString lastToast()
    {
        const ToastHelper &toasts = c().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }
    QString groupNamed(const QString &name)
    {
        for (const auto &group : groups().state().groups) {
            if (group.name == name)
                return group.id;
        }
        return QString();
    }
    // Presses the main button of the confirmation on top.
    bool confirm()
    {
        DialogHost &dialogs = c().get<DialogHost>();
        if (!QTest::qWaitFor([&] { return dialogs.count() > 0; }, 5000))
            return false;
        dialogs.primaryPressed(dialogs.topId());
        return true;
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        waitForTask(groups().fetchGroupList());
    }
    void cleanup() { m_env.reset(); }

    // A failed load of the member list shows an error with a retry, not an
    // empty group; the retry loads.
    void aFailedMemberLoadOffersARetry()
    {
        m_env->standin().faults().failWith("GET", kMembersOf, 500);
        DesktopGroupMemberListState list(c(), kEngineering, QStringLiteral("Engineering"));
        QTRY_VERIFY(list.showsEmpty());
        QVERIFY(list.showsRetry());
        QCOMPARE(list.emptyText(), QStringLiteral("Failed to load members"));
        list.load();
        QTRY_COMPARE(list.rows()->rowCount(), 1);
        QVERIFY(!list.showsRetry());
        QVERIFY(!list.showsEmpty());
    }

    // The list filters by name only; a removal the service refuses puts the
    // member back at the end; a member not held is never named.
    void memberListRemovals()
    {
        QVERIFY(waitForTask(groups().createNewGroup(QStringLiteral("Pair"), QString(), {kDaniel, kSora})));
        const QString pair = groupNamed(QStringLiteral("Pair"));
        DesktopGroupMemberListState list(c(), pair, QStringLiteral("Pair"));
        QAbstractItemModelTester tester(list.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(list.rows()->rowCount(), 2);
        list.setSearchText(QStringLiteral("PARK"));
        QCOMPARE(list.rows()->rowCount(), 1);
        list.setSearchText(QStringLiteral("kestrum")); // an e-mail part only
        QCOMPARE(list.rows()->rowCount(), 0);
        QCOMPARE(list.emptyText(), QStringLiteral("No members found"));
        list.setSearchText(QString());

        m_env->standin().clearRequests();
        list.removeMember(QStringLiteral("usr_01HX3KC5RM")); // not in this group
        QCOMPARE(c().get<DialogHost>().count(), 0);
        QCOMPARE(m_env->standin().requests().size(), 0);

        m_env->standin().faults().failWith("PUT", kMembersOf, 500);
        list.toggleSelection(kDaniel);
        QCOMPARE(list.selectionText(), QStringLiteral("1 selected"));
        list.removeSelection();
        QVERIFY(confirm());
        QTRY_COMPARE(m_env->standin().requests("PUT", kMembersOf).size(), 1);
        QTRY_COMPARE(list.filteredMembers().size(), 2);
        QCOMPARE(list.filteredMembers().last().id, kDaniel);
        QVERIFY(!list.showsToolbar());

        list.removeMember(kSora);
        QVERIFY(confirm());
        QTRY_COMPARE(lastToast(), QStringLiteral("1 member removed successfully"));
        QCOMPARE(list.filteredMembers().size(), 1);
        QCOMPARE(m_env->standin().requests("PUT", kMembersOf).last().body,
                 QByteArray(R"({"addMemberIds":[],"removeMemberIds":["usr_01HX3KB0ZC"]})"));
    }

    // Deleting a selection goes on past a refusal and counts what went.
    void bulkDeletionCountsWhatWent()
    {
        QVERIFY(waitForTask(groups().createNewGroup(QStringLiteral("Temp"), QString(), {})));
        DesktopGroupsContentState page(c());
        QTRY_COMPARE(page.rows()->rowCount(), 3);
        page.toggleSelection(kEngineering);
        page.toggleSelection(QStringLiteral("grp_02"));
        page.toggleSelection(groupNamed(QStringLiteral("Temp")));
        QCOMPARE(page.selectionText(), QStringLiteral("3 selected"));
        m_env->standin().faults().failWith("DELETE", QStringLiteral("/v1/permissions/groups/grp_02"), 500);
        page.deleteSelection();
        QVERIFY(confirm());
        QTRY_VERIFY(!page.showsToolbar());
        QTRY_COMPARE(lastToast(), QStringLiteral("2 groups deleted successfully"));
        QTRY_COMPARE(page.rows()->rowCount(), 1);
        QCOMPARE(m_env->standin().requests("DELETE", kGroup).size(), 3);
        // The loading overlay over the deletion is gone with it.
        QTRY_VERIFY(!c().get<HomeProvider>().state().isGlobalLoading);
    }

    // Where a row's menu opens: above when less than 170 is left below and
    // more above, else below.
    void menuPlacement_data()
    {
        QTest::addColumn<qreal>("y");
        QTest::addColumn<bool>("above");
        QTest::newRow("169 below") << qreal(768 - 169 - 49) << true;
        QTest::newRow("170 below") << qreal(768 - 170 - 49) << false;
        QTest::newRow("near the top") << qreal(100) << false;
    }
    void menuPlacement()
    {
        QFETCH(qreal, y);
        QFETCH(bool, above);
        const QRectF place = DesktopGroupsContentState::menuPlacement(1000, y, 40, 49, 1366, 768);
        QCOMPARE(place.x(), qreal(840));
        QCOMPARE(place.height() > 0, above);
        QCOMPARE(place.y(), above ? y - 205 : y + 49);
    }

};

KESTRUM_REGISTER_TEST(TestGroupPageStates)
#include "tst_group_page_states.moc"
