#include "app/routes/app_route.h"
#include "app/state/app_root_state.h"
#include "app/state/in_app_provider.h"
#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_screens.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/home/chat/agent_chat_provider.h"
#include "pages/home/home_provider.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_chat_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/navigation/desktop_sidebar_state.h"
#include "widgets/commons/dialog_host.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

const QString kMinjiMail = QStringLiteral("minji.kim@kestrum-labs.example");
const QString kLabs = QStringLiteral("org_01HX40A1KL");
const QString kStudio = QStringLiteral("org_01HX40B7MN");

using testing::centreOf;

// The item called `name` below `root` in the item tree (delegates of a
// Repeater or a ListView are not QObject children of the view).
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The app signed in as Minji in her own workspace, showing the shell.
class ShellFixture {
public:
    testing::TestApp &app() { return m_app.app(); }
    core::Container &container() { return m_app.container(); }
    AppRoute &routes() { return container().get<AppRoute>(); }
    QQuickWindow &window() { return m_app.window(); }
    standin::Server &standin() { return m_app.standin(); }
    QQuickItem *find(const QString &name) { return m_app.app().find(name); }

    // The shell on top of the navigator, once its fade has ended.
    QQuickItem *shell()
    {
        auto *navigator = find(QStringLiteral("appNavigator"));
        auto *top = navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
        return top && top->objectName() == QLatin1String("desktopNavigationShell") && !navigator->property("busy").toBool()
                   ? top
                   : nullptr;
    }
    QQuickItem *inShell(const QString &name)
    {
        return findItem(shell(), name);
    }
    QQuickItem *popup() { return inShell(QStringLiteral("desktopWorkspacePopup")); }
    // Whether the content area has ended its fade from one destination to
    // the next.
    bool contentSettled()
    {
        QQuickItem *stack = inShell(QStringLiteral("desktopShellContent"));
        return stack && !stack->property("busy").toBool();
    }
    // The view the content area shows.
    QQuickItem *content()
    {
        QQuickItem *stack = inShell(QStringLiteral("desktopShellContent"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    // The shown destination's view by name; empty while none shows yet (a
    // view named by its file may come a moment after its shell).
    QString contentName()
    {
        QQuickItem *item = content();
        return item ? item->objectName() : QString();
    }
    int popupRows()
    {
        QQuickItem *list = inShell(QStringLiteral("popupWorkspaceList"));
        return list ? list->property("count").toInt() : -1;
    }

    // A property of the named item, or nothing while the item is not there
    // (rows are made anew when their lists arrive).
    QVariant itemProperty(const QString &name, const char *property)
    {
        QQuickItem *item = inShell(name);
        return item ? item->property(property) : QVariant();
    }

    void hover(QQuickItem *item) { QTest::mouseMove(&window(), centreOf(item)); }
    bool click(QQuickItem *item) { return testing::clickItem(window(), item); }
    void clickAt(QPoint point) { QTest::mouseClick(&window(), Qt::LeftButton, {}, point); }

    bool openPopupByHover()
    {
        QQuickItem *header = inShell(QStringLiteral("sidebarWorkspaceHeader"));
        if (!header)
            return false;
        QTest::mouseMove(&window(), QPoint(600, 400));
        hover(header);
        // Rows are made anew when the lists the opening fetched arrive: wait for them.
        const bool open = QTest::qWaitFor([this] {
            return popup() != nullptr && popupRows() > 0 && !container().get<WorkspaceListModel>().isLoading();
        }, 5000);
        if (!open) {
            auto *state = shell()->findChild<QObject *>(QStringLiteral("desktopSidebarState"));
            qWarning() << "popup did not open: header" << header << "state" << state << "popup" << popup()
                       << "rows" << popupRows() << "open flag"
                       << (state ? state->property("state").value<DesktopSidebarUIModel>().popupOpen : false);
        }
        return open;
    }

    // Presses the first button of the newest dialog.
    bool confirmDialog()
    {
        auto &dialogs = container().get<DialogHost>();
        if (!QTest::qWaitFor([&dialogs] { return dialogs.count() > 0; }, 3000))
            return false;
        dialogs.primaryPressed(dialogs.topId());
        return true;
    }

private:
    testing::SignedInApp m_app;
};

} // namespace

class TestDesktopShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ctrl+Q ends the app as the window's close button does.
    void ctrlQQuits()
    {
        testing::SignedInApp app;
        QVERIFY(app.waitFor(QStringLiteral("composerField")));
        QVERIFY(app.window().isVisible());
        QTest::keyClick(&app.window(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!app.window().isVisible());
    }

    // Over the workspace header the popup opens without a click; leaving
    // the header alone keeps it; entering the popup and leaving it closes
    // it; a click outside closes it too.
    void hoverOpensThePopup()
    {
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        QVERIFY(f.openPopupByHover());
        // Kestrum Labs (owner), the studio (member), then the invitation.
        QTRY_COMPARE(f.popupRows(), 3);
        QCOMPARE(f.inShell(QStringLiteral("popupEmail"))->property("text").toString(), kMinjiMail);

        QTest::mouseMove(&f.window(), QPoint(900, 600)); // out of the header, not into the popup
        testing::drainEvents();
        QVERIFY(f.popup());

        f.hover(f.inShell(QStringLiteral("popupMembersLabel")));
        testing::drainEvents();
        QTest::mouseMove(&f.window(), QPoint(900, 600));
        QTRY_VERIFY(!f.popup());

        QVERIFY(f.openPopupByHover());
        f.clickAt(QPoint(900, 600));
        QTRY_VERIFY(!f.popup());

        // A tap on the header opens and closes it.
        QQuickItem *header = f.inShell(QStringLiteral("sidebarWorkspaceHeader"));
        auto *state = f.shell()->findChild<QObject *>(QStringLiteral("desktopSidebarState"));
        QVERIFY(state);
        QMetaObject::invokeMethod(state, "headerTapped");
        QTRY_VERIFY(f.popup());
        QMetaObject::invokeMethod(state, "headerTapped");
        QTRY_VERIFY(!f.popup());
        QVERIFY(header);
    }

    // A click on the header arrives with the pointer, which opened the
    // popup already: the click keeps it open, the next one closes it. After
    // the pointer left and came back, the first click closes it.
    void clickOnTheHeaderOpensThePopup()
    {
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        QQuickItem *header = f.inShell(QStringLiteral("sidebarWorkspaceHeader"));
        QTest::mouseMove(&f.window(), QPoint(600, 400));
        f.click(header);
        QTRY_VERIFY(f.popup());
        testing::drainEvents();
        QVERIFY(f.popup());
        f.click(header);
        QTRY_VERIFY(!f.popup());

        QTest::mouseMove(&f.window(), QPoint(600, 400));
        f.hover(header);
        QTRY_VERIFY(f.popup());
        QTest::mouseMove(&f.window(), QPoint(900, 600));
        f.click(header);
        QTRY_VERIFY(!f.popup());
    }

    // The popup takes the keyboard on Settings as it opens; the ring shows
    // there only for the keyboard: not after a click that opened it, also
    // when keys were used before, until a key is pressed; at once when Return
    // opened it. So too the sidebar's entry that a click gave the keyboard.
    void theRingFollowsTheKeyboardOnly()
    {
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        QQuickItem *header = f.inShell(QStringLiteral("sidebarWorkspaceHeader"));
        QTest::keyClick(&f.window(), Qt::Key_Tab);
        QTest::keyClick(&f.window(), Qt::Key_Tab);
        QTest::mouseMove(&f.window(), QPoint(600, 400));
        f.click(header);
        QTRY_VERIFY(f.popup() && f.inShell(QStringLiteral("popupSettingsButton")));
        QQuickItem *settings = f.inShell(QStringLiteral("popupSettingsButton"));
        QTRY_VERIFY(settings->hasActiveFocus());
        QVERIFY(!settings->property("showsRing").toBool());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-workspace-popup-clicked")).isEmpty());
        QTest::keyClick(&f.window(), Qt::Key_Tab);
        QQuickItem *invite = f.inShell(QStringLiteral("popupInviteButton"));
        QTRY_VERIFY(invite->hasActiveFocus());
        QVERIFY(invite->property("showsRing").toBool());
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.popup());

        QTRY_VERIFY(header->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.popup() && f.inShell(QStringLiteral("popupSettingsButton")));
        settings = f.inShell(QStringLiteral("popupSettingsButton"));
        QTRY_VERIFY(settings->hasActiveFocus());
        QVERIFY(settings->property("showsRing").toBool());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-workspace-popup-keys")).isEmpty());
    }

    // The shell with the popup open, in both languages.
    void looksRight_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void looksRight()
    {
        QFETCH(QString, locale);
        ShellFixture f;
        f.container().get<LocaleController>().setLocale(locale);
        QTRY_VERIFY(f.shell());
        QVERIFY(f.openPopupByHover());
        QTRY_COMPARE(f.popupRows(), 3);
        QVERIFY(testing::waitUntilStill(f.window()));
        const QString name = QStringLiteral("desktop-shell-popup-") + locale.left(2);
        QVERIFY(!testing::grabScreenshot(f.window(), name).isEmpty());
    }

    // Each item shows its destination; the selected one keeps its view;
    // the new-chat button asks for a new conversation; the user block
    // shows the settings.
    void destinations()
    {
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        QCOMPARE(f.content()->objectName(), QStringLiteral("desktopHomeContent"));
        const QList<QPair<QString, QString>> items{{"chat", "desktopChatScreen"},
                                                  {"canvas", "desktopCanvasScreen"},
                                                  {"drive", "desktopKnowledgeContent"},
                                                  {"agents", "desktopAgentScreen"},
                                                  {"settings", "desktopSettingsContent"},
                                                  {"home", "desktopHomeContent"}};
        for (const auto &[key, view] : items) {
            f.click(f.inShell(QStringLiteral("sidebarItem_") + key));
            QTRY_COMPARE(f.contentName(), view);
        }
        QQuickItem *shown = f.content();
        auto &navigation = f.container().get<DesktopNavigationProvider>();
        QSignalSpy heard(&navigation, &core::NotifierBase::stateChanged);
        f.click(f.inShell(QStringLiteral("sidebarItem_home")));
        testing::drainEvents();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(f.content(), shown);
        QTRY_VERIFY(f.contentSettled());

        f.click(f.inShell(QStringLiteral("sidebarNewChat")));
        QTRY_COMPARE(f.contentName(), QStringLiteral("desktopChatScreen"));
        QCOMPARE(navigation.state().newConversationTrigger, 1);
        // A conversation opened from elsewhere reaches the chat view in place.
        QQuickItem *chat = f.content();
        navigation.navigateToChat(QStringLiteral("conv-101"));
        // The chat screen takes the request over and clears it in the navigation.
        auto *screenState = chat->property("screenState").value<QObject *>();
        QVERIFY(screenState);
        QTRY_COMPARE(screenState->property("selectedConversationId").toString(), QStringLiteral("conv-101"));
        QTRY_VERIFY(!navigation.state().selectedConversationId);
        QCOMPARE(f.content(), chat);

        f.click(f.inShell(QStringLiteral("sidebarUserProfile")));
        QTRY_COMPARE(f.contentName(), QStringLiteral("desktopSettingsContent"));
        QCOMPARE(f.inShell(QStringLiteral("sidebarWorkspaceInitial"))->property("text").toString(), QStringLiteral("K"));
        QCOMPARE(f.inShell(QStringLiteral("sidebarUserInitial"))->property("text").toString(), QString::fromUtf8("민"));
    }

    // Every sidebar item and popup entry is reached with Tab and used with
    // Return; Escape closes the popup and gives the focus back to the header.
    void keyboard()
    {
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        // The keyboard starts on the sidebar's first control, not on the frame.
        QTRY_VERIFY(f.window().activeFocusItem() && f.window().activeFocusItem() != f.shell());
        QStringList reached{f.window().activeFocusItem()->objectName()};
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&f.window(), Qt::Key_Tab);
            if (QQuickItem *focused = f.window().activeFocusItem())
                reached << focused->objectName();
        }
        for (const QString &name : {"sidebarWorkspaceHeader", "sidebarNewChat", "sidebarItem_home", "sidebarItem_chat",
                                    "sidebarItem_canvas", "sidebarItem_drive", "sidebarItem_agents",
                                    "sidebarItem_settings", "sidebarUserProfile"})
            QVERIFY2(reached.contains(name), qPrintable(reached.join(u',')));

