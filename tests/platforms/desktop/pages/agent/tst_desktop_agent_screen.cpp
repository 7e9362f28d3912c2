// The agents destination through the real shell against the stand-in: a
// search, the second page, an agent switched off, a member added as a
// viewer in the share dialog; the detail dialog's Start chat, which only
// tells that it is coming soon; a name and a description over their limits,
// flagged and saved. Then the rules of the screen's state: a late page
// answer, a workspace switch, what a viewer is not offered, the role filter
// and the sort. And the screens as they look.

#include "app/state/app_root_state.h"
#include "app/storage/cache_auth.h"
#include "core/json.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/agent/agent_share_state.h"
#include "generated/l10n.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/home/chat/chat_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/agent/desktop_agent_form_provider.h"
#include "platforms/desktop/pages/agent/desktop_agent_screen_state.h"
#include "services/apis/agent/agent_api.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

using namespace kestrum;

namespace {

const QString kAgents = QStringLiteral("/v1/agent");

class AgentsFixture : public testing::SignedInApp {
public:
    explicit AgentsFixture(const QString &locale = QStringLiteral("en_US"))
        : SignedInApp({.locale = locale})
    {
        // Signed in as Minji by her own id, who created most of the agents.
        models::VerifyEmailResponse record = testing::signInRecord(testing::kMinjiToken, testing::kMinjiEmail);
        record.data->user->id = testing::kMinjiId;
        record.data->user->name = QStringLiteral("김민지");
        container().get<CacheAuth>().saveAuth(record);
    }


    QQuickItem *find(const QString &name, QQuickItem *below = nullptr)
    {
        for (QQuickItem *item : testing::itemsNamed(below ? below : window().contentItem(), name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    // The card of an agent, scrolled into view.
    QQuickItem *card(const QString &agentId)
    {
        // A card kept for the grid's reuse is hidden: it is nobody's card.
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), QStringLiteral("desktopAgentCard"))) {
            if (item->isVisible() && item->property("agentId").toString() == agentId) {
                testing::scrollIntoView(find(QStringLiteral("agentGrid")), item);
                return item;
            }
        }
        return nullptr;
    }
    QPoint centre(QQuickItem *item)
    {
        (void)window().grabWindow();
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    bool hover(QQuickItem *item)
    {
        if (!item)
            return false;
        QTest::mouseMove(&window(), centre(item) + QPoint(30, 30));
        QTest::mouseMove(&window(), centre(item));
        return true;
    }
    DesktopAgentScreenState *screen()
    {
        QQuickItem *view = find(QStringLiteral("desktopAgentScreen"));
        return view ? view->findChild<DesktopAgentScreenState *>() : nullptr;
    }
    // The share dialog's state, by its id in the dialog.
    AgentShareState *share()
    {
        QQuickItem *title = find(QStringLiteral("agentShareTitle"));
        QQmlContext *context = title ? qmlContext(title) : nullptr;
        return context ? qobject_cast<AgentShareState *>(context->objectForName(QStringLiteral("shareState")))
                       : nullptr;
    }
    int listRequests(const QString &key, const QString &value)
    {
        int count = 0;
        for (const auto &request : standin().requests("GET", kAgents)) {
            if (request.queryValue(key) == value)
                ++count;
        }
        return count;
    }

    // The agents destination from the sidebar, its first page shown.
    bool openAgents()
    {
        if (!openDestination(QStringLiteral("agents")))
            return false;
        return QTest::qWaitFor([this] {
            QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
            // The grid makes its cards a frame after its rows arrive.
            (void)window().grabWindow();
            return screen() && screen()->cards()->rowCount() == 16 && stack && !stack->property("busy").toBool()
                && !testing::itemsNamed(window().contentItem(), QStringLiteral("desktopAgentCard")).isEmpty();
        }, 10000);
    }
    // The card of an agent by its name.
    QQuickItem *cardNamed(const QString &name)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), QStringLiteral("desktopAgentCard"))) {
            if (item->isVisible() && item->property("name").toString() == name)
                return item;
        }
        return nullptr;
    }
    // An item of the agent form, scrolled into view.
    QQuickItem *formItem(const QString &name)
    {
        QQuickItem *item = find(name);
        if (item)
            testing::scrollIntoView(find(QStringLiteral("agentFormScroll")), item);
        return item;
    }
    DesktopAgentFormProvider *form()
    {
        QQuickItem *page = find(QStringLiteral("desktopAgentFormPage"));
        return page ? page->findChild<DesktopAgentFormProvider *>() : nullptr;
    }
    bool typeInto(QQuickItem *field, const QString &text)
    {
        if (!click(field))
            return false;
        testing::typeText(window(), text);
        return true;
    }
    // A notch of the mouse wheel over the centre of `item`, down (negative)
    // or up, waited out until the flickables under it stand still.
    bool wheel(QQuickItem *item, int notches)
    {
        const QPointF at = centre(item);
        QTest::mouseMove(&window(), at.toPoint());
        QWheelEvent event(at, window().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window(), &event);
        return QTest::qWaitFor([item] {
            for (QQuickItem *up = item; up; up = up->parentItem()) {
                if (up->inherits("QQuickFlickable") && up->property("moving").toBool())
                    return false;
            }
            return true;
        }, 5000);
    }

};

// Minji, who created most of the stand-in's agents, signed in.
void signInAsMinji(testing::ApiTestEnv &env)
{
    models::VerifyEmailResponse record = testing::signInRecord(testing::kMinjiToken, testing::kMinjiEmail);
    record.data->user->id = testing::kMinjiId;
    env.auth().saveAuth(record);
}

QStringList cardIds(const DesktopAgentScreenState &screen)
{
    QStringList ids;
    for (const auto &agent : screen.visibleAgents())
        ids << agent.id;
    return ids;
}

} // namespace

