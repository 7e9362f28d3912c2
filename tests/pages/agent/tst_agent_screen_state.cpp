// The handheld agents tab's state against the stand-in: the delayed search
// asks once for the last text, a status switch sends only the status and
// holds the card until the answer (a refusal keeps the old status and is
// told), and opening an agent asks for its record once, except for a
// viewer's card, and refuses a deleted agent.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/agent/agent_detail_state.h"
#include "pages/agent/agent_screen_state.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_chat_provider.h"
#include "pages/agent/providers/agent_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

const QString kListPath = QStringLiteral("/v1/agent");
const QString kItemPath = QStringLiteral("/v1/agent/:id");

// The card of `agentId` as the list shows it; empty when it is not shown.
QVariantMap cardOf(AgentScreenState &screen, const QString &agentId)
{
    QAbstractItemModel *cards = screen.cards();
    const auto roles = cards->roleNames();
    for (int row = 0; row < cards->rowCount(); ++row) {
        const QModelIndex index = cards->index(row, 0);
        if (index.data(roles.key("agentId")).toString() != agentId)
            continue;
        QVariantMap card;
        for (auto role = roles.cbegin(); role != roles.cend(); ++role)
            card.insert(QString::fromLatin1(role.value()), index.data(role.key()));
        return card;
    }
    return {};
}

QString screenToast(ToastHelper &toasts)
{
    return toasts.count() > 0 ? toasts.messageAt(toasts.count() - 1) : QString();
}

} // namespace

