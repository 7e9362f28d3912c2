// A person with a keyboard alone, at 1366 x 768: every step below is a key
// press (Tab, Shift+Tab, Return, Space, arrows, Escape, typed text); the
// test only reads named items to know where it is.

#include "answered_chat.h"
#include "harness/accessible_tree.h"
#include "harness/event_loop.h"
#include "harness/api_test_env.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "routes/demo_files.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kestrum;

namespace {

// What loops for ever on the sign-in screens: the logo's animation and the clip.
const QStringList kLooping{QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")};

class KeyboardRun {
public:
    KeyboardRun()
        : m_scope(m_standin, m_app.container())
    {
        m_app.platform().add(std::make_unique<testing::MemorySecretStore>());
        m_app.window().resize(1366, 768);
        m_app.start();
    }

    QQuickWindow &window() { return m_app.window(); }
    testing::TestApp &app() { return m_app; }
    QQuickItem *find(const QString &name) { return testing::firstVisible(window().contentItem(), name); }
    bool shows(const QString &name) { return find(name) != nullptr; }
    // The route's page has come in and stands still.
    bool entered(const QString &page)
    {
        const bool shown = QTest::qWaitFor(
            [&] {
                if (!shows(page) || !m_app.navigatorSettled())
                    return false;
                const QList<QObject *> entrances
                    = window().contentItem()->findChildren<QObject *>(QStringLiteral("signInEntrance"));
                return std::all_of(entrances.begin(), entrances.end(),
                                   [](QObject *entrance) { return entrance->property("finished").toBool(); });
            },
            10000);
        return shown && testing::waitUntilStill(window(), kLooping, 15000);
    }
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(&window(), c.toLatin1());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&window(), key, modifiers); }
    // The row of the workspace chooser that shows `name`.
    QQuickItem *workspaceRow(const QString &name)
    {
        for (QQuickItem *row : testing::itemsNamed(window().contentItem(), QStringLiteral("desktopWorkspaceRowTap"))) {
            if (row->isVisible() && row->property("text").toString() == name)
                return row;
        }
        return nullptr;
    }

private:
    testing::StandinFixture m_standin;
    testing::TestApp m_app;
    testing::StandinEnvScope m_scope;
};

// The shown item called `name` whose `property` reads `value`.
QQuickItem *shownWith(QQuickWindow &window, const QString &name, const char *property, const QString &value)
{
    for (QQuickItem *item : testing::itemsNamed(window.contentItem(), name)) {
        if (item->isVisible() && item->property(property).toString() == value)
            return item;
    }
    return nullptr;
}

