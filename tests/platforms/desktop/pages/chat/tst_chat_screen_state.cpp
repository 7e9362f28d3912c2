#include "harness/api_test_env.h"

#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/home/home_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/chat/chat_screen_state.h"
#include "pages/home/conversation_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kListPath = QStringLiteral("/v1/conversation");

// `count` more conversations of Minji's workspace, after the seeded ones.
void addConversations(standin::Server &server, int count)
{
    // Taken by reference so that push_back changes the server's own data; a copy would leave its
    // answers as they were. Call this before begin() if the first page is to reflect the added
    // entries.
    auto &all = server.data()[QStringLiteral("chat")]["conversations"];
    for (int i = 0; i < count; ++i) {
        all.push_back({{"id", "bulk-" + std::to_string(i)},
                       {"title", "Weekly sync " + std::to_string(i)},
                       {"orgId", kLabsWorkspace.toStdString()},
                       {"isActive", true},
                       {"agentId", nullptr}});
    }
}

// One entry per list request, in the order of the server's log, so comparing the whole list checks
// both how many requests went out and what each one asked for.
QStringList keywordsAsked(standin::Server &server)
{
    QStringList asked;
    for (const standin::Request &request : server.requests("GET", kListPath))
        asked << request.queryValue(QStringLiteral("keyword"));
    return asked;
}

// Member order matters: state is built from env's container and tester from state's model, and
// destruction runs the other way round, so nothing outlives what it uses.
struct Screen {
    ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
    ChatScreenState state{env.container()};
    // Watches the model's signals and structure for the whole test; an inconsistent insert,
    // removal or reset fails the running test even where no check looks at the rows.
    QAbstractItemModelTester tester{state.conversations(), QAbstractItemModelTester::FailureReportingMode::QtTest};

