// The member list of one group over real HTTP against the stand-in: pages of
// 30, the search key, and that the list only ever holds the group asked for
// last (another group's members never show under it, a late page never
// joins it, a removal names only its own members).

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/group/provider/group_member_notifier.h"
#include "pages/knowledge/group_list_notifier.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kEngineering = QStringLiteral("grp_01"); // Daniel
const QString kResearch = QStringLiteral("grp_02"); // Sora
const QString kDaniel = QStringLiteral("usr_01HX3KA7QF");
const QString kSora = QStringLiteral("usr_01HX3KB0ZC");
const QString kMembersOf = QStringLiteral("/v1/permissions/groups/:id/members");

QStringList idsOf(const GroupMemberState &state)
{
    QStringList ids;
    for (const auto &member : state.members)
        ids << member.id;
    return ids;
}

} // namespace

class TestGroupMemberNotifier : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    GroupMemberNotifier &members() { return m_env->container().get<GroupMemberNotifier>(); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // A full first page leaves room for more; the next page asks for page 2
    // with the search the list was loaded with, and a short page ends it.
    void pagesAndSearch_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("sendsSearch");
        QTest::newRow("35 members, no search") << 35 << QString() << false;
        QTest::newRow("30 members, searched") << 30 << QStringLiteral("usr_big") << true;
        QTest::newRow("an empty search sends none") << 31 << QString("") << false;
    }
    void pagesAndSearch()
    {
        QFETCH(int, size);
        QFETCH(QString, search);
        QFETCH(bool, sendsSearch);
        const QString group = makeGroup(size);
        QVERIFY(!group.isEmpty());
        m_env->standin().clearRequests();

        waitForTask(members().fetchMembers(group, search.isNull() ? std::nullopt : std::optional<QString>(search)));
        QCOMPARE(members().state().members.size(), 30);
        QVERIFY(members().state().hasMoreData);
        waitForTask(members().loadMore());
        QCOMPARE(members().state().members.size(), size);
        QCOMPARE(members().state().currentPage, 2);
        QVERIFY(!members().state().hasMoreData);
        const auto sent = m_env->standin().requests("GET", kMembersOf);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(sent.last().queryValue(QStringLiteral("take")), QStringLiteral("30"));
        QCOMPARE(sent.last().query.hasQueryItem(QStringLiteral("search")), sendsSearch);

        // Nothing more to load: no request.
        waitForTask(members().loadMore());
        QCOMPARE(m_env->standin().requests("GET", kMembersOf).size(), 2);
    }

    // Loading another group drops the previous group's members at once, and
    // a page of the previous group still on its way never joins the list.
    void aLatePageNeverJoinsAnotherGroup()
    {
        const QString big = makeGroup(31);
        waitForTask(members().fetchMembers(big));
        QCOMPARE(members().state().members.size(), 30);

        m_env->standin().faults().delay("GET", kMembersOf, 400);
        auto late = members().loadMore(); // page 2 of the big group, held back
        QVERIFY(members().state().isLoadingMore);
        auto other = members().fetchMembers(kResearch);
        QCOMPARE(members().state().groupId, std::optional<QString>(kResearch));
        QVERIFY(members().state().members.isEmpty()); // the big group's rows are gone at once
        waitForTask(std::move(other));
        waitForTask(std::move(late));
        QTRY_VERIFY(m_env->standin().requests("GET", kMembersOf).size() >= 3);
        QCOMPARE(idsOf(members().state()), QStringList{kSora});
        QVERIFY(!members().state().isLoadingMore);
        QCOMPARE(members().state().currentPage, 1);
    }

    // A removal names only a member held for the group asked for; another
    // group's member, or a group not held, sends nothing.
    void aRemovalNamesOnlyTheGroupsOwnMember()
    {
        waitForTask(members().fetchMembers(kEngineering));
        QCOMPARE(idsOf(members().state()), QStringList{kDaniel});
        m_env->standin().clearRequests();

        QVERIFY(!waitForTask(members().removeMember(kEngineering, kSora)));
        QVERIFY(!waitForTask(members().removeMember(kResearch, kDaniel)));
        QCOMPARE(m_env->standin().requests("PUT", kMembersOf).size(), 0);

        QVERIFY(waitForTask(members().removeMember(kEngineering, kDaniel)));
        const auto sent = m_env->standin().requests("PUT", kMembersOf);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, QStringLiteral("/v1/permissions/groups/grp_01/members"));
        QCOMPARE(sent.first().body, QByteArray(R"({"addMemberIds":[],"removeMemberIds":["usr_01HX3KA7QF"]})"));
        QVERIFY(members().state().members.isEmpty());
        QVERIFY(!members().state().isRemoving);
    }

    // A failed load keeps the list it had and tells why; the next good load
    // clears the error.
    void aFailedLoadKeepsTheListAndTellsWhy()
    {
        waitForTask(members().fetchMembers(kEngineering));
        m_env->standin().faults().failWith("GET", kMembersOf, 500);
        waitForTask(members().fetchMembers(kEngineering, QStringLiteral("dan")));
        QVERIFY(members().state().error.has_value());
        QCOMPARE(idsOf(members().state()), QStringList{kDaniel});
        QVERIFY(!members().state().isLoading);
        waitForTask(members().fetchMembers(kEngineering));
        QVERIFY(!members().state().error.has_value());
    }

private:
    QString makeGroup(int count)
    {
        QStringList ids;
        for (int at = 0; at < count; ++at)
            ids << QStringLiteral("usr_big_%1").arg(at, 2, 10, QLatin1Char('0'));
        GroupListNotifier &groups = m_env->container().get<GroupListNotifier>();
        const QString name = QStringLiteral("Big %1").arg(count);
        if (!waitForTask(groups.createNewGroup(name, QString(), ids)))
            return QString();
        for (const auto &group : groups.state().groups) {
            if (group.name == name)
                return group.id;
        }
        return QString();
    }
};

KESTRUM_REGISTER_TEST(TestGroupMemberNotifier)
#include "tst_group_member_notifier.moc"
