// A person with a keyboard alone on the phone layout, 390 x 844 (a phone
// with a keyboard case, or the app in a narrow window): every step is a
// key press; the test reads named items only to know where it is.

#include "answered_chat.h"
#include "harness/accessible_tree.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"

#include <QProcessEnvironment>

#include <algorithm>
#include <functional>
#include <memory>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSet>
#include <QTest>

using namespace kestrum;

namespace {

// What keeps moving on the canvas screens.
const QStringList kLoops{QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton")};

bool keyboardInside(QQuickWindow &window, QQuickItem *holder)
{
    QQuickItem *focused = window.activeFocusItem();
    return holder && focused && (focused == holder || holder->isAncestorOf(focused));
}

class PhoneKeys : public testing::SignedInApp {
public:
    explicit PhoneKeys(testing::SignedInApp::Options options = {})
        : SignedInApp([&] {
            options.deviceType = DeviceType::Mobile;
            return options;
        }())
    {
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&window(), key, modifiers); }
    bool focused(QQuickItem *item)
    {
        return QTest::qWaitFor([&] { return item && item->hasActiveFocus(); }, 5000);
    }
    // The home with its bar settled, then the bar's tab `index` chosen by
    // the keyboard: Tab onto the first tab, the arrows along the bar.
    bool chooseTab(int index)
    {
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const QList<QQuickItem *> tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        if (tabs.size() != 5 || !testing::tabTo(window(), tabs.at(0)))
            return false;
        for (int i = 0; i < index; ++i)
            key(Qt::Key_Right);
        if (!tabs.at(index)->hasActiveFocus())
            return false;
        key(Qt::Key_Return);
        return true;
    }
    // The conversation drawer, opened from the chat tab's menu button by
    // the keyboard, once its shortcut to the canvases stands still.
    bool openDrawer()
    {
        if (!waitFor(QStringLiteral("chatMenuButton")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000)
            || !testing::tabTo(window(), find(QStringLiteral("chatMenuButton"))))
            return false;
        key(Qt::Key_Return);
        return QTest::qWaitFor([this] { return find(QStringLiteral("drawerCanvasShortcut")) != nullptr; }, 10000)
            && testing::waitUntilStill(window());
    }
    // The first canvas of the list, reached from the conversation drawer's
    // shortcut and opened from its row by the keyboard: its blocks once
    // they stand still (null when it did not open).
    QQuickItem *openCanvas()
    {
        if (!openDrawer() || !testing::tabTo(window(), find(QStringLiteral("drawerCanvasShortcut")), 20))
            return nullptr;
        key(Qt::Key_Return);
        QQuickItem *row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = find(QStringLiteral("canvasItem"))) != nullptr; }, 10000)
            || !testing::waitUntilStill(window(), kLoops)
            || !QTest::qWaitFor([&] { return !find(QStringLiteral("drawerCanvasShortcut")); }, 5000)
            || !testing::tabTo(window(), row, 40))
            return nullptr;
        key(Qt::Key_Return);
        QQuickItem *blocks = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] { return (blocks = find(QStringLiteral("canvasBlockList"))) && find(QStringLiteral("canvasBlockEditor")); },
            10000);
        return opened && testing::waitUntilStill(window(), kLoops) ? blocks : nullptr;
    }
    // The settings tab's members page by the keyboard, once the row of
    // `member` stands still.
    bool openMembers(const QString &member)
    {
        if (!chooseTab(2) || !waitFor(QStringLiteral("settingMenuItem_members")) || !testing::waitUntilStill(window())
            || !testing::tabTo(window(), find(QStringLiteral("settingMenuItem_members")), 30))
            return false;
        key(Qt::Key_Return);
        return waitFor(QStringLiteral("memberRow_") + member) && testing::waitUntilStill(window());
    }
    // The name of the item that holds the keyboard ("" for none).
    QString focusedName()
    {
        QQuickItem *focused = window().activeFocusItem();
        return focused ? focused->objectName() : QString();
    }
    // The drive tab by the keyboard, once its rows stand still.
    bool openDrive()
    {
        if (!chooseTab(1) || !waitFor(QStringLiteral("knowledgeScreen"))
            || !QTest::qWaitFor([this] { return find(QStringLiteral("knowledgeItemRow")) != nullptr; }, 10000))
            return false;
        return testing::waitUntilStill(window());
    }
    // From the tab bar's last tab round to the page's start, then Tab by
    // Tab to the drive's upload button: the names of the stops on the way
    // and, of the list's stop, the row's index (-1 when Tab never got there).
    QStringList walkToUpload(int *rowIndex = nullptr)
    {
        if (rowIndex)
            *rowIndex = -1;
        QStringList walked;
        if (!testing::tabTo(window(), testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab")).constLast(), 80))
            return walked;
        for (int i = 0; i < 80 && !walked.contains(QLatin1String("knowledgeUploadButton")); ++i) {
            key(Qt::Key_Tab);
            walked << focusedName();
            if (rowIndex && walked.constLast() == QLatin1String("knowledgeItemRow"))
                *rowIndex = window().activeFocusItem()->property("index").toInt();
        }
        return walked;
    }
    // Down the drive's list by the arrows, from the row that has the
    // keyboard, to the row that shows `name`.
    bool downTo(const QString &name)
    {
        const auto there = [&] {
            QQuickItem *focused = window().activeFocusItem();
            return focused && focused->objectName() == QLatin1String("knowledgeItemRow")
                && focused->property("text").toString() == name;
        };
        for (int i = 0; i < 200 && !there(); ++i)
            key(Qt::Key_Down);
        return there();
    }
    // The shown item called `name` whose `property` reads `value`.
    QQuickItem *shownWith(const QString &name, const char *property, const QString &value)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->property(property).toString() == value)
                return item;
        }
        return nullptr;
    }
};

} // namespace

