// What a screen reader hears of a control that may not be pressed yet: the
// greyed buttons of the sign-in screens and of the rename dialog say they
// are disabled on their own node while they are, and take no press; the
// controls beside them that may be pressed say they are not.

#include "app/routes/app_route.h"
#include "harness/accessible_tree.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"

#include <QAccessible>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kestrum;

namespace {

// These go through the data table as plain ints, so rows cast with int(...) and the test compares
// the fetched number with the enumerators. SignIn and Code share the last branch of the set-up;
// the two rename screens each have their own.
enum DisabledControlScreen { SignIn, Code, Rename, ConversationRename };

// The node a screen reader reads for `control`: the item named so, or the
// part named `part` inside it that presses it.
QQuickItem *controlNode(QQuickItem *root, const QString &control, const QString &part)
{
    // Both lookups can end in null: no visible item of that name, or an item with no such part,
    // where value(0) on an empty list gives a null pointer. The caller checks for that and fails
    // the row with the control's name.
    QQuickItem *item = testing::firstVisible(root, control);
    if (!item || part.isEmpty())
        return item;
    return testing::itemsNamed(item, part).value(0);
}

// Used on the sign-in screens, and also for the two waits after the set-up, which run whichever
// screen was opened.
bool signInStill(QQuickWindow &window)
{
    return testing::waitUntilStill(window, {QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")}, 15000);
}

// Empties the field that holds the keyboard, as a person does.
void emptyFocusedField(QQuickWindow &window)
{
    // The keys go to the window, which hands them to whatever item has focus, so the right field
    // must hold it before this is called. Select-all comes first so that one Backspace removes the
    // whole text, however long the name is.
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Backspace);
}

} // namespace

// One data-driven test: every row builds its own app in local variables and drops it on return,
// and the class keeps no members between rows.
class TestDisabledControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first row, so every app the rows build starts with the
    // screen reader already on.
    void initTestCase() { testing::activateScreenReader(); }

