#include "harness/signed_in_app.h"

#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/sign_in_fixtures.h"
#include "os/preference_store.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtGlobal>

namespace kestrum::testing {

namespace {

// Starts from an empty environment, so the layout does not depend on variables set on the machine
// running the tests.
QProcessEnvironment environmentFor(DeviceType type)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"),
                       type == DeviceType::Mobile ? QStringLiteral("mobile") : QStringLiteral("desktop"));
    return environment;
}

} // namespace

SignedInApp::SignedInApp(Options options)
    : m_app(environmentFor(options.deviceType))
    , m_scope(m_standin, m_app.container())
    , m_language(m_app.container())
{
    m_app.platform().add(std::make_unique<MemorySecretStore>());
    if (options.platform)
        options.platform(m_app.platform());
    if (options.container)
        options.container(m_app.container());
    if (options.size)
        m_app.window().resize(*options.size);
    // Consent is written through a separate store on the app's preferences file and synced before
    // start(), so that the app finds it there as if left by an earlier run.
    if (options.analyticsConsent) {
        const auto preferences = platform::PreferenceStore(m_app.preferencesPath()).open();
        preferences->setValue(CacheAuth::kAnalyticsConsentKey, true);
        preferences->sync();
    }
    m_app.start();
    if (!options.locale.isEmpty())
        m_app.container().get<LocaleController>().setLocale(options.locale);
    CacheAuth &auth = m_app.container().get<CacheAuth>();
    auth.saveAuth(signInRecord(options.token, options.email, options.userId));
    auth.saveOriginalWorkspace(workspaceRecord(options.workspace, options.workspaceName), false);
    m_app.container().get<AppRoute>().navigateWithFade(AppRoute::kHome);
}

QQuickItem *SignedInApp::find(const QString &name)
{
    return firstVisible(window().contentItem(), name);
}

QString SignedInApp::textOf(const QString &name)
{
    QQuickItem *item = find(name);
    return item ? item->property("text").toString() : QString();
}

bool SignedInApp::click(QQuickItem *item, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    return clickItem(window(), item, modifiers, button);
}

bool SignedInApp::click(const QString &name)
{
    return clickNamed(window(), window().contentItem(), name);
}

bool SignedInApp::doubleClick(QQuickItem *item)
{
    return doubleClickItem(window(), item);
}

bool SignedInApp::waitFor(const QString &name)
{
    // The lookup is repeated from the window's content item on each try, so items created during
    // the wait are found too.
    return QTest::qWaitFor([&] { return find(name) != nullptr; }, 10000);
}

void SignedInApp::setLocale(const QString &locale)
{
    m_app.container().get<LocaleController>().setLocale(locale);
}

bool SignedInApp::openDestination(const QString &key, const QString &page)
{
    const QString entry = QStringLiteral("sidebarItem_") + key;
    if (!QTest::qWaitFor([&] { return find(entry) && m_app.navigatorSettled(); }, 10000))
        return false;
    if (!click(entry))
        return false;
    // Without a page to wait for, true means just that the entry was clicked; the content may
    // still be changing.
    if (page.isEmpty())
        return true;
    // The page can be visible while it is still moving in, so the content stack must also have
    // stopped being busy.
    return QTest::qWaitFor([&] {
        QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
        return find(page) && stack && !stack->property("busy").toBool();
    }, 10000);
}

QPoint centreOf(QQuickItem *item)
{
    if (!item) {
        qWarning("the item to point at is missing");
        return QPoint(-1, -1);
    }
    // An untransformed item of 100 x 40 whose corner is at (20, 10) in the scene gives (70, 30).
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace kestrum::testing
