#include "app/splash/splash_screen_state.h"

#include "app/assets/app_assets.h"
#include "app/routes/app_route.h"
#include "app/splash/splash_provider.h"
#include "app/storage/cache_auth.h"
#include "app/storage/signal_wait.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/coro.h"
#include "core/logging.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>

#include <algorithm>

namespace kestrum {

SplashScreenState::SplashScreenState(QObject *parent)
    : QObject(parent)
{
}

SplashScreenState::SplashScreenState(core::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(&container)
{
}

void SplashScreenState::componentComplete()
{
    if (!m_container)
        m_container = core::Container::of(qmlEngine(this));
    start();
}

void SplashScreenState::start()
{
    if (m_started || !m_container)
        return;
    m_started = true;
    core::spawn(initRoute(), "splash start routing");
}

QCoro::Task<void> SplashScreenState::initRoute()
{
    core::AliveGuard alive(this);
    core::Container &container = *m_container;
    CacheAuth &auth = container.get<CacheAuth>();

    // The delay runs while the store loads.
    QCoro::Task<void> delay = container.clock().sleep(kMinimumDurationMs);
    co_await auth.getAuth(auth.preferences());
    if (!alive)
        co_return;
    auth.getOriginalWorkspace(auth.preferences());
    co_await std::move(delay);
    if (!alive)
        co_return; // the screen went away meanwhile
    // A stored sign-in in a locked keyring waits for the person: unlocked,
    // it goes on signed in; "continue signed out" goes to the sign-in.
    while (auth.keyringNotice() == CacheAuth::KeyringNotice::LockedAtStart) {
        co_await storage::waitForEmission(&auth, &CacheAuth::keyringNoticeChanged);
        if (!alive)
            co_return;
    }

    QString target = AppRoute::kSignIn;
    if (auth.isLogged()) {
        core::spawn(container.get<SplashProvider>().getMe(), "profile refresh");
        target = auth.xOrgId().isEmpty() ? AppRoute::kJoinWorkspace : AppRoute::kHome;
    }
    container.get<AppRoute>().navigateWithFade(target, QVariantMap());
    Q_EMIT routed(target);
}

QSizeF SplashScreenState::logoSize(const QSizeF &screen)
{
    const QSizeF frame = AppAssets::animationSizeOf(AppAssets::init().varnholdLogoJson().path);
    if (frame.isEmpty() || screen.isEmpty())
        return QSizeF();
    const qreal cover = std::max(screen.width() / frame.width(), screen.height() / frame.height());
    return frame * cover * 0.5;
}

} // namespace kestrum
