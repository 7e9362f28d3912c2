// What a screen reader and a keyboard find on every screen: each interactive
// item (a custom pointer area, a control, an editable text) is an accessible
// node with a role and a name, and Tab reaches it. The gaps still open are
// listed in known_accessibility_gaps.txt beside this file, by screen; the
// list only shrinks: a gap that no longer occurs must leave it.

#include "answered_chat.h"
#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "harness/accessible_tree.h"
#include "harness/api_test_env.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "os/fake_standard_dirs.h"
#include "routes/demo_files.h"
#include "routes/drive_data.h"

#include <QFile>
#include <QMap>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace kestrum;

namespace {

// The list is read from the source tree, not from beside the test program, so KESTRUM_SOURCE_ROOT
// has to be set. Without it the path begins at "/tests".
QString gapsPath()
{
    return qEnvironmentVariable("KESTRUM_SOURCE_ROOT") + QStringLiteral("/tests/accessibility/known_accessibility_gaps.txt");
}

// "<screen> | <place>: <fault>" lines; '#' starts a comment.
QMap<QString, QSet<QString>> knownGaps()
{
    QMap<QString, QSet<QString>> gaps;
    QFile file(gapsPath());
    // A list that cannot be opened is no failure of its own: the empty map turns each gap found
    // into a new one, and compareWithKnown then fails with their names.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return gaps;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // The first " | " splits the line, so the gap's own text may hold further bars. "desktop
        // home | row: no name" becomes the screen "desktop home" with the gap "row: no name"; a
        // line without the separator is passed over.
        const qsizetype bar = trimmed.indexOf(QStringLiteral(" | "));
        if (bar > 0)
            gaps[trimmed.left(bar)].insert(trimmed.mid(bar + 3));
    }
    return gaps;
}

// Compares what the walk found on `screen` with the known gaps: a new gap
// and a gap that no longer occurs both fail, each named.
void compareWithKnown(const QString &screen, const testing::AccessibleTreeReport &report)
{
    // Nameless items and items out of Tab's reach go into one set, as the list does not tell them
    // apart. Two items with the same place and fault become one entry, so the counts logged below
    // can be higher than the number of gaps compared.
    const QSet<QString> found = QSet<QString>(report.faults.begin(), report.faults.end())
        | QSet<QString>(report.unreachable.begin(), report.unreachable.end());
    qInfo().noquote() << QStringLiteral("%1: %2 interactive items, %3 without an accessible name, %4 out of Tab's "
                                        "reach, %5 texts a screen reader cannot read")
                             .arg(screen)
                             .arg(report.interactive)
                             .arg(report.faults.size())
                             .arg(report.unreachable.size())
                             .arg(report.unreadTexts);
    // A screen without lines in the list gets an empty set here, so a newly added screen starts
    // with no gap allowed.
    const QSet<QString> known = knownGaps().value(screen);
    QStringList fresh, gone;
    for (const QString &gap : found) {
        if (!known.contains(gap))
            fresh << screen + QStringLiteral(" | ") + gap;
    }
    for (const QString &gap : known) {
        if (!found.contains(gap))
            gone << screen + QStringLiteral(" | ") + gap;
    }
    // A QSet gives its members in no fixed order; sorting keeps the log of two runs comparable.
    fresh.sort();
    gone.sort();
    // One line each, so that the whole list shows (a failure's message is cut short).
    for (const QString &gap : fresh)
        qInfo().noquote() << QStringLiteral("new gap (give the item its role and name, or Tab's reach):") << gap;
    for (const QString &gap : gone)
        qInfo().noquote() << QStringLiteral("gap no longer found (delete it from %1):").arg(gapsPath()) << gap;
    // Every shown text is read, as a text of its own or in a control's name
    // (KESTRUM_LIST_UNREAD=1 lists the others).
    QCOMPARE(report.unreadTexts, 0);
    // The message carries the counts alone, since the gaps themselves were logged above. A failed
    // check returns from this function and not from the test that called it, so that test goes on
    // with its own next checks.
    QVERIFY2(fresh.isEmpty() && gone.isEmpty(),
             qPrintable(QStringLiteral("%1: %2 new gaps, %3 known gaps gone").arg(screen).arg(fresh.size()).arg(gone.size())));
}

