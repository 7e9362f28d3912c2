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
const QString kUpdateRole = QStringLiteral("/v1/organization/role");
const QString kRemoveMember = QStringLiteral("/v2/organization/remove-member");
const QString kDaniel = QStringLiteral("usr_01HX3KA7QF");
const QString kSora = QStringLiteral("usr_01HX3KB0ZC");

// Gives null when no row has the id. The pointer leads into the provider's list, so callers use it
// at once and do not keep it across a call that changes the rows.
const models::MembersResponse *rowOf(const MembersProvider &members, const QString &id)
{
    for (const models::MembersResponse &row : members.state().members) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// Keeps the order of the rows, so comparing the result with a list checks order as well as
// content.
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
        // The five rows in pages of two split as 2, 2 and 1: page 1 is full with more to come,
        // page 3 holds the single row left over.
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
        // The task is kept and not yet waited for: the loading flag and the page number must
        // already be set when the call returns, before any answer.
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
        // Without a tab chosen, the joined filter is left out of the query altogether, so members
        // and invitations come together.
        QVERIFY(sent.queryValues(QStringLiteral("isJoined")).isEmpty());
        QCOMPARE(sent.header("X-Org-Id"), kLabsWorkspace.toUtf8());

        // The list still holds the rows of the load above, so an empty list afterwards shows that
        // the failure cleared them.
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
        // Page 3 of size 2 leaves one row, so the refresh visibly changes the rows (1 to 5) while
        // the page number has to stay 3.
        waitForTask(members.getMembers(models::PageRequest{3, 2}));
        QCOMPARE(members.state().members.size(), 1);
        // Attached after the first load, so it counts the refresh's own notifications only.
        QSignalSpy changed(&members, &core::NotifierBase::stateChanged);
        waitForTask(members.refreshMembersSilently());
        QCOMPARE(members.state().members.size(), 5);
        QCOMPARE(members.state().currentPage, 3);
        QVERIFY(!members.state().hasMoreMembers);
        QCOMPARE(changed.size(), 1); // no loading state on the way
        // The refresh asks with its own page size of 20, not the 2 of the list it replaces.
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
        // Starting from 3, 2 and 1, only the admin count is given: it drops to 1, while the other
        // two keep 3 and 1.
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
        // A normal count comes first, so that a kept value (3) can be told from one reset to 0.
        waitForTask(members.countMembers());
        QCOMPARE((QList<int>{members.state().allCount, members.state().adminCount, members.state().memberCount}),
                 (QList<int>{3, 2, 1}));
        // A "fault" with status 200 is a successful answer whose body is replaced by the row's
        // own.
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
        // Saving another workspace record is the switch. The state is compared right after it
        // without waiting, so the reset has to happen within this call.
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace));
        QCOMPARE(members.state(), MembersUIModel::getDefault());
        // The provider must still work after the reset, now asking for the new workspace: its
        // header changes and its own two rows come back.
        waitForTask(members.getMembers(models::PageRequest{1, 20}));
        QCOMPARE(env.last().header("X-Org-Id"), kStudioWorkspace.toUtf8());
        QCOMPARE(emailsOf(members).size(), 2);
    }

    // A first page that answers after a newer search has loaded is
    // dropped; so is a next page asked for before the newer list came.
    void aLateAnswerNeverOverwritesANewerList()
    {
        ApiTestEnv env;
        auto &members = env.container().get<MembersProvider>();
        // A first page of two leaves more to load. Without a next page, loadMoreMembers() would
        // send nothing and there would be no late answer to test.
        waitForTask(members.getMembers(models::PageRequest{1, 2}));
        QVERIFY(members.state().hasMoreMembers);

        env.standin().faults().delay("GET", kListMembers, 400, 2);
        auto unfiltered = members.getMembers(models::PageRequest{1, 20});
        auto nextPage = members.loadMoreMembers(); // a next page of it, late as well
        // Cleared before the search is asked for, so that the search is not held up and overtakes
        // the two older requests.
        env.standin().faults().clear();
        const std::optional<QString> search = QStringLiteral("daniel");
        waitForTask(members.getMembers(models::PageRequest{1, 20}, search));
        QCOMPARE(emailsOf(members), QStringList{QStringLiteral("daniel.park@kestrum-labs.example")});
        // Both late tasks are run to their end before the list is compared again; otherwise the
        // check could pass before they had a chance to overwrite it.
        waitForTask(std::move(unfiltered));
        waitForTask(std::move(nextPage));
        QCOMPARE(emailsOf(members), QStringList{QStringLiteral("daniel.park@kestrum-labs.example")});
        // A dropped answer must not leave a loading flag set, or the page would seem to load
        // forever.
        QVERIFY(!members.state().isLoading);
        QVERIFY(!members.state().isLoadingMore);

        // A next page on its way when a new search starts goes nowhere.
        waitForTask(members.getMembers(models::PageRequest{1, 2}));
        env.standin().faults().delay("GET", kListMembers, 400);
        // Here the next page alone is late, and the flag below shows that it was really on its way
        // before the search began.
        auto late = members.loadMoreMembers();
        QVERIFY(members.state().isLoadingMore);
        waitForTask(members.getMembers(models::PageRequest{1, 20}, search));
        waitForTask(std::move(late));
        QCOMPARE(emailsOf(members), QStringList{QStringLiteral("daniel.park@kestrum-labs.example")});
    }

    // Further pages continue the list with its own search and page size,
    // until the answer names no next page.
    void nextPagesContinueTheList()
    {
        ApiTestEnv env;
        auto &members = env.container().get<MembersProvider>();
        waitForTask(members.getMembers(models::PageRequest{1, 2}));
        waitForTask(members.loadMoreMembers());
        QCOMPARE(env.last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(env.last().queryValue(QStringLiteral("take")), QStringLiteral("2"));
        waitForTask(members.loadMoreMembers());
        QCOMPARE(members.state().members.size(), 5);
        QCOMPARE(members.state().currentPage, 3);
        QVERIFY(!members.state().hasMoreMembers);
        // After pages of 2, 2 and 1 the list is complete, so a further call must leave the request
        // count as it is.
        const int asked = env.count("GET", kListMembers);
        waitForTask(members.loadMoreMembers());
        QCOMPARE(env.count("GET", kListMembers), asked);
        const QStringList emails = emailsOf(members);
        // Five rows alone could hide a page appended twice; five different addresses rule that
        // out.
        QCOMPARE(QSet<QString>(emails.begin(), emails.end()).size(), 5);

        // The tab's filter and page size go with every page.
        waitForTask(members.setTabAndFetch(MemberTab::Waiting));
        // Choosing the tab replaces the page size of 2 with 30 and asks for those who have not
        // joined, which leaves the two invitations.
        QCOMPARE(env.last().queryValue(QStringLiteral("take")), QStringLiteral("30"));
        QCOMPARE(env.last().queryValue(QStringLiteral("isJoined")), QStringLiteral("false"));
        QCOMPARE(members.state().members.size(), 2);
        waitForTask(members.getWaitingCount());
        QCOMPARE(members.state().waitingCount, 2);
    }

    // Three members go in one request; their rows go, the others stay.
    void removingThreeMembersIsOneRequest()
    {
        ApiTestEnv env;
        auto &members = env.container().get<MembersProvider>();
        waitForTask(members.getMembers(models::PageRequest{1, 20}));
        // The last row is an invitation, so one request covers both joined members and someone
        // still invited.
        const QString invitee = members.state().members.last().idText();
        const QStringList ids{kDaniel, kSora, invitee};
        QVERIFY(run(members.removeMember(ids)));
        QCOMPARE(env.count("DELETE", kRemoveMember), 1);
        QCOMPARE(env.last().json()["userIds"].size(), std::size_t(3));
        // Three of the five rows are gone; the loop below makes sure they are the three that were
        // asked for.
        QCOMPARE(members.state().members.size(), 2);
        for (const QString &id : ids)
            QVERIFY(!rowOf(members, id));

        env.standin().faults().failWith("DELETE", kRemoveMember, 500);
        // A refused removal must return false and keep both remaining rows, so a row may only go
        // once the server has agreed.
        const QString owner = members.state().members.first().idText();
        QVERIFY(!run(members.removeMember({owner})));
        QCOMPARE(members.state().members.size(), 2);
        QVERIFY(!members.state().errorTextFromServer.isEmpty());
    }

    // A role change names the new role on the row; a failed one leaves the
    // row as it was, and an empty role id is refused without a request.
    void aRoleChangeTouchesOnlyItsRow()
    {
        ApiTestEnv env;
        auto &members = env.container().get<MembersProvider>();
        waitForTask(members.getRoles());
        waitForTask(members.getMembers(models::PageRequest{1, 20}));
        // A copy of the rows, not a reference, so later changes to the state do not alter what is
        // compared.
        const auto before = members.state().members;

        // The fault is used up by one request: the last change below succeeds without clearing it.
        env.standin().faults().failWith("PUT", kUpdateRole, 500);
        QVERIFY(!run(members.updateMemberRole(QStringLiteral("role_admin"), kSora)));
        QCOMPARE(members.state().members, before);
        QVERIFY(!members.state().errorTextFromServer.isEmpty());

        QVERIFY(!run(members.updateMemberRole(QString(), kSora)));
        // The one request counted is the failed change above; the empty role id added none.
        QCOMPARE(env.count("PUT", kUpdateRole), 1);
        QCOMPARE(members.state().members, before);

        QVERIFY(run(members.updateMemberRole(QStringLiteral("role_admin"), kSora)));
        // The call takes the role's id, "role_admin", while the row carries its name, "admin".
        QCOMPARE(rowOf(members, kSora)->userRoleText(), QStringLiteral("admin"));
        QCOMPARE(rowOf(members, kDaniel)->userRoleText(), QStringLiteral("admin"));
        QCOMPARE(QString::fromStdString(env.last().json()["roleId"].get<std::string>()), QStringLiteral("role_admin"));
    }

    // AI access and a cancelled invitation reload the shown list quietly,
    // with its search.
    void changesReloadTheShownList()
    {
        ApiTestEnv env;
        auto &members = env.container().get<MembersProvider>();
        const std::optional<QString> search = QStringLiteral("kestrum-labs");
        waitForTask(members.getMembers(models::PageRequest{1, 20}, search));
        QCOMPARE(members.state().members.size(), 4);
        QVERIFY(!rowOf(members, kSora)->hasAiAccess());
        QVERIFY(run(members.updateMemberUsingAI(kSora, true)));
        QVERIFY(rowOf(members, kSora)->hasAiAccess());
        // The last request is the reload and not the change itself, which is how the search can be
        // found on it.
        QCOMPARE(env.last().queryValue(QStringLiteral("search")), QStringLiteral("kestrum-labs"));

        QVERIFY(run(members.cancelInvite(QStringLiteral("new.hire@kestrum-labs.example"))));
        // The search matched four rows, and the cancelled invitation was one of them. An address
        // nobody was invited with, below, gives false.
        QCOMPARE(members.state().members.size(), 3);
        QVERIFY(!run(members.cancelInvite(QStringLiteral("nobody@kestrum-labs.example"))));
    }

    void userRoleFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("role");
        QTest::newRow("admin in capitals with blanks") << QStringLiteral("  ADMIN ") << int(UserRole::admin);
        QTest::newRow("owner") << QStringLiteral("owner") << int(UserRole::owner);
        // Empty or unknown text falls back to member, the role with the fewest rights here, and a
        // translated label counts as unknown too.
        QTest::newRow("empty") << QString() << int(UserRole::member);
        QTest::newRow("another word") << QStringLiteral("editor") << int(UserRole::member);
        QTest::newRow("a localized label") << QStringLiteral("관리자") << int(UserRole::member);
    }

    void userRoleFromText()
    {
        QFETCH(QString, text);
        // Compared as int because the data column holds the enum's number.
        QTEST(int(UserRoleX::fromValue(text)), "role");
    }

    // Role names match a label only as a whole: case, "_", "-" and blanks
    // around aside.
    void roleIdsMatchWholeNames_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("id");
        QTest::newRow("same") << QStringLiteral("admin") << QStringLiteral("r1");
        QTest::newRow("case and blanks") << QStringLiteral(" Admin ") << QStringLiteral("r1");
        // The blank in the label matches the "_" in "team_lead", so both spellings lead to r2.
        QTest::newRow("underscore") << QStringLiteral("team lead") << QStringLiteral("r2");
        // An empty id means no match: "lead" is only a part of "team_lead", and "admins" only
        // contains "admin".
        QTest::newRow("contained") << QStringLiteral("lead") << QString();
        QTest::newRow("containing") << QStringLiteral("admins") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void roleIdsMatchWholeNames()
    {
        QFETCH(QString, label);
        QList<models::RoleListResponse> roles;
        // The names differ in case and separator on purpose, so both sides of the comparison have
        // to be normalised.
        for (const auto &[id, name] : {std::pair{"r1", "ADMIN"}, std::pair{"r2", "team_lead"}, std::pair{"r3", "member"}}) {
            models::RoleListResponse role;
            role.id = QString::fromLatin1(id);
            role.name = QString::fromLatin1(name);
            roles.append(role);
        }
        QTEST(MembersProvider::roleIdOf(roles, label), "id");
    }
};

KESTRUM_REGISTER_TEST(TestMembersProvider)
#include "tst_members_provider.moc"
