// The settings destination through the real shell: the panel's pages, the
// Admin section by role, the title bar of each page, and pages asked for by
// other screens; the screen as it looks in both languages.

#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/pages/setting/desktop_general_content_state.h"
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// Drives the settings inside the signed-in shell and can change the person's role in the middle of
// a test, without a request to the service.
class SettingsFixture : public testing::SignedInApp {
public:
    explicit SettingsFixture(const QString &locale = QStringLiteral("en_US"))
        : SignedInApp({.locale = locale})
    {
    }

    bool clickPage(DesktopSettingScreenState::Page page)
    {
        // Entries are found by the page's enum value, the same naming that the checks on single
        // entries use below.
        return click(find(QStringLiteral("settingMenuItem_%1").arg(int(page))));
    }
    bool openSettings()
    {
        return openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent"));
    }
    // Changes a copy of the cached workspace and saves it back, so everything but the role stays
    // as it was. Only the cache is touched: whatever the screen shows afterwards must come from
    // its watching the cache or being told to read it again.
    void setRole(const QString &role)
    {
        models::OrgInviteResponse workspace = container().get<CacheAuth>().originalWorkspace();
        workspace.userRole = role;
        container().get<CacheAuth>().saveOriginalWorkspace(workspace, false);
    }
};

} // namespace