class TestHandheldKeyboardWalks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // From the phone's sign-in screen to the home of a workspace: the
    // address, the mailed code, the workspace row. Return in the address
    // moves on to Sign in; the code screen starts in its first digit, and the
    // sixth digit lets the keyboard go to Continue.
    void signInAndChooseAWorkspace()
    {
        QProcessEnvironment phone;
        phone.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
        testing::StandinFixture standin;
        testing::TestApp app(phone);
        testing::StandinEnvScope scope(standin, app.container());
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        QQuickWindow &window = app.window();
        QCOMPARE(window.size(), QSize(390, 844));
        app.clock().advance(2400); // the splash
        const QStringList looping{QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")};
        const auto find = [&](const QString &name) { return testing::firstVisible(window.contentItem(), name); };
        const auto entered = [&](const QString &page) {
            const bool shown = QTest::qWaitFor(
                [&] {
                    if (!find(page) || !app.navigatorSettled())
                        return false;
                    const QList<QObject *> entrances
                        = window.contentItem()->findChildren<QObject *>(QStringLiteral("signInEntrance"));
                    return std::all_of(entrances.begin(), entrances.end(),
                                       [](QObject *entrance) { return entrance->property("finished").toBool(); });
                },
                10000);
            return shown && testing::waitUntilStill(window, looping, 15000);
        };
        QVERIFY(entered(QStringLiteral("signInScreen")));

        QQuickItem *field = find(QStringLiteral("emailField"));
        QVERIFY(field);
        QVERIFY(testing::tabTo(window, field->findChild<QQuickItem *>(QStringLiteral("textFieldInput"))));
        testing::typeText(window, QStringLiteral("minji.kim@kestrum-labs.example"));
        QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *signIn = find(QStringLiteral("emailSignInButton"));
        QTRY_VERIFY(signIn && signIn->isAncestorOf(window.activeFocusItem()));
        QTest::keyClick(&window, Qt::Key_Return);

        QVERIFY(entered(QStringLiteral("signInOTPScreen")));
        // The code screen starts in its first digit.
        QQuickItem *first = find(QStringLiteral("otpDigit0"));
        QTRY_VERIFY(first && first->hasActiveFocus());
        QCOMPARE(testing::accessibleNameOf(first), QStringLiteral("Digit 1 of 6"));
        testing::typeText(window, QStringLiteral("246810"));
        QQuickItem *continueButton = find(QStringLiteral("otpContinueButton"));
        QTRY_VERIFY(continueButton && continueButton->isAncestorOf(window.activeFocusItem()));
        QTest::keyClick(&window, Qt::Key_Return);

        QVERIFY(entered(QStringLiteral("joinWorkspaceScreen")));
        QQuickItem *labs = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QQuickItem *row : testing::itemsNamed(window.contentItem(), QStringLiteral("workspaceRowTap"))) {
                    if (row->isVisible() && row->property("text").toString() == QStringLiteral("Kestrum Labs"))
                        labs = row;
                }
                return labs != nullptr;
            }(),
            10000);
        QVERIFY(testing::tabTo(window, labs));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("homeScreen")), 10000);
    }

    // The Drive tab: into a folder from its row, a file's action sheet from
    // its more button, "Rename" chosen there, a new name typed; the sheet
    // and the name sheet take the keyboard as they open. The list is one
    // stop of Tab: the arrows go from row to row, Right to a row's buttons.
    void renameAFileInAFolder()
    {
        PhoneKeys app({.workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace")});
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrive());
        // Tab onto the list, Down along it (the list scrolls along) to the
        // person's own folder.
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeItemRow"))));
        const QString folderName = QStringLiteral("My drafts");
        QVERIFY(app.downTo(folderName));
        QCOMPARE(testing::accessibleNameOf(window.activeFocusItem()), folderName);
        app.key(Qt::Key_Return);

        // The folder's own files, its first row with the keyboard and the
        // ring; Down to the first file.
        QTRY_COMPARE_WITH_TIMEOUT(app.textOf(QStringLiteral("knowledgeFolderName")), folderName, 10000);
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = window.activeFocusItem()) && first->objectName() == QLatin1String("knowledgeItemRow")
                    && first->property("index").toInt() == 0);
        QVERIFY(testing::firstVisible(first, QStringLiteral("focusRing")));
        QQuickItem *file = first;
        for (int i = 0; i < 40 && file->property("isFolder").toBool(); ++i) {
            app.key(Qt::Key_Down);
            file = window.activeFocusItem();
        }
        QVERIFY(file && file->objectName() == QLatin1String("knowledgeItemRow") && !file->property("isFolder").toBool());
        QVERIFY(testing::waitUntilStill(window));
        const QString before = file->property("text").toString();
        QQuickItem *more = testing::firstVisible(file, QStringLiteral("knowledgeItemMore"));
        for (int i = 0; i < 4 && window.activeFocusItem() != more; ++i)
            app.key(Qt::Key_Right);
        QCOMPARE(window.activeFocusItem(), more);
        QCOMPARE(testing::accessibleNameOf(more), QStringLiteral("More actions for ") + before);
        // One ring: the button's, not the row's around it too.
        const QList<QQuickItem *> rings = testing::itemsNamed(file, QStringLiteral("focusRing"));
        QCOMPARE(std::count_if(rings.begin(), rings.end(), [](QQuickItem *ring) { return ring->isVisible(); }), 1);
        QVERIFY(testing::firstVisible(more, QStringLiteral("focusRing")));
        app.key(Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("knowledgeFileSheetEntry_rename")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeFileSheetEntry_rename")), 20));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_drive_sheet")).isEmpty());
        app.key(Qt::Key_Return);

        QVERIFY(app.waitFor(QStringLiteral("addFolderField")));
        QVERIFY(app.focused(app.find(QStringLiteral("addFolderField"))));
        QVERIFY(testing::waitUntilStill(window));
        // The name before the extension is selected: typing replaces it alone.
        testing::typeText(window, QStringLiteral("Walked notes"));
        app.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!app.find(QStringLiteral("addFolderField")), 10000);
        const QString extension = before.contains(u'.') ? before.mid(before.lastIndexOf(u'.')) : QString();
        QTRY_VERIFY_WITH_TIMEOUT(app.shownWith(QStringLiteral("knowledgeItemRow"), "text",
                                               QStringLiteral("Walked notes") + extension),
                                 10000);
    }

    // A file's sheet from its row's more button, closed by Escape, again
    // and again: each time it opens on its first entry, and Escape gives
    // the keyboard back to the more button.
    void aRowsSheetGivesTheKeyboardBackToItsButton()
    {
        PhoneKeys app({.workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace")});
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrive());
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeItemRow"))));
        QQuickItem *file = window.activeFocusItem();
        for (int i = 0; i < 40 && file->property("isFolder").toBool(); ++i) {
            app.key(Qt::Key_Down);
            file = window.activeFocusItem();
        }
        QVERIFY(file && file->objectName() == QLatin1String("knowledgeItemRow") && !file->property("isFolder").toBool());
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *more = testing::firstVisible(file, QStringLiteral("knowledgeItemMore"));
        for (int i = 0; i < 4 && window.activeFocusItem() != more; ++i)
            app.key(Qt::Key_Right);
        QCOMPARE(window.activeFocusItem(), more);
        // The sheet's first entry the keyboard may take.
        const auto firstEntry = [&]() -> QQuickItem * {
            QQuickItem *first = nullptr;
            const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
                if (item->objectName().startsWith(QLatin1String("knowledgeFileSheetEntry_")) && item->isVisible()
                    && item->isEnabled() && (!first || item->mapToScene(QPointF()).y() < first->mapToScene(QPointF()).y()))
                    first = item;
                for (QQuickItem *child : item->childItems())
                    look(child);
            };
            look(window.contentItem());
            return first;
        };
        for (int round = 0; round < 3; ++round) {
            app.key(Qt::Key_Return);
            QVERIFY(app.waitFor(QStringLiteral("knowledgeFileSheetEntry_rename")));
            QVERIFY(testing::waitUntilStill(window));
            QQuickItem *first = firstEntry();
            QVERIFY(first);
            QVERIFY2(window.activeFocusItem() == first, qPrintable(app.focusedName()));
            // Down the sheet before it closes: the next opening starts at the top again.
            app.key(Qt::Key_Tab);
            app.key(Qt::Key_Tab);
            app.key(Qt::Key_Escape);
            QTRY_VERIFY(!app.find(QStringLiteral("knowledgeFileSheetEntry_rename")));
            QTRY_VERIFY2(window.activeFocusItem() == more, qPrintable(app.focusedName()));
        }
    }

    // A tag's or a group's options from its row on the settings' page,
    // closed by Escape, again and again: each time the sheet opens on its
    // first entry, and Escape gives the keyboard back to what opened it.
    void optionSheetsOpenOnTheirFirstEntry_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("tag options") << QStringLiteral("tags") << QStringLiteral("tagRow_")
                                     << QStringList{QStringLiteral("tagOptionEdit"), QStringLiteral("tagOptionDelete")};
        QTest::newRow("group options") << QStringLiteral("groups") << QStringLiteral("groupItemOptions")
                                       << QStringList{QStringLiteral("groupOptionMember"), QStringLiteral("groupOptionEdit"),
                                                      QStringLiteral("groupOptionDelete")};
    }
    void optionSheetsOpenOnTheirFirstEntry()
    {
        QFETCH(QString, page);
        QFETCH(QString, opener);
        QFETCH(QStringList, entries);
        PhoneKeys app;
        QQuickWindow &window = app.window();
        const QString menuItem = QStringLiteral("settingMenuItem_") + page;
        QVERIFY(app.chooseTab(2));
        QVERIFY(app.waitFor(menuItem));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, app.find(menuItem), 30));
        app.key(Qt::Key_Return);
        // The first row's opener, by the start of its name.
        const auto firstOpener = [&]() -> QQuickItem * {
            QQuickItem *first = nullptr;
            const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
                if (!item->isVisible())
                    return;
                if (item->objectName().startsWith(opener)
                    && (!first || item->mapToScene(QPointF()).y() < first->mapToScene(QPointF()).y()))
                    first = item;
                for (QQuickItem *child : item->childItems())
                    look(child);
            };
            look(window.contentItem());
            return first;
        };
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = firstOpener()) != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        button = firstOpener();
        QVERIFY(testing::tabTo(window, button, 40));
        for (int round = 0; round < 3; ++round) {
            app.key(Qt::Key_Return);
            QVERIFY(app.waitFor(entries.constLast()));
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY2(window.activeFocusItem() == app.find(entries.constFirst()), qPrintable(app.focusedName()));
            // Down to the last entry before it closes: the next opening
            // starts at the top again.
            for (qsizetype i = 1; i < entries.size(); ++i)
                app.key(Qt::Key_Tab);
            QVERIFY2(window.activeFocusItem() == app.find(entries.constLast()), qPrintable(app.focusedName()));
            app.key(Qt::Key_Escape);
            QTRY_VERIFY(!app.find(entries.constLast()));
            QTRY_VERIFY2(window.activeFocusItem() == button, qPrintable(app.focusedName()));
        }
    }

    // The canvas list from the conversation drawer's shortcut, a canvas
    // opened from its row, typed into; Escape leaves the text, and the app
    // bar's back button leaves the canvas.
    void openACanvasTypeAndLeaveIt()
    {
        PhoneKeys app;
        QQuickWindow &window = app.window();
        QQuickItem *blocks = app.openCanvas();
        QVERIFY(blocks);

        // The blocks are one stop of Tab; Return goes into the text.
        QVERIFY(testing::tabTo(window, blocks, 40));
        QCOMPARE(testing::accessibleNameOf(blocks), QStringLiteral("Canvas content"));
        app.key(Qt::Key_Return);
        QQuickItem *text = window.activeFocusItem();
        QVERIFY(text && text->objectName() == QLatin1String("canvasBlockEditor"));
        QTest::keyClick(&window, Qt::Key_Home);
        testing::typeText(window, QStringLiteral("Typed by keys "));
        QTRY_VERIFY(text->property("text").toString().contains(QStringLiteral("Typed by keys")));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_canvas")).isEmpty());

        // Escape leaves the text for the blocks as a whole, and Shift+Tab
        // walks back to the app bar's back button, which leaves the canvas.
        app.key(Qt::Key_Escape);
        QCOMPARE(window.activeFocusItem(), blocks);
        QVERIFY(testing::firstVisible(window.contentItem(), QStringLiteral("canvasBlockListFocusRing")));
        QQuickItem *back = app.find(QStringLiteral("canvasBackButton"));
        QVERIFY(back);
        QVERIFY(testing::tabTo(window, back, 40, true));
        app.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!app.find(QStringLiteral("canvasBlockEditor")), 10000);
        QTRY_VERIFY(app.find(QStringLiteral("canvasItem")));
    }

    // The chat tab: the conversation drawer from the menu button, a
    // conversation chosen from its rows, a prompt typed and sent with Return.
    void openAConversationAndSendAPrompt()
    {
        PhoneKeys app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrawer());
        const QString title = QStringLiteral("3분기 매출 보고서 요약");
        QQuickItem *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = app.shownWith(QStringLiteral("drawerConversationRow"), "text", title)) != nullptr,
                                 10000);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, row, 40));
        app.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!app.find(QStringLiteral("drawerCanvasShortcut")), 10000);

        QQuickItem *prompt = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("chatPageInput")) != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT((prompt = testing::firstVisible(app.find(QStringLiteral("chatPageInput")),
                                                                 QStringLiteral("homeContentPrompt"))) != nullptr,
                                 10000);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, prompt, 40));
        const QString completion = QStringLiteral("/v1/chat/completion");
        const qsizetype before = app.standin().requests("POST", completion).size();
        testing::typeText(window, QStringLiteral("How did Q3 go?"));
        app.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(app.standin().requests("POST", completion).size(), before + 1, 10000);
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_chat")).isEmpty());
    }

    // A conversation opened from the drawer has the keyboard in the chat:
    // in its prompt when chosen by the keyboard, on the chat page after a
    // tap (no on-screen keyboard comes up, and Tab starts there); a drawer
    // closed with Escape gives it back to the menu button that opened it.
    void openingAChatFromTheDrawerGivesItTheKeyboard_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("keyboard") << true;
        QTest::newRow("touch") << false;
    }
    void openingAChatFromTheDrawerGivesItTheKeyboard()
    {
        QFETCH(bool, byKeys);
        PhoneKeys app;
        testing::seedAnsweredConversation(app);
        QQuickWindow &window = app.window();
        const auto row = [&] {
            return app.shownWith(QStringLiteral("drawerConversationRow"), "conversationId", testing::kAnsweredConversation);
        };
        QQuickItem *menu = nullptr;
        if (byKeys) {
            QVERIFY(app.openDrawer());
            menu = app.find(QStringLiteral("chatMenuButton"));
            QTRY_VERIFY(row());
            QVERIFY(testing::tabTo(window, row(), 40));
            app.key(Qt::Key_Return);
        } else {
            QVERIFY(app.waitFor(QStringLiteral("chatMenuButton")));
            QTRY_VERIFY(app.app().navigatorSettled());
            QVERIFY(testing::waitUntilStill(window));
            menu = app.find(QStringLiteral("chatMenuButton"));
            QVERIFY(app.click(menu));
            QTRY_VERIFY(row());
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY(app.click(row()));
        }
        QVERIFY(app.waitFor(QStringLiteral("agentSources")));
        QTRY_VERIFY(!app.find(QStringLiteral("drawerCanvasShortcut")));
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *chat = app.find(QStringLiteral("chatPage"));
        QQuickItem *holder = byKeys ? testing::firstVisible(app.find(QStringLiteral("chatPageInput")),
                                                            QStringLiteral("homeContentPrompt"))
                                    : chat;
        QVERIFY(holder);
        QTRY_VERIFY2(holder == window.activeFocusItem() || holder->isAncestorOf(window.activeFocusItem()),
                     qPrintable(QDebug::toString(window.activeFocusItem())));
        const QString shot = QStringLiteral("keyboard_phone_chat_from_drawer_") + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(!testing::grabScreenshot(window, shot + QStringLiteral("_en")).isEmpty());
        // The language switched, the keyboard stays where it is.
        app.setLocale(QStringLiteral("ko_KR"));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(holder == window.activeFocusItem() || holder->isAncestorOf(window.activeFocusItem()));
        QVERIFY(!testing::grabScreenshot(window, shot + QStringLiteral("_ko")).isEmpty());

        // Opened again and left with Escape: the menu button has it back.
        QVERIFY(testing::tabTo(window, menu, 40));
        app.key(Qt::Key_Return);
        QTRY_VERIFY(app.find(QStringLiteral("drawerCanvasShortcut")));
        QVERIFY(testing::waitUntilStill(window));
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("drawerCanvasShortcut")));
        QTRY_VERIFY2(menu->hasActiveFocus(), qPrintable(QDebug::toString(window.activeFocusItem())));
    }

    // Whatever opens over a phone screen from the keyboard gives the
    // keyboard back to what opened it as it closes: Escape on a sheet, a
    // menu, a pushed page or a settings page. `steps` are tapped to reach
    // the screen on the bar's `tab`; `opener` is pressed with `press`
    // (Return, or the Menu key for a row's menu) and shows `shown`.
    void everyCloseGivesTheKeyboardBack_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("shown");
        const int enter = Qt::Key_Return;
        QTest::newRow("conversation drawer") << 0 << QStringList() << QStringLiteral("chatMenuButton") << enter
                                             << QStringLiteral("drawerCanvasShortcut");
        QTest::newRow("workspace sheet") << 0 << QStringList() << QStringLiteral("chatWorkspaceButton") << enter
                                         << QStringLiteral("workspaceSheetHeader");
        QTest::newRow("prompt attach sheet") << 0 << QStringList() << QStringLiteral("promptPlusButton") << enter
                                             << QStringLiteral("promptAttachFiles");
        QTest::newRow("upload sheet") << 1 << QStringList() << QStringLiteral("knowledgeUploadButton") << enter
                                      << QStringLiteral("knowledgeUploadEntry_file");
        QTest::newRow("item sheet") << 1 << QStringList() << QStringLiteral("knowledgeItemRow") << int(Qt::Key_Menu)
                                    << QStringLiteral("knowledgeFileSheetTitle");
        QTest::newRow("drive menu sheet") << 1 << QStringList() << QStringLiteral("knowledgeMenuButton") << enter
                                          << QStringLiteral("knowledgeMenuEntry_trash");
        QTest::newRow("settings page") << 2 << QStringList() << QStringLiteral("settingMenuItem_members") << enter
                                       << QStringLiteral("memberRowRolePicker");
        QTest::newRow("role menu") << 2 << QStringList{QStringLiteral("settingMenuItem_members")}
                                   << QStringLiteral("memberRowRolePicker") << enter
                                   << QStringLiteral("memberRoleOption_Admin");
        QTest::newRow("agent detail page") << 3 << QStringList() << QStringLiteral("agentCard") << enter
                                           << QStringLiteral("agentStartChat");
    }
    void everyCloseGivesTheKeyboardBack()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, opener);
        QFETCH(int, press);
        QFETCH(QString, shown);
        const QStringList loops{QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton"),
                                QStringLiteral("promptConnectorSyncing")};
        PhoneKeys app;
        QQuickWindow &window = app.window();
        QVERIFY(app.chooseTab(tab));
        for (const QString &step : steps) {
            QVERIFY2(app.waitFor(step), qPrintable(step));
            QVERIFY(testing::waitUntilStill(window, loops));
            QVERIFY2(app.click(step), qPrintable(step));
        }
        QVERIFY2(app.waitFor(opener), qPrintable(opener));
        QVERIFY(testing::waitUntilStill(window, loops));
        QQuickItem *button = app.find(opener);
        QVERIFY(testing::tabTo(window, button, 120));
        // Three times in a row: each close gives it back, also after the first.
        for (int round = 0; round < 3; ++round) {
            app.key(Qt::Key(press));
            QVERIFY2(app.waitFor(shown), qPrintable(shown));
            QTRY_VERIFY(!button->isVisible() || !button->isAncestorOf(window.activeFocusItem()));
            QVERIFY(testing::waitUntilStill(window, loops));
            app.key(Qt::Key_Escape);
            QTRY_VERIFY(!app.find(shown));
            QTRY_VERIFY2(button == window.activeFocusItem() || button->isAncestorOf(window.activeFocusItem()),
                         qPrintable(QStringLiteral("round %1: ").arg(round + 1) + QDebug::toString(window.activeFocusItem())));
            QVERIFY(testing::waitUntilStill(window, loops));
        }
    }

    // What a press opens takes the keyboard: from the bar's tab `tab`, the
    // `steps` pressed with Return in turn (the last opens `page`); the
    // keyboard is then on a named stop inside `page` that shows on screen,
    // not on the page it covers.
    void whatOpensTakesTheKeyboard_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("page");
        QTest::newRow("canvas list") << 0 << QStringList{QStringLiteral("chatMenuButton"), QStringLiteral("drawerCanvasShortcut")}
                                     << QStringLiteral("canvasListPage");
        QTest::newRow("trash") << 1 << QStringList{QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_trash")}
                               << QStringLiteral("trashPage");
        QTest::newRow("start chat") << 3 << QStringList{QStringLiteral("agentCard"), QStringLiteral("agentStartChat")}
                                    << QStringLiteral("chatPage");
    }
    void whatOpensTakesTheKeyboard()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, page);
        PhoneKeys app;
        QQuickWindow &window = app.window();
        QVERIFY(app.chooseTab(tab));
        for (const QString &step : steps) {
            QVERIFY2(app.waitFor(step), qPrintable(step));
            QVERIFY(testing::waitUntilStill(window, kLoops));
            QVERIFY2(testing::tabTo(window, app.find(step), 120), qPrintable(step));
            app.key(Qt::Key_Return);
        }
        QVERIFY2(app.waitFor(page), qPrintable(page));
        QVERIFY(testing::waitUntilStill(window, kLoops));
        QQuickItem *shown = app.find(page);
        QTRY_VERIFY2(keyboardInside(window, shown), qPrintable(QDebug::toString(window.activeFocusItem())));
        QQuickItem *focused = window.activeFocusItem();
        QVERIFY2(!testing::accessibleNameOf(focused).isEmpty(), qPrintable(QDebug::toString(focused)));
        const QRectF place = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
        QVERIFY2(QRectF(0, 0, window.width(), window.height()).intersects(place), qPrintable(QDebug::toString(place)));
    }

    // A chat closed by the keyboard: Close goes with the conversation, and
    // the keyboard goes on to a named stop of the empty chat on screen,
    // where it stayed on the hidden Close.
    void closingAChatKeepsTheKeyboardOnScreen()
    {
        PhoneKeys app;
        testing::seedAnsweredConversation(app);
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrawer());
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = app.shownWith(QStringLiteral("drawerConversationRow"), "conversationId",
                                         testing::kAnsweredConversation)) != nullptr);
        QVERIFY(testing::tabTo(window, row, 40));
        app.key(Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("agentSources")));
        QTRY_VERIFY(!app.find(QStringLiteral("drawerCanvasShortcut")));
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *close = app.find(QStringLiteral("chatCloseButton"));
        QVERIFY(testing::tabTo(window, close, 80));
        app.key(Qt::Key_Return);
        QTRY_VERIFY(!close->isVisible());
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *focused = nullptr;
        QTRY_VERIFY((focused = window.activeFocusItem()) != nullptr && focused->isVisible()
                    && keyboardInside(window, app.find(QStringLiteral("chatPage"))));
        QVERIFY2(!testing::accessibleNameOf(focused).isEmpty(), qPrintable(QDebug::toString(focused)));
    }

    // The drive's page by Tab, from its start (after the tab bar) to the
    // upload button: a few stops, the list one of them (the row the
    // keyboard was on last), on the drive's top and inside a folder, in
    // English and Korean.
    void driveListIsOneTabStop_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("stops");
        const QStringList list{QStringLiteral("knowledgeSortButton"), QStringLiteral("knowledgeAutoBuildSwitch"),
                               QStringLiteral("knowledgeFilterButton"), QStringLiteral("knowledgeItemRow"),
                               QStringLiteral("knowledgeUploadButton")};
        // The field's clear button shows while the field has the keyboard.
        const QStringList top = QStringList{QStringLiteral("knowledgeSearchField"), QStringLiteral("knowledgeSearchClear"),
                                            QStringLiteral("knowledgeMenuButton")}
            + list;
        const QStringList folder = QStringList{QStringLiteral("knowledgeFolderBack"), QStringLiteral("knowledgeFolderSearch"),
                                               QStringLiteral("knowledgeFolderMenu")}
            + list;
        QTest::newRow("drive") << QStringLiteral("en_US") << QString() << top;
        QTest::newRow("drive, Korean") << QStringLiteral("ko_KR") << QString() << top;
        QTest::newRow("folder") << QStringLiteral("en_US") << QStringLiteral("My drafts") << folder;
        QTest::newRow("folder, Korean") << QStringLiteral("ko_KR") << QStringLiteral("My drafts") << folder;
    }
    void driveListIsOneTabStop()
    {
        QFETCH(QString, locale);
        QFETCH(QString, folder);
        QFETCH(QStringList, stops);
        PhoneKeys app({.workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace"), .locale = locale});
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrive());
        if (!folder.isEmpty()) {
            QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeItemRow"))));
            QVERIFY(app.downTo(folder));
            app.key(Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(app.textOf(QStringLiteral("knowledgeFolderName")), folder, 10000);
            // The folder's first row has the keyboard.
            QTRY_VERIFY(app.focusedName() == QLatin1String("knowledgeItemRow")
                        && window.activeFocusItem()->property("index").toInt() == 0);
            QVERIFY(testing::waitUntilStill(window));
        }
        const QStringList walked = app.walkToUpload();
        qInfo().noquote() << QStringLiteral("%1 stops from the page's start to the upload button").arg(walked.size());
        QVERIFY2(walked == stops, qPrintable(walked.join(QLatin1Char(' '))));

        // The arrows take the list's stop along: Shift+Tab comes back to
        // the row the keyboard left, Down moves it on, and Tab leaves the
        // list from there at once.
        app.key(Qt::Key_Tab, Qt::ShiftModifier);
        QQuickItem *row = window.activeFocusItem();
        QVERIFY(row && row->objectName() == QLatin1String("knowledgeItemRow"));
        QCOMPARE(row->property("index").toInt(), 0);
        app.key(Qt::Key_Down);
        app.key(Qt::Key_Down);
        row = window.activeFocusItem();
        QVERIFY(row && row->objectName() == QLatin1String("knowledgeItemRow"));
        QCOMPARE(row->property("index").toInt(), 2);
        QVERIFY(!testing::accessibleNameOf(row).isEmpty());
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::firstVisible(row, QStringLiteral("focusRing")));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("_"));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_%1_row").arg(tag)).isEmpty());
        app.key(Qt::Key_Tab);
        QCOMPARE(app.focusedName(), QStringLiteral("knowledgeUploadButton"));
        app.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(window.activeFocusItem(), row);
        if (!folder.isEmpty())
            return;

        // A finger takes the list far down, past the row the keyboard was
        // on: the list's stop is a row still there.
        QQuickItem *list = app.find(QStringLiteral("knowledgeList"));
        for (int drag = 0; drag < 3; ++drag) {
            QVERIFY(testing::dragByTouch(window, app.clock(), QPoint(195, 700), QPoint(195, 250), 10, 16));
            QTRY_VERIFY(!list->property("moving").toBool());
        }
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!row->isVisible() || row->property("index").toInt() != 2);
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeUploadButton"))));
        app.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(app.focusedName(), QStringLiteral("knowledgeItemRow"));
        QVERIFY(window.activeFocusItem()->property("index").toInt() > 2);
    }

    // The trash and the move page keep their lists one stop of Tab as the
    // drive does: once round by Tab the list is stopped at once, Down moves
    // the stop on to the next row (named, with its ring) and Tab goes on
    // from there; in the trash Right reaches the row's menu button.
    void trashAndMoveListsAreOneTabStop_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("trash");
        QTest::addColumn<QString>("rowName");
        QTest::newRow("trash") << QStringLiteral("en_US") << true << QStringLiteral("trashItemRow");
        QTest::newRow("trash, Korean") << QStringLiteral("ko_KR") << true << QStringLiteral("trashItemRow");
        QTest::newRow("move") << QStringLiteral("en_US") << false << QStringLiteral("moveFilesFolder");
        QTest::newRow("move, Korean") << QStringLiteral("ko_KR") << false << QStringLiteral("moveFilesFolder");
    }
    void trashAndMoveListsAreOneTabStop()
    {
        QFETCH(QString, locale);
        QFETCH(bool, trash);
        QFETCH(QString, rowName);
        PhoneKeys app({.locale = locale});
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrive());
        if (trash) {
            QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeMenuButton")), 40));
            app.key(Qt::Key_Return);
            QVERIFY(app.waitFor(QStringLiteral("knowledgeMenuEntry_trash")));
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeMenuEntry_trash")), 20));
            app.key(Qt::Key_Return);
        } else {
            // A file's sheet from its row (the Menu key), then its move entry.
            QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeItemRow")), 40));
            for (int i = 0; i < 40 && window.activeFocusItem()->property("isFolder").toBool(); ++i)
                app.key(Qt::Key_Down);
            QVERIFY(!window.activeFocusItem()->property("isFolder").toBool());
            app.key(Qt::Key_Menu);
            QVERIFY(app.waitFor(QStringLiteral("knowledgeFileSheetEntry_move")));
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeFileSheetEntry_move")), 20));
            app.key(Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(testing::itemsNamed(window.contentItem(), rowName).size() >= 2, 10000);
        QVERIFY(testing::waitUntilStill(window));

        // Once round the page: the list is one stop.
        QVERIFY(testing::tabTo(window, app.find(rowName), 40));
        QQuickItem *first = window.activeFocusItem();
        int rowStops = 0;
        for (int press = 0; press < 80; ++press) {
            app.key(Qt::Key_Tab);
            if (window.activeFocusItem() == first)
                break;
            rowStops += app.focusedName() == rowName;
        }
        QCOMPARE(window.activeFocusItem(), first);
        QCOMPARE(rowStops, 0);

        app.key(Qt::Key_Down);
        QQuickItem *row = window.activeFocusItem();
        QVERIFY(row && row != first && row->objectName() == rowName);
        QVERIFY(row->property("index").toInt() > first->property("index").toInt());
        QVERIFY(!testing::accessibleNameOf(row).isEmpty());
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::firstVisible(row, QStringLiteral("focusRing")));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("_"));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_%1_row").arg(tag)).isEmpty());
        if (trash) {
            app.key(Qt::Key_Right);
            QCOMPARE(app.focusedName(), QStringLiteral("trashRowMore"));
            app.key(Qt::Key_Left);
            QVERIFY2(window.activeFocusItem() == row, qPrintable(QDebug::toString(window.activeFocusItem())));
        }
        // Tab leaves the list from there, Shift+Tab comes back to it.
        app.key(Qt::Key_Tab);
        QVERIFY(app.focusedName() != rowName);
        app.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(window.activeFocusItem(), row);
    }

    // The list's stop deep down one workspace's drive, then another
    // workspace chosen from the chat tab's sheet by the keyboard: the next
    // drive's list is on Tab at its first row, a few stops from the start.
    void driveListStopAfterAWorkspaceSwitch()
    {
        PhoneKeys app({.workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace")});
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrive());
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("knowledgeItemRow"))));
        for (int i = 0; i < 20; ++i)
            app.key(Qt::Key_Down);
        QCOMPARE(window.activeFocusItem()->property("index").toInt(), 20);

        QVERIFY(app.chooseTab(0));
        QVERIFY(app.waitFor(QStringLiteral("chatWorkspaceButton")));
        QVERIFY(testing::waitUntilStill(window, {QStringLiteral("promptConnectorSyncing")}));
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("chatWorkspaceButton")), 40));
        app.key(Qt::Key_Return);
        QQuickItem *labs = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((labs = app.shownWith(QStringLiteral("workspaceSheetRow"), "text",
                                                       QStringLiteral("Kestrum Labs"))) != nullptr,
                                 10000);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, labs, 20));
        app.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!app.find(QStringLiteral("workspaceSheetHeader")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(app.textOf(QStringLiteral("chatWorkspaceName")), QStringLiteral("Kestrum Labs"), 10000);

        QVERIFY(app.openDrive());
        int row = -1;
        const QStringList walked = app.walkToUpload(&row);
        QVERIFY2(walked.size() <= 8, qPrintable(walked.join(QLatin1Char(' '))));
        QCOMPARE(row, 0);
    }

    // The canvas editor's toolbar is on Tab only while it shows: not while
    // the keyboard is outside the editor (Tab and Shift+Tab from the app
    // bar pass it by), then, from the blocks, every tool in turn, named,
    // scrolled into view and ringed; Tab past the last tool leaves the
    // editor and the toolbar hides again. In English and Korean.
    void canvasToolbarIsOnTabOnlyWhileShown_data() { testing::addLocaleRows(); }
    void canvasToolbarIsOnTabOnlyWhileShown()
    {
        QFETCH(QString, locale);
        PhoneKeys app({.locale = locale});
        QQuickWindow &window = app.window();
        QQuickItem *blocks = app.openCanvas();
        QVERIFY(blocks);
        const auto onTool = [&] { return app.focusedName().startsWith(QLatin1String("toolbar")); };
        const auto toolbarShown = [&] { return app.find(QStringLiteral("mobileCanvasToolbar")) != nullptr; };

        // Outside the editor: the app bar's back button, and from it
        // backwards round the window and forwards up to the blocks.
        QQuickItem *back = app.find(QStringLiteral("canvasBackButton"));
        QVERIFY(testing::tabTo(window, back, 40));
        QVERIFY(!toolbarShown());
        app.key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY2(!onTool(), qPrintable(app.focusedName()));
        QVERIFY(testing::tabTo(window, back, 40));
        for (int i = 0; i < 40 && window.activeFocusItem() != blocks; ++i) {
            QVERIFY2(!onTool() && !toolbarShown(), qPrintable(app.focusedName()));
            app.key(Qt::Key_Tab);
        }
        QCOMPARE(window.activeFocusItem(), blocks);
        QTRY_VERIFY(toolbarShown());

        // From the blocks, every tool in the toolbar's order.
        const QStringList tools{QStringLiteral("toolbarUndo"), QStringLiteral("toolbarRedo"), QStringLiteral("toolbarRefine"),
                                QStringLiteral("toolbarFormat_bold"), QStringLiteral("toolbarFormat_italic"),
                                QStringLiteral("toolbarFormat_underline"), QStringLiteral("toolbarFormat_strikethrough"),
                                QStringLiteral("toolbarBlockType"), QStringLiteral("toolbarList_bulleted"),
                                QStringLiteral("toolbarList_numbered"), QStringLiteral("toolbarList_todo"),
                                QStringLiteral("toolbarQuote"), QStringLiteral("toolbarCode"), QStringLiteral("toolbarTextColor"),
                                QStringLiteral("toolbarBackgroundColor"), QStringLiteral("toolbarKeyboard")};
        QQuickItem *scroll = app.find(QStringLiteral("toolbarScroll"));
        QVERIFY(scroll);
        QStringList names;
        for (const QString &tool : tools) {
            app.key(Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            QCOMPARE(app.focusedName(), tool);
            QVERIFY2(toolbarShown(), qPrintable(tool));
            const QRectF place = focused->mapRectToItem(scroll, QRectF(0, 0, focused->width(), focused->height()));
            QVERIFY2(QRectF(0, 0, scroll->width(), scroll->height()).contains(place), qPrintable(tool));
            QVERIFY2(testing::firstVisible(focused, QStringLiteral("focusRing")), qPrintable(tool));
            names << testing::accessibleNameOf(focused);
            QVERIFY2(!names.constLast().isEmpty(), qPrintable(tool));
            if (tool == QLatin1String("toolbarTextColor")) {
                QVERIFY(testing::waitUntilStill(window, kLoops));
                QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_canvas_toolbar_") + locale).isEmpty());
            }
        }
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), tools.size());
        app.key(Qt::Key_Tab);
        QVERIFY2(!onTool(), qPrintable(app.focusedName()));
        QTRY_VERIFY(!toolbarShown());
    }

    // An answered chat on the phone by the keyboard: the answer reads as its
    // words, Return on Copy copies it, the sources open in their sheet and
    // a cited file in the preview; Escape closes each, from inside the
    // document too, and the keyboard goes back to what opened it.
    void readAnAnswerAndOpenItsSources()
    {
        PhoneKeys app;
        testing::seedAnsweredConversation(app);
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrawer());
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = app.shownWith(QStringLiteral("drawerConversationRow"), "conversationId",
                                         testing::kAnsweredConversation)) != nullptr);
        QVERIFY(testing::tabTo(window, row, 40));
        app.key(Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("agentSources")));
        QVERIFY(testing::waitUntilStill(window));

        const QString reading = testing::answerReadingFaults(app.find(QStringLiteral("agentAnswerText")));
        QVERIFY2(reading.isEmpty(), qPrintable(reading));

        QGuiApplication::clipboard()->clear();
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("agentCopy")), 40));
        app.key(Qt::Key_Return);
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("15 days")));

        QQuickItem *sources = app.find(QStringLiteral("agentSources"));
        QVERIFY(testing::tabTo(window, sources, 10));
        app.key(Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("sourceFileRow")));
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *file = app.find(QStringLiteral("sourceFileRow"));
        QVERIFY(testing::tabTo(window, file, 20));
        app.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("filePreviewPdfView")), 30000);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_answer_preview")).isEmpty());
        QQuickItem *document = app.find(QStringLiteral("filePreviewPdfView"));
        // The phone moves and zooms the pages by hand, over the view's own pages.
        QVERIFY(app.find(QStringLiteral("filePreviewPdf"))->property("byHand").toBool());
        QVERIFY(testing::tabTo(window, document, 10));
        QVERIFY(!testing::accessibleNameOf(document).isEmpty());
        // Framed while the keyboard holds it; its keys move the pages, zoomed
        // (from the sheet's button) or not.
        QTRY_VERIFY(app.find(QStringLiteral("filePreviewPdfFocusFrame")));
        QQuickItem *pages = nullptr;
        for (QQuickItem *child : document->childItems()) {
            if (child->inherits("QQuickTableView"))
                pages = child;
        }
        QVERIFY(pages);
        const auto at = [&](const char *position) { return pages->property(position).toReal(); };
        const auto keysMove = [&](const char *position, Qt::Key forward, Qt::Key back) {
            const qreal start = at(position);
            app.key(forward);
            QTRY_VERIFY2(at(position) > start, position);
            app.key(back);
            QTRY_COMPARE(at(position), start);
        };
        if (pages->property("contentHeight").toReal() > pages->height()) {
            keysMove("contentY", Qt::Key_PageDown, Qt::Key_PageUp);
            QVERIFY(!QTest::currentTestFailed());
            keysMove("contentY", Qt::Key_Down, Qt::Key_Up);
            QVERIFY(!QTest::currentTestFailed());
        }
        QQuickItem *zoomIn = app.find(QStringLiteral("filePreviewSheet_zoomIn"));
        QVERIFY(testing::tabTo(window, zoomIn, 10));
        app.key(Qt::Key_Return);
        app.key(Qt::Key_Return);
        QTRY_VERIFY(pages->property("contentWidth").toReal() > pages->width() * 1.5);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(testing::tabTo(window, document, 10));
        QVERIFY(app.find(QStringLiteral("filePreviewPdfFocusFrame")));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_pdf_zoomed_framed")).isEmpty());
        keysMove("contentY", Qt::Key_PageDown, Qt::Key_PageUp);
        QVERIFY(!QTest::currentTestFailed());
        keysMove("contentX", Qt::Key_Right, Qt::Key_Left);
        QVERIFY(!QTest::currentTestFailed());
        const qreal top = at("contentY");
        app.key(Qt::Key_End);
        QTRY_VERIFY(at("contentY") > top);
        app.key(Qt::Key_Home);
        QTRY_COMPARE(at("contentY"), pages->property("originY").toReal());
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("filePreviewPdfView")));
        QTRY_VERIFY2(file == window.activeFocusItem() || file->isAncestorOf(window.activeFocusItem()),
                     qPrintable(QDebug::toString(window.activeFocusItem())));
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("sourceFileRow")));
        QTRY_VERIFY2(sources == window.activeFocusItem() || sources->isAncestorOf(window.activeFocusItem()),
                     qPrintable(QDebug::toString(window.activeFocusItem())));
    }

    // A member's AI access on the phone by the keyboard: Tab to the row's
    // switch, Space turns it over; the reader hears a check box on or off,
    // and the service hears the change.
    void toggleAMembersAiAccess()
    {
        const QString sora = QStringLiteral("usr_01HX3KB0ZC");
        PhoneKeys app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openMembers(sora));
        QQuickItem *toggle = testing::firstVisible(app.find(QStringLiteral("memberRow_") + sora), QStringLiteral("memberRowAi"));
        QVERIFY(toggle);
        const bool before = toggle->property("value").toBool();
        QVERIFY(testing::tabTo(window, toggle, 80));
        QVERIFY(testing::accessibleNameOf(toggle).startsWith(QLatin1String("Using AI: ")));
        QCOMPARE(QAccessible::queryAccessibleInterface(toggle)->role(), QAccessible::CheckBox);
        QCOMPARE(bool(QAccessible::queryAccessibleInterface(toggle)->state().checked), before);
        const QString usingAi = QStringLiteral("/v1/organization/using-ai");
        app.key(Qt::Key_Space);
        QTRY_COMPARE(app.standin().requests("PUT", usingAi).size(), 1);
        QCOMPARE(app.standin().requests("PUT", usingAi).constFirst().json()["usingAi"], !before);
        QTRY_COMPARE(bool(QAccessible::queryAccessibleInterface(toggle)->state().checked), !before);
    }

    // The settings tab: the members page from its menu, a member's role
    // picker from the row, another role chosen with the arrows.
    void changeAMembersRole()
    {
        const QString sora = QStringLiteral("usr_01HX3KB0ZC");
        PhoneKeys app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openMembers(sora));
        QQuickItem *picker = testing::firstVisible(app.find(QStringLiteral("memberRow_") + sora),
                                                   QStringLiteral("memberRowRolePicker"));
        QVERIFY(picker);
        const QString current = picker->property("text").toString();
        QVERIFY(testing::tabTo(window, picker, 80));
        // A screen reader hears whose role it is.
        QCOMPARE(QAccessible::queryAccessibleInterface(picker)->text(QAccessible::Description),
                 QString::fromUtf8("이소라"));
        app.key(Qt::Key_Return);
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = app.find(QStringLiteral("memberRoleOption_Admin"))) != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_phone_role_sheet")).isEmpty());
        // The sheet has the keyboard; the arrows go along its options.
        const QString wanted = current == QStringLiteral("Admin") ? QStringLiteral("Member") : QStringLiteral("Admin");
        QQuickItem *option = app.find(QStringLiteral("memberRoleOption_") + wanted);
        QVERIFY(option);
        QTRY_VERIFY(window.activeFocusItem()
                    && window.activeFocusItem()->objectName().startsWith(QLatin1String("memberRoleOption_")));
        for (int i = 0; i < 4 && !option->hasActiveFocus(); ++i)
            app.key(current == QStringLiteral("Admin") ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(option->hasActiveFocus());
        const QString role = QStringLiteral("/v1/organization/role");
        const qsizetype before = app.standin().requests("PUT", role).size();
        app.key(Qt::Key_Return);
        QTRY_COMPARE(app.standin().requests("PUT", role).size(), before + 1);
        QTRY_VERIFY(!app.find(QStringLiteral("memberRoleOption_Admin")));
    }
};

KESTRUM_REGISTER_TEST(TestHandheldKeyboardWalks)
#include "tst_handheld_keyboard_walks.moc"
