// The chat tab's prompt belongs to the conversation it was typed for, on a
// phone (390 x 844) over the stand-in: whatever a person put into it (a
// drive file, web search, a context file, a canvas template, some text)
// goes when they leave that conversation, by the close button, by the
// drawer's new chat, by another conversation of the drawer or by another
// workspace, and nothing of it rides into the next prompt. The drawer's new
// chat shows an empty new conversation and leaves the keyboard out of its
// prompt.

#include "app/state/web_search_enabled_provider.h"
#include "harness/event_loop.h"
#include "harness/home_drawer.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/agent_chat_provider.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kResetClassicTitle = QStringLiteral("3분기 매출 보고서 요약");
const QString kResetOtherTitle = QStringLiteral("Onboarding checklist for new hires");
const QString kResetOtherWorkspace = QStringLiteral("하늘 디자인 스튜디오");

QQuickItem *resetWorkspaceRow(testing::SignedInApp &app, const QString &name)
{
    for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("workspaceSheetRow"))) {
        if (row->isVisible() && row->property("text").toString() == name)
            return row;
    }
    return nullptr;
}

// A finger's tap at the centre of `item`, once the picture stands still.
bool resetTouch(testing::SignedInApp &app, QQuickItem *item)
{
    if (!item || !testing::waitUntilStill(app.window()))
        return false;
    testing::tapByTouch(app.window(), testing::centreOf(item));
    return true;
}

composer::ComposerState *resetComposer(testing::SignedInApp &app)
{
    for (QQuickItem *page : testing::itemsNamed(app.window().contentItem(), QStringLiteral("chatPage"))) {
        if (auto *composer = page->findChild<composer::ComposerState *>(QStringLiteral("chatPageComposer")))
            return composer;
    }
    return nullptr;
}

QQuickItem *resetInputPart(testing::SignedInApp &app, const QString &name)
{
    QQuickItem *input = app.find(QStringLiteral("chatPageInput"));
    return input ? testing::firstVisible(input, name) : nullptr;
}

bool resetOpenDrawer(testing::SignedInApp &app)
{
    if (!testing::waitUntilStill(app.window()))
        return false;
    return app.click(QStringLiteral("chatMenuButton")) && QTest::qWaitFor([&] { return testing::homeDrawerOpen(app); }, 5000);
}

// Opens the classic conversation from the drawer and waits for its messages.
bool resetOpenClassic(testing::SignedInApp &app)
{
    if (!app.waitFor(QStringLiteral("chatPage")) || !QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000))
        return false;
    if (!resetOpenDrawer(app) || !QTest::qWaitFor([&] { return testing::drawerRowTitled(app, kResetClassicTitle); }, 5000))
        return false;
    if (!app.click(testing::drawerRowTitled(app, kResetClassicTitle)))
        return false;
    return app.waitFor(QStringLiteral("chatConversation"))
           && QTest::qWaitFor([&] {
                  return testing::itemsNamed(app.window().contentItem(), QStringLiteral("chatMessage")).size() >= 2
                         && testing::homeDrawerClosed(app);
              }, 5000);
}

// The drawer's new chat, tapped with a finger: the empty new conversation.
bool resetNewChatFromDrawer(testing::SignedInApp &app)
{
    if (!resetOpenDrawer(app) || !app.waitFor(QStringLiteral("drawerNewChat")))
        return false;
    if (!resetTouch(app, app.find(QStringLiteral("drawerNewChat"))))
        return false;
    return QTest::qWaitFor([&] { return testing::homeDrawerClosed(app) && app.find(QStringLiteral("chatConversation")); }, 5000);
}

bool resetSheetClosed(testing::SignedInApp &app, const QString &name)
{
    return QTest::qWaitFor([&] { return app.find(name) == nullptr; }, 5000);
}

