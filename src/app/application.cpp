#include "app/application.h"

#include "app/app_config.h"
#include "app/idle_incubation.h"
#include "app/routes/app_route.h"
#include "app/routes/screen_view_observer.h"
#include "app/start_memory.h"
#include "app/startup_step.h"
#include "app/state/app_root_state.h"
#include "app/state/auth_session.h"
#include "app/state/locale_provider.h"
#include "app/storage/cache_auth.h"
#include "app/theme/theme.h"
#include "core/coro.h"
#include "core/logging.h"
#include "generated/locale_controller.h"
#include "os/platform_services.h"
#include "os/preference_store.h"
#include "services/analytics/analytics_service.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace kestrum {

namespace {
// Runs one start-up step. A step that throws is logged and start-up goes on,
// so that the window always reaches its root view.
template <class Step>
void guarded(QLatin1StringView name, Step &&step)
{
    try {
        step();
    } catch (const std::exception &error) {
        qCCritical(lcStartup) << "start-up step" << name << "failed:" << error.what();
    } catch (...) {
        qCCritical(lcStartup) << "start-up step" << name << "failed";
    }
}

// The same for a step that awaits.
QCoro::Task<void> guardedAsync(QLatin1StringView name, QCoro::Task<void> step)
{
    try {
        co_await std::move(step);
    } catch (const std::exception &error) {
        qCCritical(lcStartup) << "start-up step" << name << "failed:" << error.what();
    } catch (...) {
        qCCritical(lcStartup) << "start-up step" << name << "failed";
    }
}
} // namespace

Application::Application(QQuickWindow &window, platform::PlatformServices &platform, Options options)
    : m_window(window)
    , m_platform(platform)
    , m_options(std::move(options))
    , m_container(std::make_unique<core::Container>())
{
    m_container->setPlatform(&m_platform);
    // The request base reaches the sign-in through the session; the profile
    // and the device type of the app shell are this container's.
    AuthSession::bindTo(*m_container);
    AppConfig::attach(m_container.get());
    DeviceTypeDetector::instance().attach(m_container.get());
}

Application::~Application()
{
    // Views first: they hold on to notifiers of the container.
    delete m_rootItem.data();
    m_engine.reset();
    AppConfig::attach(nullptr);
    DeviceTypeDetector::instance().attach(nullptr);
    m_container.reset();
}

void Application::record(QLatin1StringView step)
{
    m_steps << QString(step);
    qCDebug(lcStartup) << "step" << step;
}

QCoro::Task<void> Application::start()
{
    // The library's `main`: the profile, then the time zones.
    guarded(startup::kInstallProfile, [this] { installProfile(); });
    guarded(startup::kLoadTimeZones, [this] { loadTimeZones(); });

    // The start-up sequence proper.
    guarded(startup::kUiBinding, [this] {
        record(startup::kUiBinding);
        Q_ASSERT_X(QGuiApplication::instance(), "Application", "the host creates the application object first");
    });
    guarded(startup::kInitAnalytics, [this] { initAnalytics(); });
    guarded(startup::kDeviceType, [this] {
        DeviceTypeDetector::instance().init(m_options.environment, m_options.chassis);
        record(startup::kDeviceType);
    });
    guarded(startup::kOrientations, [this] { setOrientations(); });
    guarded(startup::kOpenPreferences, [this] { openPreferences(); });
    co_await guardedAsync(startup::kLoadSignIn, loadSignIn());
    guarded(startup::kApplyConsent, [this] { applyAnalyticsConsent(); });
    guarded(startup::kRootView, [this] { runRootView(); });

    m_started = true;
    co_return;
}

bool Application::finishPendingWork(std::chrono::milliseconds limit)
{
    const bool finished = QCoro::waitFor(m_container->get<CacheAuth>().settled(limit));
    if (!finished)
        qCWarning(lcStartup) << "quitting while the secret store is still busy";
    return finished;
}

void Application::installProfile()
{
    if (m_options.installProductionProfile) {
        QStringList refused;
        m_container->setEnv(Env::prod().withOverrides(m_options.environment, &refused));
        // The run goes on at the production addresses; the log says why an
        // override was not used.
        for (const QString &reason : std::as_const(refused))
            qCCritical(lcStartup).noquote() << reason;
    }
    record(startup::kInstallProfile);
}

void Application::loadTimeZones()
{
    // Qt reads the system's time-zone database on demand; dates from the
    // service are converted to UTC by the formatting helpers.
    record(startup::kLoadTimeZones);
}

void Application::initAnalytics()
{
    // The analytics sink is registered by the host; it only needs to exist
    // here. Consent is applied after the preferences are loaded.
    record(startup::kInitAnalytics);
}

