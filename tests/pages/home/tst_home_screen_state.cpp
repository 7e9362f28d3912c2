// The handheld home's state: the drawer's rows, its search
// debounce and paging, and where a row's menu goes.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/home/conversation_list_model.h"
#include "pages/home/home_screen_state.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_conversation_open_provider.h"
#include "pages/knowledge/knowledge_provider.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kDrawerListPath = QStringLiteral("/v1/conversation");

QStringList drawerKeywords(standin::Server &server)
{
    QStringList asked;
    for (const standin::Request &request : server.requests("GET", kDrawerListPath))
        asked << request.queryValue(QStringLiteral("keyword"));
    return asked;
}

QStringList drawerColumn(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

} // namespace

class TestHomeScreenState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The drawer's rows: one list in the service's order, whatever the day
    // of each conversation's last change; a title-less one is untitled.
    void rowsFollowTheServicesOrder()
    {
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        env.clock().setNow(QDateTime(QDate(2025, 10, 2), QTime(12, 0), Qt::UTC));
        HomeScreenState home(env.container());
        QAbstractItemModelTester tester(home.conversations(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        home.drawerOpened();
        QTRY_COMPARE(home.conversations()->rowCount(), 4);
        QCOMPARE(drawerColumn(*home.conversations(), ConversationListModel::IdRole),
                 (QStringList{"conv-101", "conv-102", "conv-103", "conv-104"}));
        QCOMPARE(drawerColumn(*home.conversations(), ConversationListModel::TitleRole).at(2),
                 QStringLiteral("Untitled Conversation"));
        QCOMPARE(server(env).requests("GET", kDrawerListPath).last().queryValue(QStringLiteral("take")),
                 QStringLiteral("20"));
    }

    // Only a text that stays 500 ms is searched; blanks count as no text and
    // load the whole list at once.
    void searchWaitsForTheLastChange_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("searching");
        QTest::newRow("two changes") << QStringList{"On", "Onb"} << QStringList{"", "Onb"} << false;
        QTest::newRow("blanks only") << QStringList{"   "} << QStringList{"", ""} << false;
        QTest::newRow("cleared in time") << QStringList{"On", ""} << QStringList{"", ""} << false;
    }
    void searchWaitsForTheLastChange()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, asked);
        QFETCH(bool, searching);
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        HomeScreenState home(env.container());
        home.drawerOpened();
        QTRY_COMPARE(drawerKeywords(server(env)).size(), 1);
        for (const QString &text : typed) {
            home.setSearchText(text);
            env.clock().advance(300);
        }
        env.clock().advance(200);
        QTRY_COMPARE(drawerKeywords(server(env)), asked);
        QTRY_COMPARE(home.isSearching(), searching);
        env.clock().advance(1000);
        drainEvents();
        QCOMPARE(drawerKeywords(server(env)), asked);
    }

    // Within 100 of the end the next page is asked, once while it loads.
    void pagesInNearTheEnd()
    {
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        auto &all = server(env).data()[QStringLiteral("chat")]["conversations"];
        for (int i = 0; i < 30; ++i)
            all.push_back({{"id", "bulk-" + std::to_string(i)},
                           {"title", "Weekly sync " + std::to_string(i)},
                           {"orgId", kLabsWorkspace.toStdString()}});
        HomeScreenState home(env.container());
        home.drawerOpened();
        QTRY_COMPARE(home.conversations()->rowCount(), 20);
        home.listScrolled(899, 1000);
        drainEvents();
        QCOMPARE(server(env).requests("GET", kDrawerListPath).size(), 1);
        server(env).faults().delay("GET", kDrawerListPath, 200);
        home.listScrolled(900, 1000);
        QTRY_VERIFY(home.isLoadingMore());
        home.listScrolled(1000, 1000);
        QTRY_COMPARE(home.conversations()->rowCount(), 34);
        const auto requests = server(env).requests("GET", kDrawerListPath);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
    }

    // The menu centres on its row, keeps 24 from the sides, and goes above
    // a row near the bottom.
    void menuPlacement_data()
    {
        QTest::addColumn<QRectF>("row");
        QTest::addColumn<QPointF>("at");
        const QSizeF window(390, 844);
        QTest::newRow("middle") << QRectF(24, 300, 342, 44) << QPointF(195 - 80, 348);
        QTest::newRow("near the bottom") << QRectF(24, 760, 342, 44) << QPointF(115, 760 - 94 - 4);
        QTest::newRow("near the left") << QRectF(0, 300, 100, 44) << QPointF(24, 348);
        QTest::newRow("near the right") << QRectF(340, 300, 50, 44) << QPointF(390 - 160 - 24, 348);
    }
    void menuPlacement()
    {
        QFETCH(QRectF, row);
        QFETCH(QPointF, at);
        QCOMPARE(HomeScreenState::menuPosition(row, QSizeF(160, 94), QSizeF(390, 844), 24, 4, 16), at);
    }

    // Leaving the knowledge tab by the bar drops its filters; moving between
    // other tabs keeps them. The chat tab chosen again shows its home content.
    void choosingTabs()
    {
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        HomeScreenState home(env.container());
        auto &pages = env.container().get<PageIndexProvider>();
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(env.container());
        knowledge.setSelectedType(QStringLiteral("pdf"));
        QVERIFY(knowledge.hasActiveFilters());

        home.chooseTab(PageIndexProvider::Settings);
        home.chooseTab(PageIndexProvider::Agents);
        drainEvents();
        QVERIFY(knowledge.hasActiveFilters());
        home.chooseTab(PageIndexProvider::Knowledge);
        QCOMPARE(pages.state().currentPageIndex, int(PageIndexProvider::Knowledge));
        home.chooseTab(PageIndexProvider::Knowledge);
        drainEvents();
        QVERIFY(knowledge.hasActiveFilters());
        home.chooseTab(PageIndexProvider::Profile);
        QTRY_VERIFY(!knowledge.hasActiveFilters());
        QCOMPARE(pages.state().currentPageIndex, int(PageIndexProvider::Profile));

        home.chooseTab(PageIndexProvider::Chat);
        home.selectConversation(QStringLiteral("conv-101"), QStringLiteral("Onboarding checklist for new hires"));
        QVERIFY(home.hasSelection());
        home.chooseTab(PageIndexProvider::Chat);
        QVERIFY(!home.hasSelection());
        QCOMPARE(pages.state().currentPageIndex, int(PageIndexProvider::Chat));
    }

    // A conversation another screen hands over opens on the chat tab, also
    // one asked for before the home was made; without a title of its own it
    // takes the drawer's, and a search still open is put away.
    void takesAHandedOverConversation()
    {
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        auto &opens = env.container().get<PendingConversationOpenProvider>();
        opens.open(QStringLiteral("conv-104"), QStringLiteral("Launch plan"));
        HomeScreenState home(env.container());
        QCOMPARE(home.selectedConversationId(), QStringLiteral("conv-104"));
        QCOMPARE(home.selectedTitle(), QStringLiteral("Launch plan"));
        QVERIFY(!opens.state().hasRequest());

        home.drawerOpened();
        QTRY_COMPARE(home.conversations()->rowCount(), 4);
        home.enterSearch();
        opens.open(QStringLiteral("conv-102"));
        QCOMPARE(home.selectedConversationId(), QStringLiteral("conv-102"));
        QCOMPARE(home.selectedTitle(), QStringLiteral("Onboarding checklist for new hires"));
        QVERIFY(!home.searchMode());
        QVERIFY(!opens.state().hasRequest());
    }

private:
    static standin::Server &server(ApiTestEnv &env) { return env.standin(); }
};

KESTRUM_REGISTER_TEST(TestHomeScreenState)
#include "tst_home_screen_state.moc"
