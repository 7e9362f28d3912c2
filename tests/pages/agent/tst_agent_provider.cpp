#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/sign_in_fixtures.h"
#include "harness/test_registry.h"
#include "pages/agent/providers/agent_provider.h"

#include <QSet>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kAgents = QStringLiteral("/v1/agent");

// The paged list and the active agents hold different response types, hence the two overloads.
// Both keep the order and any duplicates, which the tests rely on.
QStringList idsOf(const QList<models::AgentDataResponse> &agents)
{
    QStringList ids;
    for (const auto &agent : agents)
        ids << agent.id;
    return ids;
}

QStringList idsOf(const QList<models::AgentResponse> &agents)
{
    QStringList ids;
    for (const auto &agent : agents)
        ids << agent.id;
    return ids;
}

// Leaves the other settings of the fetch, the keyword among them, at their defaults.
AgentProvider::ListFetch page(qint64 number, qint64 take, bool forceReplace = false)
{
    AgentProvider::ListFetch fetch;
    fetch.page = number;
    fetch.take = take;
    fetch.forceReplace = forceReplace;
    return fetch;
}

} // namespace

// Minji's workspace lists eighteen agents; the service adds two of its own.
class TestAgentProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A first page of 16, then a later page: appended without an agent
    // twice, or in place of the list when forced.
    void pages_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("take");
        QTest::addColumn<bool>("forceReplace");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("hasMore");
        // Page 2 of 10 covers agents 11 to 18. The first page already brought 11 to 16, so only
        // two are new and 16 grows to 18; eight answers to a request for ten mean there is no
        // more.
        QTest::newRow("next page of 10 overlaps the first") << qint64(2) << qint64(10) << false << 18 << false;
        QTest::newRow("next page of 16") << qint64(2) << qint64(16) << false << 18 << false;
        // Page 3 of 5 covers agents 11 to 15. Forced, these five take the place of the sixteen
        // held, and a full page leaves hasMoreData set.
        QTest::newRow("page 3 of 5 replaces") << qint64(3) << qint64(5) << true << 5 << true;
    }
    void pages()
    {
        QFETCH(qint64, page);
        QFETCH(qint64, take);
        QFETCH(bool, forceReplace);
        ApiTestEnv env;
        auto &agents = env.container().get<AgentProvider>();
        // The leading colons reach the helper function, because the fetched local variable "page"
        // hides it.
        auto first = agents.fetchAgentList(::page(1, 16));
        // Checked before waiting: the flag is already up when the call returns its task.
        QVERIFY(agents.state().isLoading);
        waitForTask(std::move(first));
        QCOMPARE(agents.state().agents.size(), 16);
        QVERIFY(agents.state().hasMoreData);
        QCOMPARE(agents.state().totalAgents, 18);
        // Eighteen agents at sixteen a page need two pages.
        QCOMPARE(agents.state().pageCount, 2);

        waitForTask(agents.fetchAgentList(::page(page, take, forceReplace)));
        // QTEST compares with the named column of the current data row.
        QTEST(int(agents.state().agents.size()), "held");
        QTEST(agents.state().hasMoreData, "hasMore");
        QCOMPARE(agents.state().currentPage, int(page));
        const QStringList ids = idsOf(agents.state().agents);
        // A set drops repeated ids, so equal sizes prove that no agent is held twice.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
        QVERIFY(!agents.state().isLoading && !agents.state().isLoadingMore);
        QCOMPARE(env.last().header("X-Org-Id"), kLabsWorkspace.toUtf8());
    }

    // More is asked for as page + 1 of 10 with the last keyword, and not
    // at all once a page came back short.
    void loadMore()
    {
        ApiTestEnv env;
        auto &agents = env.container().get<AgentProvider>();
        waitForTask(agents.refresh());
        QCOMPARE(agents.state().agents.size(), 16);
        waitForTask(agents.loadMore());
        const standin::Request sent = env.last();
        QCOMPARE(sent.queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(sent.queryValue(QStringLiteral("take")), QStringLiteral("10"));
        // Without a search the parameters are left out of the query altogether, not sent empty.
        QVERIFY(sent.queryValues(QStringLiteral("keyword")).isEmpty());
        QVERIFY(sent.queryValues(QStringLiteral("status")).isEmpty());
        QCOMPARE(agents.state().agents.size(), 18);
        QVERIFY(!agents.state().hasMoreData);
        // Counted before the second loadMore(); an unchanged number afterwards shows that it
        // finished without asking the service.
        const qsizetype asked = env.standin().requests("GET", kAgents).size();
        waitForTask(agents.loadMore());
        QCOMPARE(env.standin().requests("GET", kAgents).size(), asked);
    }

    // A search keeps its keyword for the next refresh; a cleared search
    // asks without one. A newer search wins over an older one that answers
    // late.
    void search()
    {
        ApiTestEnv env;
        auto &agents = env.container().get<AgentProvider>();
        waitForTask(agents.refresh(QStringLiteral("Writer")));
        QCOMPARE(idsOf(agents.state().agents), (QStringList{QStringLiteral("agent-writer"), QStringLiteral("agent-writer2")}));
        QCOMPARE(agents.state().searchKeyword, QStringLiteral("Writer"));
        QVERIFY(!agents.state().hasMoreData);
        // No keyword is passed here, so the "Writer" in the request can only come from the state.
        waitForTask(agents.refresh());
        QCOMPARE(env.last().queryValue(QStringLiteral("keyword")), QStringLiteral("Writer"));

        // A fetch without a keyword is what clears a search; refresh() without one would repeat
        // it.
        waitForTask(agents.fetchAgentList({}));
        QVERIFY(!agents.state().searchKeyword);
        waitForTask(agents.refresh());
        QVERIFY(env.last().queryValues(QStringLiteral("keyword")).isEmpty());

        env.standin().faults().delay("GET", kAgents, 300);
        auto older = agents.refresh(QStringLiteral("Writer"));
        // Waits until the older request has arrived, so that the delay falls on it and the newer
        // search really is the later one.
        QTRY_COMPARE(env.standin().requests("GET", kAgents).last().queryValue(QStringLiteral("keyword")),
                     QStringLiteral("Writer"));
        waitForTask(agents.refresh(QStringLiteral("Sales")));
        // The older task must finish before the checks, or its late answer would not yet have had
        // the chance to overwrite the newer result.
        waitForTask(std::move(older));
        QCOMPARE(idsOf(agents.state().agents), QStringList{QStringLiteral("agent-sales")});
        QCOMPARE(agents.state().searchKeyword, QStringLiteral("Sales"));
        QVERIFY(!agents.state().isLoading);
    }

    // A failed fetch keeps the list and says why; the next fetch clears it.
    void failedFetch()
    {
        ApiTestEnv env;
        auto &agents = env.container().get<AgentProvider>();
        waitForTask(agents.refresh());
        // Strikes the next matching request only, which is why the refresh() further down succeeds
        // without the fault being removed.
        env.standin().faults().failWith("GET", kAgents, 500);
        waitForTask(agents.loadMore());
        // The first page survives the failed loadMore().
        QCOMPARE(agents.state().agents.size(), 16);
        QVERIFY(!agents.state().isLoadingMore);
        QVERIFY(agents.state().error && !agents.state().error->isEmpty());
        waitForTask(agents.refresh());
        QVERIFY(!agents.state().error);
    }

    // The active agents: the workspace's in their order, then the service
    // agents the workspace list lacks; each once, none inactive or
    // deleted. Either list failing keeps what was held.
    void activeAgents()
    {
        ApiTestEnv env;
        auto &agents = env.container().get<AgentProvider>();
        waitForTask(agents.loadActiveAgents());
        const QStringList ids = idsOf(agents.state().activeAgents);
        QCOMPARE(ids.size(), 16);
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), 16);
        QCOMPARE(ids.first(), QStringLiteral("agent-hr"));
        // This agent keeps its place in the workspace list instead of moving to the end with those
        // the service adds.
        QCOMPARE(ids.indexOf(QStringLiteral("kestrumdefaultassistant01")), 1); // its workspace position
        QCOMPARE(ids.last(), QStringLiteral("kestrumresearchassistant"));
        for (const char *left : {"agent-writer", "agent-market", "agent-travel", "agent-old"})
            QVERIFY2(!ids.contains(QLatin1String(left)), left);
        // One load takes two requests, one for each list that is merged.
        QCOMPARE(env.standin().requests("GET", kAgents).size(), 2);
        QCOMPARE(env.standin().requests("GET", kAgents).last().header("X-Org-Id"), kLabsWorkspace.toUtf8());

        // One failure is enough: it hits one of the two requests, and the other's answer must not
        // replace the list by half a result.
        env.standin().faults().failWith("GET", kAgents, 500);
        waitForTask(agents.loadActiveAgents());
        QCOMPARE(idsOf(agents.state().activeAgents), ids);
    }

    // Detail, members, share link and the writes, over the service.
    void detailMembersAndWrites()
    {
        ApiTestEnv env;
        auto &agents = env.container().get<AgentProvider>();
        waitForTask(agents.refresh());
        const auto detail = waitForTask(agents.getDetailAgent(QStringLiteral("agent-sales")));
        QVERIFY(detail && detail->data && detail->data->name == QStringLiteral("Sales Co-Pilot"));
        QCOMPARE(agents.state().agentDetail, detail);
        // An unknown agent gives an empty result, and the detail fetched before stays in the
        // state.
        QVERIFY(!waitForTask(agents.getDetailAgent(QStringLiteral("agent-none"))));
        QCOMPARE(agents.state().agentDetail, detail); // kept
        QVERIFY(!agents.state().isLoadingDetail);

        // Sharing with a viewer counts every member but the owner.
        models::AgentAddMemberRequest viewer{QStringLiteral("u-3"), QStringLiteral("user"), QStringLiteral("viewer")};
        // The result is the text of a failure, so an empty one means that the member was added.
        QVERIFY(!waitForTask(agents.addAgentMember(QStringLiteral("agent-ops"), viewer)));
        QVERIFY(!agents.state().isAddingMember);
        // Looks the agent up anew on each call, since the writes below change the list. If it is
        // gone, a default agent comes back.
        const auto ops = [&agents] {
            for (const auto &agent : agents.state().agents) {
                if (agent.id == QLatin1String("agent-ops"))
                    return agent;
            }
            return models::AgentDataResponse{};
        };
        QCOMPARE(agents.state().agentMembers.size(), 1);
        QCOMPARE(ops().sharedMemberCount, 1);
        QVERIFY(ops().isShared);
        // Added, but the members do not come back: the count stays as it
        // was rather than following the emptied list.
        env.standin().faults().failWith("GET", QStringLiteral("/v1/agent/:id/members"), 500);
        models::AgentAddMemberRequest group{QStringLiteral("g-1"), QStringLiteral("group"), QStringLiteral("viewer")};
        QVERIFY(!waitForTask(agents.addAgentMember(QStringLiteral("agent-ops"), group)));
        QVERIFY(agents.state().agentMembers.isEmpty());
        QCOMPARE(ops().sharedMemberCount, 1);
        // The fault is spent by now, and the fetched list shows that the group had been added
        // after all: two members.
        QVERIFY(waitForTask(agents.fetchAgentMembers(QStringLiteral("agent-ops"))));
        QCOMPARE(agents.state().agentMembers.size(), 2);
        const QString memberId = agents.state().agentMembers.first().id;
        QVERIFY(waitForTask(agents.updateAgentMemberRole(QStringLiteral("agent-ops"), memberId, QStringLiteral("editor"))));
        QCOMPARE(agents.state().agentMembers.first().role, QStringLiteral("editor"));
        // One of the two members remains, so the count is 1 and the agent still reads as shared.
        QVERIFY(waitForTask(agents.removeAgentMember(QStringLiteral("agent-ops"), memberId)));
        QCOMPARE(ops().sharedMemberCount, 1);
        QVERIFY(ops().isShared);


        env.standin().faults().failWith("POST", QStringLiteral("/v1/agent/:id/members"), 400,
                                        R"({"statusCode":400,"message":"Already a member"})");
        // The service's own message is handed on as the result.
        QCOMPARE(waitForTask(agents.addAgentMember(QStringLiteral("agent-ops"), viewer)), QStringLiteral("Already a member"));
        // A success status with an unreadable body still counts as a failure, with a fixed text in
        // place of a message.
        env.standin().faults().malformedBody("POST", QStringLiteral("/v1/agent/:id/members"), 200);
        QCOMPARE(waitForTask(agents.addAgentMember(QStringLiteral("agent-ops"), viewer)), QStringLiteral("error"));
        QVERIFY(!agents.state().isAddingMember);

        const auto link = waitForTask(agents.fetchAgentShareLink(QStringLiteral("agent-ops")));
        QVERIFY(link && !link->data.shareUrl.isEmpty());
        env.standin().faults().failWith("DELETE", QStringLiteral("/v1/agent/:id/share-link"), 500);
        // The failed attempt must leave the link in the state; only the repeated one, which
        // succeeds, removes it.
        QVERIFY(!waitForTask(agents.revokeAgentShareLink(QStringLiteral("agent-ops"))));
        QCOMPARE(agents.state().agentShareLink, link);
        QVERIFY(waitForTask(agents.revokeAgentShareLink(QStringLiteral("agent-ops"))));
        QVERIFY(!agents.state().agentShareLink);

        // Turning an agent off: the update reloads the active agents.
        models::UpdateAgentRequest off;
        off.status = AgentStatus::inactive;
        // Taken just before the update, so the two further requests are those of reloading the
        // active agents.
        const qsizetype asked = env.standin().requests("GET", kAgents).size();
        QVERIFY(waitForTask(agents.updateAgent(QStringLiteral("agent-ops"), off)));
        QCOMPARE(env.standin().requests("GET", kAgents).size(), asked + 2);
        QVERIFY(!idsOf(agents.state().activeAgents).contains(QStringLiteral("agent-ops")));
        // Guards the check above, which an emptied list would pass as well.
        QVERIFY(!agents.state().activeAgents.isEmpty());

        const int total = agents.state().totalAgents;
        QVERIFY(waitForTask(agents.deleteAgent(QStringLiteral("agent-ops"))));
        QVERIFY(!idsOf(agents.state().agents).contains(QStringLiteral("agent-ops")));
        QCOMPARE(agents.state().totalAgents, total - 1);
        // The HTTP status is 200, but the body says that nothing was deleted. The provider must go
        // by the body and keep the agent in its list.
        env.standin().faults().failWith("DELETE", QStringLiteral("/v1/agent/:id"), 200, R"({"data":{"success":false},"status":true})");
        QVERIFY(!waitForTask(agents.deleteAgent(QStringLiteral("agent-data"))));
        QVERIFY(idsOf(agents.state().agents).contains(QStringLiteral("agent-data")));

        models::CreateAgentRequest created;
        created.name = QStringLiteral("New one");
        QVERIFY(waitForTask(agents.createAgent(created)));
        env.standin().faults().failWith("POST", kAgents, 500);
        QVERIFY(!waitForTask(agents.createAgent(created)));
    }

    // A workspace switch leaves nothing: lists, detail and members go, and
    // an answer of the old workspace that arrives later is dropped.
    void aSwitchLeavesNothing()
    {
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &agents = env.container().get<AgentProvider>();
        waitForTask(agents.refresh());
        waitForTask(agents.loadActiveAgents());
        waitForTask(agents.fetchAgentMembers(QStringLiteral("agent-hr")));
        // Makes sure that there is something to lose; otherwise the comparison with the default
        // state would prove nothing.
        QVERIFY(!agents.state().agents.isEmpty() && !agents.state().activeAgents.isEmpty());
        QVERIFY(!agents.state().agentMembers.isEmpty());

        // Three delays for three requests: one from refresh() and two from loadActiveAgents().
        env.standin().faults().delay("GET", kAgents, 300, 3);
        auto late = agents.refresh();
        auto lateActive = agents.loadActiveAgents();
        // Three requests were made before and three are now held back; the member fetch uses
        // another path and is not counted. Switching only after all six have arrived ensures that
        // the late answers belong to the old workspace.
        QTRY_COMPARE(env.standin().requests("GET", kAgents).size(), qsizetype(6));
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace));
        // The state is back at its defaults as soon as the workspace is saved, while the old
        // answers are still on their way.
        QCOMPARE(agents.state(), AgentListUIModel::getDefault());
        waitForTask(std::move(late));
        waitForTask(std::move(lateActive));
        // The same comparison once more, now that both old answers have come in and must have been
        // dropped.
        QCOMPARE(agents.state(), AgentListUIModel::getDefault());

        // Dropping old answers does not block new ones: the next fetch goes out under the new
        // workspace.
        waitForTask(agents.refresh());
        QCOMPARE(env.last().header("X-Org-Id"), kStudioWorkspace.toUtf8());
    }
};

KESTRUM_REGISTER_TEST(TestAgentProvider)
#include "tst_agent_provider.moc"