        f.inShell(QStringLiteral("sidebarItem_drive"))->forceActiveFocus();
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.contentName(), QStringLiteral("desktopKnowledgeContent"));

        f.inShell(QStringLiteral("sidebarWorkspaceHeader"))->forceActiveFocus();
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.popup() && f.popupRows() == 3);
        // The rows are made when the list next lays out.
        QTRY_VERIFY(f.inShell(QStringLiteral("popupWorkspaceRow_2")));
        reached.clear();
        // The card opens with its first entry focused.
        reached << f.window().activeFocusItem()->objectName();
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(&f.window(), Qt::Key_Tab);
            if (QQuickItem *focused = f.window().activeFocusItem())
                reached << focused->objectName();
        }
        for (const QString &name : {"popupSettingsButton", "popupInviteButton", "popupWorkspaceRow_0",
                                    "popupWorkspaceRow_1", "popupWorkspaceRow_2", "popupCreateWorkspace",
                                    "popupLogOut"})
            QVERIFY2(reached.contains(name), qPrintable(reached.join(u',')));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.popup());
        QCOMPARE(f.window().activeFocusItem()->objectName(), QStringLiteral("sidebarWorkspaceHeader"));

        // Settings from the popup by keyboard.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.popup());
        f.inShell(QStringLiteral("popupInviteButton"))->forceActiveFocus();
        QTest::keyClick(&f.window(), Qt::Key_Space);
        QTRY_VERIFY(!f.popup());
        QTRY_COMPARE(f.contentName(), QStringLiteral("desktopSettingsContent"));
        // The settings open at the members page and take the request.
        QTRY_VERIFY(f.inShell(QStringLiteral("settingPageTitle")));
        QTRY_COMPARE(f.inShell(QStringLiteral("settingPageTitle"))->property("text").toString(), qtTrId("setting_members"));
        QTRY_VERIFY(!f.container().get<DesktopNavigationProvider>().state().initialSettingsPage);
    }

    // Choosing another workspace in the popup reopens the shell in it at the
    // destination shown before: the conversation list, the requests and the
    // popup's mark all belong to the new workspace.
    void aSwitchChangesEveryList()
    {
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        auto &home = f.container().get<HomeProvider>();
        auto &navigation = f.container().get<DesktopNavigationProvider>();
        QCoro::waitFor(home.getListConversation(kLabs, {1, 20}));
        QCOMPARE(home.state().conversations.size(), 4);
        navigation.navigateToDriveFolder(QStringLiteral("folder-labs"));
        QPointer<QQuickItem> before = f.shell();

        QVERIFY(f.openPopupByHover());
        // The list makes its rows on its next layout, after the count is known.
        QTRY_VERIFY(f.inShell(QStringLiteral("popupWorkspaceRow_1")));
        f.click(f.inShell(QStringLiteral("popupWorkspaceRow_1")));
        QTRY_COMPARE(f.container().get<CacheAuth>().xOrgId(), kStudio);
        QTRY_VERIFY(!before && f.shell()); // a new shell replaced the old one
        QCOMPARE(f.routes().currentRoute(), AppRoute::kHome);
        QVERIFY(home.state().conversations.isEmpty());
        QCOMPARE(navigation.state().currentDestination, DesktopNavigationDestinations::Drive);
        QVERIFY(!navigation.state().pendingDriveFolderId);
        QTRY_COMPARE(f.contentName(), QStringLiteral("desktopKnowledgeContent"));

        QCoro::waitFor(home.getListConversation(f.container().get<CacheAuth>().xOrgId(), {1, 20}));
        QCOMPARE(home.state().conversations.size(), 2);
        QCOMPARE(home.state().conversations.first().id, std::optional<QString>(QStringLiteral("conv-201")));

        QVERIFY(f.openPopupByHover());
        QTRY_COMPARE(f.itemProperty(QStringLiteral("popupWorkspaceRow_1"), "current"), QVariant(true));
        QTRY_COMPARE(f.itemProperty(QStringLiteral("popupWorkspaceRow_0"), "current"), QVariant(false));
        QTRY_COMPARE(f.itemProperty(QStringLiteral("sidebarWorkspaceInitial"), "text"), QVariant(QString::fromUtf8("하")));
    }

    // "Log out", once confirmed, lands on "/sign-in" with nothing of the
    // person left in any state object or list.
    void signOutLeavesNothingBehind()
    {
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        auto &c = f.container();
        QCoro::waitFor(c.get<HomeProvider>().getListConversation(kLabs, {1, 20}));
        c.get<DesktopNavigationProvider>().navigateToChat(QStringLiteral("conv-101"));
        c.get<PageIndexProvider>().navigateToKnowledge();
        PendingMessageModel pending;
        pending.message = QStringLiteral("draft");
        c.get<PendingChatProvider>().set(pending);
        c.get<InAppProvider>().setIsFirstTimeOpenApp(false);
        QVERIFY(f.openPopupByHover());
        QVERIFY(c.get<WorkspaceListModel>().rowCount() > 0);

        // The popup has settled with its rows before the click.

        QVERIFY(testing::waitUntilStill(f.window()));

        QVERIFY(f.click(f.inShell(QStringLiteral("popupLogOut"))));
        QVERIFY(f.confirmDialog());
        QTRY_COMPARE(f.routes().currentRoute(), AppRoute::kSignIn);
        QTRY_VERIFY(f.find(QStringLiteral("signInDesktopScreen")));

        const CacheAuth &auth = c.get<CacheAuth>();
        QVERIFY(!auth.isLogged());
        QVERIFY(auth.getEmail().isEmpty());
        QVERIFY(auth.xOrgId().isEmpty());
        QCOMPARE(c.get<WorkspaceListModel>().rowCount(), 0);
        QVERIFY(c.get<HomeProvider>().state().conversations.isEmpty());
        QVERIFY(c.get<AgentChatProvider>().state().messages.isEmpty());
        const DesktopNavigationState &navigation = c.get<DesktopNavigationProvider>().state();
        QVERIFY(!navigation.selectedConversationId);
        QCOMPARE(c.get<PageIndexProvider>().state().currentPageIndex, 0);
        QVERIFY(!c.get<PendingChatProvider>().state().hasMessage());
        QVERIFY(c.get<InAppProvider>().state().isFirstTimeOpenApp);
    }

    // Where a person was belongs to that person: after Minji (in Korean)
    // signs out from the settings, a new account signed up on the screens
    // starts at the home with no request of hers waiting.
    void theNextPersonStartsAtTheHome()
    {
        testing::SignedInApp app({.locale = QStringLiteral("ko_KR")});
        QVERIFY(app.openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")));
        QVERIFY(app.click(QStringLiteral("settingMenuItem_0"))); // General
        QVERIFY(testing::signOutFromThePopup(app));

        QVERIFY(testing::signInOnTheScreens(app, QStringLiteral("newcomer@example.com"), {}));
        QCOMPARE(app.container().get<CacheAuth>().getEmail(), QStringLiteral("newcomer@example.com"));
        const auto contentName = [&app] {
            QQuickItem *stack = app.find(QStringLiteral("desktopShellContent"));
            QQuickItem *shown = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
            return shown ? shown->objectName() : QString();
        };
        QTRY_COMPARE(contentName(), QStringLiteral("desktopHomeContent"));
        const DesktopNavigationState &navigation = app.container().get<DesktopNavigationProvider>().state();
        QCOMPARE(navigation.currentDestination, DesktopNavigationDestinations::Home);
        QVERIFY(!navigation.initialSettingsPage);
    }

    // The pointer that goes back over the workspace header while the shell
    // fades out after "Log out" opens nothing: no list of the person who
    // left is asked for, and nothing fails.
    void theHeaderOnItsWayOutAsksNothing()
    {
        testing::SignedInApp app;
        QTRY_VERIFY(app.find(QStringLiteral("sidebarWorkspaceHeader")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("a request failed")));
        QQuickItem *header = app.find(QStringLiteral("sidebarWorkspaceHeader"));
        QTest::mouseMove(&app.window(), QPoint(600, 400));
        QTest::mouseMove(&app.window(), centreOf(header));
        QVERIFY(app.waitFor(QStringLiteral("popupLogOut")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("popupLogOut")));
        QVERIFY(app.waitFor(QStringLiteral("dialogPrimary")));
        QVERIFY(testing::waitUntilStill(app.window()));
        const qsizetype before = app.standin().requests().size();
        QPointer<QQuickItem> leaving = header;
        QVERIFY(app.click(QStringLiteral("dialogPrimary")));
        // Back over the header, and about it, while the frame is still there.
        int step = 0;
        QVERIFY(QTest::qWaitFor([&] {
            if (leaving)
                QTest::mouseMove(&app.window(), centreOf(leaving) + QPoint(++step % 5, 0));
            return !leaving;
        }, 10000));
        QVERIFY(app.waitFor(QStringLiteral("signInDesktopScreen")));
        QStringList asked;
        const QList<standin::Request> &log = app.standin().requests();
        for (qsizetype i = before; i < log.size(); ++i)
            asked << QString::fromLatin1(log.at(i).method) + u' ' + log.at(i).path;
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(u", ")));
    }

    // A frame on its way out builds no view of its own: signing out from the
    // chat asks the service for nothing (no request would carry a sign-in),
    // and switching the workspace from the chat (which the new frame shows
    // again) asks for each thing once.
    void aFrameOnItsWayOutLoadsNothing_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("sign-out") << true;
        QTest::newRow("workspace switch") << false;
    }
    void aFrameOnItsWayOutLoadsNothing()
    {
        QFETCH(bool, signOut);
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        f.click(f.inShell(QStringLiteral("sidebarItem_chat")));
        QTRY_COMPARE(f.contentName(), QStringLiteral("desktopChatScreen"));
        QVERIFY(f.openPopupByHover());
        QTRY_VERIFY(f.inShell(QStringLiteral("popupWorkspaceRow_1")));
        QPointer<QQuickItem> leaving = f.shell();
        const qsizetype before = f.standin().requests().size();
        if (signOut) {
            // The popup has settled with its rows before the click.
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(f.click(f.inShell(QStringLiteral("popupLogOut"))));
            QVERIFY(f.confirmDialog());
            QTRY_VERIFY(f.find(QStringLiteral("signInDesktopScreen")));
        } else {
            f.click(f.inShell(QStringLiteral("popupWorkspaceRow_1")));
            QTRY_VERIFY(f.shell() && f.shell() != leaving);
            // The new frame shows the chat again, with the new workspace's list.
            QTRY_COMPARE(f.contentName(), QStringLiteral("desktopChatScreen"));
            QTRY_VERIFY(!f.standin().requests("GET", QStringLiteral("/v1/conversation")).isEmpty()
                        && f.standin().requests("GET", QStringLiteral("/v1/conversation")).constLast().header("X-Org-Id")
                               == kStudio.toUtf8());
        }
        QTRY_VERIFY(!leaving);

        QStringList asked;
        QStringList targets; // one thing: its path and query
        const QList<standin::Request> &log = f.standin().requests();
        for (qsizetype i = before; i < log.size(); ++i) {
            asked << QString::fromLatin1(log.at(i).method) + u' ' + log.at(i).path;
            targets << QString::fromLatin1(log.at(i).method + ' ' + log.at(i).target);
        }
        if (signOut) {
            QVERIFY2(asked.isEmpty(), qPrintable(asked.join(u", ")));
        } else {
            QStringList once = targets;
            once.removeDuplicates();
            QCOMPARE(targets, once);
            QVERIFY(asked.contains(QStringLiteral("GET /v1/conversation")));
        }
    }

    // Cancelling the confirmation, or closing it by a click outside it,
    // keeps everything, the workspace popup open as it was.
    void signOutNeedsAConfirmation_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("Cancel") << false;
        QTest::newRow("a click outside") << true;
    }
    void signOutNeedsAConfirmation()
    {
        QFETCH(bool, outside);
        ShellFixture f;
        QTRY_VERIFY(f.shell());
        QVERIFY(f.openPopupByHover());
        // The popup has settled with its rows before the click.
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.inShell(QStringLiteral("popupLogOut"))));
        auto &dialogs = f.container().get<DialogHost>();
        QTRY_COMPARE(dialogs.count(), 1);
        if (outside)
            dialogs.barrierPressed(dialogs.topId());
        else
            dialogs.secondaryPressed(dialogs.topId());
        QTRY_COMPARE(dialogs.count(), 0);
        testing::drainEvents();
        QCOMPARE(f.routes().currentRoute(), AppRoute::kHome);
        QVERIFY(f.container().get<CacheAuth>().isLogged());
        QQuickItem *logOut = f.inShell(QStringLiteral("popupLogOut"));
        QVERIFY(logOut && logOut->isVisible());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopShell)
#include "tst_desktop_shell.moc"