// Called before the tree is walked, so that the walk reads a screen at rest and not one still
// moving into place.
bool settled(QQuickWindow &window)
{
    return testing::waitUntilStill(window, {QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")}, 15000);
}

// The bar's tab at `index` on the handheld home.
QQuickItem *tabAt(testing::SignedInApp &app, int index)
{
    const auto tabs = testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
    // Null when the bar has fewer tabs than that. Just the upper end is checked, so `index` must
    // not be negative.
    return index < tabs.size() ? tabs.at(index) : nullptr;
}

} // namespace

// Most tests here bring the app to one screen, wait until it rests, walk its accessible tree and
// hand the report to compareWithKnown. The screen's name there is the key into the gaps list, and
// it is either the data row's tag or a text built from it. Renaming a row or a prefix therefore
// cuts the screen off from its listed gaps until the list is changed with it. Two tests do without
// the list: the check of the checker itself and the one on reused rows.
class TestAccessibleTree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, so that each scene and app below is built with the screen
    // reader already on.
    void initTestCase() { testing::activateScreenReader(); }

    // The check itself: what it finds on a few controls, each in a scene
    // of its own. `fault` is the end of the one fault it reports (none
    // when empty).
    void checkReadsEachControlsOwnNode_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("fault");
        QTest::newRow("named clickable") << QByteArray(R"(Clickable { width: 80; height: 30; text: "Open" })") << QString();
        QTest::newRow("clickable without a name")
            << QByteArray(R"(Clickable { width: 80; height: 30 })") << QStringLiteral("no accessible name of its own");
        QTest::newRow("pointer area without a node")
            << QByteArray(R"(Rectangle { width: 80; height: 30; MouseArea { anchors.fill: parent } })")
            << QStringLiteral("no accessible node of its own");
        // An icon's pointer area inside a named row is not the row.
        QTest::newRow("name of the row around it")
            << QByteArray(R"(Rectangle { width: 200; height: 30
                             Accessible.role: Accessible.Button; Accessible.name: "Report.pdf"
                             MouseArea { x: 170; width: 30; height: 30 } })")
            << QStringLiteral("no accessible node of its own");
        // The box and the text input in it count as one field: the box has the role of an editable
        // text, so its name speaks for the input and nothing is reported.
        QTest::newRow("field named by its label")
            << QByteArray(R"(Rectangle { width: 200; height: 30; Accessible.role: Accessible.EditableText
                             Accessible.name: "Name"; TextInput { anchors.fill: parent } })")
            << QString();
        // The same shape as the row before, but the box is a button. A button's name tells nothing
        // about a field inside it, so the input is reported as having no node.
        QTest::newRow("field inside a named row")
            << QByteArray(R"(Rectangle { width: 200; height: 30; Accessible.role: Accessible.Button
                             Accessible.name: "Report.pdf"; TextInput { anchors.fill: parent } })")
            << QStringLiteral("no accessible node of its own");
        QTest::newRow("box Tab stops at, unnamed")
            << QByteArray(R"(FocusScope { width: 40; height: 40; activeFocusOnTab: true
                             Accessible.role: Accessible.EditableText })")
            << QStringLiteral("no accessible name of its own");
        // The pointer area belongs to the document around it, which Tab reaches and which has a
        // name, so it needs no node of its own. The next row takes the name away, and the fault is
        // then the document's and not the pointer area's.
        QTest::newRow("document Tab stops at, its pointer handling its own")
            << QByteArray(R"(FocusScope { width: 200; height: 80; activeFocusOnTab: true
                             Accessible.role: Accessible.Document; Accessible.name: "Report.pdf"
                             MouseArea { anchors.fill: parent } })")
            << QString();
        QTest::newRow("document without a name")
            << QByteArray(R"(FocusScope { width: 200; height: 80; activeFocusOnTab: true
                             Accessible.role: Accessible.Document
                             MouseArea { anchors.fill: parent } })")
            << QStringLiteral("no accessible name of its own");
        QTest::newRow("switch")
            << QByteArray(R"(ToggleSwitch { value: true; Accessible.name: "Using AI" })") << QString();
        QTest::newRow("switch without a name")
            << QByteArray(R"(ToggleSwitch { value: true })") << QStringLiteral("no accessible name of its own");
        // The role promises a state to read out, while the node says it cannot be checked. A name
        // and a role alone are not enough for a check box.
        QTest::newRow("check box without its state")
            << QByteArray(R"(Clickable { width: 80; height: 30; text: "Web"; accessibleRole: Accessible.CheckBox
                             Accessible.checkable: false })")
            << QStringLiteral("no checked state");
        // The control is on, but its node is made to say off. This keeps the checker comparing the
        // two, and not just looking for a checkable node.
        QTest::newRow("chip that says it is on but does not tell")
            << QByteArray(R"(Clickable { width: 80; height: 30; text: "Web"; checkable: true; checked: true
                             Accessible.checked: false })")
            << QStringLiteral("no checked state");
    }
    void checkReadsEachControlsOwnNode()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, fault);
        testing::Scene scene({.size = QSize(320, 120)});
        // The row's snippet becomes the single child of a plain Item, with the Kestrum module
        // imported so that Clickable and ToggleSwitch can be used. If the QML does not load,
        // `root` is null and the scene's errors are the message.
        QQuickItem *root = scene.load("import QtQuick\nimport Kestrum\nItem { width: 300; height: 100\n" + qml + "\n}\n");
        QVERIFY2(root, qPrintable(scene.errors()));
        const testing::AccessibleTreeReport report = testing::checkAccessibleTree(scene.window());
        // One item is expected in each row, also where a box and the pointer area or input inside
        // it lie together. A count of two would mean the pair is judged as two controls, and none
        // would let a faultless row pass without having been looked at.
        QCOMPARE(report.interactive, 1);
        if (fault.isEmpty()) {
            QVERIFY2(report.faults.isEmpty(), qPrintable(report.faults.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(report.faults.size(), 1);
            // A fault begins with the item's place, which depends on how the scene is built, so
            // just its end is compared.
            QVERIFY2(report.faults.constFirst().endsWith(fault), qPrintable(report.faults.constFirst()));
        }
    }

    // The routes before the home, in both layouts: the sign-in screen,
    // where the splash sends a person nobody signed in yet, the code
    // screen and the workspace chooser.
    void beforeTheHome_data()
    {
        QTest::addColumn<bool>("phone");
        // `step` picks the screen: 0 the sign-in, 1 the code entry, 2 the workspace chooser.
        // `shown` is the object name whose appearance proves that the screen is there.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("shown");
        QTest::newRow("desktop sign-in") << false << 0 << QStringLiteral("signInDesktopScreen");
        QTest::newRow("desktop sign-in code") << false << 1 << QStringLiteral("signInOTPDesktopScreen");
        QTest::newRow("desktop workspace chooser") << false << 2 << QStringLiteral("desktopWorkspaceRow");
        QTest::newRow("handheld sign-in") << true << 0 << QStringLiteral("signInScreen");
        QTest::newRow("handheld sign-in code") << true << 1 << QStringLiteral("signInOTPScreen");
        QTest::newRow("handheld workspace chooser") << true << 2 << QStringLiteral("workspaceRowTap");
    }
    void beforeTheHome()
    {
        QFETCH(bool, phone);
        QFETCH(int, step);
        QFETCH(QString, shown);
        QProcessEnvironment environment;
        // The phone layout is asked for through the environment handed to the app; the desktop
        // rows leave the variable unset.
        if (phone)
            environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
        testing::StandinFixture standin;
        testing::TestApp app(environment);
        testing::StandinEnvScope env(standin, app.container());
        // The store is added before start(), so the app comes up with it in place.
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        // Both conditions are needed: a page is already visible while it is still being moved in,
        // and a walk at that moment could find the page it replaces as well.
        const auto showing = [&](const QString &name) {
            return QTest::qWaitFor([&] { return testing::firstVisible(app.window().contentItem(), name) && app.navigatorSettled(); },
                                   10000);
        };
        if (step < 2) {
            // The splash goes by the app's clock, which the test moves on by hand. Until that is
            // done the sign-in screen does not come, however long the test waits.
            app.clock().advance(2400);
            QVERIFY(showing(phone ? QStringLiteral("signInScreen") : QStringLiteral("signInDesktopScreen")));
            // The code screen is pushed over the sign-in screen by its route, with the email it
            // would have been given, so the form need not be filled in and sent first.
            if (step == 1)
                app.container().get<AppRoute>().pushNamed(AppRoute::kSignInOtp,
                                                          QVariantMap{{QStringLiteral("email"), testing::kMinjiEmail}});
        } else {
            // The chooser is for a person who is signed in, so the session and a workspace are
            // stored first and the route is opened after that. Turned round, the screen would open
            // before there is anything stored for it to read.
            auto &auth = app.container().get<CacheAuth>();
            auth.saveAuth(testing::signInRecord(testing::kMinjiToken, testing::kMinjiEmail));
            auth.saveOriginalWorkspace(testing::workspaceRecord(testing::kLabsWorkspace, QStringLiteral("Kestrum Labs")), false);
            app.container().get<AppRoute>().navigateWithFade(AppRoute::kJoinWorkspace);
        }
        // For the two sign-in rows this was already met above. It is the code screen and the
        // chooser that are waited for here.
        QVERIFY(showing(shown));
        QVERIFY(settled(app.window()));
        compareWithKnown(QString::fromLatin1(QTest::currentDataTag()), testing::checkAccessibleTree(app.window()));
    }

    // Each destination of the desktop shell, opened from the sidebar.
    void desktopDestinations_data()
    {
        // `key` serves twice: it names the sidebar entry to open and ends the screen's name in the
        // gaps list.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("page");
        QTest::newRow("home") << QStringLiteral("home") << QStringLiteral("desktopHomeContent");
        QTest::newRow("chat") << QStringLiteral("chat") << QStringLiteral("desktopChatScreen");
        QTest::newRow("canvas") << QStringLiteral("canvas") << QStringLiteral("desktopCanvasScreen");
        QTest::newRow("drive") << QStringLiteral("drive") << QStringLiteral("desktopKnowledgeContent");
        QTest::newRow("agents") << QStringLiteral("agents") << QStringLiteral("desktopAgentScreen");
        QTest::newRow("settings") << QStringLiteral("settings") << QStringLiteral("desktopSettingsContent");
    }
    void desktopDestinations()
    {
        QFETCH(QString, key);
        QFETCH(QString, page);
        testing::SignedInApp app;
        QVERIFY(app.openDestination(key, page));
        QVERIFY(settled(app.window()));
        // The name is built from the key, not taken from the tag alone: the row "drive" is looked
        // up as "desktop drive", which keeps it apart from the phone's screens.
        compareWithKnown(QStringLiteral("desktop ") + key, testing::checkAccessibleTree(app.window()));
    }

    // A canvas open in the editor: its header, the toolbar and the blocks.
    void desktopCanvasEditor()
    {
        testing::SignedInApp app;
        QVERIFY(app.openDestination(QStringLiteral("canvas"), QStringLiteral("desktopCanvasScreen")));
        // The list gets its canvases after the screen itself shows, so the first item is waited
        // for before it is clicked.
        QTRY_VERIFY(testing::firstVisible(app.window().contentItem(), QStringLiteral("canvasListItemArea")));
        QVERIFY(app.click(testing::firstVisible(app.window().contentItem(), QStringLiteral("canvasListItemArea"))));
        // Opening a canvas loads its content, so this wait is given 10 seconds, twice the usual
        // limit of QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(testing::firstVisible(app.window().contentItem(), QStringLiteral("canvasBlockEditor")), 10000);
        QVERIFY(testing::waitUntilStill(app.window(), {QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton")}));
        compareWithKnown(QStringLiteral("desktop canvas editor"), testing::checkAccessibleTree(app.window()));
    }

    // The handheld home and each of its tabs, chosen on the bar.
    void handheldHomeTabs_data()
    {
        // `tab` is the position on the bar, counted from 0, and has to follow the bar's own order;
        // `page` tells whether the right one opened.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("chat") << 0 << QStringLiteral("chatPage");
        QTest::newRow("knowledge") << 1 << QStringLiteral("knowledgeScreen");
        QTest::newRow("settings") << 2 << QStringLiteral("settingScreen");
        QTest::newRow("agents") << 3 << QStringLiteral("agentScreen");
        QTest::newRow("profile") << 4 << QStringLiteral("profileScreen");
    }
    void handheldHomeTabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, page);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QTRY_VERIFY(app.app().navigatorSettled());
        // The home opens on tab 0, so that row is read as it stands, without a click.
        if (tab != 0)
            QVERIFY(app.click(tabAt(app, tab)));
        QVERIFY(app.waitFor(page));
        QVERIFY(settled(app.window()));
        // The tags are as short as "chat", which the desktop has too; the prefix makes this one
        // "handheld chat" in the gaps list.
        compareWithKnown(QStringLiteral("handheld ") + QString::fromLatin1(QTest::currentDataTag()),
                         testing::checkAccessibleTree(app.window()));
    }

    // What opens over a screen: the drawer, sheets, menus and pushed pages,
    // each opened with a click on what opens it. `tab` is the phone's tab
    // (-1: the desktop's `destination`); `steps` are the names clicked in
    // turn, the last shows `shown`.
    void openedOverScreens_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("handheld drawer") << 0 << QString() << QStringList{QStringLiteral("chatMenuButton")}
                                         << QStringLiteral("drawerCanvasShortcut");
        QTest::newRow("handheld canvas list")
            << 0 << QString() << QStringList{QStringLiteral("chatMenuButton"), QStringLiteral("drawerCanvasShortcut")}
            << QStringLiteral("canvasItem");
        QTest::newRow("handheld canvas editor")
            << 0 << QString()
            << QStringList{QStringLiteral("chatMenuButton"), QStringLiteral("drawerCanvasShortcut"), QStringLiteral("canvasItem")}
            << QStringLiteral("canvasBlockEditor");
        QTest::newRow("handheld workspaces") << 0 << QString() << QStringList{QStringLiteral("chatWorkspaceButton")}
                                             << QStringLiteral("workspaceSheetHeader");
        QTest::newRow("handheld item sheet") << 1 << QString() << QStringList{QStringLiteral("knowledgeItemMore")}
                                             << QStringLiteral("knowledgeFileSheetTitle");
        // Two clicks lead to this menu: the members entry on the settings tab, then the role
        // picker of a member's row. The menu counts as open once its Admin choice shows.
        QTest::newRow("handheld role menu")
            << 2 << QString()
            << QStringList{QStringLiteral("settingMenuItem_members"), QStringLiteral("memberRowRolePicker")}
            << QStringLiteral("memberRoleOption_Admin");
        QTest::newRow("handheld prompt attach sheet") << 0 << QString() << QStringList{QStringLiteral("promptPlusButton")}
                                                      << QStringLiteral("promptAttachFiles");
        QTest::newRow("handheld trash")
            << 1 << QString() << QStringList{QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_trash")}
            << QStringLiteral("trashItemRow");
        QTest::newRow("handheld analysis scope")
            << 1 << QString() << QStringList{QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_analyze")}
            << QStringLiteral("analyzeScopeConfirm");
        // Goes one step further than the row before: choosing the folder option is what brings up
        // the picker.
        QTest::newRow("handheld analysis folder picker")
            << 1 << QString()
            << QStringList{QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_analyze"),
                           QStringLiteral("analyzeScopeOption_folder")}
            << QStringLiteral("analyzePickerFolder");
        QTest::newRow("handheld duplicate review")
            << 1 << QString() << QStringList{QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_review")}
            << QStringLiteral("duplicateReviewOpenLine");
        QTest::newRow("handheld upload sheet") << 1 << QString() << QStringList{QStringLiteral("knowledgeUploadButton")}
                                               << QStringLiteral("knowledgeUploadEntry_file");
        QTest::newRow("desktop drive row menu")
            << -1 << QStringLiteral("drive") << QStringList{QStringLiteral("desktopKnowledgeFileRowMenuArea")}
            << QStringLiteral("desktopFileContextMenuEntries");
        // The settings pages of both layouts, from their menus.
        const auto desktopSettings = [](const char *tag, int page, const char *shown) {
            // The desktop menu's entries end in a number, those of the phone in a word: 1 gives
            // "settingMenuItem_1" here, while "members" gives "settingMenuItem_members" in the
            // phone's helper below.
            QTest::newRow(tag) << -1 << QStringLiteral("settings")
                               << QStringList{QStringLiteral("settingMenuItem_%1").arg(page)} << QString::fromLatin1(shown);
        };
        desktopSettings("desktop settings members", 1, "memberRow_usr_01HX3KB0ZC");
        desktopSettings("desktop settings AI connectors", 2, "desktopAIConnectorScreen");
        desktopSettings("desktop settings groups", 3, "desktopGroupsContent");
        desktopSettings("desktop settings audit log", 5, "auditLogTable");
        desktopSettings("desktop settings usage", 6, "statsUsageLog");
        desktopSettings("desktop settings account", 7, "desktopMyAccountContent");
        const auto handheldSettings = [](const char *tag, const char *page, const char *shown) {
            QTest::newRow(tag) << 2 << QString()
                               << QStringList{QStringLiteral("settingMenuItem_") + QString::fromLatin1(page)}
                               << QString::fromLatin1(shown);
        };
        // The members page is recognised by its role picker, the other phone pages by the
        // "settingPage" they have in common. What tells those apart is the entry clicked, and the
        // tag under which their gaps are listed.
        handheldSettings("handheld settings general", "general", "settingPage");
        handheldSettings("handheld settings members", "members", "memberRowRolePicker");
        handheldSettings("handheld settings AI connectors", "aiConnectors", "settingPage");
        handheldSettings("handheld settings groups", "groups", "settingPage");
        handheldSettings("handheld settings tags", "tags", "settingPage");
        handheldSettings("handheld settings audit log", "auditLog", "settingPage");
        handheldSettings("handheld settings usage", "statsUsage", "settingPage");
        // An agent's detail and the agent form, in both layouts.
        QTest::newRow("desktop agent detail") << -1 << QStringLiteral("agents") << QStringList{QStringLiteral("agentCardTap")}
                                              << QStringLiteral("agentDetailStartChat");
        QTest::newRow("desktop agent form") << -1 << QStringLiteral("agents") << QStringList{QStringLiteral("agentNewButton")}
                                            << QStringLiteral("agentFormSave");
        QTest::newRow("handheld agent detail") << 3 << QString() << QStringList{QStringLiteral("agentCard")}
                                               << QStringLiteral("agentStartChat");
        QTest::newRow("handheld agent form") << 3 << QString() << QStringList{QStringLiteral("agentCreateButton")}
                                             << QStringLiteral("agentFormPage");
    }
    void openedOverScreens()
    {
        QFETCH(int, tab);
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        // Handed to each wait below as the movement that loops. One list serves all rows, because
        // a path may cross several screens before it ends.
        const QStringList loops{QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton"),
                                QStringLiteral("promptConnectorSyncing")};
        // The sign of `tab` decides the layout as well as the way in: -1 starts the desktop and
        // uses `destination`, 0 and above start the phone and use the bar.
        testing::SignedInApp app({.deviceType = tab < 0 ? DeviceType::Desktop : DeviceType::Mobile});
        QQuickWindow &window = app.window();
        if (tab < 0) {
            QVERIFY(app.openDestination(destination, QString()));
        } else {
            QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
            QTRY_VERIFY(app.app().navigatorSettled());
            if (tab != 0)
                QVERIFY(app.click(tabAt(app, tab)));
        }
        // Each step waits for its item, then for the window to rest, and clicks after that; an
        // item clicked while it slides in may have left the spot. The handheld canvas editor
        // passes here three times: menu button, drawer shortcut, canvas item. The step's name is
        // the failure message, so a broken path tells where it stopped.
        for (const QString &step : steps) {
            QVERIFY2(app.waitFor(step), qPrintable(step));
            QVERIFY(testing::waitUntilStill(window, loops));
            QVERIFY2(app.click(step), qPrintable(step));
        }
        QVERIFY(app.waitFor(shown));
        // The last click opened something, so the window has to come to rest once more before the
        // tree is read.
        QVERIFY(testing::waitUntilStill(window, loops));
        compareWithKnown(QString::fromLatin1(QTest::currentDataTag()), testing::checkAccessibleTree(window));
    }

    // The drive's rows, which the list makes again for other items as it
    // scrolls: once the wheel has scrolled the list far enough for a row to
    // show another item, every row shown is named by its own item, and so
    // is its more button.
    void reusedRowsNameTheirNewItems_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::newRow("desktop drive") << false;
        QTest::newRow("handheld drive") << true;
    }
    void reusedRowsNameTheirNewItems()
    {
        QFETCH(bool, phone);
        testing::SignedInApp app({.deviceType = phone ? DeviceType::Mobile : DeviceType::Desktop});
        QQuickWindow &window = app.window();
        if (phone) {
            QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
            QTRY_VERIFY(app.app().navigatorSettled());
            QVERIFY(app.click(tabAt(app, 1)));
        } else {
            QVERIFY(app.openDestination(QStringLiteral("drive"), QStringLiteral("desktopKnowledgeContent")));
        }
        // The two layouts build the drive from different rows and lists. The checks below are the
        // same for both and differ in these names and in the property read by itemOf.
        const QString rowName = phone ? QStringLiteral("knowledgeItemRow") : QStringLiteral("desktopKnowledgeFileRow");
        const QString listName = phone ? QStringLiteral("knowledgeList") : QStringLiteral("desktopKnowledgeList");
        // The names are noted after the list has filled. Noted too early, a row that just receives
        // its first item would look like a reused one.
        QTRY_VERIFY_WITH_TIMEOUT(testing::itemsNamed(window.contentItem(), rowName).size() > 5, 10000);
        QVERIFY(testing::waitUntilStill(window, {QStringLiteral("promptConnectorSyncing")}));
        // The item each row showed first.
        const auto itemOf = [&](QQuickItem *row) {
            // The phone's row keeps its item's name in `fullName`, the desktop's in `name`. A
            // misspelt property would give an empty text here and no error.
            return row->property(phone ? "fullName" : "name").toString();
        };
        // Keyed by the row object itself: the same object showing another name later is the proof
        // that the list used it again. The pointers serve as keys and are never followed, so a row
        // deleted while scrolling does no harm.
        QHash<QQuickItem *, QString> first;
        for (QQuickItem *row : testing::itemsNamed(window.contentItem(), rowName))
            first.insert(row, itemOf(row));
        QQuickItem *list = app.find(listName);
        QVERIFY(list);
        // The middle of the list in the window's coordinates, so that the wheel turns land on the
        // list and not on what lies around it.
        const QPoint over = list->mapToScene(QPointF(list->width() / 2, list->height() / 2)).toPoint();
        const auto reused = [&] {
            for (QQuickItem *row : testing::itemsNamed(window.contentItem(), rowName)) {
                // Hidden rows are left out, as one may be waiting for its next item, and so are
                // rows made during the scrolling, which have no earlier name to compare with.
                if (row->isVisible() && first.contains(row) && first.value(row) != itemOf(row))
                    return true;
            }
            return false;
        };
        // At most 40 turns, and it stops as soon as one row has been reused. Qt counts 120 to a
        // usual wheel notch, so -240 is two notches towards the end of the list.
        for (int turn = 0; turn < 40 && !reused(); ++turn) {
            QWheelEvent wheel(over, window.mapToGlobal(over), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // Wheel turns apart in time, as a hand makes them (the list takes
            // turns of one moment as one).
            wheel.setTimestamp(ulong(1000 + 100 * turn));
            // The event goes straight to the window and is handled before the call returns. The
            // wait after it lets the list stop, so that the next look at the rows does not catch
            // them moving.
            QCoreApplication::sendEvent(&window, &wheel);
            QTRY_VERIFY(!list->property("moving").toBool());
        }
        // The three numbers help to tell the causes apart: a small count or height means a list
        // too short to scroll, a position near 0 means that the wheel did not move it.
        QVERIFY2(reused(), qPrintable(QStringLiteral("no row showed another item: %1 rows, at %2 of %3")
                                          .arg(list->property("count").toInt())
                                          .arg(list->property("contentY").toDouble())
                                          .arg(list->property("contentHeight").toDouble())));
        (void)window.grabWindow();
        // Counts the rows really compared, so that a loop which meets no visible row cannot pass
        // as a success.
        int read = 0;
        for (QQuickItem *row : testing::itemsNamed(window.contentItem(), rowName)) {
            if (!row->isVisible())
                continue;
            const QString item = itemOf(row);
            // On the phone the row is itself the named node; on the desktop it is a child of the
            // row. value(0) gives null for a missing child, where at(0) would go past the end of
            // the list.
            QQuickItem *keys = phone ? row : testing::itemsNamed(row, QStringLiteral("desktopKnowledgeFileRowKeys")).value(0);
            QQuickItem *more = testing::itemsNamed(row, phone ? QStringLiteral("knowledgeItemMore")
                                                              : QStringLiteral("desktopKnowledgeFileRowMenuArea"))
                                   .value(0);
            // Both names must follow the item shown now. For a row that has come to show
            // "Report.pdf" these are "Report.pdf" and "More actions for Report.pdf"; a name set
            // once when the row was made would still be the former item's.
            QCOMPARE(testing::accessibleNameOf(keys), item);
            QCOMPARE(testing::accessibleNameOf(more), QStringLiteral("More actions for ") + item);
            ++read;
        }
        // The same least number of rows as was asked for before scrolling.
        QVERIFY(read > 5);
    }

    // An answered chat in both layouts, then its sources and a cited file
    // in the preview, or the header's canvas menu, each opened with a
    // click. `step`: 0 the answer, 1 its sources, 2 the preview, 3 the
    // canvas menu of a chat without canvases, 4 the menu listing the
    // chat's two canvases (one a draft).
    void answeredChat_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<int>("step");
        QTest::newRow("desktop answered chat") << false << 0;
        QTest::newRow("desktop answer sources") << false << 1;
        QTest::newRow("desktop file preview") << false << 2;
        QTest::newRow("desktop chat canvas menu") << false << 3;
        QTest::newRow("desktop chat canvas menu with canvases") << false << 4;
        QTest::newRow("handheld answered chat") << true << 0;
        QTest::newRow("handheld answer sources") << true << 1;
        QTest::newRow("handheld file preview") << true << 2;
        QTest::newRow("handheld chat canvas menu") << true << 3;
        QTest::newRow("handheld chat canvas menu with canvases") << true << 4;
    }
    void answeredChat()
    {
        QFETCH(bool, phone);
        QFETCH(int, step);
        testing::SignedInApp app({.deviceType = phone ? DeviceType::Mobile : DeviceType::Desktop});
        testing::seedAnsweredConversation(app);
        if (step == 4) {
            for (auto &canvas : app.standin().data()[QStringLiteral("canvas")]["canvases"]) {
                if (canvas.value("id", "") == "cv-201" || canvas.value("id", "") == "cv-202")
                    canvas["conversationId"] = testing::kAnsweredConversation.toStdString();
            }
        }
        QQuickWindow &window = app.window();
        const QString rowName = phone ? QStringLiteral("drawerConversationRow") : QStringLiteral("conversationItem");
        // Found by the conversation's id and looked up afresh on each call, because the list may
        // replace its rows between the wait and the click. Null while no such row is visible,
        // which keeps the wait going.
        const auto row = [&]() -> QQuickItem * {
            for (QQuickItem *item : testing::itemsNamed(window.contentItem(), rowName)) {
                if (item->isVisible() && item->property("conversationId").toString() == testing::kAnsweredConversation)
                    return item;
            }
            return nullptr;
        };
        // On the phone the conversations are behind the chat's menu button; on the desktop they
        // are part of the chat screen.
        if (phone) {
            QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
            QTRY_VERIFY(app.app().navigatorSettled());
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY(app.click(QStringLiteral("chatMenuButton")));
        } else {
            QVERIFY(app.openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(row(), 10000);
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(app.click(row()));
        // The line of sources belongs to the answer, so once it shows the stored messages have
        // arrived. All steps share the way up to here and part after it.
        QVERIFY(app.waitFor(QStringLiteral("agentSources")));
        QVERIFY(testing::waitUntilStill(window));
        if (step == 3 || step == 4) {
            QVERIFY(app.click(phone ? QStringLiteral("chatCanvasButton") : QStringLiteral("conversationCanvasDropdown")));
            // Without canvases the menu is ready when its note or card shows. With them the number
            // must be exactly two: fewer would be a list still loading, more would be canvases of
            // other chats.
            if (step == 3)
                QVERIFY(app.waitFor(phone ? QStringLiteral("chatCanvasNote") : QStringLiteral("conversationCanvasCardBody")));
            else
                QTRY_COMPARE(testing::itemsNamed(window.contentItem(), phone ? QStringLiteral("chatCanvasRow")
                                                                            : QStringLiteral("conversationCanvasRow"))
                                 .size(),
                             2);
            QVERIFY(testing::waitUntilStill(window, {QStringLiteral("chatCanvasLoading")}));
        }
        if (step == 4) {
            // Each entry is a button named by its canvas; the draft says so.
            QStringList entries;
            // Inside this loop `row` is the menu's entry and hides the lambda of the same name.
            for (QQuickItem *row : testing::itemsNamed(window.contentItem(), phone ? QStringLiteral("chatCanvasRow")
                                                                                    : QStringLiteral("conversationCanvasRow"))) {
                // On the desktop the node is on the control that holds the clickable area, one
                // level below the row, so it is reached from the area through its parent.
                QQuickItem *control = phone ? row : testing::itemsNamed(row, QStringLiteral("clickableArea")).value(0)->parentItem();
                QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
                QVERIFY(node);
                // Role, name and description in one text, such as "2b Q3 summary for the
                // board/Draft", where 2b is the button role in hex. A canvas that is no draft has
                // no description and ends in the bare slash.
                entries << testing::readerNode(node->role(), node->text(QAccessible::Name)) + QLatin1Char('/')
                        + node->text(QAccessible::Description);
            }
            // The order of the menu is not under test. Sorted, the title beginning with "3" comes
            // before the one beginning with "Q", which is the order of the expected list.
            entries.sort();
            QCOMPARE(entries, QStringList({testing::readerNode(QAccessible::Button, QString::fromUtf8("3분기 매출 요약 보고서"))
                                               + QLatin1Char('/'),
                                           testing::readerNode(QAccessible::Button, QStringLiteral("Q3 summary for the board"))
                                               + QStringLiteral("/Draft")}));
        }
        // The preview is opened from the sources, so step 2 goes through step 1 first.
        if (step == 1 || step == 2) {
            QVERIFY(app.click(QStringLiteral("agentSources")));
            QVERIFY(app.waitFor(phone ? QStringLiteral("sourceFileRow") : QStringLiteral("sourceFileBox")));
            QVERIFY(testing::waitUntilStill(window));
        }
        if (step == 2) {
            QVERIFY(app.click(phone ? QStringLiteral("sourceFileRow") : QStringLiteral("sourceFileBox")));
            QTRY_VERIFY_WITH_TIMEOUT(app.find(phone ? QStringLiteral("filePreviewPdf") : QStringLiteral("filePreviewAddToChat")),
                                     30000);
            QVERIFY(testing::waitUntilStill(window));
        }
        if (step == 0) {
            // What the text itself reads (a reader reading on by words or
            // lines) says a badge as the name does, never U+FFFC.
            const QString words = QStringLiteral("Everyone gets 15 days of annual leave [1].");
            // Stays null unless an answer text has exactly these words as its name, and the check
            // after the loop then stops the test before the pointer is used.
            QAccessibleTextInterface *text = nullptr;
            for (QQuickItem *item : testing::itemsNamed(window.contentItem(), QStringLiteral("answerText"))) {
                QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
                if (node && node->text(QAccessible::Name) == words)
                    text = node->textInterface();
            }
            QVERIFY(text);
            // The sentence has 42 characters. Were the badge an embedded object, its three
            // characters "[1]" would count as one and the text would report 40.
            QCOMPARE(text->characterCount(), words.size());
            QCOMPARE(text->text(0, text->characterCount()), words);
            // A range that runs over the badge: "leave" begins at 32, so the text from there to 42
            // must give the badge in words too, not just when the whole text is asked for.
            QCOMPARE(text->text(words.indexOf(u"leave"), words.size()), QStringLiteral("leave [1]."));
        }
        compareWithKnown(QString::fromLatin1(QTest::currentDataTag()), testing::checkAccessibleTree(window));
    }
};

// The file preview of each kind the demo's "Team library" holds, in both
// layouts, opened from the drive with the pointer: its controls are named
// nodes, and its document is in the tree under a name of its own (a PDF,
// a page, a picture, code, a sheet) or tells what it is.
class TestAccessiblePreviews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void eachKind_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("viewer");
        // One line of the table makes a row for each layout. The file is the same in both; what
        // differs is the name of the view that shows it.
        struct Kind {
            const char *tag;
            const char *item;
            const char *fileName;
            const char *desktopViewer;
            const char *phoneViewer;
        };
        const Kind kinds[] = {
            {"word", "kn-demo-01", "Leave policy 2026.docx", "filePreviewPage", "previewPage"},
            {"sheet", "kn-demo-02", "2026 \uc608\uc0b0\uc548.xlsx", "sheetWorkbookView", "previewPage"},
            {"deck", "kn-demo-03", "Product launch deck.pptx", "pptxDeckView", "previewPage"},
            {"pdf", "kn-demo-04", "Security handbook.pdf", "filePreviewPdf", "filePreviewPdf"},
            {"picture", "kn-demo-05", "Office floor plan.png", "filePreviewImage", "previewImage"},
            {"sound", "kn-demo-06", "Welcome chime.wav", "filePreviewAudio", "previewAudio"},
            {"clip", "kn-demo-07", "Launch teaser.avi", "filePreviewVideo", "previewVideo"},
            {"code", "kn-demo-08", "budget_check.py", "filePreviewText", "previewCode"},
            {"markdown", "kn-demo-09", "Onboarding guide.md", "filePreviewMarkdown", "previewPage"},
            {"csv", "kn-demo-10", "\ud300 \uc5f0\ub77d\ucc98.csv", "sheetWorkbookView", "previewPage"},
            {"old word", "kn-demo-11", "Minutes 2019.doc", "filePreviewUnsupported", "previewUnsupported"},
            // A web page of the library (added below): the phone shows it as the page it is.
            {"web page", "kn-a11y-page", "Team page.html", "filePreviewText", "previewPage"},
        };
        // Twelve kinds in two layouts give 24 rows, with tags such as "handheld preview old word",
        // which are also the screen names in the gaps list. The file names are read as UTF-8
        // because two of them hold Korean text; the other columns are plain ASCII.
        for (const bool phone : {false, true}) {
            for (const Kind &kind : kinds) {
                QTest::newRow(qPrintable(QStringLiteral("%1 preview %2").arg(phone ? "handheld" : "desktop", kind.tag)))
                    << phone << QString::fromLatin1(kind.item) << QString::fromUtf8(kind.fileName)
                    << QString::fromLatin1(phone ? kind.phoneViewer : kind.desktopViewer);
            }
        }
    }
    void eachKind()
    {
        QFETCH(bool, phone);
        QFETCH(QString, item);
        QFETCH(QString, fileName);
        QFETCH(QString, viewer);
        // A fresh directory for each row, handed to the app as its standard folders. It is
        // declared before the app and so removed after it, when nothing of the app can still be
        // using it.
        QTemporaryDir root;
        testing::SignedInApp app({.deviceType = phone ? DeviceType::Mobile : DeviceType::Desktop,
                                  .platform = [&](platform::PlatformServices &services) {
                                      services.add(std::make_unique<platform::FakeStandardDirs>(root.path()));
                                  }});
        // The demo files come first: addWebPage makes its entry from one of them, and without that
        // entry to copy the page would not belong to the folder.
        standin::demo_files::addDemoFiles(app.standin());
        addWebPage(app.standin());
        QQuickWindow &window = app.window();
        const QString rowName = phone ? QStringLiteral("knowledgeItemRow") : QStringLiteral("desktopKnowledgeFileRow");
        // The phone's rows are found by the item's id, the desktop's by its shown name. That is
        // why `folder` and `file` below have two forms each: "fd-demo" and "Team library" are the
        // same folder.
        const char *key = phone ? "itemId" : "name";
        const auto row = [&](const QString &value) -> QQuickItem * {
            for (QQuickItem *candidate : testing::itemsNamed(window.contentItem(), rowName)) {
                if (candidate->isVisible() && candidate->property(key).toString() == value)
                    return candidate;
            }
            return nullptr;
        };
        const QString folder = phone ? QStringLiteral("fd-demo") : QStringLiteral("Team library");
        const QString file = phone ? item : fileName;
        if (phone) {
            QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
            QTRY_VERIFY(app.app().navigatorSettled());
            QVERIFY(app.click(tabAt(app, 1)));
            QTRY_VERIFY_WITH_TIMEOUT(row(folder), 10000);
            QVERIFY(testing::waitUntilStill(window));
            // A single tap opens a row on the phone, while the desktop takes a double click, here
            // for the folder and below for the file.
            QVERIFY(app.click(row(folder)));
        } else {
            QVERIFY(app.openDestination(QStringLiteral("drive"), QStringLiteral("desktopKnowledgeContent")));
            QTRY_VERIFY_WITH_TIMEOUT(row(folder), 10000);
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY(app.doubleClick(row(folder)));
        }
        // The folder's content replaces the list, so the file's row is a new one and is waited for
        // on its own.
        QTRY_VERIFY_WITH_TIMEOUT(row(file), 10000);
        if (phone)
            testing::scrollIntoView(app.find(QStringLiteral("knowledgeList")), row(file));
        QVERIFY(testing::waitUntilStill(window));
        // The row is looked up again, as scrolling may have given the item to another row object.
        QVERIFY(phone ? app.click(row(file)) : app.doubleClick(row(file)));
        QTRY_VERIFY_WITH_TIMEOUT(app.find(viewer), 15000);
        const QStringList loops{QStringLiteral("previewLoadingView"), QStringLiteral("previewPageCover"),
                                QStringLiteral("filePreviewPageCover")};
        // A page's view can exist while a cover still lies over it. Reading before the cover has
        // gone would describe the loading state and not the document.
        QTRY_VERIFY_WITH_TIMEOUT(!app.find(QStringLiteral("previewPageCover")) && !app.find(QStringLiteral("filePreviewPageCover")),
                                 15000);
        QVERIFY(testing::waitUntilStill(window, loops));
        const QString screen = QString::fromLatin1(QTest::currentDataTag());
        compareWithKnown(screen, testing::checkAccessibleTree(window));
        // This check does not go through the gaps list, so a preview that leaves its document
        // unnamed fails even if such a gap were listed.
        QVERIFY2(documentFaults(app.find(viewer), fileName).isEmpty(), qPrintable(documentFaults(app.find(viewer), fileName)));
        // The header's controls, and the download an unsupported file offers,
        // are buttons of their own names.
        QMap<QString, QString> buttons{{phone ? QStringLiteral("filePreviewSheetClose") : QStringLiteral("filePreviewClose"),
                                        QStringLiteral("Close")}};
        // Refresh is asked for on the desktop alone; Close is checked in both layouts, under
        // different object names.
        if (!phone)
            buttons.insert(QStringLiteral("filePreviewRefresh"), QStringLiteral("Refresh"));
        // This is the desktop's name for the view. The phone's is "previewUnsupported", so its
        // "old word" row is checked for Close only.
        if (viewer == QStringLiteral("filePreviewUnsupported"))
            buttons.insert(QStringLiteral("filePreviewDownload"), QStringLiteral("Download"));
        for (auto button = buttons.cbegin(); button != buttons.cend(); ++button) {
            // The item is read together with what lies under it, so the button's node may be on a
            // child. A control that is missing gives an empty list and fails here, with its object
            // name in the message.
            const QStringList nodes = testing::readerNodes(app.find(button.key()));
            QVERIFY2(nodes.contains(testing::readerNode(QAccessible::Button, button.value())),
                     qPrintable(button.key() + QStringLiteral(": ") + nodes.join(QStringLiteral(" | "))));
        }
        // The document a person reads (a text, a page, a grid, a deck) is a
        // stop of Tab, and read-only: a reader offers no editing of it.
        if (QQuickItem *document = namedDocument(app.find(viewer), fileName)) {
            // Pictures, players and notices have no such document and skip this block. The node is
            // there whenever the block is entered, because namedDocument found the item by that
            // node's role and name.
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(document);
            QVERIFY2(!node->state().editable, qPrintable(document->objectName() + QStringLiteral(" is marked editable")));
            QVERIFY2(testing::tabTo(window, document, 30),
                     qPrintable(QStringLiteral("Tab does not reach %1 (%2)").arg(document->objectName(), fileName)));
        }
        // A page is one stop of Tab, and Escape from inside it closes the preview.
        if (QQuickItem *page = app.find(phone ? QStringLiteral("previewPageDocument") : QStringLiteral("filePreviewPageDocument"))) {
            // The focus has to be inside the page first, as Escape is to be taken from there. This
            // part stays last in the test because it closes the preview that the checks above
            // read.
            QVERIFY(testing::tabTo(window, page, 20));
            QTest::keyClick(&window, Qt::Key_Escape);
            // The preview counts as closed when its title is gone.
            QTRY_VERIFY(!app.find(phone ? QStringLiteral("filePreviewSheetTitle") : QStringLiteral("filePreviewTitle")));
        }
    }

private:
    // A small web page beside the demo's files in "Team library", which
    // holds none.
    static void addWebPage(standin::Server &server)
    {
        standin::Json &items = standin::drive::items(server);
        standin::Json page;
        for (const standin::Json &item : items) {
            // The entry of an existing file is copied whole, so the page gets the folder and the
            // other fields a listed item needs without naming them here.
            if (item.value("id", "") == "kn-demo-08")
                page = item;
        }
        const QByteArray html = "<!DOCTYPE html><html><head><title>Team page</title></head><body>"
                                "<h1>Team page</h1><p>Who we are and how to reach us.</p></body></html>";
        // The entry and the stored bytes must carry the same path: the preview finds the content
        // through the entry's storagePath.
        const std::string path = "org_01HX40A1KL/knowledge/kn-a11y-page";
        // Replaces what belongs to the file itself. The size is taken from the text above, so the
        // two still agree when the page is changed; the copied id in particular must not stay, or
        // two items would share it.
        page.update(standin::Json{{"id", "kn-a11y-page"}, {"originalFilename", "Team page.html"}, {"mimeType", "text/html"},
                                  {"fileSize", html.size()}, {"storagePath", path}, {"documentId", "doc-kn-a11y-page"}});
        // Appended after the loop has ended, as growing the array while it is walked would leave
        // the loop's iterators invalid.
        items.push_back(page);
        server.storage().store(QString::fromStdString(path), html, "text/html");
    }

    // The item under `viewer` a reader finds as the document or text named
    // by the file (null for a picture, a player or a notice).
    static QQuickItem *namedDocument(QQuickItem *viewer, const QString &fileName)
    {
        // A hidden item ends the search for its whole branch, as a reader does not find what lies
        // inside it either.
        if (!viewer || !viewer->isVisible())
            return nullptr;
        if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(viewer)) {
            const QAccessible::Role role = node->role();
            // The name must be the file's name exactly. Both roles are taken because some views
            // present their text as a document and others as a text field; that such a field is
            // read-only is checked by the caller.
            if ((role == QAccessible::Document || role == QAccessible::EditableText) && node->text(QAccessible::Name) == fileName)
                return viewer;
        }
        // Depth first, with the item tested before its children: where a view and something inside
        // it both match, the outer one is the document.
        for (QQuickItem *child : viewer->childItems()) {
            if (QQuickItem *found = namedDocument(child, fileName))
                return found;
        }
        return nullptr;
    }

    // What keeps a screen reader from the document `viewer` shows: nothing
    // when a node under it is the document (its page, its cells, its text),
    // its picture or a text that tells it, named by the file.
    static QString documentFaults(QQuickItem *viewer, const QString &fileName)
    {
        const QStringList nodes = testing::readerNodes(viewer);
        // These three need the whole node to match, role and name. For the floor plan that is a
        // graphic named "Office floor plan.png".
        for (const QAccessible::Role role : {QAccessible::Document, QAccessible::Graphic, QAccessible::EditableText}) {
            if (nodes.contains(testing::readerNode(role, fileName)))
                return {};
        }
        for (const QString &node : nodes) {
            // A player or a notice has no document node, so a text that mentions the file is
            // enough. With no name given, readerNode leaves just the role and a space, "29 " for
            // static text, which makes the comparison one of the role alone.
            if (node.startsWith(testing::readerNode(QAccessible::StaticText, QString())) && node.contains(fileName))
                return {};
        }
        // The nodes that were found go into the message, so a changed role or name can be seen
        // without running the test again.
        return QStringLiteral("no node names the document \"%1\" among: %2").arg(fileName, nodes.join(QStringLiteral(" | ")));
    }
};

// Each class is handed to the registry by a line of its own. Both are declared in a .cpp with
// Q_OBJECT, so moc's output for them has to be included at the end, after the classes.
KESTRUM_REGISTER_TEST(TestAccessibleTree)
KESTRUM_REGISTER_TEST(TestAccessiblePreviews)
#include "tst_accessible_tree.moc"
