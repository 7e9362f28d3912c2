/*
 * Drives the join-workspace screen in the desktop and handheld layouts, from a signed-in start to
 * the route, current workspace, toast and server requests that follow. Each test builds its own
 * JoinScreen, whose constructor starts the app and navigates; shown() then tells when the rows
 * have arrived. The checks find items by object name and read the list model, the route and the
 * auth cache from the app's container. Tests wait for the window to be still before they click or
 * take a picture, except while the placeholders keep moving.
 */
#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "pages/auth/join_workspace/providers/join_workspace_provider.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace kestrum;

namespace {

using testing::itemsNamed;


// The desktop case leaves the variable out, so only the handheld layout is asked for explicitly.
// The environment starts empty and takes nothing from the machine that runs the tests.
QProcessEnvironment layout(bool desktop)
{
    QProcessEnvironment environment;
    if (!desktop)
        environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
    return environment;
}

// The app against the stand-in, Minji signed in, on the join-workspace
// screen with both lists loaded.
struct JoinScreen {
    testing::StandinFixture standin;
    testing::TestApp app;
    std::optional<testing::LocaleScope> language;
    std::unique_ptr<testing::StandinEnvScope> env;
    QString screenName;

    JoinScreen(bool desktop, const QString &locale)
        : app(layout(desktop))
        , screenName(desktop ? QStringLiteral("desktopJoinWorkspaceScreen") : QStringLiteral("joinWorkspaceScreen"))
    {
        env = std::make_unique<testing::StandinEnvScope>(standin, app.container());
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        auto &auth = app.container().get<CacheAuth>();
        auth.saveAuth(testing::signInRecord(testing::kMinjiToken, testing::kMinjiEmail));
        auth.saveOriginalWorkspace(testing::workspaceRecord(testing::kLabsWorkspace, QStringLiteral("Kestrum Labs")),
                                   false);
        language.emplace(app.container(), locale);
        app.container().get<AppRoute>().navigateWithFade(AppRoute::kJoinWorkspace);
    }

    WorkspaceListModel &lists() { return app.container().get<WorkspaceListModel>(); }
    AppRoute &routes() { return app.container().get<AppRoute>(); }

    bool shown()
    {
        QQuickItem *screen = app.find(screenName);
        return screen && screen->isVisible() && lists().rowCount() == 3 && !lists().isLoading();
    }

    // The shown row `objectName` of the workspace called `label`.
    QQuickItem *rowNamed(const QString &objectName, const QString &label)
    {
        // The name is taken from the row's entry, not from the text it draws. Hidden items with
        // the same object name are passed over, and without a match the result is null.
        for (QQuickItem *item : itemsNamed(app.find(screenName), objectName)) {
            if (item->isVisible() && item->property("entry").value<models::OrgInviteResponse>().nameText() == label)
                return item;
        }
        return nullptr;
    }

    // When this QVERIFY fails it returns from click() alone: the test is marked as failed, but its
    // body goes on after the call.
    void click(QQuickItem *item) { QVERIFY(testing::clickItem(app.window(), item)); }
};

} // namespace

class TestJoinWorkspaceScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both layouts in both languages: the workspaces, the "Invited" label
    // and the invitation, the e-mail and the create button.
    void theScreens_data()
    {
        // QFETCH looks a column up by name and type, and the rows stream their values in column
        // order, so a new column has to be added in both functions.
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("locale");
        QTest::newRow("desktop-en") << true << QStringLiteral("en_US");
        QTest::newRow("desktop-ko") << true << QStringLiteral("ko_KR");
        QTest::newRow("handheld-en") << false << QStringLiteral("en_US");
        QTest::newRow("handheld-ko") << false << QStringLiteral("ko_KR");
    }

    void theScreens()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, locale);
        JoinScreen screen(desktop, locale);
        QTRY_VERIFY(screen.shown());
        QVERIFY(testing::waitUntilStill(screen.app.window())); // the fade and the rows' entrance
        const auto labels = itemsNamed(screen.app.find(screen.screenName), QStringLiteral("invitedSectionLabel"));
        // There are as many labels as rows, but just one of them is visible, so the section is
        // headed once.
        QCOMPARE(labels.size(), 3);
        QCOMPARE(std::count_if(labels.begin(), labels.end(), [](QQuickItem *label) { return label->isVisible(); }), 1);
        QVERIFY(screen.app.find(desktop ? QStringLiteral("desktopCreateWorkspaceButton")
                                        : QStringLiteral("createWorkspaceButton"))
                    ->isEnabled());
        QVERIFY(!screen.app.find(desktop ? QStringLiteral("desktopWorkspaceLimitMessage")
                                         : QStringLiteral("workspaceLimitMessage"))
                     ->isVisible());
        // The data tag becomes part of the picture's name, for example
        // "join-workspace-desktop-en", so the four rows do not share one.
        QVERIFY(!testing::grabScreenshot(screen.app.window(),
                                         QStringLiteral("join-workspace-%1").arg(QLatin1String(QTest::currentDataTag())))
                     .isEmpty());
    }

    // While the lists load, three placeholder rows stand in for them.
    void placeholdersWhileLoading()
    {
        JoinScreen screen(true, QStringLiteral("en_US"));
        QTRY_VERIFY(screen.app.find(screen.screenName));
        // Both delays must be set before load() sends its requests, or the new load would finish
        // at normal speed.
        screen.standin->faults().delay("GET", QStringLiteral("/v1/organization/list"), 1500, 2);
        screen.standin->faults().delay("GET", QStringLiteral("/v1/organization/list-invited"), 1500, 2);
        screen.lists().load(); // the newest load of each list is the one shown
        QTRY_VERIFY(screen.app.navigatorSettled()); // the fade; the rows keep shimmering
        // This holds only while the delays outlast the fade awaited just above; with shorter ones
        // the lists could arrive first and take the placeholders away.
        QVERIFY(screen.lists().isLoading());
        QCOMPARE(itemsNamed(screen.app.find(screen.screenName), QStringLiteral("workspaceRowSkeleton")).size(), 3);
        QVERIFY(!testing::grabScreenshot(screen.app.window(), QStringLiteral("join-workspace-desktop-loading")).isEmpty());
        QTRY_VERIFY(screen.shown());
        QCOMPARE(screen.lists().skeletonRows(), 0);
    }

    // A tap on a row: an own workspace is entered, an invitation accepted;
    // either way the screen leaves for "/home" and the choice is current.
    void aRowTapChoosesTheWorkspace_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<QString>("toast");
        // An own workspace's row has another object name in each layout, while the desktop's
        // invitation uses "workspaceRow", hence the name column. An empty toast text means that no
        // toast may appear.
        QTest::newRow("desktop, own") << true << QStringLiteral("desktopWorkspaceRow")
                                      << QString::fromUtf8("하늘 디자인 스튜디오") << QString();
        QTest::newRow("desktop, invited") << true << QStringLiteral("workspaceRow")
                                          << QStringLiteral("Northwind Research")
                                          << QStringLiteral("Joined workspace successfully");
        QTest::newRow("handheld, own") << false << QStringLiteral("workspaceRow")
                                       << QString::fromUtf8("하늘 디자인 스튜디오") << QString();
    }

    void aRowTapChoosesTheWorkspace()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, rowName);
        QFETCH(QString, workspace);
        QFETCH(QString, toast);
        JoinScreen screen(desktop, QStringLiteral("en_US"));
        QTRY_VERIFY(screen.shown());
        QVERIFY(testing::waitUntilStill(screen.app.window()));
        // Taken before the tap, since a QPointer turns null when its item is destroyed: the check
        // after the route change thus proves that the old screen is still alive.
        QPointer<QQuickItem> leaving = screen.app.find(screen.screenName);
        screen.click(screen.rowNamed(rowName, workspace));
        QTRY_COMPARE(screen.routes().currentRoute(), AppRoute::kHome);
        // The screen keeps its rows while it fades out: the list is the
        // person's, whichever workspace became current.
        QVERIFY(leaving);
        QCOMPARE(screen.lists().rowCount(), 3);
        // rowNamed() accepts visible items only, so this fails if the outgoing screen has hidden
        // or dropped the chosen row, even when the model still counts three.
        QVERIFY(screen.rowNamed(rowName, workspace));
        auto &auth = screen.app.container().get<CacheAuth>();
        QCOMPARE(auth.originalWorkspace().nameText(), workspace);
        auto &toasts = screen.app.container().get<ToastHelper>();
        QCOMPARE(toasts.count(), toast.isEmpty() ? 0 : 1);
        if (!toast.isEmpty())
            QCOMPARE(toasts.messageAt(0), toast);
    }

    // At five owned workspaces the create button is dimmed and inert and
    // the limit message shows.
    void theOwnedWorkspaceLimit()
    {
        JoinScreen screen(true, QStringLiteral("en_US"));
        QTRY_VERIFY(screen.shown());
        auto &provider = screen.app.container().get<JoinWorkspaceProvider>();
        // The account begins with one owned workspace. The loop runs for 1, 2, 3 and 4, and these
        // four creations, each awaited before the next, make the five expected below.
        for (int owned = 1; owned < 5; ++owned)
            QVERIFY(QCoro::waitFor(provider.createWorkspace()));
        screen.routes().navigateWithFade(AppRoute::kJoinWorkspace);
        QTRY_COMPARE(screen.lists().ownedCount(), 5);
        QTRY_VERIFY(!screen.lists().isLoading());
        QVERIFY(testing::waitUntilStill(screen.app.window()));
        QQuickItem *button = screen.app.find(QStringLiteral("desktopCreateWorkspaceButton"));
        QVERIFY(button);
        // QCOMPARE allows a small tolerance for doubles, so the opacity need not equal 0.1 bit for
        // bit.
        QCOMPARE(button->opacity(), 0.1);
        QVERIFY(screen.app.find(QStringLiteral("desktopWorkspaceLimitMessage"))->isVisible());
        QVERIFY(!testing::grabScreenshot(screen.app.window(), QStringLiteral("join-workspace-desktop-limit")).isEmpty());
        const auto creates = screen.standin->requests("POST", QStringLiteral("/v1/organization")).size();
        screen.click(button);
        // Nothing is expected to happen, so there is no condition to wait for; handling the
        // pending events gives a wrongly sent request the chance to show up.
        testing::drainEvents();
        QCOMPARE(screen.standin->requests("POST", QStringLiteral("/v1/organization")).size(), creates);
        QCOMPARE(screen.routes().currentRoute(), AppRoute::kJoinWorkspace);
    }
};

KESTRUM_REGISTER_TEST(TestJoinWorkspaceScreens)
#include "tst_join_workspace_screens.moc"
