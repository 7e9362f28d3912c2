// A person with a keyboard alone on the phone layout, 390 x 844 (a phone
// with a keyboard case, or the app in a narrow window): every step is a
// key press; the test reads named items only to know where it is.

#include "answered_chat.h"
#include "harness/accessible_tree.h"
#include "harness/api_test_env.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"

#include <QProcessEnvironment>

#include <algorithm>
#include <memory>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// What keeps moving on the canvas screens.
const QStringList kLoops{QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton")};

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
    // and the name sheet take the keyboard as they open.
    void renameAFileInAFolder()
    {
        PhoneKeys app({.workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace")});
        QQuickWindow &window = app.window();
        QVERIFY(app.chooseTab(1));
        QVERIFY(app.waitFor(QStringLiteral("knowledgeScreen")));
        // Tab goes down the list, which scrolls along, to the person's own folder.
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("knowledgeItemRow")), 10000);
        QVERIFY(testing::waitUntilStill(window));
        const QString folderName = QStringLiteral("My drafts");
        const auto onFolder = [&] {
            QQuickItem *focused = window.activeFocusItem();
            return focused && focused->objectName() == QLatin1String("knowledgeItemRow")
                && focused->property("text").toString() == folderName;
        };
        for (int i = 0; i < 200 && !onFolder(); ++i)
            app.key(Qt::Key_Tab);
        QVERIFY(onFolder());
        QCOMPARE(testing::accessibleNameOf(window.activeFocusItem()), folderName);
        app.key(Qt::Key_Return);

        // The folder's own files: the first one's more button.
        QTRY_COMPARE_WITH_TIMEOUT(app.textOf(QStringLiteral("knowledgeFolderName")), folderName, 10000);
        QVERIFY(testing::waitUntilStill(window));
        QQuickItem *file = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QQuickItem *row : testing::itemsNamed(window.contentItem(), QStringLiteral("knowledgeItemRow"))) {
                    if (row->isVisible() && !row->property("isFolder").toBool()
                        && row->property("text").toString() != folderName) {
                        file = row;
                        return true;
                    }
                }
                return false;
            }(),
            10000);
        QVERIFY(testing::waitUntilStill(window));
        const QString before = file->property("text").toString();
        QQuickItem *more = testing::firstVisible(file, QStringLiteral("knowledgeItemMore"));
        QVERIFY(testing::tabTo(window, more, 80));
        QCOMPARE(testing::accessibleNameOf(more), QStringLiteral("More actions for ") + before);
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

    // The canvas list from the conversation drawer's shortcut, a canvas
    // opened from its row, typed into; Escape leaves the text, and the app
    // bar's back button leaves the canvas.
    void openACanvasTypeAndLeaveIt()
    {
        PhoneKeys app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openDrawer());
        QVERIFY(testing::tabTo(window, app.find(QStringLiteral("drawerCanvasShortcut")), 20));
        app.key(Qt::Key_Return);

        QQuickItem *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = app.find(QStringLiteral("canvasItem"))) != nullptr, 10000);
        QVERIFY(testing::waitUntilStill(window, kLoops));
        QTRY_VERIFY(!app.find(QStringLiteral("drawerCanvasShortcut")));
        QVERIFY(testing::tabTo(window, row, 40));
        app.key(Qt::Key_Return);
        QQuickItem *blocks = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((blocks = app.find(QStringLiteral("canvasBlockList"))) != nullptr
                                     && app.find(QStringLiteral("canvasBlockEditor")),
                                 10000);
        QVERIFY(testing::waitUntilStill(window, kLoops));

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
    // the screen on the bar's `tab`; `opener` is pressed with Return and
    // shows `shown`.
    void everyCloseGivesTheKeyboardBack_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conversation drawer") << 0 << QStringList() << QStringLiteral("chatMenuButton")
                                             << QStringLiteral("drawerCanvasShortcut");
        QTest::newRow("workspace sheet") << 0 << QStringList() << QStringLiteral("chatWorkspaceButton")
                                         << QStringLiteral("workspaceSheetHeader");
        QTest::newRow("prompt attach sheet") << 0 << QStringList() << QStringLiteral("promptPlusButton")
                                             << QStringLiteral("promptAttachFiles");
        QTest::newRow("upload sheet") << 1 << QStringList() << QStringLiteral("knowledgeUploadButton")
                                      << QStringLiteral("knowledgeUploadEntry_file");
        QTest::newRow("item sheet") << 1 << QStringList() << QStringLiteral("knowledgeItemMore")
                                    << QStringLiteral("knowledgeFileSheetTitle");
        QTest::newRow("drive menu sheet") << 1 << QStringList() << QStringLiteral("knowledgeMenuButton")
                                          << QStringLiteral("knowledgeMenuEntry_trash");
        QTest::newRow("settings page") << 2 << QStringList() << QStringLiteral("settingMenuItem_members")
                                       << QStringLiteral("memberRowRolePicker");
        QTest::newRow("role menu") << 2 << QStringList{QStringLiteral("settingMenuItem_members")}
                                   << QStringLiteral("memberRowRolePicker") << QStringLiteral("memberRoleOption_Admin");
        QTest::newRow("agent detail page") << 3 << QStringList() << QStringLiteral("agentCard")
                                           << QStringLiteral("agentStartChat");
    }
    void everyCloseGivesTheKeyboardBack()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, opener);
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
        app.key(Qt::Key_Return);
        QVERIFY2(app.waitFor(shown), qPrintable(shown));
        QTRY_VERIFY(!button->isVisible() || !button->isAncestorOf(window.activeFocusItem()));
        QVERIFY(testing::waitUntilStill(window, loops));
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!app.find(shown));
        QTRY_VERIFY2(button == window.activeFocusItem() || button->isAncestorOf(window.activeFocusItem()),
                     qPrintable(QDebug::toString(window.activeFocusItem())));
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
        QVERIFY(testing::tabTo(window, document, 10));
        QVERIFY(!testing::accessibleNameOf(document).isEmpty());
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