class TestDesktopAgentScreen : public QObject {
    Q_OBJECT

private slots:
    void throughTheShell()
    {
        AgentsFixture f;
        QVERIFY(f.openAgents());
        DesktopAgentScreenState *screen = f.screen();
        QCOMPARE(screen->countText(), QStringLiteral("18 agents"));
        QCOMPARE(screen->pageCount(), 2);

        // The detail dialog of a shared agent, its Share tab, the share dialog.
        // (The clicks from a card to the share dialog are the screens test's.)
        screen->openDetail(QStringLiteral("agent-hr"));
        QTRY_VERIFY(f.find(QStringLiteral("agentDetailName")));
        QCOMPARE(f.find(QStringLiteral("agentDetailName"))->property("text").toString(), QStringLiteral("HR 도우미"));
        QTRY_COMPARE(f.standin().requests("GET", QStringLiteral("/v1/agent/:id/members")).size(), qsizetype(1));
        screen->openShareDialog();
        QTRY_VERIFY(screen->hasShareDialog());
        QVERIFY(testing::waitUntilStill(f.window()));
        QTRY_VERIFY(f.share());
        QTRY_VERIFY(!f.share()->membersLoading());
        QTRY_COMPARE(f.share()->members()->rowCount(), 3);
        QCOMPARE(f.share()->agentId(), QStringLiteral("agent-hr"));

        // Searched, picked: added as a viewer.
        QVERIFY(f.typeInto(f.find(QStringLiteral("agentShareSearchField")), QStringLiteral("Daniel")));
        f.clock().advance(AgentShareState::kSearchDebounceMs);
        QTRY_VERIFY(f.find(QStringLiteral("agentShareResult")));
        QVERIFY(f.click(f.find(QStringLiteral("agentShareResult"))));
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/agent/:id/members")).size(), qsizetype(1));
        const auto added = f.standin().requests("POST", QStringLiteral("/v1/agent/:id/members")).first();
        QCOMPARE(QString::fromStdString(added.json().dump()),
                 QStringLiteral(R"({"entityId":"%1","entityType":"user","role":"viewer"})").arg(testing::kDanielId));
        QTRY_COMPARE(f.share()->members()->rowCount(), 4);
        auto &toasts = f.container().get<ToastHelper>();
        QTRY_COMPARE(toasts.messageAt(toasts.count() - 1), QStringLiteral("Member added successfully"));
        QVERIFY(!f.share()->resultsOpen());
        const QModelIndex daniel = f.share()->members()->index(3, 0);
        const auto roles = f.share()->members()->roleNames();
        QCOMPARE(daniel.data(roles.key("name")).toString(), QStringLiteral("Daniel Park"));
        QCOMPARE(daniel.data(roles.key("roleLabel")).toString(), QStringLiteral("Viewer"));

        QVERIFY(f.click(f.find(QStringLiteral("agentShareClose"))));
        QTRY_VERIFY(!screen->hasShareDialog());
        QVERIFY(f.click(f.find(QStringLiteral("agentDetailClose"))));
        QTRY_VERIFY(!screen->hasDetail());

        // A burst of typing asks once, 500 ms after the last key.
        const int before = f.standin().requests("GET", kAgents).size();
        testing::scrollIntoView(f.find(QStringLiteral("agentGrid")), f.find(QStringLiteral("desktopAgentCard")));
        QVERIFY(f.typeInto(f.find(QStringLiteral("agentSearchField")), QStringLiteral("writer")));
        QCOMPARE(screen->searchText(), QStringLiteral("writer"));
        f.clock().advance(499);
        testing::drainEvents();
        QCOMPARE(f.standin().requests("GET", kAgents).size(), before);
        f.clock().advance(1);
        QTRY_COMPARE(f.standin().requests("GET", kAgents).size(), before + 1);
        const auto searched = f.standin().requests("GET", kAgents).last();
        QCOMPARE(searched.queryValue(QStringLiteral("keyword")), QStringLiteral("writer"));
        QCOMPARE(searched.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(searched.queryValue(QStringLiteral("take")), QStringLiteral("16"));
        QTRY_COMPARE(cardIds(*screen), (QStringList{QStringLiteral("agent-writer2"), QStringLiteral("agent-writer")}));

        // Emptied: page 1 of all again; then the second page from the bar.
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&f.window(), Qt::Key_Backspace);
        f.clock().advance(500);
        QTRY_COMPARE(screen->cards()->rowCount(), 16);
        QVERIFY(f.click(f.find(QStringLiteral("page2"))));
        QTRY_COMPARE(screen->cards()->rowCount(), 2);
        QCOMPARE(f.standin().requests("GET", kAgents).last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(f.standin().requests("GET", kAgents).last().queryValue(QStringLiteral("keyword")), QString());
        // The page shown is not asked again.
        const int onPage2 = f.standin().requests("GET", kAgents).size();
        QVERIFY(f.click(f.find(QStringLiteral("previousPage"))));
        QTRY_COMPARE(screen->cards()->rowCount(), 16);
        QCOMPARE(f.standin().requests("GET", kAgents).size(), onPage2 + 1);

        // Switched off: one request with the status alone; the card follows.
        // The grid first lays out its new rows: until then a card can still
        // change the agent it shows.
        QVERIFY(testing::waitUntilStill(f.window()));
        QTRY_VERIFY(f.card(QStringLiteral("agent-sales")));
        QQuickItem *sales = f.card(QStringLiteral("agent-sales"));
        QVERIFY(sales->property("isActive").toBool());
        QVERIFY(f.click(f.find(QStringLiteral("agentStatusSwitch"), sales)));
        QTRY_COMPARE(f.standin().requests("PATCH", QStringLiteral("/v1/agent/:id")).size(), qsizetype(1));
        const auto patch = f.standin().requests("PATCH", QStringLiteral("/v1/agent/:id")).first();
        QCOMPARE(patch.path, QStringLiteral("/v1/agent/agent-sales"));
        QCOMPARE(QString::fromStdString(patch.json().dump()), QStringLiteral(R"({"status":"inactive"})"));
        QTRY_VERIFY(!f.card(QStringLiteral("agent-sales"))->property("isActive").toBool());
        // A viewer's card offers no switch and a dimmed delete.
        QQuickItem *writer = f.card(QStringLiteral("agent-writer"));
        QVERIFY(writer);
        QVERIFY(!f.find(QStringLiteral("agentStatusSwitch"), writer));
        QVERIFY(f.find(QStringLiteral("agentDeleteIcon"), writer)->property("disabled").toBool());
        // A screen reader hears whose each action is: the action, then the agent.
        const QString writerName = writer->property("name").toString();
        QVERIFY(!writerName.isEmpty());
        for (const char *action : {"agentEditIcon", "agentCopyIcon", "agentDeleteIcon"}) {
            QAccessibleInterface *node = nullptr;
            for (QQuickItem *part : f.find(QLatin1String(action), writer)->childItems()) {
                if (part->inherits("kestrum::ClickableItem"))
                    node = QAccessible::queryAccessibleInterface(part);
            }
            QVERIFY2(node, action);
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), action);
            QCOMPARE(node->text(QAccessible::Description), writerName);
        }
    }

    // Start chat, by mouse or by keyboard, closes the dialog and shows
    // "Coming Soon": no chat opens and the grid stays.
    void startChatIsComingSoon_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("en, mouse") << "en_US" << false;
        QTest::newRow("en, keyboard") << "en_US" << true;
        QTest::newRow("ko, keyboard") << "ko_KR" << true;
    }
    void startChatIsComingSoon()
    {
        QFETCH(QString, locale);
        QFETCH(bool, byKeyboard);
        AgentsFixture f(locale);
        QVERIFY(f.openAgents());
        QVERIFY(f.click(f.find(QStringLiteral("agentCardDescription"), f.card(QStringLiteral("agent-hr")))));
        QTRY_VERIFY(f.find(QStringLiteral("agentDetailStartChat")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *startChat = f.find(QStringLiteral("agentDetailStartChat"));
        QCOMPARE(startChat->property("label").toString(), S::current().agent_detail_btn_start_chat());
        auto &toasts = f.container().get<ToastHelper>();
        const int toastsBefore = toasts.count();
        // Requests of the chat: a conversation, a message, its stream.
        const auto chatRequests = [&f] {
            int count = 0;
            for (const auto &request : f.standin().requests()) {
                if (request.path.contains(QLatin1String("chat")) || request.path.contains(QLatin1String("conversation")))
                    ++count;
            }
            return count;
        };
        const int chatRequestsBefore = chatRequests();
        if (byKeyboard) {
            for (int presses = 0; presses < 80 && !startChat->hasActiveFocus(); ++presses)
                QTest::keyClick(&f.window(), Qt::Key_Tab);
            QVERIFY(startChat->hasActiveFocus());
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("agents-%1-detail-start-chat-focused").arg(locale.left(2)))
                         .isEmpty());
            QTest::keyClick(&f.window(), Qt::Key_Space);
        } else {
            QVERIFY(f.click(startChat));
        }
        QTRY_VERIFY(!f.find(QStringLiteral("agentDetailName")));
        QTRY_COMPARE(toasts.count(), toastsBefore + 1);
        QCOMPARE(toasts.messageAt(toasts.count() - 1), S::current().profile_coming_soon());
        QCOMPARE(toasts.messageAt(toasts.count() - 1),
                 locale == QLatin1String("en_US") ? QStringLiteral("Coming Soon") : QString::fromUtf8("준비 중입니다"));
        testing::drainEvents();
        QCOMPARE(f.container().get<DesktopNavigationProvider>().state().currentDestination,
                 DesktopNavigationDestinations::Agents);
        QVERIFY(f.find(QStringLiteral("desktopAgentScreen")));
        QVERIFY(!f.find(QStringLiteral("desktopChatScreen")));
        QVERIFY(!f.container().get<ChatProvider>().getPendingMessageToSend());
        QVERIFY(!f.container().get<DesktopNavigationProvider>().state().selectedConversationId);
        QCOMPARE(chatRequests(), chatRequestsBefore);
        QVERIFY(testing::waitUntilStill(f.window()));
        if (!byKeyboard || locale != QLatin1String("en_US")) {
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("agents-%1-start-chat-coming-soon").arg(locale.left(2)))
                         .isEmpty());
        }
    }

    // A name over 80 and a description over 300 characters are flagged in
    // red but do not hold the save back: both are sent as typed, trimmed.
    void overLongTextsStillSave_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void overLongTextsStillSave()
    {
        QFETCH(QString, locale);
        AgentsFixture f(locale);
        QVERIFY(f.openAgents());
        QVERIFY(f.click(f.find(QStringLiteral("agentNewButton"))));
        QTRY_VERIFY(f.form());
        QVERIFY(testing::waitUntilStill(f.window()));
        const QString name = QString(81, QLatin1Char('n'));
        const QString description = QString(301, QLatin1Char('d'));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentNameFieldInput")), name + QStringLiteral("  ")));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentDescriptionFieldInput")), description));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentInstructionsInput")), QStringLiteral("Answer briefly.")));
        QQuickItem *nameCounter = f.formItem(QStringLiteral("agentNameFieldCounter"));
        QQuickItem *descriptionCounter = f.formItem(QStringLiteral("agentDescriptionFieldCounter"));
        QTRY_COMPARE(nameCounter->property("text").toString(), QStringLiteral("83 / 80"));
        QCOMPARE(descriptionCounter->property("text").toString(), QStringLiteral("301 / 300"));
        QCOMPARE(nameCounter->property("color").value<QColor>(), QColor(0xF0, 0x44, 0x38));
        QCOMPARE(descriptionCounter->property("color").value<QColor>(), QColor(0xF0, 0x44, 0x38));
        // Typing goes on past the limit.
        QCOMPARE(f.find(QStringLiteral("agentNameFieldInput"))->property("text").toString(), name + QStringLiteral("  "));
        QVERIFY(f.find(QStringLiteral("agentFormSave"))->property("active").toBool());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("agent-form-%1-over-long-saves").arg(locale.left(2)))
                     .isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("agentFormSave"))));
        QTRY_COMPARE(f.standin().requests("POST", kAgents).size(), qsizetype(1));
        const standin::Json created = f.standin().requests("POST", kAgents).first().json();
        QCOMPARE(QString::fromStdString(created.value("name", std::string())), name);
        QCOMPARE(QString::fromStdString(created.value("description", std::string())), description);
        QTRY_VERIFY(!f.form());
        auto &toasts = f.container().get<ToastHelper>();
        QTRY_COMPARE(toasts.messageAt(toasts.count() - 1), S::current().agent_form_toast_created());
    }

    // Options turned on in the safety card while its own switch is off turn
    // it on, so Save sends them and none vanishes.
    void safetyOptionsTurnTheirCardOn()
    {
        AgentsFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openAgents());
        QVERIFY(f.click(f.find(QStringLiteral("agentNewButton"))));
        QTRY_VERIFY(f.form());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentNameFieldInput")), QStringLiteral("Guarded")));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentInstructionsInput")), QStringLiteral("Answer briefly.")));
        QQuickItem *cardSwitch = f.formItem(QStringLiteral("agentSafetyCardSwitch"));
        QVERIFY(cardSwitch);
        QVERIFY(!cardSwitch->property("value").toBool());
        QVERIFY(f.click(f.formItem(QStringLiteral("agentPromptInjectionRowSwitch"))));
        QTRY_VERIFY(cardSwitch->property("value").toBool());
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentBlockedWordsInput")), QStringLiteral("salary")));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.form()->view().value(QStringLiteral("keywordCount")).toInt(), 1);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("agent-form-en-safety-turned-on")).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("agentFormSave"))));
        QTRY_COMPARE(f.standin().requests("POST", kAgents).size(), qsizetype(1));
        const standin::Json guardrail = f.standin().requests("POST", kAgents).first().json().value("guardrailConfig", standin::Json());
        QVERIFY2(guardrail.is_object(), "no guardrails were sent");
        QCOMPARE(guardrail.value("enabled", false), true);
        QCOMPARE(guardrail.value("prompt_injection_detection", false), true);
        QCOMPARE(QString::fromStdString(guardrail["blocked_keywords"].dump()), QStringLiteral(R"(["salary"])"));
    }

    // Guardrails come back as they were saved: an agent made with two of
    // them (injection and a blocked word), the others left off, shows those
    // two again when it is edited, the denied topics and their empty list
    // off; saved again unchanged and edited once more, still two.
    void guardrailsComeBackAsSaved()
    {
        AgentsFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openAgents());
        QVERIFY(f.click(f.find(QStringLiteral("agentNewButton"))));
        QTRY_VERIFY(f.form());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentNameFieldInput")), QStringLiteral("Guarded")));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentInstructionsInput")), QStringLiteral("Answer briefly.")));
        QVERIFY(f.click(f.formItem(QStringLiteral("agentPromptInjectionRowSwitch"))));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentBlockedWordsInput")), QStringLiteral("salary")));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.form()->view().value(QStringLiteral("keywordCount")).toInt(), 1);
        QTRY_COMPARE(f.form()->view().value(QStringLiteral("safetyCount")).toInt(), 2);
        QVERIFY(f.click(f.find(QStringLiteral("agentFormSave"))));
        QTRY_VERIFY(!f.form());
        QTRY_VERIFY(f.find(QStringLiteral("agentSearchField")));

        for (int round = 0; round < 2; ++round) {
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(f.click(f.find(QStringLiteral("agentSearchField"))));
            QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
            testing::typeText(f.window(), QStringLiteral("Guarded"));
            f.clock().advance(DesktopAgentScreenState::kSearchDebounceMs);
            QTRY_VERIFY(f.cardNamed(QStringLiteral("Guarded")));
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(f.click(f.find(QStringLiteral("agentEditIcon"), f.cardNamed(QStringLiteral("Guarded")))));
            QTRY_VERIFY(f.form());
            QVERIFY(testing::waitUntilStill(f.window()));
            QCOMPARE(f.find(QStringLiteral("agentFormTitle"))->property("text").toString(), QStringLiteral("Edit agent"));
            QVERIFY2(!f.formItem(QStringLiteral("agentDeniedTopicsRowSwitch"))->property("value").toBool(),
                     "Denied Topics came back on");
            QVERIFY(f.formItem(QStringLiteral("agentBlockedWordsRowSwitch"))->property("value").toBool());
            QVERIFY(f.formItem(QStringLiteral("agentPromptInjectionRowSwitch"))->property("value").toBool());
            QCOMPARE(f.form()->view().value(QStringLiteral("safetyCount")).toInt(), 2);
            // A change, so Save sends the form: the description.
            QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentDescriptionFieldInput")), QStringLiteral("Round %1").arg(round)));
            QVERIFY(f.click(f.find(QStringLiteral("agentFormSave"))));
            QTRY_VERIFY(!f.form());
            QTRY_VERIFY(f.find(QStringLiteral("agentSearchField")));
        }
    }

    // The members popup shows on hover, fetched once, with " (you)" after
    // the signed-in person; pinned by a tap, it stays after the pointer leaves.
    void membersPopup()
    {
        AgentsFixture f;
        QVERIFY(f.openAgents());
        QQuickItem *icon = f.find(QStringLiteral("agentMembersIcon"), f.card(QStringLiteral("agent-hr")));
        QVERIFY(icon);
        QVERIFY(f.hover(icon));
        QTRY_COMPARE(f.screen()->popupAgentId(), QStringLiteral("agent-hr"));
        QTRY_VERIFY(f.find(QStringLiteral("agentMembersPopupYou")));
        QCOMPARE(f.standin().requests("GET", QStringLiteral("/v1/agent/:id/members")).last().queryValue(QStringLiteral("take")),
                 QStringLiteral("10"));
        QTest::mouseMove(&f.window(), QPoint(5, 5));
        QTRY_VERIFY(f.screen()->popupAgentId().isEmpty());
        QVERIFY(f.click(icon));
        QTest::mouseMove(&f.window(), QPoint(5, 5));
        testing::drainEvents();
        QCOMPARE(f.screen()->popupAgentId(), QStringLiteral("agent-hr"));
        QCOMPARE(f.standin().requests("GET", QStringLiteral("/v1/agent/:id/members")).size(), qsizetype(1));
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, QPoint(700, 40));
        QTRY_VERIFY(f.screen()->popupAgentId().isEmpty());
    }

    // A later request's page stays when an earlier one answers after it.
    void lateAnswerDropped()
    {
        testing::ApiTestEnv env;
        DesktopAgentScreenState screen(env.container());
        env.standin().faults().delay("GET", kAgents, 400);
        screen.goToPage(2);
        QTRY_COMPARE(env.standin().requests("GET", kAgents).size(), qsizetype(1));
        screen.goToPage(1);
        QTRY_COMPARE(screen.cards()->rowCount(), 16);
        const QStringList firstPage = cardIds(screen);
        // A request sent after both, answered later than the late one.
        env.standin().faults().delay("GET", kAgents, 500);
        api::AgentApi marker(env.container());
        models::ListAgentRequest request;
        testing::waitForTask(marker.getListAgent(request));
        testing::drainEvents();
        QCOMPARE(cardIds(screen), firstPage);
        QCOMPARE(screen.currentPage(), 1);
    }

    // Nothing of one workspace stays in the next: filters, page, search and
    // popup go, and the new workspace's first page is asked for.
    void workspaceSwitch()
    {
        testing::ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        DesktopAgentScreenState screen(env.container());
        screen.applyStatusFilter(DesktopAgentScreenUIModel::Active);
        QTRY_VERIFY(screen.cards()->rowCount() > 0);
        screen.membersHovered(QStringLiteral("agent-hr"), true);
        screen.openDetail(QStringLiteral("agent-hr"));
        screen.goToPage(2);
        screen.applyRoleFilter(DesktopAgentScreenUIModel::Owner);
        QTRY_COMPARE(env.container().get<AgentProvider>().state().currentPage, 2);
        const int asked = env.standin().requests("GET", kAgents).size();
        env.auth().saveOriginalWorkspace(testing::workspaceRecord(testing::kStudioWorkspace));
        QCOMPARE(screen.state(), DesktopAgentScreenUIModel::getDefault());
        QCOMPARE(screen.cards()->rowCount(), 0);
        // The new workspace's first page, with no filter.
        const auto firstPageOfStudio = [&] {
            const auto requests = env.standin().requests("GET", kAgents);
            for (qsizetype i = asked; i < requests.size(); ++i) {
                const auto &request = requests.at(i);
                if (request.header("X-Org-Id") == testing::kStudioWorkspace.toUtf8()
                    && request.queryValue(QStringLiteral("scope")).isEmpty())
                    return request.queryValue(QStringLiteral("page")) == QLatin1String("1")
                        && request.queryValue(QStringLiteral("status")).isEmpty();
            }
            return false;
        };
        QTRY_VERIFY(firstPageOfStudio());
    }

    // A viewer is offered neither delete nor sharing; nothing is sent.
    void viewerIsNotOffered()
    {
        testing::ApiTestEnv env;
        DesktopAgentScreenState screen(env.container());
        screen.fetchPage(1);
        QTRY_COMPARE(screen.cards()->rowCount(), 16);
        const auto roles = screen.cards()->roleNames();
        for (int row = 0; row < screen.cards()->rowCount(); ++row) {
            const QModelIndex card = screen.cards()->index(row, 0);
            if (card.data(roles.key("agentId")).toString() != QLatin1String("agent-legal"))
                continue;
            QVERIFY(!card.data(roles.key("isOwner")).toBool());
            QVERIFY(!card.data(roles.key("canEdit")).toBool());
            QVERIFY(!card.data(roles.key("isCreator")).toBool());
        }
        auto &dialogs = env.container().get<DialogHost>();
        screen.deleteAgent(QStringLiteral("agent-legal"));
        QCOMPARE(dialogs.count(), 0);
        screen.openDetail(QStringLiteral("agent-legal"));
        QVERIFY(!screen.detail().value(QStringLiteral("canShare")).toBool());
        QVERIFY(!screen.detail().value(QStringLiteral("isOwner")).toBool());
        screen.openShareDialog();
        QVERIFY(!screen.hasShareDialog());
        // The stand-in refuses a viewer's change too.
        auto &agents = env.container().get<AgentProvider>();
        models::AgentAddMemberRequest request{testing::kDanielId, QStringLiteral("user"), QStringLiteral("viewer")};
        QVERIFY(testing::waitForTask(agents.addAgentMember(QStringLiteral("agent-legal"), request)).has_value());
        QVERIFY(!testing::waitForTask(agents.deleteAgent(QStringLiteral("agent-legal"))));
    }

    // The Status and Role chips at 1366 x 768: each shows its label and an
    // arrow drawn at the size of the drive's filter arrows, both inside
    // the chip.
    void filterChipsShowTheirArrows_data() { testing::addLocaleRows(); }
    void filterChipsShowTheirArrows()
    {
        QFETCH(QString, locale);
        AgentsFixture f(locale);
        QVERIFY(f.openAgents());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("agents-%1-filter-chips").arg(locale.left(2))).isEmpty());
        for (const char *name : {"agentStatusFilter", "agentRoleFilter"}) {
            QQuickItem *chip = f.find(QString::fromLatin1(name));
            QVERIFY2(chip, name);
            const QRectF box = chip->mapRectToScene(QRectF(QPointF(), chip->size()));
            for (const char *part : {"filterButtonLabel", "filterButtonArrow"}) {
                QQuickItem *item = testing::itemsNamed(chip, QString::fromLatin1(part)).value(0);
                QVERIFY2(item, part);
                QVERIFY2(box.contains(item->mapRectToScene(QRectF(QPointF(), item->size()))), part);
            }
            QQuickItem *arrow = testing::itemsNamed(chip, QStringLiteral("filterButtonArrow")).value(0);
            QVERIFY2(arrow->width() >= 14 && arrow->height() >= 14, name);
        }
    }

    void roleFilterAndSort_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("sortActive");
        QTest::newRow("all, newest") << int(DesktopAgentScreenUIModel::AllRoles) << "" << "agent-translate" << false;
        QTest::newRow("all, oldest") << int(DesktopAgentScreenUIModel::AllRoles) << "direction:1"
                                     << "kestrumdefaultassistant01" << true;
        QTest::newRow("member, name") << int(DesktopAgentScreenUIModel::Member) << "field:1" << "kestrumdefaultassistant01"
                                      << true;
        QTest::newRow("owner, name z to a") << int(DesktopAgentScreenUIModel::Owner) << "direction:3" << "agent-design" << true;
    }
    void roleFilterAndSort()
    {
        testing::ApiTestEnv env;
        signInAsMinji(env);
        DesktopAgentScreenState screen(env.container());
        screen.fetchPage(1);
        QTRY_COMPARE(screen.cards()->rowCount(), 16);
        QFETCH(QString, sort);
        const int asked = env.standin().requests("GET", kAgents).size();
        QFETCH(int, role);
        screen.applyRoleFilter(role);
        if (sort == QLatin1String("direction:3"))
            screen.chooseSort(QStringLiteral("field:1"));
        if (!sort.isEmpty())
            screen.chooseSort(sort);
        QFETCH(QString, first);
        QCOMPARE(cardIds(screen).value(0), first);
        QFETCH(bool, sortActive);
        QCOMPARE(screen.sortActive(), sortActive);
        QCOMPARE(env.standin().requests("GET", kAgents).size(), asked);
        for (const auto &agent : screen.visibleAgents()) {
            if (screen.state().roleFilter == DesktopAgentScreenUIModel::Owner)
                QCOMPARE(agent.createdBy, testing::kMinjiId);
            if (screen.state().roleFilter == DesktopAgentScreenUIModel::Member)
                QVERIFY(agent.createdBy != testing::kMinjiId);
        }
    }

    // Through the shell: a new agent from a template with a theme avatar,
    // saved, shown first in the grid; edited again to add a blocked word
    // with guardrails on, saved; then offered by the composer's agent menu.
    void createAndEditAnAgent()
    {
        AgentsFixture f;
        QVERIFY(f.openAgents());
        QVERIFY(f.click(f.find(QStringLiteral("agentNewButton"))));
        QTRY_VERIFY(f.form());
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(f.find(QStringLiteral("agentFormTitle"))->property("text").toString(), QStringLiteral("New agent"));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentNameFieldInput")), QStringLiteral("Policy Guide")));
        QVERIFY(f.click(f.formItem(QStringLiteral("agentTemplate0"))));
        QTRY_VERIFY(f.form()->view().value(QStringLiteral("instructions")).toString().startsWith(
            QStringLiteral("You are the HR & People Assistant")));
        QVERIFY(f.click(f.formItem(QStringLiteral("agentAvatarBox"))));
        QTRY_VERIFY(f.find(QStringLiteral("agentAvatarTheme10")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.find(QStringLiteral("agentAvatarTheme10")))); // shield
        QTRY_VERIFY(f.find(QStringLiteral("agentAvatarEmoji")));
        QVERIFY(!f.find(QStringLiteral("agentAvatarTheme10")));
        QVERIFY(f.click(f.find(QStringLiteral("agentFormSave"))));
        QTRY_VERIFY(!f.form());
        const auto posted = f.standin().requests("POST", kAgents);
        QCOMPARE(posted.size(), qsizetype(1));
        const standin::Json created = posted.first().json();
        QCOMPARE(QString::fromStdString(created.value("name", std::string())), QStringLiteral("Policy Guide"));
        QCOMPARE(QString::fromStdString(created.value("avatar", std::string())),
                 QStringLiteral("avatar_agent/1/agent_theme_shield.png"));
        const QString prompt = QString::fromStdString(created.value("instructionPrompt", std::string()));
        QVERIFY2(prompt.startsWith(QStringLiteral("You are the HR & People Assistant for {{COMPANY_NAME}}."))
                     && prompt.contains(QStringLiteral("{{REGION}}")),
                 qPrintable(prompt.left(200)));
        QCOMPARE(f.standin().requests("PUT", QStringLiteral("/storage/*key")).size(), qsizetype(1));
        // The grid is back on page 1; the stand-in lists the new agent last,
        // so it is searched for.
        QTRY_VERIFY(f.find(QStringLiteral("agentSearchField")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.typeInto(f.find(QStringLiteral("agentSearchField")), QStringLiteral("Policy")));
        f.clock().advance(DesktopAgentScreenState::kSearchDebounceMs);
        QTRY_VERIFY(f.cardNamed(QStringLiteral("Policy Guide")));

        // Edited: guardrails on and a blocked word.
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.find(QStringLiteral("agentEditIcon"), f.cardNamed(QStringLiteral("Policy Guide")))));
        QTRY_VERIFY(f.form());
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(f.find(QStringLiteral("agentFormTitle"))->property("text").toString(), QStringLiteral("Edit agent"));
        QVERIFY(f.click(f.formItem(QStringLiteral("agentSafetyCardSwitch"))));
        QTRY_VERIFY(f.form()->view().value(QStringLiteral("guardrailsEnabled")).toBool());
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentBlockedWordsInput")), QStringLiteral("salary")));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.form()->view().value(QStringLiteral("keywordCount")).toInt(), 1);
        QVERIFY(f.click(f.find(QStringLiteral("agentFormSave"))));
        QTRY_VERIFY(!f.form());
        const auto patched = f.standin().requests("PATCH", QStringLiteral("/v1/agent/:id"));
        QCOMPARE(patched.size(), qsizetype(1));
        const standin::Json guardrail = patched.first().json().value("guardrailConfig", standin::Json());
        QCOMPARE(QString::fromStdString(guardrail.dump()),
                 QStringLiteral(R"({"enabled":true,"max_input_length":0,"prompt_injection_detection":false,)"
                                R"("blocked_keywords":["salary"],"denied_topics":[],"custom_rules":[],"pii_handling":[]})"));
        QTRY_VERIFY(f.cardNamed(QStringLiteral("Policy Guide")));

        // The composer's agent menu offers it.
        QVERIFY(f.click(f.find(QStringLiteral("sidebarItem_chat"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopChatScreen")));
        const auto offered = [&] {
            QQuickItem *prompt = f.find(QStringLiteral("chatPrompt"), f.find(QStringLiteral("desktopChatScreen")));
            QObject *composer = prompt ? prompt->property("composer").value<QObject *>() : nullptr;
            if (!composer)
                return false;
            for (const QVariant &agent : composer->property("agents").toList()) {
                if (agent.toMap().value(QStringLiteral("name")).toString() == QLatin1String("Policy Guide"))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(offered());
    }

    // The composer's "new agent" request opens the create form; the
    // detail dialog's Edit opens the edit form.
    void formRequests()
    {
        AgentsFixture f;
        QVERIFY(f.openAgents());
        f.container().get<DesktopNavigationProvider>().openCreateAgent();
        QTRY_VERIFY(f.form());
        QVERIFY(!f.container().get<DesktopNavigationProvider>().state().shouldOpenCreateAgentForm);
        QCOMPARE(f.find(QStringLiteral("agentFormTitle"))->property("text").toString(), QStringLiteral("New agent"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.find(QStringLiteral("agentFormBack"))));
        QTRY_VERIFY(!f.form());
        // The dialog's Edit, through its state: an offscreen click into the
        // dialog reaches the grid under it, where a card's edit icon must
        // not act while the dialog is open.
        f.screen()->openDetail(QStringLiteral("agent-hr"));
        QTRY_VERIFY(f.find(QStringLiteral("agentDetailEdit")));
        QVERIFY(f.find(QStringLiteral("agentDetailEdit"))->property("enabled").toBool());
        f.screen()->openEditForm(QStringLiteral("agent-sales"));
        testing::drainEvents();
        QVERIFY(!f.form());
        f.screen()->editDetailAgent();
        QTRY_VERIFY(f.form());
        QCOMPARE(f.form()->view().value(QStringLiteral("name")).toString(), QStringLiteral("HR 도우미"));
        QVERIFY(!f.screen()->hasDetail());
    }

    void wheelOverInstructions_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("empty") << false;
        QTest::newRow("template") << true;
    }
    // The wheel over the instructions box scrolls the box while it has more
    // to show that way, then the form around it: down at the box's end, and
    // up once a long text is back at its start; an empty box hands every
    // notch to the form.
    void wheelOverInstructions()
    {
        QFETCH(bool, filled);
        AgentsFixture f;
        QVERIFY(f.openAgents());
        QVERIFY(f.click(f.find(QStringLiteral("agentNewButton"))));
        QTRY_VERIFY(f.form());
        QVERIFY(testing::waitUntilStill(f.window()));
        if (filled) {
            QVERIFY(f.click(f.formItem(QStringLiteral("agentTemplate0"))));
            QTRY_VERIFY(!f.form()->view().value(QStringLiteral("instructions")).toString().isEmpty());
        }
        QQuickItem *input = f.find(QStringLiteral("agentInstructionsInput"));
        QQuickItem *page = f.find(QStringLiteral("agentFormScroll"));
        QVERIFY(input && page);
        // The box's own flickable, the nearest around the text.
        QQuickItem *box = input->parentItem();
        while (box && !box->inherits("QQuickFlickable"))
            box = box->parentItem();
        QVERIFY(box && box != page);
        testing::scrollIntoView(page, box);
        QVERIFY(testing::waitUntilStill(f.window()));
        const auto contentY = [](QQuickItem *flickable) { return flickable->property("contentY").toReal(); };
        const auto boxAtEnd = [&] {
            return contentY(box) + box->height() >= box->property("contentHeight").toReal() - 1;
        };
        // A chosen template leaves the cursor, and so the box, at its end.
        QVERIFY(boxAtEnd());
        QCOMPARE(contentY(box) > 0, filled);

        // Down: the box has nothing more below, so the form moves.
        qreal pageY = contentY(page);
        QVERIFY(pageY > 0);
        QVERIFY(f.wheel(box, -1));
        QVERIFY2(contentY(page) > pageY, "the form did not scroll");
        QVERIFY(boxAtEnd());

        // Up: the box back to its start first, then the form.
        pageY = contentY(page);
        int notches = 0;
        while (contentY(page) == pageY && notches++ < 30) {
            const qreal boxY = contentY(box);
            QVERIFY(f.wheel(box, 1));
            if (boxY > 0) {
                QVERIFY(contentY(box) < boxY);
                QCOMPARE(contentY(page), pageY);
            }
        }
        QVERIFY2(contentY(page) < pageY, "the form did not scroll back");
        QCOMPARE(notches > 1, filled);
        QCOMPARE(contentY(box), 0.0);
    }

    // An edited agent with a change asks before leaving; Cancel keeps it.
    void discardDialog()
    {
        AgentsFixture f;
        QVERIFY(f.openAgents());
        f.screen()->openEditForm(QStringLiteral("agent-hr"));
        QTRY_VERIFY(f.form());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.find(QStringLiteral("agentFormCancel"))));
        QTRY_VERIFY(!f.form()); // nothing changed: left at once
        f.screen()->openEditForm(QStringLiteral("agent-hr"));
        QTRY_VERIFY(f.form());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.typeInto(f.formItem(QStringLiteral("agentNameFieldInput")), QStringLiteral("!")));
        QVERIFY(f.click(f.find(QStringLiteral("agentFormBack"))));
        QTRY_COMPARE(f.container().get<DialogHost>().count(), 1);
        QVERIFY(f.form());
    }

    void formScreens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    // The form's sections as they look, with a template, a theme, guardrail
    // entries and a personal-data rule.
    void formScreens()
    {
        QFETCH(QString, locale);
        AgentsFixture f(locale);
        QVERIFY(f.openAgents());
        const QString prefix = QStringLiteral("agent-form-") + locale.left(2);
        f.screen()->openCreateForm();
        QTRY_VERIFY(f.form());
        DesktopAgentFormProvider *form = f.form();
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-empty")).isEmpty());
        form->setName(QString(82, QLatin1Char('n')));
        form->chooseTemplate(0);
        form->chooseTheme(10);
        form->setGuardrailsEnabled(true);
        form->setKeywordInput(QStringLiteral("salary"));
        form->addKeyword();
        form->setTopicInput(QStringLiteral("Politics"));
        form->addTopic();
        form->addPiiRule(3);
        form->setTool(0, true);
        QVERIFY(f.click(f.formItem(QStringLiteral("agentAvatarBox"))));
        QTRY_VERIFY(f.find(QStringLiteral("agentAvatarTheme0")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-identity")).isEmpty());
        // A click outside the panel closes it and reaches nothing under it.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, QPoint(1300, 740));
        QTRY_VERIFY(!f.find(QStringLiteral("agentAvatarTheme0")));
        QCOMPARE(form->view().value(QStringLiteral("avatarEmoji")).toString(), QStringLiteral("\U0001F6E1\uFE0F"));
        for (const QString &section : {QStringLiteral("agentModelSection"), QStringLiteral("agentSafetyCard"),
                                       QStringLiteral("agentPiiType0"), QStringLiteral("agentMemoryCard")}) {
            QVERIFY(f.formItem(section));
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-") + section).isEmpty());
        }
        QVERIFY(f.click(f.formItem(QStringLiteral("agentPiiType0"))));
        QTRY_VERIFY(f.find(QStringLiteral("agentPiiType0Option0")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-pii-dropdown")).isEmpty());
    }

    // An agent of Minji's shared with nobody yet: her own row stays at the
    // top as the owner's once a member is added, in both languages.
    void ownerStaysAfterAnAdd_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void ownerStaysAfterAnAdd()
    {
        QFETCH(QString, locale);
        AgentsFixture f(locale);
        QVERIFY(f.openAgents());
        QVERIFY(f.click(f.find(QStringLiteral("agentCardDescription"), f.card(QStringLiteral("agent-ops")))));
        QTRY_VERIFY(f.find(QStringLiteral("agentDetailTab1")));
        QVERIFY(testing::waitUntilStill(f.window()));
        // The Share tab is chosen on the dialog, as in the screens test: a
        // click on the tab lands on the grid under the dialog here.
        QObject *dialog = f.find(QStringLiteral("desktopAgentScreen"))->findChild<QObject *>(QStringLiteral("agentDetailDialog"));
        QVERIFY(dialog);
        dialog->setProperty("tab", 1);
        QTRY_VERIFY(f.find(QStringLiteral("agentShareAddPeople")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.find(QStringLiteral("agentShareAddPeople"))));
        QTRY_VERIFY(f.share() && !f.share()->membersLoading());
        QCOMPARE(f.share()->agentId(), QStringLiteral("agent-ops"));
        QTRY_VERIFY(f.find(QStringLiteral("agentShareSelfRow")));
        QCOMPARE(f.share()->members()->rowCount(), 0);

        QVERIFY(f.typeInto(f.find(QStringLiteral("agentShareSearchField")), QStringLiteral("Daniel")));
        f.clock().advance(AgentShareState::kSearchDebounceMs);
        QTRY_VERIFY(f.find(QStringLiteral("agentShareResult")));
        QVERIFY(f.click(f.find(QStringLiteral("agentShareResult"))));
        QTRY_COMPARE(f.share()->members()->rowCount(), 1);
        QTRY_VERIFY(f.find(QStringLiteral("agentShareMemberRow")));
        QQuickItem *self = f.find(QStringLiteral("agentShareSelfRow"));
        QVERIFY(self);
        QCOMPARE(self->property("memberName").toString(), QStringLiteral("김민지"));
        QCOMPARE(self->property("roleText").toString(), S::current().user_role_owner());
        // The rows of the dialog's list, once the list has placed them.
        QTRY_VERIFY(f.find(QStringLiteral("agentShareMemberRow"), self->parentItem()));
        (void)f.window().grabWindow();
        QVERIFY(self->y() < f.find(QStringLiteral("agentShareMemberRow"), self->parentItem())->y());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("agents-") + locale.left(2) + QStringLiteral("-share-owner-kept")).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("agentShareClose"))));
    }

    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void screens()
    {
        QFETCH(QString, locale);
        AgentsFixture f(locale);
        QVERIFY(f.openAgents());
        const QString prefix = QStringLiteral("agents-") + locale.left(2);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-grid")).isEmpty());
        f.screen()->openDetail(QStringLiteral("agent-hr"));
        QTRY_VERIFY(f.find(QStringLiteral("agentDetailName")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(f.find(QStringLiteral("agentDetailName"))->property("text").toString(), QStringLiteral("HR 도우미"));
        QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-detail")).isEmpty());
        // The Share tab (chosen on the dialog: a click on the tab lands on
        // the grid under the dialog in the offscreen test window).
        QObject *dialog = f.find(QStringLiteral("desktopAgentScreen"))->findChild<QObject *>(QStringLiteral("agentDetailDialog"));
        QVERIFY(dialog);
        dialog->setProperty("tab", 1);
        QTRY_VERIFY(f.find(QStringLiteral("agentShareAddPeople")));
        QTRY_VERIFY(!f.screen()->shareTabLoading());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-detail-share")).isEmpty());
        QCOMPARE(f.screen()->shareTabRows()->rowCount(), 3);
        QVERIFY(f.find(QStringLiteral("agentShareAddPeople")));
        f.screen()->openShareDialog();
        QTRY_VERIFY(f.find(QStringLiteral("agentShareMemberRow")));
        QVERIFY(f.typeInto(f.find(QStringLiteral("agentShareSearchField")), QStringLiteral("a")));
        f.clock().advance(AgentShareState::kSearchDebounceMs);
        QTRY_VERIFY(f.find(QStringLiteral("agentShareResult")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-share")).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("agentShareClose"))));
        QTRY_VERIFY(!f.screen()->hasShareDialog());
        f.screen()->closeDetail();
        QTRY_VERIFY(!f.find(QStringLiteral("agentDetailName")));
        QVERIFY(f.hover(f.find(QStringLiteral("agentMembersIcon"), f.card(QStringLiteral("agent-hr")))));
        QTRY_VERIFY(f.find(QStringLiteral("agentMembersPopupRow")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), prefix + QStringLiteral("-popup")).isEmpty());
    }

    // The share dialog's member search results stand on the dropdowns'
    // card: a light border round them and a shadow under them, so the
    // member list they lie over does not seem to run on under them.
    void shareResultsStandOnACard_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void shareResultsStandOnACard()
    {
        QFETCH(QString, locale);
        AgentsFixture f(locale);
        QVERIFY(f.openAgents());
        f.screen()->openDetail(QStringLiteral("agent-hr"));
        QTRY_VERIFY(f.find(QStringLiteral("agentDetailName")));
        f.screen()->openShareDialog();
        QTRY_VERIFY(f.find(QStringLiteral("agentShareMemberRow")));
        QVERIFY(f.typeInto(f.find(QStringLiteral("agentShareSearchField")), QStringLiteral("a")));
        f.clock().advance(AgentShareState::kSearchDebounceMs);
        QTRY_VERIFY(f.find(QStringLiteral("agentShareResult")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *results = f.find(QStringLiteral("agentShareResults"));
        QVERIFY(results);
        const QRectF card = results->mapRectToScene(QRectF(0, 0, results->width(), results->height()));
        const QColor white = testing::pixelAt(f.window(), QPointF(card.center().x(), card.top() + 2));
        // The border's column, wherever the dialog's half pixel puts it.
        QColor edge = white;
        for (qreal dx = -1; dx <= 2; ++dx) {
            const QColor at = testing::pixelAt(f.window(), QPointF(card.left() + dx, card.center().y()));
            if (at.lightness() < edge.lightness())
                edge = at;
        }
        const QColor under = testing::pixelAt(f.window(), QPointF(card.center().x(), card.bottom() + 1.5));
        QCOMPARE(white, QColor(Qt::white));
        QVERIFY2(edge.lightness() < white.lightness() - 8, qPrintable(edge.name()));
        QVERIFY2(under.lightness() < white.lightness(), qPrintable(under.name()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("agents-%1-share-results").arg(locale.left(2))).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopAgentScreen)
#include "tst_desktop_agent_screen.moc"