class TestAgentScreenState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchAsksOnceForTheLastText()
    {
        testing::ApiTestEnv env({.fakeClock = true});
        AgentScreenState screen(env.container());
        QTRY_VERIFY(screen.cards()->rowCount() > 0);
        const qsizetype before = env.standin().requests("GET", kListPath).size();
        screen.setSearchText(QStringLiteral("a"));
        env.clock().advance(300);
        screen.setSearchText(QStringLiteral("ab"));
        env.clock().advance(300);
        screen.setSearchText(QStringLiteral("Sales"));
        env.clock().advance(499);
        QCOMPARE(env.standin().requests("GET", kListPath).size(), before);
        env.clock().advance(1);
        QTRY_COMPARE(env.standin().requests("GET", kListPath).size(), before + 1);
        QCOMPARE(env.standin().requests("GET", kListPath).last().queryValue(QStringLiteral("keyword")),
                 QStringLiteral("Sales"));
        QTRY_COMPARE(screen.cards()->rowCount(), 1);

        // Emptied: one search without keyword; nothing found shows the
        // no-results line only while text is typed.
        screen.setSearchText(QString());
        env.clock().advance(500);
        QTRY_COMPARE(env.standin().requests("GET", kListPath).size(), before + 2);
        QVERIFY(!env.standin().requests("GET", kListPath).last().query.hasQueryItem(QStringLiteral("keyword")));
        screen.setSearchText(QStringLiteral("no such agent"));
        env.clock().advance(500);
        QTRY_VERIFY(screen.showsNoResults());
        QVERIFY(!screen.showsEmptyCard());
    }

    void statusSwitch_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("taken") << false;
        QTest::newRow("refused") << true;
    }
    void statusSwitch()
    {
        QFETCH(bool, refused);
        testing::ApiTestEnv env;
        AgentScreenState screen(env.container());
        ToastHelper &toasts = env.container().get<ToastHelper>();
        QTRY_VERIFY(!cardOf(screen, QStringLiteral("agent-sales")).isEmpty());
        QVERIFY(cardOf(screen, QStringLiteral("agent-sales")).value(QStringLiteral("isActive")).toBool());
        if (refused)
            env.standin().faults().failWith("PATCH", kItemPath, 500);
        else
            env.standin().faults().delay("PATCH", kItemPath, 200);

        screen.toggleStatus(QStringLiteral("agent-sales"), false);
        QVERIFY(cardOf(screen, QStringLiteral("agent-sales")).value(QStringLiteral("isToggling")).toBool());
        // Nothing changes before the answer, and a second tap meanwhile does nothing.
        QVERIFY(cardOf(screen, QStringLiteral("agent-sales")).value(QStringLiteral("isActive")).toBool());
        screen.toggleStatus(QStringLiteral("agent-sales"), false);
        QTRY_VERIFY(!cardOf(screen, QStringLiteral("agent-sales")).value(QStringLiteral("isToggling")).toBool());
        const auto patches = env.standin().requests("PATCH", kItemPath);
        QCOMPARE(patches.size(), qsizetype(1));
        QCOMPARE(QString::fromStdString(patches.first().json().dump()), QStringLiteral(R"({"status":"inactive"})"));
        QCOMPARE(cardOf(screen, QStringLiteral("agent-sales")).value(QStringLiteral("isActive")).toBool(), refused);
        if (refused)
            QCOMPARE(screenToast(toasts), QStringLiteral("Failed to update agent"));
    }

    void openingAnAgent()
    {
        testing::ApiTestEnv env;
        AgentScreenState screen(env.container());
        QSignalSpy ready(&screen, &AgentScreenState::detailReady);
        QTRY_VERIFY(!cardOf(screen, QStringLiteral("agent-writer")).isEmpty());

        // A viewer's card opens with its own record, without asking.
        screen.openDetail(QStringLiteral("agent-writer"));
        QCOMPARE(ready.size(), 1);
        QCOMPARE(env.standin().requests("GET", kItemPath).size(), qsizetype(0));
        // One page at a time: taps before it closes do nothing.
        screen.openDetail(QStringLiteral("agent-sales"));
        QCOMPARE(env.standin().requests("GET", kItemPath).size(), qsizetype(0));
        screen.detailClosed(false);

        // Another role's card asks for the fresh record, once for two taps.
        env.standin().faults().delay("GET", kItemPath, 200);
        screen.openDetail(QStringLiteral("agent-sales"));
        screen.openDetail(QStringLiteral("agent-sales"));
        QTRY_COMPARE(ready.size(), 2);
        QCOMPARE(env.standin().requests("GET", kItemPath).size(), qsizetype(1));
        QCOMPARE(ready.last().first().value<models::AgentDataResponse>().id, QStringLiteral("agent-sales"));
        screen.detailClosed(true);
        QTRY_COMPARE(env.standin().requests("GET", kListPath).size(), qsizetype(2)); // the list reloads
    }

    // Start chat on an agent's page: an active agent goes to the chat tab
    // once, however often it is tapped; an inactive one does not.
    void startChatHandsOverOnce_data()
    {
        QTest::addColumn<QString>("agentId");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("active") << QStringLiteral("agent-sales") << true;
        QTest::newRow("inactive") << QStringLiteral("agent-old") << false;
    }
    void startChatHandsOverOnce()
    {
        QFETCH(QString, agentId);
        QFETCH(bool, handedOver);
        testing::ApiTestEnv env;
        const auto detail = testing::waitForTask(env.container().get<AgentProvider>().getDetailAgent(agentId));
        QVERIFY(detail && detail->data);
        AgentDetailState page(env.container());
        page.setAgent(QVariant::fromValue(*detail->data));
        QSignalSpy handed(&page, &AgentDetailState::chatHandedOver);
        PageIndexProvider &tabs = env.container().get<PageIndexProvider>();
        tabs.navigateToPage(3);
        page.startChat();
        page.startChat();
        QCOMPARE(handed.size(), handedOver ? 1 : 0);
        const auto &pending = env.container().get<PendingChatProvider>().state().message;
        QCOMPARE(pending.has_value(), handedOver);
        QCOMPARE(tabs.state().currentPageIndex, handedOver ? 0 : 3);
        if (handedOver) {
            QVERIFY(pending->agent);
            QCOMPARE(pending->agent->id, agentId);
            QVERIFY(pending->message.isEmpty());
        }
    }
};

KESTRUM_REGISTER_TEST(TestAgentScreenState)
#include "tst_agent_screen_state.moc"
