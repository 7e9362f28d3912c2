#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/home/home_provider.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kList = QStringLiteral("/v1/conversation");
// Titles in the order the service lists them, conv-101 to conv-104. The third is empty on purpose,
// and the tests of paging and of title merging depend on it. The search word used below occurs in
// the first title alone.
const QStringList kLabsTitles{QString::fromUtf8("3분기 매출 보고서 요약"),
                              QStringLiteral("Onboarding checklist for new hires"), QString(),
                              QString::fromUtf8("신제품 출시 계획 (long thread)")};
const QStringList kStudioTitles{QString::fromUtf8("브랜드 가이드 색상 정리"),
                                QStringLiteral("Moodboard ideas for the spring campaign")};

// A missing title becomes an empty string, and QString compares null and empty as equal. An entry
// without a title and one with an empty title therefore both match the empty slot in kLabsTitles.
QStringList titles(const HomeProvider &home)
{
    QStringList list;
    for (const auto &entry : home.state().conversations)
        list << entry.title.value_or(QString());
    return list;
}

QStringList ids(const HomeProvider &home)
{
    QStringList list;
    for (const auto &entry : home.state().conversations)
        list << entry.id.value_or(QString());
    return list;
}

// Builds an answer with the given number of blank entries. No value for next leaves meta out, a
// negative value gives meta without next, and zero or more sets next. For example, pageOf(19, 0)
// has 19 entries and meta.next 0.
models::ListConversationResponse pageOf(int items, std::optional<qint64> next)
{
    models::ListConversationResponse page;
    for (int i = 0; i < items; ++i)
        page.data.append(models::ConversationDataResponse{});
    if (next) {
        page.meta.emplace();
        if (*next >= 0)
            page.meta->next = *next;
    }
    return page;
}

} // namespace

class TestHomeProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // More pages when the answer names a next page, otherwise when it is exactly full.
    void hasMoreRule_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<qint64>("take");
        QTest::addColumn<qint64>("next"); // -2: no meta; -1: meta without next
        QTest::addColumn<bool>("more");
        QTest::newRow("full page, no next") << 20 << qint64(20) << qint64(-1) << true;
        QTest::newRow("full page, no meta") << 20 << qint64(20) << qint64(-2) << true;
        QTest::newRow("short page, no next") << 19 << qint64(20) << qint64(-1) << false;
        // A next of 0 names no page, so the row falls back to the count, and 19 of 20 is not full.
        QTest::newRow("short page, next 0") << 19 << qint64(20) << qint64(0) << false;
        QTest::newRow("short page, next 2") << 5 << qint64(20) << qint64(2) << true;
        QTest::newRow("take 0, next 3") << 0 << qint64(0) << qint64(3) << true;
        // Zero entries for a take of zero are equal in number, yet this must not count as a full
        // page.
        QTest::newRow("take 0, no next") << 0 << qint64(0) << qint64(-1) << false;
        // The fallback is an exact match, not "at least": 21 entries for a take of 20 end the
        // paging.
        QTest::newRow("more than asked") << 21 << qint64(20) << qint64(-1) << false;
        QTest::newRow("empty page") << 0 << qint64(20) << qint64(-1) << false;
    }

    void hasMoreRule()
    {
        QFETCH(int, items);
        QFETCH(qint64, take);
        QFETCH(qint64, next);
        // -2 has to become an empty optional here, because pageOf would treat it like -1 and add a
        // meta without next.
        const auto page = pageOf(items, next == -2 ? std::nullopt : std::optional<qint64>(next));
        QTEST(HomeProvider::hasMoreAfter(page, take), "more");
    }

    // Pages are appended in order; the last page ends the paging, and a
    // load-more after it sends nothing.
    void pagesThroughTheWorkspacesConversations()
    {
        ApiTestEnv env;
        auto &home = env.container().get<HomeProvider>();
        // The spy is attached before the first load so that the count at the end includes every
        // change.
        QSignalSpy changed(&home, &core::NotifierBase::stateChanged);
        auto first = home.getListConversation(kLabsWorkspace, {1, 3});
        // Checked before the task is waited for: the loading flag has to be up as soon as the call
        // returns.
        QVERIFY(home.state().isLoading);
        waitForTask(std::move(first));
        QCOMPARE(titles(home), kLabsTitles.mid(0, 3));
        QVERIFY(!home.state().isLoading);
        QVERIFY(home.state().hasMoreConversations);
        QCOMPARE(home.state().currentPage, 1);
        QCOMPARE(env.last().header("X-Org-Id"), kLabsWorkspace.toUtf8());
        QVERIFY(!env.last().query.hasQueryItem(QStringLiteral("keyword")));

        // With four conversations and a take of 3, page 1 brings three and page 2 the last one.
        // One entry is fewer than three, so paging ends here.
        waitForTask(home.loadMoreConversations(kLabsWorkspace, 3));
        QCOMPARE(titles(home), kLabsTitles);
        QCOMPARE(home.state().currentPage, 2);
        QVERIFY(!home.state().hasMoreConversations);
        QVERIFY(!home.state().isLoadingMore);
        QCOMPARE(env.last().queryValue(QStringLiteral("page")), QStringLiteral("2"));

        // Compares request counts before and after, since an unchanged list alone would not show
        // that the call stayed off the network.
        const qsizetype sent = env.standin().requests("GET", kList).size();
        waitForTask(home.loadMoreConversations(kLabsWorkspace, 3));
        QCOMPARE(env.standin().requests("GET", kList).size(), sent);

        // A search replaces the list with its first page.
        waitForTask(home.getListConversation(kLabsWorkspace, {1, 20}, QString::fromUtf8("보고서")));
        QCOMPARE(titles(home), kLabsTitles.mid(0, 1));
        QCOMPARE(env.last().queryValue(QStringLiteral("keyword")), QString::fromUtf8("보고서"));
        QVERIFY(!home.state().hasMoreConversations);
        // Three loads reached the service, and a start and a finish for each makes six. It is a
        // lower bound, so extra notifications don't break the test.
        QVERIFY(changed.size() >= 6);
    }

    // A failed load keeps the list and the page and says why; a failed
    // load-more is asked again for the same page.
    void aFailedLoadKeepsTheList_data()
    {
        QTest::addColumn<bool>("more");
        QTest::newRow("first page") << false;
        QTest::newRow("next page") << true;
    }

    void aFailedLoadKeepsTheList()
    {
        QFETCH(bool, more);
        ApiTestEnv env;
        auto &home = env.container().get<HomeProvider>();
        // A take of 2 out of four leaves a full first page, so there is a next page to fail on and
        // to ask for again.
        waitForTask(home.getListConversation(kLabsWorkspace, {1, 2}));
        const QStringList before = titles(home);
        // The fault covers one request: the repeated load below succeeds without any reset.
        env.standin().faults().failWith("GET", kList, 500);
        if (more)
            waitForTask(home.loadMoreConversations(kLabsWorkspace, 2));
        else
            waitForTask(home.getListConversation(kLabsWorkspace, {1, 2}));
        QCOMPARE(titles(home), before);
        QCOMPARE(home.state().currentPage, 1);
        QVERIFY(home.state().errorTextFromServer.contains(QStringLiteral("Stand-in fault")));
        QVERIFY(!home.state().isLoading);
        QVERIFY(!home.state().isLoadingMore);
        // This flag must survive the failure, because a load-more without it sends nothing and the
        // retry could never happen.
        QVERIFY(home.state().hasMoreConversations);
        if (more) {
            waitForTask(home.loadMoreConversations(kLabsWorkspace, 2));
            // The failed attempt must not advance the page. Had it done so, the retry would ask
            // for page 3 and skip conv-103 and conv-104.
            QCOMPARE(env.last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
            QCOMPARE(titles(home), kLabsTitles);
        } else {
            waitForTask(home.getListConversation(kLabsWorkspace, {1, 2}));
            // The next successful load also clears the error text left by the failed one.
            QVERIFY(home.state().errorTextFromServer.isEmpty());
        }
    }

    // Only the newest load counts: an older search that answers late, or a
    // next page that arrives after a fresh first page, changes nothing.
    void theNewestLoadWins()
    {
        ApiTestEnv env;
        auto &home = env.container().get<HomeProvider>();
        waitForTask(home.getListConversation(kLabsWorkspace, {1, 1}));
        // A delay is armed before each of the two older loads, while the third load gets none and
        // so finishes ahead of them.
        env.standin().faults().delay("GET", kList, 300);
        auto olderMore = home.loadMoreConversations(kLabsWorkspace, 1);
        QVERIFY(home.state().isLoadingMore);
        env.standin().faults().delay("GET", kList, 300);
        auto olderSearch = home.getListConversation(kLabsWorkspace, {1, 20}, QString::fromUtf8("보고서"));
        // Starting a first-page load drops the flag of the pending load-more at once, without
        // waiting for its answer.
        QVERIFY(!home.state().isLoadingMore);
        waitForTask(home.getListConversation(kLabsWorkspace, {1, 20}));
        QCOMPARE(titles(home), kLabsTitles);
        // Draining both old tasks lets their answers arrive. If they counted, the load-more would
        // append conv-102 a second time and set page 2, and the search would cut the list to one
        // title.
        waitForTask(std::move(olderMore));
        waitForTask(std::move(olderSearch));
        QCOMPARE(titles(home), kLabsTitles);
        QCOMPARE(home.state().currentPage, 1);
        QVERIFY(!home.state().isLoading);
        QVERIFY(!home.state().isLoadingMore);
    }

    // A sign-out or a switch empties the list at once; an answer to a
    // request made before changes nothing; the next workspace's load shows
    // only its own conversations.
    void nothingOutlivesASignOutOrASwitch_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("sign-out") << true;
        QTest::newRow("workspace switch") << false;
    }

    void nothingOutlivesASignOutOrASwitch()
    {
        QFETCH(bool, signOut);
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &home = env.container().get<HomeProvider>();
        waitForTask(home.getListConversation(kLabsWorkspace, {1, 20}));
        // Raised so that the check after the sign-out or switch has a set flag to see cleared.
        home.setGlobalLoading(true);
        QCOMPARE(titles(home), kLabsTitles);

        env.standin().faults().delay("GET", kList, 300);
        auto late = home.getListConversation(kLabsWorkspace, {1, 20});
        // Waits until the second request has reached the service, the first being the load above.
        // Otherwise the sign-out could come before the request was sent, and no late answer would
        // be tested.
        QTRY_COMPARE(env.standin().requests("GET", kList).size(), 2);
        if (signOut)
            env.auth().logout();
        else
            env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        // No event loop runs between the sign-out or switch and these checks, so the list and both
        // flags must be reset within that call.
        QVERIFY(home.state().conversations.isEmpty());
        QVERIFY(!home.state().isLoading);
        QVERIFY(!home.state().isGlobalLoading);
        waitForTask(std::move(late));
        QVERIFY(home.state().conversations.isEmpty());
        QVERIFY(!home.state().isLoading);

        if (!signOut) {
            // Takes the workspace id from the auth state rather than a constant, so this also
            // shows that the switch took effect there.
            waitForTask(home.getListConversation(env.auth().xOrgId(), {1, 20}));
            QCOMPARE(titles(home), kStudioTitles);
        }
    }

    void localChanges()
    {
        ApiTestEnv env;
        auto &home = env.container().get<HomeProvider>();
        waitForTask(home.getListConversation(kLabsWorkspace, {1, 1}));
        QCOMPARE(ids(home), QStringList{QStringLiteral("conv-101")});

        home.insertTemporaryConversation(QStringLiteral("conv-new"));
        // Inserting an id that is already listed does nothing, whether it is a placeholder or a
        // loaded entry: neither a duplicate nor a move to the top.
        home.insertTemporaryConversation(QStringLiteral("conv-new"));
        home.insertTemporaryConversation(QStringLiteral("conv-101"));
        QCOMPARE(ids(home), (QStringList{QStringLiteral("conv-new"), QStringLiteral("conv-101")}));
        const auto &placeholder = home.state().conversations.first();
        QCOMPARE(placeholder.title, std::optional<QString>(QStringLiteral("New Conversation")));
        QCOMPARE(placeholder.isActive, std::optional<bool>(true));
        QVERIFY(placeholder.createdAt && QDateTime::fromString(*placeholder.createdAt, Qt::ISODateWithMs).isValid());
        QCOMPARE(placeholder.updatedAt, placeholder.createdAt);

        // A copy of the whole state, so the comparison shows that renaming an unknown id touches
        // no other field either.
        const HomeUIModel before = home.state();
        home.updateConversationTitleLocally(QStringLiteral("conv-unknown"), QStringLiteral("x"));
        QCOMPARE(home.state(), before);
        home.updateConversationTitleLocally(QStringLiteral("conv-new"), QStringLiteral("Named"));
        QCOMPARE(titles(home).first(), QStringLiteral("Named"));

        // The refresh merges one entry of the newest page: a new one goes to
        // the top, a listed one takes a non-empty fetched title.
        waitForTask(home.refreshConversationDetails(QStringLiteral("conv-102"), kLabsWorkspace));
        QCOMPARE(ids(home), (QStringList{QStringLiteral("conv-102"), QStringLiteral("conv-new"),
                                         QStringLiteral("conv-101")}));
        home.updateConversationTitleLocally(QStringLiteral("conv-101"), QStringLiteral("Old"));
        waitForTask(home.refreshConversationDetails(QStringLiteral("conv-101"), kLabsWorkspace));
        // The fetched title replaces the local "Old", and the entry stays in last place: a refresh
        // does not reorder listed entries.
        QCOMPARE(titles(home).last(), kLabsTitles.first());
        waitForTask(home.refreshConversationDetails(QStringLiteral("conv-new"), kLabsWorkspace)); // not on the page
        QCOMPARE(ids(home).size(), 3);
        waitForTask(home.refreshConversationDetails(QStringLiteral("conv-103"), kLabsWorkspace));
        QCOMPARE(ids(home).size(), 4);
        // An entry that isn't listed yet is added even though its fetched title is empty. The rule
        // about empty titles applies to listed entries.
        QCOMPARE(ids(home).first(), QStringLiteral("conv-103"));
        // A listed entry keeps its title when the fetched one is empty.
        home.updateConversationTitleLocally(QStringLiteral("conv-103"), QStringLiteral("kept"));
        waitForTask(home.refreshConversationDetails(QStringLiteral("conv-103"), kLabsWorkspace));
        QCOMPARE(titles(home).first(), QStringLiteral("kept"));
        const qsizetype count = ids(home).size();
        // A refresh that fails is silent: it adds no entry and, unlike a failed list load, leaves
        // no error text.
        env.standin().faults().failWith("GET", kList, 500);
        waitForTask(home.refreshConversationDetails(QStringLiteral("conv-202"), kLabsWorkspace));
        QCOMPARE(ids(home).size(), count);
        QVERIFY(home.state().errorTextFromServer.isEmpty());
    }

    // A placeholder of an agent's conversation says whose it is; one made
    // without its agent learns it from the refresh, which keeps an agent
    // the entry has.
    void placeholderKnowsItsAgent()
    {
        ApiTestEnv env;
        auto &home = env.container().get<HomeProvider>();
        home.insertTemporaryConversation(QStringLiteral("aconv-8"), QStringLiteral("agent-hr"));
        QCOMPARE(home.state().conversations.first().agentId, std::optional<QString>(QStringLiteral("agent-hr")));
        home.insertTemporaryConversation(QStringLiteral("aconv-9"));
        QCOMPARE(home.state().conversations.first().agentId, std::nullopt);

        standin::Json &listed = env.standin().data()[QStringLiteral("chat")]["conversations"];
        for (const char *id : {"aconv-8", "aconv-9"}) {
            listed.insert(listed.begin(), standin::Json{{"id", id}, {"title", "Leave days"}, {"orgId", kLabsWorkspace.toStdString()},
                                                        {"isActive", true}, {"createdAt", "2025-10-01T09:00:00.000Z"},
                                                        {"updatedAt", "2025-10-01T09:00:00.000Z"}, {"agentId", "agent-sales"}});
        }
        for (const QString id : {QStringLiteral("aconv-8"), QStringLiteral("aconv-9")})
            waitForTask(home.refreshConversationDetails(id, kLabsWorkspace));
        QCOMPARE(ids(home), (QStringList{QStringLiteral("aconv-9"), QStringLiteral("aconv-8")}));
        QCOMPARE(home.state().conversations.at(0).agentId, std::optional<QString>(QStringLiteral("agent-sales")));
        // The service names agent-sales for both, so the two outcomes can be told apart: aconv-9
        // had no agent and takes it, aconv-8 keeps agent-hr.
        QCOMPARE(home.state().conversations.at(1).agentId, std::optional<QString>(QStringLiteral("agent-hr")));
        QCOMPARE(titles(home), (QStringList{QStringLiteral("Leave days"), QStringLiteral("Leave days")}));
    }

    // A refresh asked before the person renamed or deleted its conversation
    // and answered after leaves the newer change alone.
    void aLateRefreshKeepsNewerChanges()
    {
        ApiTestEnv env;
        auto &home = env.container().get<HomeProvider>();
        waitForTask(home.getListConversation(kLabsWorkspace, {1, 20}));
        // The delay covers both refreshes and is long enough for the rename and the delete to
        // finish first.
        env.standin().faults().delay("GET", kList, 1500, 2);
        auto renamedLate = home.refreshConversationDetails(QStringLiteral("conv-101"), kLabsWorkspace);
        auto deletedLate = home.refreshConversationDetails(QStringLiteral("conv-102"), kLabsWorkspace);
        // One list load plus two refreshes makes three. Both refreshes must have arrived before
        // the changes are made, or they would not be older than them.
        QTRY_COMPARE(env.standin().requests("GET", kList).size(), 3);
        QVERIFY(waitForTask(home.updateConversation(QStringLiteral("conv-101"), kLabsWorkspace, QStringLiteral("Q3 summary"))));
        QVERIFY(waitForTask(home.deleteConversation(QStringLiteral("conv-102"), kLabsWorkspace)));
        waitForTask(std::move(renamedLate));
        waitForTask(std::move(deletedLate));
        // conv-102 must stay away. A plain merge would take it for a new entry and put it back at
        // the top.
        QCOMPARE(ids(home), (QStringList{QStringLiteral("conv-101"), QStringLiteral("conv-103"), QStringLiteral("conv-104")}));
        QCOMPARE(titles(home).first(), QStringLiteral("Q3 summary"));

        // A refresh asked after them merges as ever.
        home.updateConversationTitleLocally(QStringLiteral("conv-101"), QStringLiteral("Old"));
        waitForTask(home.refreshConversationDetails(QStringLiteral("conv-101"), kLabsWorkspace));
        QCOMPARE(titles(home).first(), QStringLiteral("Q3 summary"));
    }

    // Delete and rename change the list only when the service did it.
    void deleteAndRename()
    {
        ApiTestEnv env;
        auto &home = env.container().get<HomeProvider>();
        waitForTask(home.getListConversation(kLabsWorkspace, {1, 20}));

        // The spaces around the title are kept as given, not trimmed.
        QVERIFY(waitForTask(home.updateConversation(QStringLiteral("conv-101"), kLabsWorkspace, QStringLiteral(" Q3 "))));
        QCOMPARE(titles(home).first(), QStringLiteral(" Q3 "));
        env.standin().faults().failWith("PUT", QStringLiteral("/v1/conversation/:id"), 500);
        QVERIFY(!waitForTask(home.updateConversation(QStringLiteral("conv-101"), kLabsWorkspace, QStringLiteral("x"))));
        QCOMPARE(titles(home).first(), QStringLiteral(" Q3 "));

        QVERIFY(waitForTask(home.deleteConversation(QStringLiteral("conv-102"), kLabsWorkspace)));
        QCOMPARE(ids(home), (QStringList{QStringLiteral("conv-101"), QStringLiteral("conv-103"), QStringLiteral("conv-104")}));
        // The answer arrives and its outer status is true, but data.success is false. The delete
        // has to report failure from that inner flag and keep the entry.
        env.standin().route("DELETE", QStringLiteral("/v1/conversation/:id"), [](const standin::Request &) {
            return standin::Response::json(standin::Json::parse(R"({"data":{"success":false},"status":true})"));
        });
        QVERIFY(!waitForTask(home.deleteConversation(QStringLiteral("conv-101"), kLabsWorkspace)));
        QCOMPARE(ids(home).size(), 3);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included here as well.
// Without it the members that Q_OBJECT declares have no definition and linking fails.
KESTRUM_REGISTER_TEST(TestHomeProvider)
#include "tst_home_provider.moc"