// The shown clickable inside `holder` (a row, a button) that the keyboard presses.
QQuickItem *clickableIn(QQuickItem *holder)
{
    if (!holder)
        return nullptr;
    if (holder->property("accessibleName").isValid() && holder->activeFocusOnTab())
        return holder;
    for (QQuickItem *child : holder->childItems()) {
        if (QQuickItem *found = clickableIn(child); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// The drive's list row (its keyboard part) that shows `name`.
QQuickItem *driveRow(QQuickWindow &window, const QString &name)
{
    return shownWith(window, QStringLiteral("desktopKnowledgeFileRowKeys"), "text", name);
}

// The drive's list row whose name begins with `start` (a file keeps its extension).
QQuickItem *driveRowStarting(QQuickWindow &window, const QString &start)
{
    for (QQuickItem *row : testing::itemsNamed(window.contentItem(), QStringLiteral("desktopKnowledgeFileRowKeys"))) {
        if (row->isVisible() && row->property("text").toString().startsWith(start))
            return row;
    }
    return nullptr;
}

// The first shown file row (not a folder) of the drive's list.
QQuickItem *firstFileRow(QQuickWindow &window)
{
    for (QQuickItem *row : testing::itemsNamed(window.contentItem(), QStringLiteral("desktopKnowledgeFileRow"))) {
        if (row->isVisible() && !row->property("isFolder").toBool())
            return testing::firstVisible(row, QStringLiteral("desktopKnowledgeFileRowKeys"));
    }
    return nullptr;
}

// The shown item called `name`, or the open popup (a menu, a dialog) of that name.
bool opened(QQuickWindow &window, const QString &name)
{
    if (testing::firstVisible(window.contentItem(), name))
        return true;
    // A popup's item lies in the window's overlay, the popup itself around it.
    const QList<QQuickItem *> layer = window.contentItem()->childItems();
    return std::any_of(layer.begin(), layer.end(), [&](QQuickItem *overlay) {
        const QList<QQuickItem *> items = overlay->childItems();
        return overlay->inherits("QQuickOverlay") && std::any_of(items.begin(), items.end(), [&](QQuickItem *item) {
                   return item->parent() && item->parent()->objectName() == name && item->parent()->property("opened").toBool();
               });
    });
}

// Clicks each of `steps` in turn, each once it shows and the window stands
// still.
bool clickThrough(testing::SignedInApp &app, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (!app.waitFor(step) || !testing::waitUntilStill(app.window()) || !app.click(step)) {
            qWarning("the step %s could not be clicked", qPrintable(step));
            return false;
        }
    }
    return true;
}

bool focusInside(QQuickWindow &window, QQuickItem *holder)
{
    QQuickItem *focused = window.activeFocusItem();
    return holder && focused && (focused == holder || holder->isAncestorOf(focused));
}

} // namespace

class TestKeyboardWalks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // From the sign-in screen to the home of a workspace: the address, the
    // mailed code, the workspace row.
    void signInAndChooseAWorkspace()
    {
        KeyboardRun run;
        run.app().clock().advance(2400); // the splash
        QVERIFY(run.entered(QStringLiteral("signInDesktopScreen")));

        QQuickItem *field = run.find(QStringLiteral("emailField"));
        QVERIFY(field);
        QVERIFY(testing::tabTo(run.window(), field->findChild<QQuickItem *>(QStringLiteral("textFieldInput"))));
        QCOMPARE(testing::accessibleNameOf(run.window().activeFocusItem()), QStringLiteral("Enter your email"));
        run.type(QStringLiteral("minji.kim@kestrum-labs.example"));
        // Tab goes on to "Sign in"; Space presses it.
        QVERIFY(testing::tabTo(run.window(), run.find(QStringLiteral("emailSignInButton")), 3));
        run.press(Qt::Key_Space);

        QVERIFY(run.entered(QStringLiteral("signInOTPDesktopScreen")));
        QVERIFY(testing::tabTo(run.window(), run.find(QStringLiteral("otpDigit0"))));
        run.type(QStringLiteral("246810"));
        QVERIFY(testing::tabTo(run.window(), run.find(QStringLiteral("otpContinueButton"))));
        run.press(Qt::Key_Return);

        QVERIFY(run.entered(QStringLiteral("desktopJoinWorkspaceScreen")));
        QQuickItem *labs = nullptr;
        QTRY_VERIFY((labs = run.workspaceRow(QStringLiteral("Kestrum Labs"))) != nullptr);
        QVERIFY(testing::tabTo(run.window(), labs));
        QVERIFY(testing::firstVisible(labs, QStringLiteral("focusRing"))); // the keyboard's place shows
        run.press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(run.shows(QStringLiteral("desktopNavigationShell")), 10000);
    }

    // From the home to the chat, into a conversation, then into a new one
    // from the panel's button and a prompt sent; Tab then leaves the composer (it offers no completion, so Tab never
    // types) and Shift+Tab comes back.
    // A conversation chosen in the chat's list has the keyboard in the
    // prompt under it, chosen by the keyboard or by the pointer.
    void openingAChatFromTheListGivesItTheKeyboard_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("keyboard") << true;
        QTest::newRow("pointer") << false;
    }
    void openingAChatFromTheListGivesItTheKeyboard()
    {
        QFETCH(bool, byKeys);
        testing::SignedInApp app;
        testing::seedAnsweredConversation(app);
        QQuickWindow &window = app.window();
        QVERIFY(app.openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = shownWith(window, QStringLiteral("conversationItem"), "conversationId",
                                     testing::kAnsweredConversation)) != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        if (byKeys) {
            QVERIFY(testing::tabTo(window, clickableIn(row)));
            QTest::keyClick(&window, Qt::Key_Return);
        } else {
            QVERIFY(app.click(row));
        }
        QVERIFY(app.waitFor(QStringLiteral("agentSources")));
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *field = app.find(QStringLiteral("composerField"));
        QVERIFY(field);
        QTRY_VERIFY2(field == window.activeFocusItem() || field->isAncestorOf(window.activeFocusItem()),
                     qPrintable(QDebug::toString(window.activeFocusItem())));
        const QString shot = QStringLiteral("keyboard_desktop_chat_from_list_") + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(!testing::grabScreenshot(window, shot + QStringLiteral("_en")).isEmpty());
        app.setLocale(QStringLiteral("ko_KR"));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, shot + QStringLiteral("_ko")).isEmpty());
    }

    void openAConversationAndSendAPrompt()
    {
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.waitFor(QStringLiteral("sidebarItem_chat")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("sidebarItem_chat"))));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("desktopChatScreen")));
        QVERIFY(testing::waitUntilStill(window));

        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = shownWith(window, QStringLiteral("conversationItem"), "conversationId",
                                     QStringLiteral("conv-101"))) != nullptr);
        QVERIFY(testing::tabTo(window, clickableIn(row)));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(row->property("isSelected").toBool());
        // Its history shows; it is a classic conversation, read-only, so the
        // prompt goes to a new one, opened from the panel's button.
        QTRY_VERIFY(testing::firstVisible(window.contentItem(), QStringLiteral("messageAnswer")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("newConversationButton"))));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(!row->property("isSelected").toBool());
        QVERIFY(testing::waitUntilStill(window));

        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = app.find(QStringLiteral("composerField"))) != nullptr);
        QVERIFY(testing::tabTo(window, field));
        QCOMPARE(testing::accessibleNameOf(field), QStringLiteral("Prompt"));
        const auto sent = [&] { return app.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).size(); };
        const qsizetype before = sent();
        for (const QChar c : QStringLiteral("Summarise the leave policy"))
            QTest::keyClick(&window, c.toLatin1());
        QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(!field->hasActiveFocus());
        QVERIFY(!field->property("text").toString().contains(QLatin1Char('\t')));
        QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(sent(), before + 1, 10000);
        QVERIFY(app.standin()
                    .requests("POST", QStringLiteral("/v1/agent/:id/chat"))
                    .constLast()
                    .body.contains("Summarise the leave policy"));
    }

    // The sidebar's "Start a new chat", pressed from the home or from an
    // open conversation, gives the keyboard to the new chat's prompt: what
    // is typed next goes into it.
    void sidebarsNewChatGivesThePromptTheKeyboard_data()
    {
        QTest::addColumn<bool>("fromChat");
        QTest::newRow("from the home") << false;
        QTest::newRow("from a conversation") << true;
    }
    void sidebarsNewChatGivesThePromptTheKeyboard()
    {
        QFETCH(bool, fromChat);
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.waitFor(QStringLiteral("sidebarNewChat")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QVERIFY(testing::waitUntilStill(window));
        if (fromChat) {
            QVERIFY(testing::tabTo(window, app.find(QStringLiteral("sidebarItem_chat"))));
            QTest::keyClick(&window, Qt::Key_Return);
            QVERIFY(app.waitFor(QStringLiteral("desktopChatScreen")));
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = shownWith(window, QStringLiteral("conversationItem"), "conversationId",
                                         QStringLiteral("conv-101"))) != nullptr);
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY(testing::tabTo(window, clickableIn(row)));
            QTest::keyClick(&window, Qt::Key_Return);
            QTRY_VERIFY(row->property("isSelected").toBool());
            QVERIFY(testing::waitUntilStill(window));
        }
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("sidebarNewChat")), 80));
        QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = app.find(QStringLiteral("composerField"))) != nullptr && field->hasActiveFocus());
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(field->hasActiveFocus());
        for (const QChar c : QStringLiteral("Hello"))
            QTest::keyClick(&window, c.toLatin1());
        QCOMPARE(field->property("text").toString(), QStringLiteral("Hello"));
    }

    // The drive: into a folder from its row (its first row then has the
    // keyboard, and Down moves it on), a file's menu from its row
    // (Shift+F10), renamed through the menu and the name dialog; the focus
    // comes back to the row after the dialog, and Escape closes the menu.
    void renameAFileInAFolder()
    {
        // The workspace whose drive holds folders of files.
        testing::SignedInApp app({.workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace")});
        QQuickWindow &window = app.window();
        QVERIFY(app.waitFor(QStringLiteral("sidebarItem_drive")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("sidebarItem_drive"))));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("desktopKnowledgeContent")));
        QVERIFY(testing::waitUntilStill(window));

        // The divider between the folders and the list: the arrows move it.
        QQuickItem *divider = app.find(QStringLiteral("desktopKnowledgeDivider"));
        QVERIFY(testing::tabTo(window, divider, 80));
        QCOMPARE(testing::accessibleNameOf(divider), QStringLiteral("Resize panel"));
        const qreal left = divider->mapToScene(QPointF()).x();
        QTest::keyClick(&window, Qt::Key_Right);
        QTRY_COMPARE(divider->mapToScene(QPointF()).x(), left + 16);
        QTest::keyClick(&window, Qt::Key_Left);
        QTRY_COMPARE(divider->mapToScene(QPointF()).x(), left);

        QQuickItem *folder = nullptr;
        QTRY_VERIFY((folder = driveRow(window, QStringLiteral("My drafts"))) != nullptr);
        QVERIFY(testing::tabTo(window, folder, 150));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_COMPARE(app.textOf(QStringLiteral("desktopBreadcrumbCurrent")), QStringLiteral("My drafts"));
        QObject *listing = app.find(QStringLiteral("desktopKnowledgeContent"))
                               ->findChild<QObject *>(QStringLiteral("desktopKnowledgeScreenState"));
        QVERIFY(listing);
        QTRY_VERIFY(!listing->property("isLoading").toBool());
        QVERIFY(testing::waitUntilStill(window)); // the folder's own rows have come
        (void)window.grabWindow();
        // The folder's first row has the keyboard and its ring; Down moves
        // both to the next row.
        QQuickItem *firstRow = nullptr;
        QTRY_VERIFY((firstRow = window.activeFocusItem()) && firstRow->objectName() == QLatin1String("desktopKnowledgeFileRowKeys"));
        QCOMPARE(firstRow->parentItem()->property("index").toInt(), 0);
        QVERIFY(testing::firstVisible(firstRow, QStringLiteral("focusRing")));
        QTest::keyClick(&window, Qt::Key_Down);
        QTRY_VERIFY(window.activeFocusItem() != firstRow
                    && window.activeFocusItem()->objectName() == QLatin1String("desktopKnowledgeFileRowKeys"));
        QCOMPARE(window.activeFocusItem()->parentItem()->property("index").toInt(), 1);
        QVERIFY(testing::firstVisible(window.activeFocusItem(), QStringLiteral("focusRing")));
        QVERIFY(!testing::firstVisible(firstRow, QStringLiteral("focusRing")));

        QQuickItem *file = nullptr;
        QTRY_VERIFY((file = firstFileRow(window)) != nullptr);
        const QString before = file->property("text").toString();
        QVERIFY(testing::tabTo(window, file, 150));
        QObject *actions = app.find(QStringLiteral("desktopDriveActionsLayer"))->findChild<QObject *>(QStringLiteral("driveItemActions"));
        QVERIFY(actions);
        QQuickItem *menuButton = testing::firstVisible(file->parentItem(), QStringLiteral("desktopKnowledgeFileRowMenuArea"));
        QVERIFY(testing::tabTo(window, menuButton, 12));
        (void)window.grabWindow();
        testing::drainEvents();
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(actions->property("menuOpen").toBool());
        QTRY_VERIFY(focusInside(window, app.find(QStringLiteral("desktopFileContextMenuEntries"))));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_drive_row_menu")).isEmpty());

        // Escape closes it and gives the keyboard back to its button.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!actions->property("menuOpen").toBool());
        QTRY_VERIFY(menuButton->hasActiveFocus());

        // From the row itself, the Menu key opens it too.
        QVERIFY(testing::tabTo(window, file, 12, true));
        QTest::keyClick(&window, Qt::Key_Menu);
        QTRY_VERIFY(actions->property("menuOpen").toBool());
        QQuickItem *rename = app.find(QStringLiteral("desktopFileContextMenuEntry_rename"));
        QVERIFY(rename);
        const int wanted = rename->property("index").toInt();
        for (int i = 0; i < 12 && actions->property("menuFocused").toInt() != wanted; ++i)
            QTest::keyClick(&window, Qt::Key_Down);
        QCOMPARE(actions->property("menuFocused").toInt(), wanted);
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(app.find(QStringLiteral("desktopFolderNameField"))
                    && app.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        testing::typeText(window, QStringLiteral("Walked notes"));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(driveRowStarting(window, QStringLiteral("Walked notes")) != nullptr, 10000);
        QVERIFY(!driveRow(window, before));
        // The keyboard is back on the renamed row.
        QTRY_VERIFY(focusInside(window, driveRowStarting(window, QStringLiteral("Walked notes"))));
    }

    // Settings: the members page from the settings menu, a member's role
    // menu from the row, another role chosen; the menu had the keyboard and
    // gives it back to the role button.
    void changeAMembersRole()
    {
        const QString sora = QStringLiteral("usr_01HX3KB0ZC");
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.waitFor(QStringLiteral("sidebarItem_settings")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("sidebarItem_settings"))));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("desktopSettingsContent")));
        QVERIFY(testing::waitUntilStill(window));

        QVERIFY(testing::tabTo(window, clickableIn(app.find(QStringLiteral("settingMenuItem_1")))));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("memberRow_") + sora));
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *roleButton = app.find(QStringLiteral("memberRowRoleButton_") + sora);
        QVERIFY(testing::tabTo(window, roleButton, 120));
        QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *admin = nullptr;
        QTRY_VERIFY((admin = app.find(QStringLiteral("memberRowRoleItem_0"))) != nullptr);
        // The chosen role ("Member") has the keyboard; the arrow goes up to "Admin".
        QTRY_VERIFY(window.activeFocusItem() && window.activeFocusItem()->property("selected").toBool()
                    && window.activeFocusItem()->objectName().startsWith(QLatin1String("memberRowRoleItem_")));
        QTest::keyClick(&window, Qt::Key_Up);
        QTRY_VERIFY(admin->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Return);
        const QString role = QStringLiteral("/v1/organization/role");
        QTRY_COMPARE(app.standin().requests("PUT", role).size(), 1);
        QCOMPARE(app.standin().requests("PUT", role).constFirst().json()["roleId"], "role_admin");
        QTRY_VERIFY(!app.find(QStringLiteral("memberRowRoleItem_0")));
        QTRY_VERIFY(focusInside(window, app.find(QStringLiteral("memberRowRoleButton_") + sora)));
    }
    // An answered chat by the keyboard: the answer reads as its words,
    // Return on Copy copies it, the sources open in their drawer and a
    // cited file in the preview; Escape closes each, from inside the
    // document too, and the keyboard goes back to what opened it.
    void readAnAnswerAndOpenItsSources()
    {
        testing::SignedInApp app;
        testing::seedAnsweredConversation(app);
        QQuickWindow &window = app.window();
        QVERIFY(app.waitFor(QStringLiteral("sidebarItem_chat")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("sidebarItem_chat"))));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("desktopChatScreen")));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = shownWith(window, QStringLiteral("conversationItem"), "conversationId",
                                     testing::kAnsweredConversation)) != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, clickableIn(row)));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("agentSources")));
        QVERIFY(testing::waitUntilStill(window));

        const QString reading = testing::answerReadingFaults(app.find(QStringLiteral("agentAnswerText")));
        QVERIFY2(reading.isEmpty(), qPrintable(reading));

        QGuiApplication::clipboard()->clear();
        QQuickItem *copy = clickableIn(app.find(QStringLiteral("agentCopy")));
        QVERIFY(testing::tabTo(window, copy, 40));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("15 days")));

        QQuickItem *sources = clickableIn(app.find(QStringLiteral("agentSources")));
        QVERIFY(testing::tabTo(window, sources, 10));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("sourceFileTap")));
        QTRY_VERIFY(focusInside(window, app.find(QStringLiteral("sourceDrawerPanel"))));
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *file = app.find(QStringLiteral("sourceFileTap"));
        QVERIFY(testing::tabTo(window, file, 20));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("filePreviewPdfView")), 30000);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_answer_preview")).isEmpty());
        QQuickItem *document = app.find(QStringLiteral("filePreviewPdfView"));
        QVERIFY(testing::tabTo(window, document, 10));
        QVERIFY(!testing::accessibleNameOf(document).isEmpty());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("filePreviewPdfView")));
        QTRY_VERIFY(focusInside(window, file));
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("sourceFileTap")));
        QTRY_VERIFY(focusInside(window, sources));
    }

    // A classic conversation is shown, not continued: its Send, still a
    // stop of Tab for the tooltip that says why, reads as disabled.
    void classicConversationsSendReadsDisabled()
    {
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = shownWith(window, QStringLiteral("conversationItem"), "conversationId", QStringLiteral("conv-101")))
                    != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, clickableIn(row), 60));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(app.find(QStringLiteral("classicMessageList")));
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *send = app.find(QStringLiteral("sendButtonArea"));
        QVERIFY(testing::tabTo(window, send, 40));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(send);
        QVERIFY(node);
        QVERIFY(node->state().disabled);
        QVERIFY(!node->text(QAccessible::Description).isEmpty());
    }

    // A member's AI access by the keyboard: Tab to the row's switch, Space
    // turns it over; the reader hears a check box on or off, and the
    // service hears the change.
    void toggleAMembersAiAccess()
    {
        const QString sora = QStringLiteral("usr_01HX3KB0ZC");
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, clickableIn(app.find(QStringLiteral("settingMenuItem_1")))));
        QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *toggle = nullptr;
        QTRY_VERIFY((toggle = app.find(QStringLiteral("memberRowAi_") + sora)) != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        const bool before = toggle->property("value").toBool();
        QVERIFY(testing::tabTo(window, toggle, 120));
        QVERIFY(testing::accessibleNameOf(toggle).startsWith(QLatin1String("Using AI: ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(toggle)->role(), QAccessible::CheckBox);
        QCOMPARE(bool(QAccessible::queryAccessibleInterface(toggle)->state().checked), before);
        const QString usingAi = QStringLiteral("/v1/organization/using-ai");
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_COMPARE(app.standin().requests("PUT", usingAi).size(), 1);
        QCOMPARE(app.standin().requests("PUT", usingAi).constFirst().json()["usingAi"], !before);
        QTRY_COMPARE(bool(QAccessible::queryAccessibleInterface(toggle)->state().checked), !before);
        QVERIFY(toggle->hasActiveFocus());
    }

    // Whatever opens over a screen from the keyboard gives the keyboard back
    // to what opened it as Escape closes it. `steps` are clicked to reach
    // the screen; `opener` is pressed with Return from the keyboard and
    // shows `shown`.
    void everyCloseGivesTheKeyboardBack_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("shown");
        const auto settings = [](const char *tag, int page, const char *opener, const char *shown) {
            QTest::newRow(tag) << QStringLiteral("settings") << QStringList{QStringLiteral("settingMenuItem_%1").arg(page)}
                               << QString::fromLatin1(opener) << QString::fromLatin1(shown);
        };
        settings("invite members dialog", 1, "membersInviteButton", "addMembersDialog");
        settings("connector's settings menu", 2, "connectorSettings_slack", "connectorSettingsMenu");
        settings("create group dialog", 3, "groupsCreateButton", "createGroupDialog");
        settings("audit log filter", 5, "auditLogFilterButton", "auditLogFilterPanel");
        settings("usage period", 6, "statsPeriodPicker", "statsPeriodPopup");
        settings("usage type filter", 6, "statsTypeFilter", "statsTypeFilterPopup");
        settings("account language menu", 7, "myAccountLanguage", "myAccountLanguageMenu");
        QTest::newRow("agent detail") << QStringLiteral("agents") << QStringList() << QStringLiteral("agentCardTap")
                                      << QStringLiteral("agentDetailStartChat");
        QTest::newRow("workspace menu") << QStringLiteral("home") << QStringList()
                                        << QStringLiteral("sidebarWorkspaceHeader") << QStringLiteral("desktopWorkspacePopup");
    }
    void everyCloseGivesTheKeyboardBack()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        QFETCH(QString, opener);
        QFETCH(QString, shown);
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openDestination(destination, QString()));
        QVERIFY(clickThrough(app, steps));
        QVERIFY2(app.waitFor(opener), qPrintable(opener));
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *holder = app.find(opener);
        QQuickItem *button = holder && holder->activeFocusOnTab() ? holder : clickableIn(holder);
        QVERIFY2(button, qPrintable(opener));
        QVERIFY(testing::tabTo(window, button, 120));
        // Three times in a row: each close gives it back, also after the first.
        for (int round = 0; round < 3; ++round) {
            QTest::keyClick(&window, Qt::Key_Return);
            QTRY_VERIFY2(opened(window, shown), qPrintable(shown));
            QTRY_VERIFY(!focusInside(window, button));
            QVERIFY(testing::waitUntilStill(window));
            QTest::keyClick(&window, Qt::Key_Escape);
            QTRY_VERIFY(!opened(window, shown));
            QTRY_VERIFY2(focusInside(window, button),
                         qPrintable(QStringLiteral("round %1: %2").arg(round + 1).arg(
                             window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString())));
            QVERIFY(testing::waitUntilStill(window));
        }
    }

    // A conversation's more button by the keyboard, from its row: the menu
    // takes the keyboard on its first entry, and Escape gives it back to
    // the more button, each time it opens.
    void conversationMenuGivesTheKeyboardBackToItsButton()
    {
        testing::SignedInApp app;
        testing::seedAnsweredConversation(app);
        QQuickWindow &window = app.window();
        QVERIFY(app.openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = shownWith(window, QStringLiteral("conversationItem"), "conversationId",
                                     testing::kAnsweredConversation)) != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, clickableIn(row)));
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem *more = clickableIn(testing::firstVisible(row, QStringLiteral("conversationMoreButton")));
        QVERIFY(more);
        QCOMPARE(window.activeFocusItem(), more);
        for (int round = 0; round < 3; ++round) {
            QTest::keyClick(&window, Qt::Key_Return);
            QTRY_VERIFY(opened(window, QStringLiteral("conversationMenu")));
            QTRY_COMPARE(window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString(),
                         QStringLiteral("conversationRename"));
            QCOMPARE(testing::accessibleNameOf(window.activeFocusItem()), QStringLiteral("Rename"));
            QVERIFY(testing::waitUntilStill(window));
            QTest::keyClick(&window, Qt::Key_Escape);
            QTRY_VERIFY(!opened(window, QStringLiteral("conversationMenu")));
            QTRY_VERIFY2(window.activeFocusItem() == more, qPrintable(QDebug::toString(window.activeFocusItem())));
        }
    }

    // Once round a page by Tab: every stop the keyboard reaches is brought
    // into the window, whatever kind of control it is.
    void everyStopIsInView_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("page");
        QTest::newRow("stats & usage") << QStringLiteral("settings") << QStringList{QStringLiteral("settingMenuItem_6")}
                                       << QStringLiteral("desktopStatsUsageContent");
        QTest::newRow("members") << QStringLiteral("settings") << QStringList{QStringLiteral("settingMenuItem_1")}
                                 << QStringLiteral("memberRow_usr_01HX3KB0ZC");
        QTest::newRow("home") << QStringLiteral("home") << QStringList() << QStringLiteral("desktopNavigationShell");
    }
    void everyStopIsInView()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        QFETCH(QString, page);
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openDestination(destination, QString()));
        QVERIFY(clickThrough(app, steps));
        QVERIFY2(app.waitFor(page), qPrintable(page));
        QVERIFY(testing::waitUntilStill(window));
        const QRectF shown(0, 0, window.width(), window.height());
        // Forwards round the window, then backwards: up from the page's end.
        for (const Qt::KeyboardModifiers way : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            QQuickItem *start = nullptr;
            for (int press = 0; press < 250; ++press) {
                QTest::keyClick(&window, Qt::Key_Tab, way);
                QQuickItem *focused = window.activeFocusItem();
                QVERIFY(focused);
                if (!start)
                    start = focused;
                else if (focused == start)
                    break;
                const QRectF place = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
                QVERIFY2(shown.intersects(place) && shown.contains(place.center()),
                         qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                                        .arg(focused->objectName(), testing::accessibleNameOf(focused))
                                        .arg(place.x())
                                        .arg(place.y())
                                        .arg(place.width())
                                        .arg(place.height())));
            }
            QCOMPARE(window.activeFocusItem(), start);
        }
    }

    // The members page: every member's AI switch, groups ("None", "1 Group")
    // and role button name the member, by the name or, for one invited and not yet signed up, by the
    // address.
    void everyMembersControlsNameTheMember()
    {
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openDestination(QStringLiteral("settings"), QString()));
        QVERIFY(app.waitFor(QStringLiteral("settingMenuItem_1")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(app.click(QStringLiteral("settingMenuItem_1")));
        QVERIFY(app.waitFor(QStringLiteral("memberRow_usr_01HX3KB0ZC")));
        QVERIFY(testing::waitUntilStill(window));
        int switches = 0;
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            const QString name = item->objectName();
            if (name.startsWith(QLatin1String("memberRowAi_"))) {
                ++switches;
                const QString said = testing::accessibleNameOf(item);
                QVERIFY2(!said.trimmed().endsWith(u':'), qPrintable(name + QStringLiteral(": ") + said));
            } else if (name.startsWith(QLatin1String("memberRowRoleButton_")) || name == QLatin1String("memberRowGroupsButton")) {
                QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
                QVERIFY2(node && !node->text(QAccessible::Description).isEmpty(), qPrintable(name));
            }
            for (QQuickItem *child : item->childItems())
                look(child);
        };
        look(window.contentItem());
        QVERIFY(switches > 0);
    }

    // What a screen reader says of a control that acts on something names
    // that thing, and a dialog says its title. `steps` reach it from
    // `destination`: "click NAME" clicks the item called NAME, "open NAME
    // PROPERTY=VALUE" double-clicks (and "pick ..." clicks) the shown item
    // called NAME whose PROPERTY is VALUE. `target` is the item read, or
    // the clickable inside it ("NAME PROPERTY=VALUE" as for "open");
    // `said` is what is read of it, its name or its description; "=NAME"
    // as `name` is the text of the item called NAME inside it. `phone`
    // starts the handheld layout, whose destinations are its tabs.
    void everyControlNamesWhatItActsOn_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<int>("said");
        QTest::newRow("invite dialog's address field")
            << QStringLiteral("settings") << QStringList{QStringLiteral("click settingMenuItem_1"), QStringLiteral("click membersInviteButton")}
            << QStringLiteral("addMembersEmailField") << QStringLiteral("Enter email address") << false << int(QAccessible::Name);
        QTest::newRow("folder name dialog")
            << QStringLiteral("drive") << QStringList{QStringLiteral("click desktopNewButton"), QStringLiteral("click desktopNewAddFolder")}
            << QStringLiteral("desktopFolderNameDialogPanel") << QStringLiteral("Create new folder") << false << int(QAccessible::Name);
        QTest::newRow("file preview")
            << QStringLiteral("drive")
            << QStringList{QStringLiteral("open desktopKnowledgeFileRow name=Team library"),
                           QStringLiteral("open desktopKnowledgeFileRow name=Security handbook.pdf")}
            << QStringLiteral("filePreviewDialogPanel") << QStringLiteral("Security handbook.pdf") << false << int(QAccessible::Name);
        QTest::newRow("chat header's more button")
            << QStringLiteral("chat")
            << QStringList{QStringLiteral("pick conversationItem conversationId=") + testing::kAnsweredConversation}
            << QStringLiteral("chatMoreButton") << QStringLiteral("More actions for Annual leave") << false << int(QAccessible::Name);
        QTest::newRow("profile button") << QStringLiteral("home") << QStringList() << QStringLiteral("sidebarUserProfile")
                                        << QString::fromUtf8("민아 Park") << false << int(QAccessible::Name);
        QTest::newRow("usage log's rows per page")
            << QStringLiteral("settings") << QStringList{QStringLiteral("click settingMenuItem_6")}
            << QStringLiteral("statsRowsPerPage_20") << QStringLiteral("Rows per page: 20") << false << int(QAccessible::Name);
        QTest::newRow("usage log's page") << QStringLiteral("settings") << QStringList{QStringLiteral("click settingMenuItem_6")}
                                          << QStringLiteral("statsLogPage_2") << QStringLiteral("Page 2 of 19") << false << int(QAccessible::Name);
        QTest::newRow("guide step's button") << QStringLiteral("home") << QStringList() << QStringLiteral("taskViewMore")
                                             << QStringLiteral("View more: Create Canvas") << false << int(QAccessible::Name);
        QTest::newRow("invitee's remove")
            << QStringLiteral("settings")
            << QStringList{QStringLiteral("click settingMenuItem_1"), QStringLiteral("click membersInviteButton"),
                           QStringLiteral("type addMembersEmailField new.person@kestrum-labs.example")}
            << QStringLiteral("memberRowRemove_new.person@kestrum-labs.example")
            << QStringLiteral("new.person@kestrum-labs.example") << false << int(QAccessible::Description);
        QTest::newRow("canvas row's draft badge")
            << QStringLiteral("canvas") << QStringList() << QStringLiteral("canvasListItemArea text=Q3 summary for the board")
            << QStringLiteral("Draft") << false << int(QAccessible::Description);
        QTest::newRow("answer's copy")
            << QStringLiteral("chat")
            << QStringList{QStringLiteral("pick conversationItem conversationId=") + testing::kAnsweredConversation}
            << QStringLiteral("agentCopy") << QStringLiteral("The whole answer") << false << int(QAccessible::Description);
        QTest::newRow("answer's code copy")
            << QStringLiteral("chat")
            << QStringList{QStringLiteral("pick conversationItem conversationId=") + testing::kAnsweredConversation}
            << QStringLiteral("copyButton") << QStringLiteral("This code block") << false << int(QAccessible::Description);
        QTest::newRow("phone canvas row's draft chip")
            << QStringLiteral("home")
            << QStringList{QStringLiteral("click chatMenuButton"), QStringLiteral("click drawerCanvasShortcut")}
            << QStringLiteral("canvasItem text=Q3 summary for the board") << QStringLiteral("Draft") << true
            << int(QAccessible::Description);
        QTest::newRow("phone drive row's status chip")
            << QStringLiteral("drive") << QStringList() << QStringLiteral("knowledgeStatusChip")
            << QStringLiteral("AI ready: Meeting notes 28.md")
            << true << int(QAccessible::Name);
        QTest::newRow("phone drive row's owner, date and size")
            << QStringLiteral("drive") << QStringList() << QStringLiteral("knowledgeItemRow fullName=Meeting notes 28.md")
            << QStringLiteral("=knowledgeItemInfo")
            << true << int(QAccessible::Description);
    }

    void everyControlNamesWhatItActsOn()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(bool, phone);
        QFETCH(int, said);
        testing::SignedInApp app({.deviceType = phone ? DeviceType::Mobile : DeviceType::Desktop});
        testing::seedAnsweredConversation(app);
        standin::demo_files::addDemoFiles(app.standin());
        // The usage ledger's length follows the weekdays of its days: count
        // them back from the test's own day, not the machine's.
        app.standin().data()[QStringLiteral("billing")]["today"] = app.clock().now().date().toString(Qt::ISODate).toStdString();
        QQuickWindow &window = app.window();
        if (phone) {
            // The handheld's destinations are the tabs of its bar.
            const QStringList tabs{QStringLiteral("home"), QStringLiteral("drive")};
            QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
            QTRY_VERIFY(app.app().navigatorSettled());
            QVERIFY(app.click(testing::itemsNamed(window.contentItem(), QStringLiteral("bottomTab")).value(tabs.indexOf(destination))));
        } else {
            QVERIFY(app.openDestination(destination, QString()));
        }
        for (const QString &step : steps) {
            const QStringList words = step.split(u' ');
            const QString how = words.at(0);
            const QString what = words.at(1);
            QQuickItem *item = nullptr;
            if (how == QLatin1String("click")) {
                QVERIFY2(app.waitFor(what), qPrintable(step));
                item = app.find(what);
            } else if (how == QLatin1String("type")) {
                // "type NAME TEXT": TEXT typed into the field called NAME, then Return.
                QVERIFY2(app.waitFor(what), qPrintable(step));
                QVERIFY(testing::waitUntilStill(window));
                QQuickItem *field = app.find(what);
                QQuickItem *input = field->findChild<QQuickItem *>(QStringLiteral("textFieldInput"));
                QVERIFY(testing::tabTo(window, input ? input : field, 20));
                for (const QChar c : words.at(2))
                    QTest::keyClick(&window, c.toLatin1());
                QTest::keyClick(&window, Qt::Key_Return);
                continue;
            } else {
                const QString pair = QStringList(words.mid(2)).join(u' ');
                const qsizetype equals = pair.indexOf(u'=');
                const QByteArray property = pair.left(equals).toLatin1();
                QTRY_VERIFY2_WITH_TIMEOUT((item = shownWith(window, what, property.constData(), pair.mid(equals + 1))) != nullptr,
                                          qPrintable(step), 10000);
            }
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY2(how == QLatin1String("open") ? app.doubleClick(item) : app.click(item), qPrintable(step));
        }
        QQuickItem *item = nullptr;
        if (const qsizetype space = target.indexOf(u' '); space > 0) {
            const qsizetype equals = target.indexOf(u'=', space);
            const QByteArray property = target.mid(space + 1, equals - space - 1).toLatin1();
            QTRY_VERIFY2_WITH_TIMEOUT((item = shownWith(window, target.left(space), property.constData(), target.mid(equals + 1))) != nullptr,
                                      qPrintable(target), 10000);
            QVERIFY(testing::waitUntilStill(window));
        } else {
            QVERIFY2(app.waitFor(target), qPrintable(target));
            QVERIFY(testing::waitUntilStill(window));
            item = app.find(target);
        }
        // "=NAME": what the item called NAME inside it shows.
        if (name.startsWith(u'=')) {
            QQuickItem *shown = testing::firstVisible(item, name.mid(1));
            QVERIFY2(shown, qPrintable(name));
            name = shown->property("text").toString().trimmed();
            QVERIFY(!name.isEmpty());
        }
        if (testing::accessibleNameOf(item).isEmpty() && clickableIn(item))
            item = clickableIn(item);
        const auto saysOf = [&] {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
            return node ? node->text(QAccessible::Text(said)) : QString();
        };
        QTRY_COMPARE(saysOf(), name);
    }

    // The handheld home, 390 x 844: Tab reaches the tab bar, the arrows go
    // along it, Return and Space choose.
    void chooseHandheldTabs()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QQuickWindow &window = app.window();
        QCOMPARE(window.size(), QSize(390, 844));
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QTRY_VERIFY(app.app().navigatorSettled());
        const QList<QQuickItem *> tabs = testing::itemsNamed(window.contentItem(), QStringLiteral("bottomTab"));
        QCOMPARE(tabs.size(), 5);
        QVERIFY(testing::tabTo(window, tabs.at(0)));
        QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_Right);
        QVERIFY(tabs.at(2)->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("settingScreen")));
        QTest::keyClick(&window, Qt::Key_Left);
        QVERIFY(tabs.at(1)->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(app.waitFor(QStringLiteral("knowledgeScreen")));
    }

    // The canvas list to a canvas, typed into; Escape leaves the text for
    // the list of blocks, Tab goes on past the editor, Shift+Tab comes back
    // and Return goes into the same block again.
    void openACanvasTypeAndLeaveIt_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("listName");
        QTest::newRow("en") << QString() << QStringLiteral("Canvas content");
        QTest::newRow("ko") << QStringLiteral("ko_KR") << QStringLiteral("캔버스 내용");
    }
    void openACanvasTypeAndLeaveIt()
    {
        QFETCH(QString, locale);
        QFETCH(QString, listName);
        testing::SignedInApp app({.locale = locale});
        QQuickWindow &window = app.window();
        QVERIFY(app.waitFor(QStringLiteral("sidebarItem_canvas")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("sidebarItem_canvas"))));
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("desktopCanvasScreen")));
        QTRY_VERIFY(testing::itemsNamed(window.contentItem(), QStringLiteral("canvasListItemArea")).size() >= 2);
        QVERIFY(testing::waitUntilStill(window, {QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton")}));

        QQuickItem *row = app.find(QStringLiteral("canvasListItemArea"));
        QVERIFY(testing::tabTo(window, row));
        QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *blocks = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((blocks = app.find(QStringLiteral("canvasBlockList"))) != nullptr
                                     && app.find(QStringLiteral("canvasBlockEditor")),
                                 10000);
        QObject *editor = app.find(QStringLiteral("desktopCanvasEditor"));
        QVERIFY(editor);
        auto *controller = editor->property("controller").value<desktop::CanvasEditorController *>();
        QVERIFY(controller);
        QTRY_VERIFY(controller->property("ready").toBool());
        QVERIFY(testing::waitUntilStill(window, {QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton")}));

        // The opened canvas has its caret in the first block (Tab reaches
        // the blocks as one stop, Return goes into them).
        QVERIFY(testing::tabTo(window, blocks));
        if (window.activeFocusItem() == blocks)
            QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *text = window.activeFocusItem();
        QVERIFY(text && text->objectName() == QLatin1String("canvasBlockEditor"));
        QTest::keyClick(&window, Qt::Key_Home);
        for (const QChar c : QStringLiteral("Typed by keys "))
            QTest::keyClick(&window, c.toLatin1());
        QTRY_VERIFY(text->property("text").toString().contains(QStringLiteral("Typed by keys")));
        QTRY_VERIFY(controller->markdownContent().contains(QStringLiteral("Typed by keys")));

        // Escape leaves the text for the blocks as a whole.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.activeFocusItem(), blocks);
        QCOMPARE(testing::accessibleNameOf(blocks), listName);
        QVERIFY(testing::firstVisible(window.contentItem(), QStringLiteral("canvasBlockListFocusRing")));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_canvas_blocks_") + QString::fromLatin1(QTest::currentDataTag())).isEmpty());
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem *after = window.activeFocusItem();
        QVERIFY(after && after != blocks && !blocks->isAncestorOf(after));
        QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(window.activeFocusItem(), blocks);
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(window.activeFocusItem(), text);
        QVERIFY(text->property("text").toString().contains(QStringLiteral("Typed by keys")));

        // The header's menu, its "Rename" and the dialog: Escape closes it
        // and the menu's button has the keyboard again.
        QTest::keyClick(&window, Qt::Key_Escape);
        QQuickItem *more = app.find(QStringLiteral("canvasMoreButtonArea"));
        QVERIFY(testing::tabTo(window, more, 60, true));
        QTest::keyClick(&window, Qt::Key_Return);
        // The menu takes the keyboard, on its first entry ("Rename").
        QTRY_VERIFY(window.activeFocusItem() && !more->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = app.find(QStringLiteral("renameCanvasField"))) != nullptr && field->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("renameCanvasField")));
        QTRY_VERIFY(more->hasActiveFocus());

        // A menu of the toolbar: its first entry takes the keyboard, Escape
        // gives it back to the button.
        QQuickItem *styles = app.find(QStringLiteral("canvasBlockTypeMenuTap"));
        QVERIFY(testing::tabTo(window, styles, 60));
        QCOMPARE(testing::accessibleNameOf(styles), QStringLiteral("Text style")); // fixed English, as its tip
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(window.activeFocusItem() && window.activeFocusItem()->objectName().startsWith(QLatin1String("canvasMenuItem_")));
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(styles->hasActiveFocus());
    }
    // The home: the frame hands its keyboard to the sidebar, once round by
    // Tab every stop is a named control, and a recommended card is a stop
    // of its own, named by its title, whose open button shows while the
    // keyboard is in the card; Return or Space on the card opens its chat.
    void openARecommendedCard_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("key");
        QTest::newRow("en, Return") << QString() << int(Qt::Key_Return);
        QTest::newRow("ko, Space") << QStringLiteral("ko_KR") << int(Qt::Key_Space);
    }
    void openARecommendedCard()
    {
        QFETCH(QString, locale);
        QFETCH(int, key);
        testing::SignedInApp app({.locale = locale});
        QQuickWindow &window = app.window();
        QTRY_VERIFY_WITH_TIMEOUT(app.clock().activeTimers() > 0
                                     && !app.standin().requests("GET", QStringLiteral("/v1/home/recommendations")).isEmpty(),
                                 10000);
        app.clock().advance(RecommendationsNotifier::kMinimumLoadMs);
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("recommendationCardKeys")), 10000);
        QVERIFY(testing::waitUntilStill(window));

        QQuickItem *shell = app.find(QStringLiteral("desktopNavigationShell"));
        QVERIFY(shell);
        QQuickItem *start = window.activeFocusItem();
        QVERIFY(start && start != shell);
        QVERIFY(!testing::accessibleNameOf(start).isEmpty());
        // The content tabs are met once a round, also once the page has
        // scrolled far enough to pin a copy of them to the top.
        QStringList tabsMet;
        for (int press = 0; press < 200; ++press) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            QVERIFY(focused && focused != shell);
            QVERIFY2(!testing::accessibleNameOf(focused).isEmpty(), qPrintable(focused->objectName()));
            if (focused->parentItem() && focused->parentItem()->objectName().startsWith(QLatin1String("homeTab")))
                tabsMet << focused->parentItem()->objectName();
            if (focused == start)
                break;
        }
        QCOMPARE(tabsMet, (QStringList{QStringLiteral("homeTabAll"), QStringLiteral("homeTabChat"),
                                       QStringLiteral("homeTabCanvas"), QStringLiteral("homeTabDrive")}));

        QQuickItem *card = nullptr;
        for (QQuickItem *item : testing::itemsNamed(window.contentItem(), QStringLiteral("recommendationCard"))) {
            if (item->isVisible() && item->property("kind").toString() == QLatin1String("chat")
                && !testing::itemsNamed(item, QStringLiteral("quickPromptChip")).isEmpty()) {
                card = item;
                break;
            }
        }
        QVERIFY(card);
        QQuickItem *keys = testing::firstVisible(card, QStringLiteral("recommendationCardKeys"));
        const QString title = testing::firstVisible(card, QStringLiteral("cardTitle"))->property("text").toString();
        QVERIFY(!title.isEmpty());
        QVERIFY(!testing::firstVisible(card, QStringLiteral("openItemButton")));
        QVERIFY(testing::tabTo(window, keys));
        QCOMPARE(testing::accessibleNameOf(keys), title);
        QVERIFY(testing::firstVisible(card, QStringLiteral("openItemButton")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::firstVisible(keys, QStringLiteral("focusRing")));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("_"));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_home_card_") + tag).isEmpty());

        // Tab goes through its chips to its open button, which stays shown.
        QQuickItem *open = testing::firstVisible(card, QStringLiteral("openItemButton"));
        QQuickItem *openKeys = testing::firstVisible(open, QStringLiteral("homeChipArea"));
        QVERIFY(testing::tabTo(window, openKeys, 10));
        QVERIFY(open->isVisible());
        QCOMPARE(testing::accessibleNameOf(openKeys), open->property("label").toString());
        QVERIFY(testing::tabTo(window, keys, 10, true));

        QTest::keyClick(&window, Qt::Key(key));
        QVERIFY(app.waitFor(QStringLiteral("desktopChatScreen")));
    }
};

KESTRUM_REGISTER_TEST(TestKeyboardWalks)
#include "tst_keyboard_walks.moc"