void Application::setOrientations()
{
    m_orientations = m_container->isDesktop()
        ? Qt::PortraitOrientation | Qt::InvertedPortraitOrientation | Qt::LandscapeOrientation
            | Qt::InvertedLandscapeOrientation
        : Qt::ScreenOrientations(Qt::PortraitOrientation);
    record(startup::kOrientations);
}

void Application::openPreferences()
{
    m_preferences = platform::openPreferences(m_platform);
    record(startup::kOpenPreferences);
}

QCoro::Task<void> Application::loadSignIn()
{
    // The stored sign-in (its token from the secret store), the auto-login
    // flag, the interface and voice languages and the analytics consent. The
    // current workspace and the profile are the splash screen's.
    record(startup::kLoadSignIn);
    CacheAuth &auth = m_container->get<CacheAuth>();
    QSettings *preferences = m_preferences.get();
    co_await auth.getAuth(preferences);
    auth.getAutoLogin(preferences);
    auth.getCurentLanguageId(preferences);
    auth.getVoiceLanguageId(preferences);
    auth.getAnalyticsConsent(preferences);
}

void Application::applyAnalyticsConsent()
{
    // The consent stored by the sign-in store; off when none was stored.
    AnalyticsService::applyConsent(*m_container, m_container->get<CacheAuth>().analyticsConsent());
    record(startup::kApplyConsent);
}

void Application::runRootView()
{
    AppConfig::I().theme().install(m_window);
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // The rows lists make ahead of their view are made between frames. The
    // engine goes first (the destructor's), and lets go of its controller.
    (new IdleIncubation(this))->attach(*m_engine, m_window);
    m_container->attach(m_engine.get());
    // Texts follow the interface language (the stored one) from the first
    // frame on.
    m_container->get<LocaleProvider>();
    m_container->get<LocaleController>().attachEngine(m_engine.get());
    // The workspace-switch hook and the shared-content intake.
    m_container->get<AppRootState>().initState();
    deferFontsPastTheSplash();

    QQmlComponent component(m_engine.get(), m_options.rootView, QQmlComponent::PreferSynchronous);
    QObject *created = component.isError() ? nullptr : component.create();
    m_rootItem = qobject_cast<QQuickItem *>(created);
    if (!m_rootItem) {
        delete created;
        qCCritical(lcStartup) << "the root view could not be created:" << component.errorString();
        record(startup::kRootView);
        return;
    }
    QQmlEngine::setObjectOwnership(m_rootItem, QQmlEngine::CppOwnership);
    m_rootItem->setParentItem(m_window.contentItem());
    // Start-up measurements read when the root view was first on screen
    // (scripts/measure-first-frame). Swaps come from the render thread.
    connect(
        &m_window, &QQuickWindow::frameSwapped, m_rootItem, [] { qCDebug(lcStartup) << "first frame"; },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    // The navigator starts on the splash screen, which is reported as a
    // screen view like every later route. The root view shows that page
    // itself in the first frame and makes the navigator right after it.
    AppRoute &route = m_container->get<AppRoute>();
    route.addObserver(&m_container->get<ScreenViewObserver>());
    new StartMemory(m_window, route, this);
    route.start();
    connect(
        &m_window, &QQuickWindow::frameSwapped, m_rootItem,
        [root = m_rootItem.data()] { QMetaObject::invokeMethod(root, "makeShell"); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Our controls are styled by the theme, not by the desktop's style
    // (m_controlsStyle): once the navigator has imported them, the desktop's
    // style is handed back for the programs this one starts.
    QQmlProperty(m_rootItem, QStringLiteral("shell")).connectNotifySignal(this, SLOT(handBackControlsStyle()));
    m_splashOnScreen = true;
    record(startup::kRootView);
}

void Application::handBackControlsStyle()
{
    m_controlsStyle.handBack();
}

void Application::deferFontsPastTheSplash()
{
    // The first screen, the splash, has no text, and registering the fonts
    // also reads the whole font configuration of the system: the first
    // frame does not wait for them. A keyring notice at start is text in
    // the first frame.
    Theme &theme = m_container->get<Theme>();
    if (m_container->get<CacheAuth>().hasKeyringNotice()) {
        theme.registerFonts();
        return;
    }
    // They come right after the first frame, and in any case before the
    // navigator makes the screen after the splash: connected before the
    // navigator's own handlers, these run first.
    connect(
        &m_window, &QQuickWindow::frameSwapped, &theme, [&theme] { theme.registerFonts(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    const auto beforeNextScreen = [this, &theme] {
        if (m_splashOnScreen)
            theme.registerFonts();
    };
    AppRoute &route = m_container->get<AppRoute>();
    connect(&route, &AppRoute::navigatorPush, &theme, beforeNextScreen);
    connect(&route, &AppRoute::navigatorReplaceTop, &theme, beforeNextScreen);
    connect(&route, &AppRoute::navigatorReset, &theme, beforeNextScreen);
}

} // namespace kestrum
