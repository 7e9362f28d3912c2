// The share controls of an agent against the stand-in: opening them makes
// no share link; Copy link makes (or reads) it and puts it on the
// clipboard, only the owner may revoke it once it exists, and a role
// change the service refuses is told.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/agent/agent_share_state.h"
#include "pages/agent/providers/agent_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace kestrum;

namespace {

// Requests are looked up by route pattern, not by filled-in path, so this one string serves the
// counts for agent-sales and agent-hr, and for both POST and DELETE.
const QString kShareLink = QStringLiteral("/v1/agent/:id/share-link");

// Sets the agent and both rights before opened(), so the state opens with them in place, then
// waits for the members.
void openShare(AgentShareState &share, const QString &agentId, bool isOwner)
{
    share.setAgentId(agentId);
    share.setCanEdit(true);
    share.setIsOwner(isOwner);
    share.opened();
    // An end to loading is not enough: the list must also hold a row, so an agent opened here
    // needs at least one member.
    QTRY_VERIFY(!share.membersLoading() && share.members()->rowCount() > 0);
}

// With no toast yet this gives an empty string instead of reading index -1, so a polling
// comparison simply goes on waiting.
QString lastToast(ToastHelper &toasts)
{
    return toasts.count() > 0 ? toasts.messageAt(toasts.count() - 1) : QString();
}

} // namespace

// Each test function builds its own ApiTestEnv, so request counts start afresh for each data row.
// Q_OBJECT in a .cpp needs the .moc include at the end.
class TestAgentShareLink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkIsMadeOnRequest()
    {
        testing::ApiTestEnv env;
        AgentShareState share(env.container());
        ToastHelper &toasts = env.container().get<ToastHelper>();
        openShare(share, QStringLiteral("agent-sales"), true); // shared with the workspace
        QVERIFY(share.canCopyLink());
        // Being the owner is not enough to revoke; no link has been made yet.
        QVERIFY(!share.canRevokeLink());
        QCOMPARE(env.standin().requests("POST", kShareLink).size(), qsizetype(0));

        share.copyLink();
        // The toast is awaited first; the request count, clipboard and right to revoke are then
        // read once, without polling.
        QTRY_COMPARE(lastToast(toasts), QStringLiteral("Link copied to clipboard"));
        QCOMPARE(env.standin().requests("POST", kShareLink).size(), qsizetype(1));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("/share/agent/sl-")));
        QVERIFY(share.canRevokeLink());

        share.revokeLink();
        QTRY_COMPARE(lastToast(toasts), QStringLiteral("Share link revoked"));
        QCOMPARE(env.standin().requests("DELETE", kShareLink).size(), qsizetype(1));
        QVERIFY(!share.canRevokeLink());
        // No fresh link until the next copy asks for one.
        QCOMPARE(env.standin().requests("POST", kShareLink).size(), qsizetype(1));
    }

    void linkNeedsWorkspaceAccessAndOwner_data()
    {
        QTest::addColumn<QString>("agentId");
        QTest::addColumn<bool>("isOwner");
        QTest::addColumn<bool>("canCopy");
        QTest::addColumn<bool>("canRevoke");
        QTest::newRow("owner, workspace-wide") << QStringLiteral("agent-sales") << true << true << true;
        QTest::newRow("editor, workspace-wide") << QStringLiteral("agent-sales") << false << true << false;
        // Even the owner gets neither right here: no link can be made, so none can be revoked.
        QTest::newRow("only people invited") << QStringLiteral("agent-hr") << true << false << false;
    }
    void linkNeedsWorkspaceAccessAndOwner()
    {
        QFETCH(QString, agentId);
        QFETCH(bool, isOwner);
        QFETCH(bool, canCopy);
        QFETCH(bool, canRevoke);
        testing::ApiTestEnv env;
        AgentShareState share(env.container());
        openShare(share, agentId, isOwner);
        QCOMPARE(share.canCopyLink(), canCopy);
        // Called even when canCopyLink() is false, to show that the method itself sends no request
        // and does not rely on a disabled button.
        share.copyLink();
        if (canCopy)
            QTRY_COMPARE(env.standin().requests("POST", kShareLink).size(), qsizetype(1));
        else
            QCOMPARE(env.standin().requests("POST", kShareLink).size(), qsizetype(0));
        QTRY_COMPARE(share.canRevokeLink(), canRevoke);
    }

    void roleChangeOutcome_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("taken") << false;
        QTest::newRow("refused") << true;
    }
    void roleChangeOutcome()
    {
        QFETCH(bool, refused);
        testing::ApiTestEnv env;
        AgentShareState share(env.container());
        ToastHelper &toasts = env.container().get<ToastHelper>();
        openShare(share, QStringLiteral("agent-hr"), true);
        // Set after openShare() and for PATCH only, so the members load normally and just the role
        // change meets the 500.
        if (refused)
            env.standin().faults().failWith("PATCH", QStringLiteral("/v1/agent/:id/members/:memberId"), 500);
        // Outcomes are measured against this count, so earlier toasts do not matter: a refusal
        // adds exactly one, a success none.
        const int before = toasts.count();
        share.chooseRole(QStringLiteral("am-2"), QStringLiteral("editor")); // a group may be an editor
        QTRY_COMPARE(env.standin().requests("PATCH", QStringLiteral("/v1/agent/:id/members/:memberId")).size(),
                     qsizetype(1));
        // The provider clears this id whether the change was taken or refused. Waiting for it,
        // after the PATCH has been seen, keeps the unchanged toast count from being read while the
        // change is still under way.
        QTRY_VERIFY(!env.container().get<AgentProvider>().state().updatingMemberId.has_value());
        if (refused) {
            QTRY_COMPARE(toasts.count(), before + 1);
            QCOMPARE(lastToast(toasts), QStringLiteral("Failed to change the role"));
        } else {
            QCOMPARE(toasts.count(), before);
        }
    }
};

KESTRUM_REGISTER_TEST(TestAgentShareLink)
#include "tst_agent_share_link.moc"
