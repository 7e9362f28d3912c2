#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/setting/members/members_provider.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kListMembers = QStringLiteral("/v1/organization/list-member");
const QString kCountMembers = QStringLiteral("/v1/organization/count-member");

QStringList emailsOf(const MembersProvider &members)
{
    QStringList emails;
    for (const models::MembersResponse &row : members.state().members)
        emails << row.emailText();
    return emails;
}

} // namespace

// Minji's workspace has three members and two pending invitations.
class TestMembersProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A page replaces the list; more pages exist while the answer's "meta"
    // names a next one. A failed page leaves the list empty and says why.
    void loadsAPageAsTheList_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("take");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("first of three") << qint64(1) << qint64(2) << 2 << true;
        QTest::newRow("last") << qint64(3) << qint64(2) << 1 << false;
        QTest::newRow("all at once") << qint64(1) << qint64(20) << 5 << false;
    }

    void loadsAPageAsTheList()
    {
        QFETCH(qint64, page);
        QFETCH(qint64, take);
        ApiTestEnv env;
        auto &members = env.container().get<MembersProvider>();
        auto task = members.getMembers(models::PageRequest{page, take});
        QVERIFY(members.state().isLoading);
        QCOMPARE(members.state().currentPage, int(page));
        waitForTask(std::move(task));
        QTEST(int(members.state().members.size()), "rows");
        QTEST(members.state().hasMoreMembers, "hasMore");
        QVERIFY(!members.state().isLoading);
        QCOMPARE(members.state().currentPage, int(page));
        const standin::Request sent = env.last();
        QCOMPARE(sent.queryValue(QStringLiteral("page")), QString::number(page));
        QCOMPARE(sent.queryValue(QStringLiteral("take")), QString::number(take));
        QVERIFY(sent.queryValues(QStringLiteral("isJoined")).isEmpty());
        QCOMPARE(sent.header("X-Org-Id"), kLabsWorkspace.toUtf8());

        env.standin().faults().failWith("GET", kListMembers, 500);
        waitForTask(members.getMembers(models::PageRequest{1, 20}));
        QVERIFY(members.state().members.isEmpty());
        QVERIFY(!members.state().isLoading);
        QVERIFY(members.state().errorTextFromServer.startsWith(QStringLiteral("Stand-in fault")));
    }

    // A silent refresh replaces the rows with the unfiltered first page and
    // leaves the paging and the loading look alone.
    void aSilentRefreshKeepsThePaging()
    {
        ApiTestEnv env;
        auto &members = env.container().get<MembersProvider>();
        waitForTask(members.getMembers(models::PageRequest{3, 2}));
        QCOMPARE(members.state().members.size(), 1);
        QSignalSpy changed(&members, &core::NotifierBase::stateChanged);
        waitForTask(members.refreshMembersSilently());
        QCOMPARE(members.state().members.size(), 5);
        QCOMPARE(members.state().currentPage, 3);
        QVERIFY(!members.state().hasMoreMembers);
        QCOMPARE(changed.size(), 1); // no loading state on the way
        QCOMPARE(env.last().queryValue(QStringLiteral("take")), QStringLiteral("20"));
    }

    // Counts come from their buckets: a missing bucket is 0, a bucket
    // without a count keeps the previous one.
    void countsPerRole_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("no admin bucket")
            << QByteArray(R"({"data":[{"roleName":"All Members","count":4},{"roleName":"Member","count":3}]})")
            << QList<int>{4, 0, 3};
        QTest::newRow("a bucket without count")
            << QByteArray(R"({"data":[{"roleName":"All Members"},{"roleName":"Admin","count":1},{"roleName":"Member"}]})")
            << QList<int>{3, 1, 1};
    }

    void countsPerRole()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<int>, counts);
        ApiTestEnv env;
        auto &members = env.container().get<MembersProvider>();
        waitForTask(members.countMembers());
        QCOMPARE((QList<int>{members.state().allCount, members.state().adminCount, members.state().memberCount}),
                 (QList<int>{3, 2, 1}));
        env.standin().faults().failWith("GET", kCountMembers, 200, body);
        waitForTask(members.countMembers());
        QCOMPARE((QList<int>{members.state().allCount, members.state().adminCount, members.state().memberCount}),
                 counts);
    }

    // The roles of the workspace; a sign-out or a switch empties all of it.
    void nothingOutlivesTheWorkspace()
    {
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &members = env.container().get<MembersProvider>();
        waitForTask(members.getRoles());
        waitForTask(members.getMembers(models::PageRequest{1, 20}));
        waitForTask(members.countMembers());
        QCOMPARE(members.state().roles.size(), 3);
        QCOMPARE(emailsOf(members).size(), 5);
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace));
        QCOMPARE(members.state(), MembersUIModel::getDefault());
        waitForTask(members.getMembers(models::PageRequest{1, 20}));
        QCOMPARE(env.last().header("X-Org-Id"), kStudioWorkspace.toUtf8());
        QCOMPARE(emailsOf(members).size(), 2);
    }
};

KESTRUM_REGISTER_TEST(TestMembersProvider)
#include "tst_members_provider.moc"
