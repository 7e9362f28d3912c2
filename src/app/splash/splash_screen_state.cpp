/*
 * Decides where the application goes from the splash screen, and sizes the logo. The routing is
 * one coroutine that start launches: it loads the stored sign-in, waits out the minimum duration
 * and a locked keyring, then navigates, stores the target in the state and emits it.
 */
#include "app/splash/splash_screen_state.h"

#include "app/assets/app_assets.h"
#include "app/routes/app_route.h"
#include "app/splash/splash_provider.h"
#include "app/storage/cache_auth.h"
#include "app/storage/signal_wait.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/coro.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

SplashScreenState::SplashScreenState(QObject *parent)
    : core::Notifier<SplashScreenUIModel>(core::Scope::App, SplashScreenUIModel::getDefault(), parent)
{
}

SplashScreenState::SplashScreenState(core::Container &container, QObject *parent)
    : core::Notifier<SplashScreenUIModel>(container, core::Scope::App, SplashScreenUIModel::getDefault(), parent)
{
}

void SplashScreenState::start()
{
    // A call without a container returns before the flag is set, so a later call can still start
    // the routing.
    if (m_started || !container())
        return;
    m_started = true;
    run(initRoute(), [] {});
}

QCoro::Task<void> SplashScreenState::initRoute()
{
    // Each await gives nothing once the screen went away: routing stops there.
    core::Container &container = *this->container();
    CacheAuth &auth = container.get<CacheAuth>();

    // The delay runs while the store loads.
    QCoro::Task<void> delay = container.clock().sleep(kMinimumDurationMs);
    if (!co_await guarded(auth.getAuth(auth.preferences())))
        co_return;
    auth.getOriginalWorkspace(auth.preferences());
    // Only the rest of the delay is waited for: after a load of 900 ms that is 1500 ms, after one
    // of 2400 ms or more nothing.
    if (!co_await guarded(std::move(delay)))
        co_return;
    // A stored sign-in in a locked keyring waits for the person: unlocked,
    // it goes on signed in; "continue signed out" goes to the sign-in.
    while (auth.keyringNotice() == CacheAuth::KeyringNotice::LockedAtStart) {
        // Any change of the notice ends this wait, so the loop looks again and goes on waiting
        // while the keyring is still locked.
        if (!co_await guarded(storage::waitForEmission(&auth, &CacheAuth::keyringNoticeChanged)))
            co_return;
    }

    QString target = AppRoute::kSignIn;
    if (auth.isLogged()) {
        core::spawn(container.get<SplashProvider>().getMe(), "profile refresh");
        target = auth.xOrgId().isEmpty() ? AppRoute::kJoinWorkspace : AppRoute::kHome;
    }
    container.get<AppRoute>().navigateWithFade(target, QVariantMap());
    update([&target](SplashScreenUIModel &model) { model.route = target; });
    Q_EMIT routed(target);
}

QSizeF SplashScreenState::logoSize(const QSizeF &screen)
{
    const QSizeF frame = AppAssets::animationSizeOf(logoPath());
    // isEmpty is true when either side is zero or less, which keeps a zero frame side out of the
    // divisions below.
    if (frame.isEmpty() || screen.isEmpty())
        return QSizeF();
    // The larger ratio covers the screen in both directions: a 100 x 100 frame on a 400 x 800
    // screen gives max(4, 8) = 8, and half of 800 x 800 is a logo of 400 x 400.
    const qreal cover = std::max(screen.width() / frame.width(), screen.height() / frame.height());
    return frame * cover * 0.5;
}

QString SplashScreenState::logoPath()
{
    return AppAssets::init().varnholdLogoJson().path;
}

} // namespace kestrum
