// The chat destination through the real root view: signed in to the
// stand-in, the sidebar opens the chat, a prompt typed in the composer
// streams its agent answer to the end, and a second answer is stopped
// halfway. Screens are grabbed mid-stream and complete in both languages.

#include "core/json.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/answer_pieces.h"
#include "harness/event_loop.h"
#include "harness/fast_animations.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/stepped_animations.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_content_state.h"
#include "pages/home/chat/chat_canvas_state.h"
#include "widgets/sources/agent_citations.h"
#include "platforms/desktop/pages/chat/chat_screen_state.h"
#include "pages/home/conversation_list_model.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "services/chat_engine/agent_chat_session.h"
#include "widgets/commons/toast_helper.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

using namespace kestrum;

namespace {

class ChatFixture {
public:
    QQuickWindow &window() { return m_app.window(); }
    standin::Server &standin() { return m_app.standin(); }
    core::Container &container() { return m_app.container(); }
    QQuickItem *root() { return m_app.app().find(QStringLiteral("appNavigator")); }
    testing::TestApp &app() { return m_app.app(); }
    QQuickItem *item(const QString &name)
    {
        const QList<QQuickItem *> found = testing::itemsNamed(root(), name);
        for (QQuickItem *candidate : found) {
            if (candidate->isVisible())
                return candidate;
        }
        return found.isEmpty() ? nullptr : found.constFirst();
    }
    ChatContentState *content()
    {
        QQuickItem *view = item(QStringLiteral("desktopChatContent"));
        return view ? view->findChild<ChatContentState *>(QStringLiteral("chatContentState")) : nullptr;
    }
    bool click(QQuickItem *target) { return testing::clickItem(window(), target); }
    testing::SignedInApp &signedIn() { return m_app; }

    // Runs the event loop and the app's clock (reveal ticks, delays) until
    // `done` holds. (A long answer's reveal takes many looks, each slow on a
    // loaded machine and when answers come late: up to a minute.)
    bool settle(const std::function<bool()> &done, int timeoutMs = 60000)
    {
        return m_app.clock().advanceUntil(done, 32, timeoutMs);
    }

    // The bubble states of the assistant's answers, oldest first.
    QList<agentview::AgentBubbleState *> answers()
    {
        QList<agentview::AgentBubbleState *> found;
        for (QQuickItem *bubble : testing::itemsNamed(root(), QStringLiteral("agentChatBubble"))) {
            auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
            if (state && !state->isUser())
                found.append(state);
        }
        return found;
    }

    // Switches to `locale` and opens the chat from the sidebar, as a click
    // does once the shell is laid out; true once the screen has come in.
    bool enterChat(const QString &locale)
    {
        container().get<LocaleController>().setLocale(locale);
        if (!QTest::qWaitFor([&] { return item(QStringLiteral("sidebarItem_chat")) != nullptr; }, 10000)
            || !QTest::qWaitFor([&] { return !root()->property("busy").toBool(); }, 10000))
            return false;
        testing::drainEvents();
        (void)window().grabWindow(); // the shell is laid out where it will be clicked
        click(item(QStringLiteral("sidebarItem_chat")));
        return QTest::qWaitFor([&] {
            QQuickItem *screen = item(QStringLiteral("desktopChatScreen"));
            return content() && screen && screen->opacity() == 1;
        }, 10000);
    }

    // Puts a prompt into the composer's field and presses Enter.
    void ask(const QString &prompt)
    {
        QQuickItem *field = item(QStringLiteral("composerField"));
        click(field);
        field->setProperty("text", prompt);
        QTest::keyClick(&window(), Qt::Key_Return);
    }

private:
    testing::SignedInApp m_app;
};

} // namespace

class TestChatScreenEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A conversation with an agent, reopened from the list, names that
    // agent in its composer (locked, as every opened conversation is), and
    // its next prompt goes to that agent; a conversation of the assistant
    // opened after it names the chat again.
    void aReopenedAgentConversationNamesItsAgent()
    {
        ChatFixture f;
        QVERIFY(f.enterChat(QStringLiteral("en_US")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.item(QStringLiteral("agentSelector"))));
        QTRY_VERIFY(f.content()->composer() && f.content()->composer()->isAgentMode());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.item(QStringLiteral("agentSelector"))));
        const auto hr = [&f] { return testing::firstVisible(f.window().contentItem(), QStringLiteral("agentRow_agent-hr")); };
        QTRY_VERIFY(hr());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(hr()));
        QTRY_COMPARE(f.content()->composer()->agentId(), QStringLiteral("agent-hr"));
        const QString agentName = f.content()->composer()->agentName();
        QVERIFY(!agentName.isEmpty());
        f.ask(QStringLiteral("What does the leave policy say?"));
        QVERIFY(f.settle([&] { return f.answers().size() == 1 && f.answers().constFirst()->statusWord() == QLatin1String("complete"); }));
        const QString id = f.content()->conversationId();
        QVERIFY(!id.isEmpty());

        const auto rowOf = [&f](const QString &conversationId) -> QQuickItem * {
            for (QQuickItem *row : testing::itemsNamed(f.root(), QStringLiteral("conversationItem"))) {
                if (row->property("conversationId").toString() == conversationId)
                    return row;
            }
            return nullptr;
        };
        QTRY_VERIFY(rowOf(QStringLiteral("conv-101")));
        QVERIFY(f.click(rowOf(QStringLiteral("conv-101"))));
        QTRY_COMPARE(f.content()->conversationId(), QStringLiteral("conv-101"));
        QTRY_VERIFY(!f.content()->composer()->isAgentMode());
        QTRY_VERIFY(rowOf(id));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(rowOf(id)));
        QTRY_COMPARE(f.content()->conversationId(), id);
        QTRY_VERIFY(f.content()->composer()->isAgentMode());
        QCOMPARE(f.content()->composer()->agentName(), agentName);
        QTRY_COMPARE(f.item(QStringLiteral("agentSelector"))->property("label").toString(), agentName);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-reopened-agent-en")).isEmpty());
        const auto prompts = [&f] { return f.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")); };
        const qsizetype before = prompts().size();
        f.ask(QStringLiteral("And how is leave carried over?"));
        QVERIFY(f.settle([&] { return prompts().size() == before + 1; }));
        QCOMPARE(prompts().last().path, QStringLiteral("/v1/agent/agent-hr/chat"));
    }

    void askAndStop_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void askAndStop()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        ChatFixture f;
        f.container().get<LocaleController>().setLocale(locale);
        const bool shown = QTest::qWaitFor([&] { return f.item(QStringLiteral("sidebarItem_chat")) != nullptr; }, 10000);
        if (!shown) {
            QQuickItem *nav = f.root();
            qWarning() << "navigator" << nav << (nav ? nav->property("currentItem") : QVariant());
        }
        QVERIFY(shown);
        QTRY_VERIFY(!f.root()->property("busy").toBool());
        testing::drainEvents();
        (void)f.window().grabWindow(); // the shell is laid out where it will be clicked
        f.click(f.item(QStringLiteral("sidebarItem_chat")));
        const bool entered = QTest::qWaitFor([&] {
            QQuickItem *screen = f.item(QStringLiteral("desktopChatScreen"));
            return f.content() && screen && screen->opacity() == 1;
        }, 10000);
        if (!entered) {
            QQuickItem *screen = f.item(QStringLiteral("desktopChatScreen"));
            qWarning() << "chat screen" << screen << (screen ? screen->opacity() : -1) << "content" << f.content();
        }
        QVERIFY(entered);
        QVERIFY(f.content()->showsWelcome());
        QTRY_VERIFY(f.item(QStringLiteral("conversationList"))->property("count").toInt() >= 4);
        // The panel's texts are the same in every language.
        QCOMPARE(f.item(QStringLiteral("conversationPanelTitle"))->property("text").toString(), QStringLiteral("Chat"));
        QCOMPARE(f.item(QStringLiteral("conversationSearchField"))->property("placeholderText").toString(),
                 QStringLiteral("Search chat"));
        QVERIFY(testing::waitUntilStill(f.window())); // the entrance has ended
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-welcome-") + lang).isEmpty());

        // The first answer, paced so that it can be watched on its way.
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 60}};
        f.ask(QStringLiteral("Summarize the leave policy"));
        QVERIFY(f.settle([&] { return f.answers().size() == 1 && f.answers().constFirst()->answerStreaming(); }));
        QVERIFY(f.settle([&] { return f.answers().constFirst()->displayText().contains(QLatin1String("```python")); }));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-streaming-") + lang).isEmpty());
        QVERIFY(f.settle([&] { return f.answers().constFirst()->statusWord() == QLatin1String("complete"); }));
        agentview::AgentBubbleState *first = f.answers().constFirst();
        QVERIFY(first->showTimeline());
        QVERIFY(first->reasoningText().contains(QLatin1String("leave policy")));
        QCOMPARE(first->toolRows().size(), 1);
        QVERIFY(first->citationCount() > 0);
        // The sources line: at most three icons, 14 apart, then the fixed
        // word, with no count.
        QQuickItem *sourcesLine = f.item(QStringLiteral("agentSources"));
        QVERIFY(sourcesLine->isVisible());
        QCOMPARE(first->citationLine()->stackWidth(), int(std::min(3, first->citationCount())) * 14 + 6);
        QStringList words;
        for (QQuickItem *child : sourcesLine->findChildren<QQuickItem *>()) {
            if (child->isVisible() && !child->property("text").toString().isEmpty())
                words << child->property("text").toString();
        }
        QCOMPARE(words, QStringList{QStringLiteral("Sources")});
        QCOMPARE(sourcesLine->property("accessibleName").toString(), first->sourcesText());
        QTRY_VERIFY(f.item(QStringLiteral("codeText")));
        QVERIFY(f.item(QStringLiteral("codeText"))->property("text").toString().contains(QLatin1String("remaining_leave")));
        // The new conversation heads the panel, selected, with its title.
        const QString created = f.content()->conversationId();
        QVERIFY(created.startsWith(QLatin1String("aconv-")));
        auto *screen = f.item(QStringLiteral("desktopChatScreen"))->property("screenState").value<ChatScreenState *>();
        QVERIFY(screen);
        QCOMPARE(screen->selectedConversationId(), created);
        const ConversationListModel *rows = screen->conversations();
        QTRY_COMPARE(rows->data(rows->index(0), ConversationListModel::TitleRole).toString(), QString::fromUtf8("연차 규정 요약"));
        QCOMPARE(rows->data(rows->index(0), ConversationListModel::IdRole).toString(), created);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-complete-") + lang).isEmpty());

        // A second answer, stopped halfway: the service sees the connection
        // go, and what arrived stays, as a finished answer.
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 150}};
        const int streamsBefore = int(f.standin().streams().size());
        f.ask(QStringLiteral("Explain the leave policy again"));
        QVERIFY(f.settle([&] { return f.answers().size() == 2 && !f.answers().constLast()->displayText().isEmpty(); }));
        // A prompt sent meanwhile is refused and stays in the composer.
        f.ask(QStringLiteral("One more"));
        testing::drainEvents();
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).size(), 2);
        QQuickItem *send = f.item(QStringLiteral("sendButton"));
        f.click(send);
        QTRY_VERIFY(f.standin().streams().size() > streamsBefore
                    && f.standin().streams().last().state == standin::StreamRecord::State::ClientGone);
        QVERIFY(f.settle([&] { return !f.content()->isBusy(); }));
        agentview::AgentBubbleState *second = f.answers().constLast();
        QCOMPARE(second->statusWord(), QStringLiteral("complete"));
        const QString partial = second->displayText();
        QVERIFY(!partial.isEmpty());
        QVERIFY(!partial.contains(QString::fromUtf8("자세한 내용은")));
        testing::drainEvents();
        QCOMPARE(f.answers().constLast()->displayText(), partial);
        QCOMPARE(f.answers().size(), 2);
        // A stopped answer is not marked as cut short.
        for (QQuickItem *marker : testing::itemsNamed(f.root(), QStringLiteral("agentIncompleteMarker")))
            QVERIFY(!marker->isVisible());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-stopped-") + lang).isEmpty());

        // Choosing another conversation fades the messages out and back in.
        QQuickItem *other = nullptr;
        for (QQuickItem *row : testing::itemsNamed(f.root(), QStringLiteral("conversationItem"))) {
            if (row->property("conversationId").toString() == QLatin1String("conv-101"))
                other = row;
        }
        QVERIFY(other);
        QQuickItem *messages = f.item(QStringLiteral("chatMessages"));
        {
            // Looked at on its way: the fade keeps the wall's pace.
            testing::FastAnimations wallPace(1);
            f.click(other);
            QTRY_VERIFY(messages->opacity() < 1);
            QTRY_COMPARE(f.content()->conversationId(), QStringLiteral("conv-101"));
            QTRY_COMPARE(messages->opacity(), 1.0);
        }

        // The canvas button lists the conversation's canvases; choosing one
        // opens it beside the chat.
        f.click(f.item(QStringLiteral("conversationCanvasDropdown")));
        QQuickItem *overlay = f.window().contentItem();
        QTRY_COMPARE(testing::itemsNamed(overlay, QStringLiteral("conversationCanvasRow")).size(), 2);
        QVERIFY(testing::waitUntilStill(f.window())); // the card has opened
        const QList<QQuickItem *> canvasRows = testing::itemsNamed(overlay, QStringLiteral("conversationCanvasRow"));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-canvas-dropdown-") + lang).isEmpty());
        const QString chosenTitle = canvasRows.constFirst()->property("canvasTitle").toString();
        QVERIFY(!chosenTitle.isEmpty());
        f.click(canvasRows.constFirst());
        QTRY_VERIFY(screen->isCanvasOpen());
        QCOMPARE(screen->canvasTitle(), chosenTitle);
    }

    // A canvas card's "Open" opens the canvas beside the conversation: the
    // panel loads it from the service into the editor.
    void canvasCardOpensTheCanvas_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void canvasCardOpensTheCanvas()
    {
        QFETCH(QString, locale);
        ChatFixture f;
        QVERIFY(f.enterChat(locale));
        f.ask(QStringLiteral("Write a canvas draft"));
        QVERIFY(f.settle([&] { return f.answers().size() == 1 && f.answers().constFirst()->statusWord() == QLatin1String("complete"); }));
        QTRY_VERIFY(f.item(QStringLiteral("canvasOpen")) && f.item(QStringLiteral("canvasOpen"))->isVisible());
        QVERIFY(testing::waitUntilStill(f.window())); // the card has grown in
        f.click(f.item(QStringLiteral("canvasOpen")));
        auto *screen = f.item(QStringLiteral("desktopChatScreen"))->property("screenState").value<ChatScreenState *>();
        QTRY_VERIFY(screen->isCanvasOpen());
        QCOMPARE(f.container().get<DesktopNavigationProvider>().state().currentDestination, DesktopNavigationDestinations::Chat);
        QQuickItem *panel = f.item(QStringLiteral("chatCanvasContent"));
        QVERIFY(panel);
        auto *canvas = panel->property("canvasState").value<ChatCanvasState *>();
        // The service does not hold the card's canvas yet: the chat's copy is
        // stored under its id and edited.
        QTRY_COMPARE(canvas->view(), QStringLiteral("local"));
        QCOMPARE(canvas->canvasId(), QStringLiteral("cv-demo-1"));
        QVERIFY(!canvas->content().isEmpty());
        // The canvas header: the title, a draft, its actions and close.
        QQuickItem *header = f.item(QStringLiteral("chatCanvasHeader"));
        QVERIFY(header);
        QVERIFY(testing::waitUntilStill(f.window())); // the panel has slid in
        QTRY_COMPARE(testing::firstVisible(header, QStringLiteral("canvasHeaderTitle"))->property("text").toString(), canvas->title());
        QTRY_VERIFY(testing::firstVisible(header, QStringLiteral("canvasHeaderDraftBadge")));
        QTRY_VERIFY(testing::firstVisible(header, QStringLiteral("canvasAddToKnowledgeButton")));
        QVERIFY(testing::firstVisible(header, QStringLiteral("canvasDownloadButton")));
        QVERIFY(!testing::firstVisible(header, QStringLiteral("canvasFullscreenButton")));
        QVERIFY(!testing::firstVisible(header, QStringLiteral("canvasChatButton")));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-canvas-panel-") + locale.left(2)).isEmpty());
        // Its more menu: Rename and Delete of the stored card.
        f.click(testing::firstVisible(header, QStringLiteral("canvasMoreButton")));
        const auto inOverlay = [&f](const QString &name) { return testing::firstVisible(f.window().contentItem(), name); };
        QTRY_VERIFY(inOverlay(QStringLiteral("chatCanvasMenuRename")));
        QVERIFY(inOverlay(QStringLiteral("chatCanvasMenuDelete")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-canvas-menu-") + locale.left(2)).isEmpty());
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!inOverlay(QStringLiteral("chatCanvasMenuRename")));
        f.click(testing::firstVisible(header, QStringLiteral("canvasCloseButton")));
        QTRY_VERIFY(!screen->isCanvasOpen());
    }

    // The filename question's rows: each file's name stands whole in its
    // pill where there is room, and the badge beside it covers none of it.
    // The export the answer ended without says so instead of loading.
    void filenameRowsShowTheWholeName_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void filenameRowsShowTheWholeName()
    {
        QFETCH(QString, locale);
        ChatFixture f;
        QVERIFY(f.enterChat(locale));
        QVERIFY(f.content()->showsWelcome());
        f.ask(QStringLiteral("every block"));
        QVERIFY(f.settle([&] { return f.answers().size() == 1 && f.answers().constFirst()->statusWord() == QLatin1String("complete"); }));
        QTRY_VERIFY(f.item(QStringLiteral("filenameCard")) && f.item(QStringLiteral("filenameCard"))->isVisible());
        QQuickItem *card = f.item(QStringLiteral("filenameCard"));
        // The answer's end, where it has come to rest: nothing keeps loading.
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *failed = testing::itemsNamed(f.root(), QStringLiteral("fileExportFailed")).value(0);
        QVERIFY(failed && failed->isVisible());
        QCOMPARE(testing::firstVisible(failed, QStringLiteral("fileExportType"))->property("text").toString(),
                 S::current().error_export_failed());
        QVERIFY(!testing::firstVisible(failed, QStringLiteral("fileExportDownload")));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-export-failed-") + locale.left(2)).isEmpty());
        const QList<QQuickItem *> rows = testing::itemsNamed(card, QStringLiteral("candidateRow"));
        QCOMPARE(rows.size(), 3);
        int badges = 0;
        for (QQuickItem *row : rows) {
            QQuickItem *name = testing::firstVisible(row, QStringLiteral("candidateName"));
            QVERIFY(name);
            const QString fileName = name->property("text").toString();
            QVERIFY2(!name->property("truncated").toBool(), qPrintable(fileName));
            QVERIFY2(name->width() >= name->property("implicitWidth").toReal(), qPrintable(fileName));
            const QRectF nameBox = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()));
            const QRectF pill = name->parentItem()->parentItem()->mapRectToScene(
                QRectF(0, 0, name->parentItem()->parentItem()->width(), name->parentItem()->parentItem()->height()));
            QVERIFY2(pill.contains(nameBox), qPrintable(fileName));
            if (QQuickItem *badge = testing::firstVisible(row, QStringLiteral("candidateBadge"))) {
                ++badges;
                const QRectF badgeBox = badge->mapRectToScene(QRectF(0, 0, badge->width(), badge->height()));
                QVERIFY2(!badgeBox.intersects(pill), qPrintable(fileName));
                QVERIFY2(badgeBox.left() >= pill.right() + 8 - 0.5, qPrintable(fileName));
            }
        }
        QCOMPARE(badges, 2); // "Best match" and "No access"
        // The wheel brings the card into view for the picture.
        QQuickItem *list = f.item(QStringLiteral("agentMessageList"));
        QVERIFY(list);
        const auto cardTop = [&] { return card->mapToItem(list, QPointF(0, 0)).y(); };
        for (int notch = 0; notch < 40 && cardTop() < 0; ++notch) {
            const QPointF at = testing::centreOf(list);
            QWheelEvent event(at, f.window().mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QTest::lastMouseTimestamp += 400;
            event.setTimestamp(ulong(QTest::lastMouseTimestamp));
            QGuiApplication::sendEvent(&f.window(), &event);
            (void)f.settle([&] { return !list->property("moving").toBool(); });
        }
        QVERIFY(cardTop() >= 0);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-filename-rows-") + locale.left(2)).isEmpty());

    }

    // An answer with a table, the card over a resting badge, then another
    // conversation and back: the answer's blocks, its typing line, its
    // pictures' preview and the card all go without a warning (the test
    // harness fails on any TypeError, unassignable value or binding loop).
    void leavingAnAnswerWarnsNothing()
    {
        ChatFixture f;
        QVERIFY(QTest::qWaitFor([&] { return f.item(QStringLiteral("sidebarItem_chat")) != nullptr; }, 10000));
        QTRY_VERIFY(!f.root()->property("busy").toBool());
        f.click(f.item(QStringLiteral("sidebarItem_chat")));
        // The screen's entrance has ended: the composer takes the prompt.
        QTRY_VERIFY(f.content() && f.content()->showsWelcome() && f.item(QStringLiteral("desktopChatScreen"))->opacity() == 1);
        f.ask(QStringLiteral("tour"));
        QVERIFY(f.settle([&] { return f.answers().size() == 1 && f.answers().constFirst()->statusWord() == QLatin1String("complete"); }));
        QTRY_VERIFY(f.item(QStringLiteral("tableCell")));
        const QString created = f.content()->conversationId();

        auto *screen = f.item(QStringLiteral("desktopChatScreen"))->property("screenState").value<ChatScreenState *>();
        QVERIFY(screen);
        QQuickItem *messages = f.item(QStringLiteral("chatMessages"));
        for (const QString &id : {QStringLiteral("conv-101"), created, QStringLiteral("conv-104")}) {
            screen->selectConversation(id);
            QTRY_COMPARE(f.content()->conversationId(), id);
            QTRY_COMPARE(messages->opacity(), 1.0);
        }
    }

    // A conversation the list holds without an identifier cannot be
    // renamed: OK asks the service nothing, and the dialog stays open, its
    // field and buttons usable again, until Cancel.
    void aRenameWithoutAnIdentifierKeepsTheDialog()
    {
        ChatFixture f;
        auto &conversations = f.standin().data()[QStringLiteral("chat")]["conversations"];
        auto nameless = conversations.at(0);
        nameless["id"] = "";
        nameless["title"] = "Nameless";
        conversations.insert(conversations.begin(), nameless);
        testing::SignedInApp &app = f.signedIn();
        QVERIFY(app.openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")));
        QQuickItem *row = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            for (QQuickItem *item : testing::itemsNamed(f.window().contentItem(), QStringLiteral("conversationItem"))) {
                QQuickItem *title = testing::itemsNamed(item, QStringLiteral("conversationTitle")).value(0);
                if (item->isVisible() && title && title->property("text").toString() == u"Nameless")
                    row = item;
            }
            return row != nullptr;
        }, 10000));
        QVERIFY(testing::waitUntilStill(f.window()));
        QTest::mouseMove(&f.window(), testing::centreOf(row));
        QTRY_VERIFY(testing::firstVisible(row, QStringLiteral("conversationMoreButton")));
        QVERIFY(app.click(testing::itemsNamed(testing::firstVisible(row, QStringLiteral("conversationMoreButton")),
                                              QStringLiteral("clickableArea")).value(0)));
        QVERIFY(app.waitFor(QStringLiteral("conversationRename")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(app.click(QStringLiteral("conversationRename")));
        QVERIFY(app.waitFor(QStringLiteral("renameField")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Roadmap"));
        QVERIFY(app.click(QStringLiteral("renameDialogOk")));
        testing::drainEvents();
        // Still open, and no save runs: the field and Cancel take input.
        QQuickItem *field = app.find(QStringLiteral("renameField"));
        QVERIFY(field && field->isEnabled());
        QVERIFY(!app.find(QStringLiteral("renameDialogOk"))->property("isLoading").toBool());
        QVERIFY(f.standin().requests("PUT", QStringLiteral("/v1/conversation/:id")).isEmpty());
        QVERIFY(app.click(QStringLiteral("renameDialogCancel")));
        QTRY_VERIFY(!app.find(QStringLiteral("renameField")));
    }

    // A long paragraph of an answer reads as one paragraph while it streams
    // and once it has ended: the words after each cut go on along the line
    // of the words before it.
    void longParagraphRunsOn_data() { testing::addLongParagraphRows(); }
    void longParagraphRunsOn()
    {
        QFETCH(QString, locale);
        QFETCH(QString, sentence);
        const QString lang = locale.left(2);
        ChatFixture f;
        json::Json events = json::Json::array();
        for (int i = 0; i < 10; ++i)
            events.push_back({{"type", "text"}, {"content", sentence.repeated(8).toStdString()}});
        f.standin().data()[QStringLiteral("agent_scripts")]["scripts"].push_back(
            {{"name", "long paragraph"}, {"triggers", {"one long paragraph"}}, {"events", events}});
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"holdAfter", 6}};
        QVERIFY(f.enterChat(locale));
        f.ask(QStringLiteral("one long paragraph"));
        QVERIFY(f.settle([&] { return f.answers().size() == 1 && f.answers().constFirst()->displayText().size() > 1300; }));
        QQuickItem *bubble = testing::itemsNamed(f.root(), QStringLiteral("agentChatBubble")).constLast();
        QVERIFY(f.answers().constFirst()->answerStreaming());
        testing::drainEvents();
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY2(testing::piecesRunningOn(bubble) >= 1, qPrintable(QString::number(testing::piecesRunningOn(bubble))));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-long-paragraph-streaming-") + lang).isEmpty());

        f.standin().releaseHeldStreams();
        QVERIFY(f.settle([&] { return f.answers().constFirst()->statusWord() == QLatin1String("complete") && !f.content()->isBusy(); }));
        testing::drainEvents();
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY2(testing::piecesRunningOn(bubble) >= 1, qPrintable(QString::number(testing::piecesRunningOn(bubble))));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-long-paragraph-") + lang).isEmpty());
    }

    // The canvas card keeps the place it opened at while the button moves
    // under it (the canvas panel sliding in moves the chat's header), and a
    // tap outside it closes it without reaching what lies there.
    void canvasCardKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void canvasCardKeepsItsPlace()
    {
        QFETCH(QString, locale);
        ChatFixture f;
        QVERIFY(f.enterChat(locale));
        QVERIFY(testing::waitUntilStill(f.window()));
        const auto rowOf = [&f](const QString &conversationId) -> QQuickItem * {
            for (QQuickItem *row : testing::itemsNamed(f.root(), QStringLiteral("conversationItem"))) {
                if (row->property("conversationId").toString() == conversationId)
                    return row;
            }
            return nullptr;
        };
        QTRY_VERIFY(rowOf(QStringLiteral("conv-101")));
        f.click(rowOf(QStringLiteral("conv-101")));
        QTRY_COMPARE(f.content()->conversationId(), QStringLiteral("conv-101"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *overlay = f.window().contentItem();
        const auto canvasRows = [overlay] { return testing::itemsNamed(overlay, QStringLiteral("conversationCanvasRow")); };
        QQuickItem *button = f.item(QStringLiteral("conversationCanvasDropdown"));
        QVERIFY(button);
        f.click(button);
        QTRY_COMPARE(canvasRows().size(), 2);
        QVERIFY(testing::waitUntilStill(f.window()));

        // A canvas chosen: the panel starts to slide in, held still here,
        // and the card is opened again over the header as it stands.
        testing::SteppedAnimations clock;
        auto *screen = f.item(QStringLiteral("desktopChatScreen"))->property("screenState").value<ChatScreenState *>();
        f.click(canvasRows().constFirst());
        QTRY_VERIFY(screen->isCanvasOpen());
        const QRectF buttonAtOpening = button->mapRectToScene(button->boundingRect());
        f.click(button);
        QTRY_COMPARE(canvasRows().size(), 2);
        QQuickItem *body = testing::firstVisible(overlay, QStringLiteral("conversationCanvasCardBody"));
        QVERIFY(body);
        const QRectF opened = body->mapRectToScene(body->boundingRect());
        QCOMPARE(opened.right(), buttonAtOpening.right());
        QCOMPARE(opened.top(), buttonAtOpening.bottom() + 4);

        // The panel in: the header's button has moved, the card has not.
        clock.step(1000);
        testing::drainEvents();
        const QRectF buttonNow = button->mapRectToScene(button->boundingRect());
        QVERIFY2(qAbs(buttonNow.right() - buttonAtOpening.right()) >= 20,
                 qPrintable(QStringLiteral("the button stayed at %1").arg(buttonNow.right())));
        QCOMPARE(body->mapRectToScene(body->boundingRect()), opened);
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-canvas-card-kept-") + locale).isEmpty());

        // A tap on the canvas panel's close button closes the card only.
        QQuickItem *close = testing::firstVisible(f.item(QStringLiteral("chatCanvasHeader")), QStringLiteral("canvasCloseButton"));
        QVERIFY(close);
        f.click(close);
        QTRY_VERIFY(!testing::firstVisible(overlay, QStringLiteral("conversationCanvasCardBody")));
        testing::drainEvents();
        QVERIFY(screen->isCanvasOpen());
        f.click(close);
        QTRY_VERIFY(!screen->isCanvasOpen());
    }

    // Under a conversation the composer is docked at the bottom: a toast
    // (a renamed conversation) stands above its buttons, not over them.
    void toastsStandAboveTheComposer()
    {
        ChatFixture f;
        QVERIFY(QTest::qWaitFor([&] { return f.item(QStringLiteral("sidebarItem_chat")) != nullptr; }, 10000));
        QTRY_VERIFY(!f.root()->property("busy").toBool());
        f.click(f.item(QStringLiteral("sidebarItem_chat")));
        QTRY_VERIFY(f.content());
        auto *screen = f.item(QStringLiteral("desktopChatScreen"))->property("screenState").value<ChatScreenState *>();
        QVERIFY(screen);
        screen->selectConversation(QStringLiteral("conv-101"));
        QTRY_COMPARE(f.content()->conversationId(), QStringLiteral("conv-101"));
        QTRY_VERIFY(!f.content()->showsWelcome());
        f.container().get<ToastHelper>().showSuccess(QStringLiteral("Conversation renamed"));
        QQuickItem *overlay = f.app().find(QStringLiteral("toastOverlay"));
        QVERIFY(overlay);
        QTRY_COMPARE(testing::itemsNamed(overlay, QStringLiteral("toast")).size(), 1);
        QQuickItem *toast = testing::itemsNamed(overlay, QStringLiteral("toast")).constFirst();
        QQuickItem *send = f.item(QStringLiteral("sendButton"));
        QVERIFY(send);
        QTRY_VERIFY(toast->mapToScene(QPointF(0, toast->height())).y() <= send->mapToScene(QPointF(0, 0)).y());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-chat-toast")).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestChatScreenEndToEnd)
#include "tst_chat_screen_end_to_end.moc"
