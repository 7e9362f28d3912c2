// A person with a keyboard alone, at 1366 x 768: every step below is a key
// press (Tab, Shift+Tab, Return, Space, arrows, Escape, typed text); the
// test only reads named items to know where it is.

#include "harness/accessible_tree.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>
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

    // From the home to the chat, into a conversation, and a prompt sent;
    // Tab then leaves the composer (it offers no completion, so Tab never
    // types) and Shift+Tab comes back.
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
};

KESTRUM_REGISTER_TEST(TestKeyboardWalks)
#include "tst_keyboard_walks.moc"
