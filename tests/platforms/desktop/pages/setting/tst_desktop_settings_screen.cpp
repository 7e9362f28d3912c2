// The settings destination through the real shell: the panel's pages, the
// Admin section by role, the title bar of each page, and pages asked for by
// other screens; the screen as it looks in both languages.

#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

class SettingsFixture {
public:
    explicit SettingsFixture(const QString &locale = QStringLiteral("en_US"))
        : m_app({.locale = locale})
    {
    }
    ~SettingsFixture() { m_app.container().get<LocaleController>().setLocale(QStringLiteral("en_US")); }

    QQuickWindow &window() { return m_app.window(); }
    core::Container &container() { return m_app.container(); }
    QQuickItem *find(const QString &name)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    QString textOf(const QString &name)
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    bool click(QQuickItem *item)
    {
        if (!item)
            return false;
        (void)window().grabWindow();
        QTest::mouseClick(&window(), Qt::LeftButton, {}, testing::centreOf(item));
        return true;
    }
    bool clickPage(DesktopSettingScreenState::Page page)
    {
        return click(find(QStringLiteral("settingMenuItem_%1").arg(int(page))));
    }
    bool openSettings()
    {
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("sidebarItem_settings")) && m_app.app().navigatorSettled(); }, 10000))
            return false;
        click(find(QStringLiteral("sidebarItem_settings")));
        return QTest::qWaitFor([this] {
            QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
            return find(QStringLiteral("desktopSettingsContent")) && stack && !stack->property("busy").toBool();
        }, 10000);
    }
    void setRole(const QString &role)
    {
        models::OrgInviteResponse workspace = container().get<CacheAuth>().originalWorkspace();
        workspace.userRole = role;
        container().get<CacheAuth>().saveOriginalWorkspace(workspace, false);
    }

private:
    testing::SignedInApp m_app;
};

} // namespace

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
        QTest::newRow("no role") << "" << true;
    }
    void adminSection()
    {
        QFETCH(QString, role);
        QFETCH(bool, shows);
        QCOMPARE(setting_pages::showsManagement(role), shows);
    }

    void pagesThroughTheShell_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QStringLiteral("en_US");
        QTest::newRow("ko") << QStringLiteral("ko_KR");
    }
    // Settings open at "General"; each entry shows its page under its title
    // (the groups page has none, the audit log a note); a member loses the
    // Admin pages.
    void pagesThroughTheShell()
    {
        QFETCH(QString, locale);
        SettingsFixture f(locale);
        QVERIFY(f.openSettings());
        QTRY_COMPARE(f.textOf(QStringLiteral("routePlaceholderName")), QStringLiteral("DesktopGeneralContent"));
        QCOMPARE(f.textOf(QStringLiteral("settingPageTitle")), qtTrId("setting_general"));
        QVERIFY(f.find(QStringLiteral("settingAdminSection")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-settings-") + locale.left(2)).isEmpty());

        QVERIFY(f.clickPage(DesktopSettingScreenState::AuditLog));
        QTRY_COMPARE(f.textOf(QStringLiteral("routePlaceholderName")), QStringLiteral("DesktopAuditLogContent"));
        QCOMPARE(f.textOf(QStringLiteral("settingPageTitle")), qtTrId("setting_audit_log"));
        QCOMPARE(f.textOf(QStringLiteral("settingPageTitleNote")), QStringLiteral("Track & Review Activity"));

        QVERIFY(f.clickPage(DesktopSettingScreenState::Groups));
        QTRY_COMPARE(f.textOf(QStringLiteral("routePlaceholderName")), QStringLiteral("GroupsContent"));
        QVERIFY(!f.find(QStringLiteral("settingTitleBar")));

        QVERIFY(f.clickPage(DesktopSettingScreenState::MyAccount));
        QTRY_COMPARE(f.textOf(QStringLiteral("routePlaceholderName")), QStringLiteral("DesktopMyAccountContent"));
        QVERIFY(!f.textOf(QStringLiteral("settingUserInitial")).isEmpty());

        f.setRole(QStringLiteral("member"));
        QTRY_VERIFY(!f.find(QStringLiteral("settingAdminSection")));
        QVERIFY(f.find(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::Members))));
    }

    // Another screen asks for a page: the settings open at it, also when
    // they already show, and the request is taken once.
    void pageRequests()
    {
        SettingsFixture f;
        QVERIFY(f.openSettings());
        QTRY_COMPARE(f.textOf(QStringLiteral("routePlaceholderName")), QStringLiteral("DesktopGeneralContent"));
        auto &navigation = f.container().get<DesktopNavigationProvider>();
        navigation.openConnectors();
        QTRY_COMPARE(f.textOf(QStringLiteral("routePlaceholderName")), QStringLiteral("DesktopAIConnectorScreen"));
        QTRY_VERIFY(!navigation.state().initialSettingsPage);

        QVERIFY(f.clickPage(DesktopSettingScreenState::Members));
        QTRY_COMPARE(f.textOf(QStringLiteral("routePlaceholderName")), QStringLiteral("DesktopMembersContent"));
        // Leaving and coming back without a request opens "General".
        navigation.navigateTo(DesktopNavigationDestinations::Home);
        QTRY_VERIFY(!f.find(QStringLiteral("desktopSettingsContent")));
        QVERIFY(f.openSettings());
        QTRY_COMPARE(f.textOf(QStringLiteral("routePlaceholderName")), QStringLiteral("DesktopGeneralContent"));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopSettingsScreen)
#include "tst_desktop_settings_screen.moc"