    // Begins with `id` selected and waits for the first page.
    bool begin(const QString &id = QString(), int trigger = 0)
    {
        state.begin(id, trigger);
        // The outcome is returned, not checked here, because QVERIFY leaves the enclosing function
        // with a plain return, which a bool function can't have. Callers wrap begin() in QVERIFY
        // instead.
        return env.settle([this] { return state.entered(); });
    }
    // Comes from the same container the state was built with, so tests can read the loading and
    // paging flags behind the list.
    HomeProvider &home() { return env.container().get<HomeProvider>(); }
};

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data isn't a test but
// supplies the rows for the slot it is named after.
class TestChatScreenState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstLoadShowsTheWorkspaceList()
    {
        Screen screen;
        QVERIFY(!screen.state.entered());
        QVERIFY(screen.begin(QStringLiteral("conv-102")));
        QCOMPARE(screen.state.selectedConversationId(), QStringLiteral("conv-102"));
        const auto *rows = screen.state.conversations();
        // A lower bound rather than an exact count, so more seeded conversations don't break the
        // test.
        QVERIFY(rows->rowCount() >= 4);
        QCOMPARE(rows->data(rows->index(0), ConversationListModel::IdRole).toString(), QStringLiteral("conv-101"));
        // A conversation without a title reads "Untitled Conversation".
        bool untitled = false;
        // Looks the row up by id, not by position. The flag stays false if conv-103 is absent, so
        // a missing row fails as well as a wrong title.
        for (int i = 0; i < rows->rowCount(); ++i) {
            if (rows->data(rows->index(i), ConversationListModel::IdRole).toString() == QLatin1String("conv-103"))
                untitled = rows->data(rows->index(i), ConversationListModel::TitleRole).toString()
                           == QLatin1String("Untitled Conversation");
        }
        QVERIFY(untitled);
        const standin::Request first = screen.env.standin().requests("GET", kListPath).constFirst();
        QCOMPARE(first.queryValue(QStringLiteral("take")), QStringLiteral("50"));
        QCOMPARE(first.queryValue(QStringLiteral("page")), QStringLiteral("1"));
    }

    // Typing quickly sends one keyword request, 500 ms after the last change;
    // the keyword goes trimmed and as typed, the highlight query in lower case.
    void searchIsDebounced()
    {
        Screen screen;
        QVERIFY(screen.begin());
        // Drops the first load from the log, so the counts below cover the search alone.
        screen.env.standin().clearRequests();
        screen.state.setSearchText(QStringLiteral("O"));
        screen.env.clock().advance(300);
        screen.state.setSearchText(QStringLiteral("On"));
        screen.env.clock().advance(300);
        // The fake clock stands at 600 ms here. A timer that ran on from the first change would
        // already have fired at 500; restarted by each change, it is now due at 1100.
        screen.state.setSearchText(QStringLiteral(" Onboard "));
        // The spinner shows from the first keystroke on, before any request is sent.
        QVERIFY(screen.state.isSearching());
        QCOMPARE(screen.state.searchQuery(), QStringLiteral("onboard"));
        screen.env.clock().advance(499);
        // Gives a request sent too early, at 1099 ms or before, the chance to arrive and be
        // counted.
        drainEvents();
        QCOMPARE(screen.env.count("GET", kListPath), 0);
        QVERIFY(screen.env.settle([&] { return !screen.state.isSearching(); }));
        // A single entry proves that "O" and "On" were never sent.
        QCOMPARE(keywordsAsked(screen.env.standin()), QStringList{QStringLiteral("Onboard")});
        QCOMPARE(screen.state.conversations()->rowCount(), 1);
        // Matching ignores case but the title's own letters are kept, and the title's markup is
        // escaped so that it shows as text. Only the seven matched letters are wrapped, which
        // leaves "ing" outside the span.
        QCOMPARE(ChatScreenState::highlightedTitle(QStringLiteral("Onboarding <b>list</b> ONBOARD"), QStringLiteral("onboard")),
                 QStringLiteral("<span style=\"font-weight:700; background-color:#FEF0C7\">Onboard</span>ing "
                                "&lt;b&gt;list&lt;/b&gt; "
                                "<span style=\"font-weight:700; background-color:#FEF0C7\">ONBOARD</span>"));

        // Blanks only count as empty: the whole first page at once, no spinner.
        screen.env.standin().clearRequests();
        screen.state.setSearchText(QStringLiteral("   "));
        QVERIFY(!screen.state.isSearching());
        QVERIFY(screen.state.searchQuery().isEmpty());
        // Both conditions are needed: the count alone can be met while the answer is still under
        // way, and the loading flag alone may be false before the request starts.
        QVERIFY(screen.env.settle([&] { return screen.env.count("GET", kListPath) == 1 && !screen.home().state().isLoading; }));
        QCOMPARE(keywordsAsked(screen.env.standin()), QStringList{QString()});
        QVERIFY(screen.state.conversations()->rowCount() >= 4);
    }

    // A search cleared while its request runs: the late answer does not
    // bring the filtered list or the spinner back.
    void clearedSearchWins()
    {
        Screen screen;
        QVERIFY(screen.begin());
        // Set after begin(), so the first load isn't held back; the search answer is, which leaves
        // time to clear the search while it is pending.
        screen.env.standin().faults().delay("GET", kListPath, 300);
        screen.state.setSearchText(QStringLiteral("Onboard"));
        screen.env.clock().advance(500);
        // Two requests: the first load and the keyword search. The unfiltered reload after
        // clearing makes the third.
        QTRY_COMPARE(screen.env.count("GET", kListPath), 2);
        screen.state.clearSearch();
        QVERIFY(!screen.state.isSearching());
        QVERIFY(screen.env.settle([&] { return screen.env.count("GET", kListPath) == 3 && !screen.home().state().isLoading; }));
        drainEvents();
        QVERIFY(!screen.state.isSearching());
        // The keyword matches one conversation, so four or more rows mean the filtered answer did
        // not replace the full list.
        QVERIFY(screen.state.conversations()->rowCount() >= 4);
    }

    // Pages of 50, the next one asked only near the end, one at a time,
    // and none once the last page came.
    void pagesBy50()
    {
        Screen screen;
        // With the seeded conversations this makes more than 100, hence three pages: 50, 50 and a
        // short last one.
        addConversations(screen.env.standin(), 100);
        QVERIFY(screen.begin());
        QCOMPARE(screen.state.conversations()->rowCount(), 50);
        screen.env.standin().clearRequests();
        screen.state.listScrolled(1000, 1200); // 200 px from the end
        QCOMPARE(screen.env.count("GET", kListPath), 0);
        // 100 px from the end is close enough and 200 px was not, so the limit lies between the
        // two.
        screen.state.listScrolled(1100, 1200);
        QVERIFY(screen.state.isLoadingMore());
        screen.state.listScrolled(1200, 1200); // a page already loads
        QVERIFY(screen.env.settle([&] { return !screen.state.isLoadingMore(); }));
        // Still one request, so the scroll made during loading was dropped, not queued for later.
        QCOMPARE(screen.env.count("GET", kListPath), 1);
        const standin::Request next = screen.env.standin().requests("GET", kListPath).constFirst();
        QCOMPARE(next.queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(next.queryValue(QStringLiteral("take")), QStringLiteral("50"));
        QCOMPARE(screen.state.conversations()->rowCount(), 100);
        screen.state.listScrolled(2400, 2400);
        QVERIFY(screen.env.settle([&] { return !screen.state.isLoadingMore() && screen.env.count("GET", kListPath) == 2; }));
        QVERIFY(screen.state.conversations()->rowCount() > 100);
        QVERIFY(!screen.home().state().hasMoreConversations);
        screen.state.listScrolled(5000, 5000);
        // Lets a request sent by mistake reach the server before the count is compared again.
        drainEvents();
        QCOMPARE(screen.env.count("GET", kListPath), 2);
    }

    // Column names and types here must match the QFETCH lines of renameRules. An empty error means
    // no message is shown.
    void renameRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("canSave");
        const QString hundred(100, QLatin1Char('a'));
        QTest::newRow("unchanged") << "Plan" << "Plan" << "" << false;
        // Saving compares the trimmed text with the current title, so added blanks are no change.
        QTest::newRow("blanks added only") << "Plan  " << "Plan" << "" << false;
        QTest::newRow("new with blanks") << " Plan B " << "Plan" << "" << true;
        QTest::newRow("cleared") << "   " << "Plan" << "This is required field" << false;
        QTest::newRow("101 characters") << hundred + "b" << "Plan" << "Up to 100 characters" << false;
        // The two rules measure differently: the message counts the text as typed, 101 characters,
        // while saving counts it trimmed, 100. The message can therefore show while saving is
        // allowed.
        QTest::newRow("100 and a blank") << hundred + " " << "Plan" << "Up to 100 characters" << true;
        QTest::newRow("untitled unchanged") << "Untitled Conversation" << "Untitled Conversation" << "" << false;
    }
    void renameRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, current);
        QFETCH(QString, error);
        QFETCH(bool, canSave);
        QCOMPARE(ChatScreenState::renameError(text), error);
        QCOMPARE(ChatScreenState::canRename(text, current), canSave);
    }

    // The title goes as typed; a failure changes nothing and says so.
    void renameConversation()
    {
        Screen screen;
        QVERIFY(screen.begin());
        // Attached after the first load, so index 0 is the first notice of the rename itself.
        QSignalSpy notices(&screen.state, &ChatScreenState::notice);
        QSignalSpy finished(&screen.state, &ChatScreenState::renameFinished);
        screen.state.renameConversation(QStringLiteral("conv-102"), QStringLiteral(" Hiring plan "));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // Read without waiting, so the notice has to be out by the time renameFinished is seen.
        QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("Conversation renamed"));
        const auto *rows = screen.state.conversations();
        // Row 1 is conv-102, just below conv-101. The blanks at both ends survive, unlike in a
        // search keyword.
        QCOMPARE(rows->data(rows->index(1), ConversationListModel::TitleRole).toString(), QStringLiteral(" Hiring plan "));

        screen.state.renameConversation(QStringLiteral("conv-missing"), QStringLiteral("Other"));
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.at(1).at(0).toBool(), false);
        QCOMPARE(notices.at(1).at(0).toString(), QStringLiteral("Failed to rename conversation"));
    }

    // Deleting the selected conversation clears the selection and asks for a new conversation
    // once; deleting another leaves the selection alone and asks for nothing.
    void deleteConversation_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<int>("newConversations");
        QTest::newRow("the selected one") << "conv-102" << "conv-102" << "" << 1;
        QTest::newRow("another one") << "conv-101" << "conv-102" << "conv-101" << 0;
    }
    void deleteConversation()
    {
        QFETCH(QString, selected);
        QFETCH(QString, deleted);
        QFETCH(QString, selectedAfter);
        QFETCH(int, newConversations);
        Screen screen;
        QVERIFY(screen.begin(selected));
        const int before = screen.state.conversations()->rowCount();
        QSignalSpy notices(&screen.state, &ChatScreenState::notice);
        QSignalSpy fresh(&screen.state, &ChatScreenState::newConversationRequested);
        screen.state.deleteConversation(deleted);
        QTRY_COMPARE(notices.size(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("The chat has been deleted"));
        QCOMPARE(notices.at(0).at(1).toBool(), true);
        // Checked as soon as the notice has arrived, so the row must be gone by then.
        QCOMPARE(screen.state.conversations()->rowCount(), before - 1);
        QCOMPARE(screen.state.selectedConversationId(), selectedAfter);
        QCOMPARE(fresh.size(), newConversations);

        screen.state.deleteConversation(deleted); // gone already
        QTRY_COMPARE(notices.size(), 2);
        QCOMPARE(notices.at(1).at(0).toString(), QStringLiteral("Failed to delete conversation"));
    }

    // Requests of the navigation state: each acted on once.
    void navigationRequests()
    {
        Screen screen;
        auto &navigation = screen.env.container().get<DesktopNavigationProvider>();
        navigation.navigateToChat(QStringLiteral("conv-101"));
        // The request is placed before begin(), so it is pending during the first load. The 3
        // becomes the trigger value already seen.
        QVERIFY(screen.begin(QStringLiteral("conv-101"), 3));
        // Consumed after the first load.
        QVERIFY(!navigation.state().selectedConversationId);
        QSignalSpy fresh(&screen.state, &ChatScreenState::newConversationRequested);
        // 3 equals the value given to begin() and 0 stands for no request, so neither emits; 4 is
        // new and does.
        screen.state.newConversationTriggered(3);
        screen.state.newConversationTriggered(0);
        QCOMPARE(fresh.size(), 0);
        screen.state.newConversationTriggered(4);
        QCOMPARE(fresh.size(), 1);
        QVERIFY(screen.state.selectedConversationId().isEmpty());

        screen.state.conversationRequested(QStringLiteral("conv-102"));
        QCOMPARE(screen.state.selectedConversationId(), QStringLiteral("conv-102"));
        // Moves the selection away first; otherwise conv-102 would still be selected and the check
        // below would pass even if the repeated request were ignored.
        screen.state.selectConversation(QStringLiteral("conv-101"));
        // The same id asked again later is a new request.
        screen.state.conversationRequested(QStringLiteral("conv-102"));
        QCOMPARE(screen.state.selectedConversationId(), QStringLiteral("conv-102"));
        // An empty id is no request and leaves the selection as it is.
        screen.state.conversationRequested(QString());
        QCOMPARE(screen.state.selectedConversationId(), QStringLiteral("conv-102"));
    }

    // A conversation the content created: one placeholder at the top, selected.
    void newConversationStarted()
    {
        Screen screen;
        QVERIFY(screen.begin());
        QSignalSpy top(&screen.state, &ChatScreenState::scrollListToTop);
        const int before = screen.state.conversations()->rowCount();
        screen.state.newConversationStarted(QStringLiteral("aconv-9"));
        // The same id again adds no second row, yet it still scrolls to the top, hence two signals
        // for one new row.
        screen.state.newConversationStarted(QStringLiteral("aconv-9"));
        QCOMPARE(screen.state.conversations()->rowCount(), before + 1);
        const auto *rows = screen.state.conversations();
        QCOMPARE(rows->data(rows->index(0), ConversationListModel::TitleRole).toString(), QStringLiteral("New Conversation"));
        QCOMPARE(screen.state.selectedConversationId(), QStringLiteral("aconv-9"));
        QCOMPARE(top.size(), 2);
    }

    // Selecting or starting anew closes an open canvas.
    void canvasClosesOnSelection()
    {
        Screen screen;
        // No begin() here: opening and closing the canvas doesn't depend on a loaded list.
        screen.state.openCanvas(QStringLiteral("cv-1"), QStringLiteral("Plan"), QStringLiteral("conv-101"));
        QVERIFY(screen.state.isCanvasOpen());
        screen.state.selectConversation(QStringLiteral("conv-102"));
        QVERIFY(!screen.state.isCanvasOpen());
        screen.state.openCanvas(QStringLiteral("cv-1"), QStringLiteral("Plan"), QStringLiteral("conv-101"));
        screen.state.createNewConversation();
        QVERIFY(!screen.state.isCanvasOpen());
    }

    // A workspace switch empties the list and drops a running search.
    void resetDropsEverything()
    {
        Screen screen;
        QVERIFY(screen.begin(QStringLiteral("conv-101")));
        screen.state.setSearchText(QStringLiteral("Onb"));
        // Comes while the search is still waiting for its delay. The checks that follow run
        // without the event loop, so the state must be emptied within this call.
        screen.env.container().resetScope(core::Scope::Workspace);
        QVERIFY(!screen.state.isSearching());
        QVERIFY(screen.state.selectedConversationId().isEmpty());
        QCOMPARE(screen.state.conversations()->rowCount(), 0);
        // Goes past the 500 ms search delay, so a timer that survived the reset would fire now and
        // could fill the list again.
        screen.env.clock().advance(600);
        drainEvents();
        QCOMPARE(screen.state.conversations()->rowCount(), 0);
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code compiled in the same unit.
KESTRUM_REGISTER_TEST(TestChatScreenState)
#include "tst_chat_screen_state.moc"
