/*
 * Drives the home's small state providers directly, without loading a scene: the current tab, a
 * message waiting for the chat, a conversation waiting to be opened, and the registered drawer.
 * The first three come from an ApiTestEnv container, and AppRootState::initState() runs before
 * they are fetched, ahead of the sign-out or workspace switch whose effect on them is checked. A
 * spy on stateChanged counts announcements, which tells a repeated call that was heard from one
 * that was ignored. The drawer test needs no more than a bare container.
 */
#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/home/providers/drawer_provider.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_chat_provider.h"
#include "pages/home/providers/pending_conversation_open_provider.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Something with a close(), as a drawer has.
class FakeDrawer : public QObject {
    Q_OBJECT
public:
    // A count rather than a flag, so a second close would show as 2.
    int closed = 0;
    Q_INVOKABLE void close() { ++closed; }
};

PendingMessageModel messageOf(const QString &text)
{
    PendingMessageModel message;
    message.message = text;
    return message;
}

} // namespace

class TestHomeNavigationProviders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("chat") << 0 << "HomeTab_Chat";
        QTest::newRow("drive") << 1 << "HomeTab_Drive";
        QTest::newRow("settings") << 2 << "HomeTab_Settings";
        QTest::newRow("agents") << 3 << "HomeTab_Agents";
        QTest::newRow("profile") << 4 << "HomeTab_Profile";
        // 9 lies past the last known index, 4, and falls back to the chat tab's name instead of an
        // empty one.
        QTest::newRow("unknown") << 9 << "HomeTab_Chat";
    }

    void tabNames()
    {
        QFETCH(int, index);
        // QTEST compares with the "name" column of the current row, which is why that column is
        // not fetched here.
        QTEST(PageIndexProvider::screenName(index), "name");
    }

    // Every call is heard, also one that keeps the tab; a sign-out puts the
    // next person on the chat tab, a workspace switch leaves the tab alone.
    void pageIndex()
    {
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &pages = env.container().get<PageIndexProvider>();
        QSignalSpy changed(&pages, &core::NotifierBase::stateChanged);
        pages.navigateToKnowledge();
        pages.navigateToPage(PageIndexProvider::Knowledge);
        // The second call asks for the tab the first one already chose, so a count of 2 shows that
        // an equal state is announced too.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(pages.state().currentPageIndex, 1);
        pages.navigateToPage(PageIndexProvider::Agents);
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        QCOMPARE(pages.state().currentPageIndex, 3);
        env.auth().logout();
        QCOMPARE(pages.state().currentPageIndex, 0);
        // Leaves tab 0 first, otherwise navigateToHome() would have nothing to change.
        pages.navigateToKnowledge();
        pages.navigateToHome();
        QCOMPARE(pages.state().currentPageIndex, 0);
    }

    // A message waits until taken; the same message set twice is heard
    // twice; a switch drops a message nobody took.
    void pendingChat()
    {
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &pending = env.container().get<PendingChatProvider>();
        QSignalSpy changed(&pending, &core::NotifierBase::stateChanged);
        pending.set(messageOf(QStringLiteral("one")));
        pending.set(messageOf(QStringLiteral("one")));
        QCOMPARE(changed.size(), 2);
        // take() hands over the message and clears the state in one step: hasMessage() turns false
        // and a second take() returns nothing.
        const auto taken = pending.take();
        QVERIFY(taken);
        QCOMPARE(taken->message, QStringLiteral("one"));
        QVERIFY(!pending.state().hasMessage());
        QVERIFY(!pending.take());

        // Left untaken, so that the workspace switch finds a message to drop.
        pending.set(messageOf(QStringLiteral("two")));
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        QVERIFY(!pending.state().hasMessage());
    }

    // A conversation to open waits until taken; the same one asked for twice
    // is heard twice; an empty id asks for nothing; a switch drops a request
    // nobody took.
    void pendingConversationOpen()
    {
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &opens = env.container().get<PendingConversationOpenProvider>();
        QSignalSpy changed(&opens, &core::NotifierBase::stateChanged);
        opens.open(QString());
        // Still 0 after the empty id, so the 2 below comes from the two requests for conv-101
        // alone.
        QCOMPARE(changed.size(), 0);
        opens.open(QStringLiteral("conv-101"), QStringLiteral("Sales"));
        opens.open(QStringLiteral("conv-101"), QStringLiteral("Sales"));
        QCOMPARE(changed.size(), 2);
        const auto taken = opens.take();
        QVERIFY(taken);
        QCOMPARE(taken->conversationId, QStringLiteral("conv-101"));
        QCOMPARE(taken->title, QStringLiteral("Sales"));
        QVERIFY(!opens.state().hasRequest());
        QVERIFY(!opens.take());

        opens.open(QStringLiteral("conv-102"));
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        QVERIFY(!opens.state().hasRequest());
    }

    void drawer()
    {
        core::Container container;
        auto &drawer = container.get<DrawerProvider>();
        drawer.closeDrawer(); // nothing registered: nothing happens
        QVERIFY(!drawer.hasDrawer());
        {
            // The inner block ends the drawer's life while it is still registered; afterwards the
            // provider must report none, and closeDrawer() must not reach the destroyed object.
            FakeDrawer registered;
            drawer.registerDrawer(&registered);
            QVERIFY(drawer.hasDrawer());
            drawer.closeDrawer();
            QCOMPARE(registered.closed, 1);
        }
        QVERIFY(!drawer.hasDrawer()); // held weakly
        drawer.closeDrawer();
    }
};

KESTRUM_REGISTER_TEST(TestHomeNavigationProviders)
#include "tst_home_navigation_providers.moc"