// Puts `what` into the prompt as a person does, after some text.
bool resetFill(testing::SignedInApp &app, const QString &what)
{
    composer::ComposerState *composer = resetComposer(app);
    if (!composer || !app.click(resetInputPart(app, QStringLiteral("homeContentPrompt"))))
        return false;
    testing::typeText(app.window(), QStringLiteral("draft"));
    if (!QTest::qWaitFor([&] { return composer->text() == QLatin1String("draft"); }, 5000))
        return false;
    const auto openAttach = [&](const QString &row) {
        return app.click(resetInputPart(app, QStringLiteral("promptPlusButton"))) && app.waitFor(row)
               && testing::waitUntilStill(app.window(), {QStringLiteral("promptConnectorSyncing")}) && app.click(row);
    };
    if (what == QLatin1String("attachment")) {
        if (!openAttach(QStringLiteral("promptAttachDrive")))
            return false;
        QQuickItem *file = nullptr;
        if (!app.clock().advanceUntil([&] {
                for (QQuickItem *row : testing::itemsNamed(app.window().contentItem(), QStringLiteral("promptKnowledgeRow")))
                    if (row->isVisible() && !row->property("isFolder").toBool())
                        file = row;
                return file != nullptr;
            }))
            return false;
        if (!testing::waitUntilStill(app.window()) || !app.click(file) || !app.click(QStringLiteral("promptKnowledgeSelect")))
            return false;
        return QTest::qWaitFor([&] { return composer->strip()->rowCount() == 1; }, 5000);
    }
    if (what == QLatin1String("web")) {
        if (!openAttach(QStringLiteral("promptAttachWeb"))
            || !QTest::qWaitFor([&] { return composer->isSourceSelected(QStringLiteral("web")); }, 5000))
            return false;
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        return resetSheetClosed(app, QStringLiteral("promptAttachSheet"));
    }
    if (what == QLatin1String("knowledge")) {
        if (!openAttach(QStringLiteral("promptAttachAiReady")))
            return false;
        QQuickItem *file = nullptr;
        if (!app.clock().advanceUntil([&] { return (file = app.find(QStringLiteral("knowledgePickerRow"))) != nullptr; }))
            return false;
        if (!testing::waitUntilStill(app.window()) || !app.click(file)
            || !QTest::qWaitFor([&] {
                   QQuickItem *select = app.find(QStringLiteral("knowledgePickerSelect"));
                   return select && select->isEnabled();
               }, 5000)
            || !app.click(QStringLiteral("knowledgePickerSelect")))
            return false;
        return QTest::qWaitFor([&] { return composer->aiReadyFiles()->rowCount() == 1; }, 5000);
    }
    // A canvas template: the automatic one.
    if (!app.click(resetInputPart(app, QStringLiteral("promptTemplateButton"))) || !app.click(QStringLiteral("promptAutoTemplate")))
        return false;
    return QTest::qWaitFor([&] { return composer->isAutoTemplate(); }, 5000)
           && resetSheetClosed(app, QStringLiteral("promptCanvasSheet"));
}

} // namespace

