// The agents screen through both layouts' real screens: a burst of typing
// in the search field asks the service once, 500 ms after the last key; a
// card's switch sends the status alone and the card follows; a card's
// delete asks first, then the service deletes the agent, the layout tells
// it and the card goes.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/layout_app.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/agent/agent_cards_state.h"
#include "standin/server.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kCardsList = QStringLiteral("/v1/agent");
const QString kCardsItem = QStringLiteral("/v1/agent/:id");

class Layout : public testing::LayoutApp {
public:
    // Signed in with the service's own id of Minji: her agents' cards
    // offer her their switch.
    explicit Layout(DeviceType type)
        : LayoutApp(type, {.userId = testing::kMinjiId})
    {
    }

    bool open()
    {
        if (!mobile())
            return app().openDestination(QStringLiteral("agents"), QStringLiteral("desktopAgentScreen"))
                   && app().waitFor(QStringLiteral("desktopAgentCard"));
        if (!app().waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([&] { return app().app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = testing::itemsNamed(app().window().contentItem(), QStringLiteral("bottomTab"));
        return tabs.size() >= 4 && app().click(tabs.at(3)) && app().waitFor(QStringLiteral("agentCard"));
    }
    AgentCardsState *cards()
    {
        QQuickItem *screen = app().find(mobile() ? QStringLiteral("agentScreen") : QStringLiteral("desktopAgentScreen"));
        return screen ? screen->findChild<AgentCardsState *>() : nullptr;
    }
    QQuickItem *card(const QString &agentId)
    {
        const QString name = mobile() ? QStringLiteral("agentCard") : QStringLiteral("desktopAgentCard");
        for (QQuickItem *card : testing::itemsNamed(app().window().contentItem(), name)) {
            if (card->isVisible() && card->property("agentId").toString() == agentId)
                return card;
        }
        return nullptr;
    }
    QQuickItem *inCard(const QString &agentId, const QString &name)
    {
        QQuickItem *found = card(agentId);
        return found ? testing::firstVisible(found, name) : nullptr;
    }
    QString deleteControl() const { return mobile() ? QStringLiteral("agentDeleteButton") : QStringLiteral("agentDeleteIcon"); }

    // Away to the chat, and back to the agents: the phone's tab bar, or the
    // desktop's destinations (which make the screen anew).
    bool leave()
    {
        if (!mobile())
            return app().openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen"));
        const auto tabs = testing::itemsNamed(app().window().contentItem(), QStringLiteral("bottomTab"));
        return tabs.size() >= 4 && app().click(tabs.at(0)) && app().waitFor(QStringLiteral("homeContentPrompt"));
    }
    bool comeBack()
    {
        if (!mobile())
            return app().openDestination(QStringLiteral("agents"), QStringLiteral("desktopAgentScreen"));
        const auto tabs = testing::itemsNamed(app().window().contentItem(), QStringLiteral("bottomTab"));
        return tabs.size() >= 4 && app().click(tabs.at(3)) && app().waitFor(QStringLiteral("agentCard"));
    }

};

} // namespace

class TestAgentCards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchSwitchAndDelete_data()
    {
        testing::addDeviceTypeRows();
    }

    void searchSwitchAndDelete()
    {
        QFETCH(DeviceType, deviceType);
        Layout f(deviceType);
        QVERIFY(f.open());
        AgentCardsState *cards = f.cards();
        QVERIFY(cards);
        standin::Server &standin = f.app().standin();

        // Typed in bursts: one request, 500 ms after the last key.
        testing::drainEvents();
        const qsizetype before = standin.requests("GET", kCardsList).size();
        QVERIFY(f.app().click(QStringLiteral("agentSearchField")));
        testing::typeText(f.app().window(), QStringLiteral("Sa"));
        f.app().clock().advance(300);
        testing::typeText(f.app().window(), QStringLiteral("les"));
        QCOMPARE(cards->searchText(), QStringLiteral("Sales"));
        f.app().clock().advance(AgentCardsState::kSearchDelayMs - 1);
        testing::drainEvents();
        QCOMPARE(standin.requests("GET", kCardsList).size(), before);
        f.app().clock().advance(1);
        QTRY_COMPARE(standin.requests("GET", kCardsList).size(), before + 1);
        QCOMPARE(standin.requests("GET", kCardsList).constLast().queryValue(QStringLiteral("keyword")), QStringLiteral("Sales"));
        QTRY_COMPARE(cards->cards()->rowCount(), 1);

        // Switched off: the status alone, and the card follows.
        QTRY_VERIFY(f.inCard(QStringLiteral("agent-sales"), QStringLiteral("agentStatusSwitch")));
        QVERIFY(f.card(QStringLiteral("agent-sales"))->property("isActive").toBool());
        QVERIFY(f.app().click(f.inCard(QStringLiteral("agent-sales"), QStringLiteral("agentStatusSwitch"))));
        QTRY_COMPARE(standin.requests("PATCH", kCardsItem).size(), 1);
        QCOMPARE(QString::fromStdString(standin.requests("PATCH", kCardsItem).constFirst().json().dump()),
                 QStringLiteral(R"({"status":"inactive"})"));
        QTRY_VERIFY(!f.card(QStringLiteral("agent-sales"))->property("isActive").toBool());

        // Deleted after the question: told, and the card goes.
        QVERIFY(f.app().click(f.inCard(QStringLiteral("agent-sales"), f.deleteControl())));
        QVERIFY(f.app().waitFor(QStringLiteral("dialogPrimary")));
        QCOMPARE(standin.requests("DELETE", kCardsItem).size(), 0);
        QVERIFY(f.app().click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(standin.requests("DELETE", kCardsItem).size(), 1);
        ToastHelper &toasts = f.app().container().get<ToastHelper>();
        QTRY_VERIFY(toasts.count() > 0 && toasts.messageAt(toasts.count() - 1) == QStringLiteral("Agent deleted successfully"));
        QTRY_VERIFY(!f.card(QStringLiteral("agent-sales")));
    }

    // The screen opened again loads its first page as its search field
    // reads: the desktop's is made anew, empty, and lists every agent; the
    // phone's tab keeps its field, and so its search.
    void reopenedScreenLoadsItsSearch_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("search");
        QTest::newRow("desktop: made anew, without search") << DeviceType::Desktop << QString();
        QTest::newRow("handheld: the tab entered again keeps its search") << DeviceType::Mobile << QStringLiteral("Sales");
    }

    void reopenedScreenLoadsItsSearch()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, search);
        Layout f(deviceType);
        QVERIFY(f.open());
        standin::Server &standin = f.app().standin();
        const int all = f.cards()->cards()->rowCount();
        QVERIFY(all > 1);
        QVERIFY(f.app().click(QStringLiteral("agentSearchField")));
        testing::typeText(f.app().window(), QStringLiteral("Sales"));
        f.app().clock().advance(AgentCardsState::kSearchDelayMs);
        QTRY_COMPARE(f.cards()->cards()->rowCount(), 1);

        QVERIFY(f.leave());
        QVERIFY(testing::waitUntilStill(f.app().window()));
        testing::drainEvents();
        const qsizetype before = standin.requests("GET", kCardsList).size();
        QVERIFY(f.comeBack());
        QTRY_COMPARE(standin.requests("GET", kCardsList).size(), before + 1);
        QCOMPARE(standin.requests("GET", kCardsList).constLast().queryValue(QStringLiteral("keyword")), search);
        QTRY_COMPARE(f.cards()->searchText(), search);
        QTRY_COMPARE(f.cards()->cards()->rowCount(), search.isEmpty() ? all : 1);
        QVERIFY(testing::waitUntilStill(f.app().window()));
        QVERIFY(!testing::grabScreenshot(f.app().window(), QStringLiteral("agents-reopened-")
                                                               + (f.mobile() ? QStringLiteral("handheld") : QStringLiteral("desktop")))
                     .isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestAgentCards)
#include "tst_agent_cards.moc"