    // `control` (and its `part` that presses it) on `screen` in `state`:
    // whether its node says disabled.
    void eachControlTellsItsState_data()
    {
        // The order of the columns is the order in which each row streams its values, and QFETCH
        // finds them by these names and types. A new column has to be added in all three places.
        QTest::addColumn<bool>("phone");
        QTest::addColumn<int>("screen");
        // "" as it opens, "partial code" with three of six digits typed,
        // "emptied" with the name field emptied.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("disabled");
        const QString authPart = QStringLiteral("authButtonArea");
        // Eight rows for each layout make sixteen; with the three desktop-only rows after the loop
        // the test runs nineteen times.
        for (const bool phone : {false, true}) {
            const QByteArray layout = phone ? "handheld " : "desktop ";
            // Starts a row with `phone` filled in, so the values streamed at each call begin at
            // `screen`. It must return a reference, since the rest of the values are added to that
            // same row. The joined name, such as "handheld Continue with no code", is a temporary,
            // which is fine because newRow copies it.
            const auto row = [&](const char *name) -> QTestData & { return QTest::newRow((layout + name).constData()) << phone; };
            row("Sign in with an empty address") << int(SignIn) << QString() << QStringLiteral("emailSignInButton") << authPart
                                                 << true;
            row("Continue with no code") << int(Code) << QString() << QStringLiteral("otpContinueButton") << authPart << true;
            row("Continue with half a code") << int(Code) << QStringLiteral("partial code")
                                             << QStringLiteral("otpContinueButton") << authPart << true;
            // This row needs the countdown still running when the node is read. The test moves the
            // app's clock only before the code screen is pushed, never after it.
            row("Resend while it counts down") << int(Code) << QString() << QStringLiteral("otpResendControl") << QString()
                                               << true;
            // Rows expecting false keep the test honest: without them, a node that said disabled
            // all the time would pass everything.
            row("Back to login beside them") << int(Code) << QString() << QStringLiteral("otpBackToLogin") << QString()
                                             << false;
            // The two layouts name their rename buttons differently, so the names are picked here
            // and the rows below serve both.
            const QString save = phone ? QStringLiteral("addFolderSave") : QStringLiteral("desktopFolderNameSave");
            const QString cancel = phone ? QStringLiteral("sheetCancel") : QStringLiteral("desktopFolderNameCancel");
            row("rename Save with the name unchanged") << int(Rename) << QString() << save << QString() << true;
            row("rename Save with the name emptied") << int(Rename) << QStringLiteral("emptied") << save << QString() << true;
            row("rename Cancel beside it") << int(Rename) << QString() << cancel << QString() << false;
        }
        const QString dialogPart = QStringLiteral("dialogButtonArea");
        // These stand outside the loop because the set-up for this screen follows desktop steps
        // and does not look at `phone`.
        QTest::newRow("desktop conversation rename OK with the name unchanged")
            << false << int(ConversationRename) << QString() << QStringLiteral("renameDialogOk") << dialogPart << true;
        QTest::newRow("desktop conversation rename OK with the name emptied") << false << int(ConversationRename)
                                                                              << QStringLiteral("emptied")
                                                                              << QStringLiteral("renameDialogOk")
                                                                              << dialogPart << true;
        QTest::newRow("desktop conversation rename Cancel beside it")
            << false << int(ConversationRename) << QString() << QStringLiteral("renameDialogCancel") << dialogPart << false;
    }
    void eachControlTellsItsState()
    {
        QFETCH(bool, phone);
        QFETCH(int, screen);
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(QString, part);
        QFETCH(bool, disabled);

        std::optional<testing::StandinFixture> standin;
        std::unique_ptr<testing::TestApp> signInApp;
        std::unique_ptr<testing::StandinEnvScope> env;
        std::unique_ptr<testing::SignedInApp> signedIn;
        QQuickWindow *window = nullptr;
        // `window` is captured by reference because it is still null here and each branch sets it
        // later; call this only after that. It gives back a bool after at most ten seconds, so
        // that the QVERIFY around the call can leave the test function itself.
        const auto showing = [&](const QString &name) {
            return QTest::qWaitFor([&] { return testing::firstVisible(window->contentItem(), name) != nullptr; }, 10000);
        };

        if (screen == ConversationRename) {
            signedIn = std::make_unique<testing::SignedInApp>();
            window = &signedIn->window();
            QVERIFY(signedIn->openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")));
            QVERIFY(signedIn->waitFor(QStringLiteral("conversationItem")));
            // The pointer is aimed at the row's centre as it is now, so the list must have stopped
            // moving first.
            QVERIFY(testing::waitUntilStill(*window));
            // The row shows its more button while the pointer is over it.
            QQuickItem *row = signedIn->find(QStringLiteral("conversationItem"));
            QTest::mouseMove(window, testing::centreOf(row));
            QVERIFY(signedIn->waitFor(QStringLiteral("conversationMoreButton")));
            QVERIFY(signedIn->click(testing::itemsNamed(signedIn->find(QStringLiteral("conversationMoreButton")),
                                                        QStringLiteral("clickableArea"))
                                        .value(0)));
            QVERIFY(signedIn->waitFor(QStringLiteral("conversationRename")));
            QVERIFY(testing::waitUntilStill(*window));
            QVERIFY(signedIn->click(QStringLiteral("conversationRename")));
            QVERIFY(signedIn->waitFor(QStringLiteral("renameField")));
            QVERIFY(testing::waitUntilStill(*window));
            // No click comes before this, so it relies on the dialog giving its field the keyboard
            // when it opens. The other rename branch clicks its field first.
            if (state == QStringLiteral("emptied"))
                emptyFocusedField(*window);
        } else if (screen == Rename) {
            signedIn = std::make_unique<testing::SignedInApp>(
                testing::SignedInApp::Options{.deviceType = phone ? DeviceType::Mobile : DeviceType::Desktop});
            window = &signedIn->window();
            if (phone) {
                QVERIFY(signedIn->waitFor(QStringLiteral("homeScreen")));
                QTRY_VERIFY(signedIn->app().navigatorSettled());
                // value(1) is the second tab, counting from zero, so this depends on the order of
                // the tabs. Were there only one, the null item would be passed to click.
                QVERIFY(signedIn->click(testing::itemsNamed(window->contentItem(), QStringLiteral("bottomTab")).value(1)));
                QVERIFY(signedIn->waitFor(QStringLiteral("knowledgeItemMore")));
                QVERIFY(testing::waitUntilStill(*window));
                QVERIFY(signedIn->click(QStringLiteral("knowledgeItemMore")));
                QVERIFY(signedIn->waitFor(QStringLiteral("knowledgeFileSheetEntry_rename")));
                QVERIFY(testing::waitUntilStill(*window));
                QVERIFY(signedIn->click(QStringLiteral("knowledgeFileSheetEntry_rename")));
                QVERIFY(signedIn->waitFor(QStringLiteral("addFolderField")));
            } else {
                QVERIFY(signedIn->openDestination(QStringLiteral("drive"), QStringLiteral("desktopKnowledgeContent")));
                QVERIFY(testing::waitUntilStill(*window));
                QVERIFY(signedIn->click(QStringLiteral("desktopKnowledgeFileRowMenuArea")));
                QVERIFY(signedIn->waitFor(QStringLiteral("desktopFileContextMenuEntry_rename")));
                QVERIFY(testing::waitUntilStill(*window));
                QVERIFY(signedIn->click(QStringLiteral("desktopFileContextMenuEntry_rename")));
                QVERIFY(signedIn->waitFor(QStringLiteral("desktopFolderNameField")));
            }
            QVERIFY(testing::waitUntilStill(*window));
            // The click gives the name field the keyboard; the keys that empty it would otherwise
            // go to whatever held focus.
            if (state == QStringLiteral("emptied")) {
                QVERIFY(signedIn->click(phone ? QStringLiteral("addFolderField") : QStringLiteral("desktopFolderNameField")));
                emptyFocusedField(*window);
            }
        } else {
            // Stays empty for the desktop rows, so the device type is set only for the handheld
            // ones.
            QProcessEnvironment environment;
            if (phone)
                environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
            standin.emplace();
            signInApp = std::make_unique<testing::TestApp>(environment);
            env = std::make_unique<testing::StandinEnvScope>(*standin, signInApp->container());
            signInApp->platform().add(std::make_unique<testing::MemorySecretStore>());
            signInApp->start();
            window = &signInApp->window();
            signInApp->clock().advance(2400);
            QVERIFY(showing(phone ? QStringLiteral("signInScreen") : QStringLiteral("signInDesktopScreen")));
            QTRY_VERIFY(signInApp->navigatorSettled());
            if (screen == Code) {
                // Opens the code screen by its route with the address as an argument, so the row
                // neither types an address nor presses the sign-in button, which is itself greyed
                // while the address is empty.
                signInApp->container().get<AppRoute>().pushNamed(AppRoute::kSignInOtp,
                                                                 QVariantMap{{QStringLiteral("email"), testing::kMinjiEmail}});
                QVERIFY(showing(phone ? QStringLiteral("signInOTPScreen") : QStringLiteral("signInOTPDesktopScreen")));
                QTRY_VERIFY(signInApp->navigatorSettled());
            }
            QVERIFY(signInStill(*window));
            if (state == QStringLiteral("partial code")) {
                // Puts the keyboard in the first digit box before typing. "246" then leaves three
                // of the six digits missing, so Continue has to stay greyed.
                QVERIFY(testing::clickNamed(*window, window->contentItem(), QStringLiteral("otpDigit0")));
                testing::typeText(*window, QStringLiteral("246"));
            }
        }
        // Typing or emptying a field can change the button, so the window settles once more before
        // the node is read.
        QVERIFY(signInStill(*window));

        QQuickItem *node = controlNode(window->contentItem(), control, part);
        QVERIFY2(node, qPrintable(control));
        // Qt's accessibility cache owns the interface, so it is held as a plain pointer and not
        // deleted here.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(node);
        QVERIFY2(accessible, qPrintable(control + QStringLiteral(" has no accessible node")));
        QVERIFY(accessible->role() == QAccessible::Button || accessible->role() == QAccessible::Link);
        QCOMPARE(accessible->state().disabled, disabled);
        // What is announced must match what the item accepts. isEnabled() also turns false when a
        // parent item is disabled, so a control greyed through its container counts as well.
        QCOMPARE(node->isEnabled(), !disabled);
        // The rows for enabled controls end here; those are not pressed, since a press on them is
        // meant to act.
        if (!disabled)
            return;

        // A press on the greyed control does nothing, from the pointer or
        // from the screen reader's own press.
        QSignalSpy clicked(node, SIGNAL(clicked()));
        // The signal is looked up by its text at run time. If the node had no clicked() with
        // exactly this signature, the spy would stay at zero and the count below would pass
        // without proving anything.
        QVERIFY(clicked.isValid());
        QTest::mouseClick(window, Qt::LeftButton, {}, testing::centreOf(node));
        // A node may offer no actions at all, in which case there is nothing for a screen reader
        // to press and only the mouse click is tried.
        if (QAccessibleActionInterface *actions = accessible->actionInterface())
            actions->doAction(QAccessibleActionInterface::pressAction());
        // Gives a press that did get through time to show its effect before the two checks below.
        QVERIFY(signInStill(*window));
        QCOMPARE(clicked.count(), 0);
        // Catches a press that acted without the signal being counted, such as one that closed the
        // dialog or left the screen and took the control with it.
        QVERIFY2(testing::firstVisible(window->contentItem(), control), qPrintable(control + QStringLiteral(" went away")));
    }
};

// The class is declared in a .cpp file, so the moc include below has to stay for its Q_OBJECT code
// to be built.
KESTRUM_REGISTER_TEST(TestDisabledControls)
#include "tst_disabled_controls.moc"