// Mixes two kinds of tests: the rules for roles, names and logos are plain functions called
// without a shell, while the page tests start the whole app and find items by object name.
class TestDesktopSettingsScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void adminSection_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("shows");
        QTest::newRow("owner") << "owner" << true;
        QTest::newRow("admin") << "admin" << true;
        QTest::newRow("member") << "member" << false;
        // A role the service writes otherwise is the same role.
        QTest::newRow("Member") << "Member" << false;
        // A missing role hides nothing: among these rows only the member, in either spelling,
        // loses the section.
        QTest::newRow("no role") << "" << true;
    }
    void adminSection()
    {
        QFETCH(QString, role);
        QFETCH(bool, shows);
        QCOMPARE(setting_pages::showsManagementForRole(role), shows);
    }

    void pagesThroughTheShell_data()
    {
        // Supplies the "locale" column, so the whole walk through the pages runs once for each
        // language.
        kestrum::testing::addLocaleRows();
    }
    // Settings open at "General"; each entry shows its page under its title
    // (the groups page has none, the audit log a note); a member loses the
    // Admin pages.
    void pagesThroughTheShell()
    {
        QFETCH(QString, locale);
        SettingsFixture f(locale);
        QVERIFY(f.openSettings());
        QTRY_VERIFY(f.find(QStringLiteral("desktopGeneralContent")));
        // The expected title is looked up by its translation id, so it follows the row's language.
        QCOMPARE(f.textOf(QStringLiteral("settingPageTitle")), qtTrId("setting_general"));
        // The section shows because the fixture signs in as an owner; this is the state that
        // setRole() changes at the end.
        QVERIFY(f.find(QStringLiteral("settingAdminSection")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-settings-") + locale.left(2)).isEmpty());

        QVERIFY(f.clickPage(DesktopSettingScreenState::AuditLog));
        QTRY_VERIFY(f.find(QStringLiteral("desktopAuditLogContent")));
        QCOMPARE(f.textOf(QStringLiteral("settingPageTitle")), qtTrId("setting_audit_log"));
        // A fixed English text in every row, in contrast to the title above it.
        QCOMPARE(f.textOf(QStringLiteral("settingPageTitleNote")), QStringLiteral("Track & Review Activity"));

        QVERIFY(f.clickPage(DesktopSettingScreenState::Groups));
        QTRY_VERIFY(f.find(QStringLiteral("desktopGroupsContent")));
        // Asked once the groups page stands: the audit log before it did have a title bar, so an
        // earlier look could still find that one.
        QVERIFY(!f.find(QStringLiteral("settingTitleBar")));

        QVERIFY(f.clickPage(DesktopSettingScreenState::MyAccount));
        QTRY_VERIFY(f.find(QStringLiteral("desktopMyAccountContent")));
        QVERIFY(!f.textOf(QStringLiteral("settingUserInitial")).isEmpty());

        // Done while the account page is open, so the menu must drop the section by itself,
        // without the settings being opened again.
        f.setRole(QStringLiteral("member"));
        QTRY_VERIFY(!f.find(QStringLiteral("settingAdminSection")));
        // The Members entry lies outside the Admin section and has to survive the change of role.
        QVERIFY(f.find(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::Members))));
    }

    // Another screen asks for a page: the settings open at it, also when
    // they already show, and the request is taken once.
    void pageRequests()
    {
        SettingsFixture f;
        QVERIFY(f.openSettings());
        QTRY_VERIFY(f.find(QStringLiteral("desktopGeneralContent")));
        auto &navigation = f.container().get<DesktopNavigationProvider>();
        // The settings are already open at "General" here, so the request must reach a screen that
        // exists, not just one being created.
        navigation.openConnectors();
        QTRY_VERIFY(f.find(QStringLiteral("desktopAIConnectorScreen")));
        // The request must be cleared once it is served. If it stayed, the plain return to the
        // settings below would open the connectors again instead of "General".
        QTRY_VERIFY(!navigation.state().initialSettingsPage);

        // Moves on to a third page before leaving, so that landing on "General" later shows that
        // neither the last page nor the old request is remembered.
        QVERIFY(f.clickPage(DesktopSettingScreenState::Members));
        QTRY_VERIFY(f.find(QStringLiteral("desktopMembersContent")));
        // Leaving and coming back without a request opens "General".
        navigation.navigateTo(DesktopNavigationDestinations::Home);
        // Waits for the old content to go; otherwise openSettings() could find it still there and
        // report success too early.
        QTRY_VERIFY(!f.find(QStringLiteral("desktopSettingsContent")));
        QVERIFY(f.openSettings());
        QTRY_VERIFY(f.find(QStringLiteral("desktopGeneralContent")));
    }
    void nameRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("blanks only") << "   " << "Name cannot be empty";
        QTest::newRow("100 characters") << QString(100, QLatin1Char('a')) << QString();
        QTest::newRow("101 characters") << QString(101, QLatin1Char('a')) << "Name cannot exceed 100 characters";
        // 2 + 100 + 2 = 104 characters, of which 100 count: the blanks around a name are not held
        // against its length.
        QTest::newRow("100 inside blanks") << "  " + QString(100, QLatin1Char('a')) + "  " << QString();
    }
    void nameRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // A valid name gives no value, which value_or() turns into the empty text that the table
        // uses for "no error".
        QCOMPARE(general_content::validateName(text).value_or(QString()), error);
    }

    void logoRules_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<bool>("empty");
        // A removed logo can arrive as the text "null", so a test for an empty string alone would
        // take it for a picture's address.
        QTest::newRow("removed") << "null" << true;
        QTest::newRow("removed, other case") << " NULL " << true;
        QTest::newRow("blank") << "  " << true;
        QTest::newRow("a picture") << "https://cdn.example/logo.png" << false;
    }
    void logoRules()
    {
        QFETCH(QString, logo);
        QFETCH(bool, empty);
        QCOMPARE(general_content::logoIsEmpty(logo), empty);
        // A workspace with no logo value at all counts as empty too; it does not depend on the
        // row.
        QVERIFY(general_content::logoIsEmpty(std::nullopt));
    }

    // Owners rename the workspace on the general page: the name is sent
    // trimmed, shown and kept as the current workspace's; a blank name is
    // refused in place. A member sees the name without the buttons.
    void renameWorkspace()
    {
        SettingsFixture f;
        QVERIFY(f.openSettings());
        QTRY_VERIFY(f.find(QStringLiteral("generalNameChange")));
        QVERIFY(f.click(f.find(QStringLiteral("generalNameChange"))));
        QTRY_VERIFY(f.find(QStringLiteral("generalNameField")));
        QTest::keySequence(&f.window(), QKeySequence::SelectAll);
        QTest::keyClick(&f.window(), Qt::Key_Backspace);
        testing::typeText(f.window(), QStringLiteral("   "));
        // Return tries to save just as the button does, so the refusal must hold on this way as
        // well.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.textOf(QStringLiteral("generalNameError")), QStringLiteral("Name cannot be empty"));
        QVERIFY(f.find(QStringLiteral("generalNameField")));

        // The blanks at the end are typed on purpose: the request, the label and the cache must
        // all hold "Orbit Studio" without them.
        testing::typeText(f.window(), QStringLiteral("Orbit Studio  "));
        QVERIFY(f.click(f.find(QStringLiteral("generalNameSave"))));
        const QString path = QStringLiteral("/v1/organization");
        // A single PUT also shows that the refused blank name sent nothing, since the one on
        // record carries the new name.
        QTRY_COMPARE(f.standin().requests("PUT", path).size(), 1);
        QCOMPARE(f.standin().requests("PUT", path).constFirst().json()["name"], "Orbit Studio");
        QTRY_COMPARE(f.textOf(QStringLiteral("generalWorkspaceName")), QStringLiteral("Orbit Studio"));
        QCOMPARE(f.container().get<CacheAuth>().originalWorkspace().name.value_or(QString()), QStringLiteral("Orbit Studio"));
        // The role shown stays the person's own.
        QCOMPARE(f.container().get<CacheAuth>().originalWorkspace().userRole.value_or(QString()), QStringLiteral("owner"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-settings-general-en")).isEmpty());

        // Written with a capital to show that the page, like the Admin section, ignores the case
        // of the role.
        f.setRole(QStringLiteral("Member"));
        // The general page works from its provider's state, so the provider is told to read the
        // changed cache; the Admin section above needed no such call.
        f.container().get<GeneralSettingProvider>().syncWorkspaceFromCache();
        QTRY_VERIFY(!f.find(QStringLiteral("generalNameChange")));
        // Not waited for: both buttons depend on the role and must be gone together.
        QVERIFY(!f.find(QStringLiteral("generalImageButton")));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopSettingsScreen)
#include "tst_desktop_settings_screen.moc"