class TestChatPromptReset : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leavingEmptiesThePrompt_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("what");
        for (const char *leave : {"back", "newChat", "another", "workspace"}) {
            for (const char *what : {"attachment", "web", "knowledge", "template"})
                QTest::addRow("%s-%s", leave, what) << QString::fromLatin1(leave) << QString::fromLatin1(what);
        }
    }
    void leavingEmptiesThePrompt()
    {
        QFETCH(QString, leave);
        QFETCH(QString, what);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        // Another workspace is chosen where the header offers it: in a new
        // conversation that holds nothing yet.
        if (leave == QLatin1String("workspace")) {
            QVERIFY(app.waitFor(QStringLiteral("chatPage")));
            QTRY_VERIFY(app.app().navigatorSettled());
            QVERIFY(resetNewChatFromDrawer(app));
        } else {
            QVERIFY(resetOpenClassic(app));
        }
        QVERIFY(resetFill(app, what));
        composer::ComposerState *composer = resetComposer(app);
        QVERIFY(composer);

        if (leave == QLatin1String("back")) {
            QVERIFY(resetTouch(app, app.find(QStringLiteral("chatCloseButton"))));
            QTRY_VERIFY(app.find(QStringLiteral("chatHomeContent")));
        } else if (leave == QLatin1String("newChat")) {
            QVERIFY(resetNewChatFromDrawer(app));
        } else if (leave == QLatin1String("another")) {
            QVERIFY(resetOpenDrawer(app));
            QTRY_VERIFY(testing::drawerRowTitled(app, kResetOtherTitle));
            QVERIFY(resetTouch(app, testing::drawerRowTitled(app, kResetOtherTitle)));
            QTRY_VERIFY(testing::homeDrawerClosed(app));
            QVERIFY(app.find(QStringLiteral("chatConversation")));
        } else {
            QVERIFY(testing::waitUntilStill(app.window()));
            QVERIFY(app.click(QStringLiteral("chatWorkspaceButton")));
            QVERIFY(app.waitFor(QStringLiteral("workspaceSheetRow")));
            QTRY_VERIFY(resetWorkspaceRow(app, kResetOtherWorkspace));
            QVERIFY(resetTouch(app, resetWorkspaceRow(app, kResetOtherWorkspace)));
            QTRY_VERIFY(!app.find(QStringLiteral("workspaceSheetHeader")));
            QTRY_COMPARE(app.textOf(QStringLiteral("chatWorkspaceName")), kResetOtherWorkspace);
        }

        // The prompt is empty and web search is off, here and for the agent
        // chat that sends it.
        composer = resetComposer(app);
        QVERIFY(composer);
        QTRY_COMPARE(composer->text(), QString());
        QCOMPARE(composer->attachmentCount(), 0);
        QCOMPARE(composer->selectedSources(), QStringList());
        QVERIFY(!composer->isAutoTemplate());
        QCOMPARE(composer->templateLabel(), QString());
        QVERIFY(!app.container().get<WebSearchEnabledProvider>().state());
        QVERIFY(app.container().get<AgentChatProvider>().state().fileAttachments.isEmpty());
        QVERIFY(!app.find(QStringLiteral("promptAttachmentStrip")));
        QVERIFY(!app.find(QStringLiteral("promptTemplateChip")));
    }

    // The drawer's new chat while a conversation is open: an empty new
    // conversation under the title a new one has, with the drawer and
    // workspace buttons until it holds a message, and the keyboard out of
    // its prompt, so that what is typed next lands in no prompt; the drawer
    // is driven by keys alone. The bar's chat tab then goes home.
    void newChatFromTheDrawerByKeys()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(resetOpenClassic(app));
        QVERIFY(app.click(resetInputPart(app, QStringLiteral("homeContentPrompt"))));
        QTRY_VERIFY(resetInputPart(app, QStringLiteral("homeContentPrompt"))->hasActiveFocus());

        QVERIFY(resetOpenDrawer(app));
        QQuickItem *newChat = nullptr;
        QTRY_VERIFY((newChat = app.find(QStringLiteral("drawerNewChat"))) != nullptr);
        QVERIFY(testing::waitUntilStill(app.window()));
        // Tab from the drawer's first stop reaches the button.
        for (int step = 0; step < 40 && !newChat->hasActiveFocus(); ++step)
            QTest::keyClick(&app.window(), Qt::Key_Tab);
        QVERIFY(newChat->hasActiveFocus());
        QTest::keyClick(&app.window(), Qt::Key_Space);
        QTRY_VERIFY(testing::homeDrawerClosed(app));

        QTRY_VERIFY(app.find(QStringLiteral("chatConversation")));
        QVERIFY(!app.find(QStringLiteral("chatHomeContent")));
        QQuickItem *page = app.find(QStringLiteral("chatPage"));
        QCOMPARE(page->property("title").toString(), QStringLiteral("New Conversation"));
        QVERIFY(app.find(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(testing::itemsNamed(app.window().contentItem(), QStringLiteral("chatMessage")).isEmpty()
                || !testing::firstVisible(app.window().contentItem(), QStringLiteral("chatMessage")));
        QQuickItem *field = resetInputPart(app, QStringLiteral("homeContentPrompt"));
        QVERIFY(field);
        QVERIFY(!field->hasActiveFocus());
        testing::typeText(app.window(), QStringLiteral("stray"));
        testing::drainEvents();
        QCOMPARE(resetComposer(app)->text(), QString());

        // The bar's chat tab goes back to the home content.
        const auto tabs = testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
        QVERIFY(!tabs.isEmpty());
        QVERIFY(resetTouch(app, tabs.constFirst()));
        QTRY_VERIFY(app.find(QStringLiteral("chatHomeContent")));
        QVERIFY(!app.find(QStringLiteral("chatConversation")));
    }

    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("en") << "en_US" << "en";
        QTest::newRow("ko") << "ko_KR" << "ko";
    }
    void screens()
    {
        QFETCH(QString, locale);
        QFETCH(QString, suffix);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale});
        QVERIFY(resetOpenClassic(app));
        QVERIFY(resetNewChatFromDrawer(app));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("chat-page-new-conversation-handheld-") + suffix).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestChatPromptReset)
#include "tst_chat_prompt_reset.moc"
