#include "app/splash/splash_provider.h"

#include "app/storage/cache_auth.h"
#include "core/coro.h"
#include "core/logging.h"

#include <QCoro/QCoroTask>

namespace kestrum {

SplashProvider::SplashProvider(core::Container &container)
    : core::Notifier<SplashUIModel>(core::Scope::App)
    , m_container(container)
    , m_api(container)
{
}

QCoro::Task<void> SplashProvider::getMe()
{
    core::AliveGuard alive(this);
    setState(state().copyWith(true));
    // The answer belongs to the sign-in that asked: after a sign-out or a
    // sign-in as someone else it is dropped.
    const QString askedFor = m_container.get<CacheAuth>().auth().accessToken();
    try {
        const models::GetMeResponse me = co_await m_api.getMe();
        if (!alive)
            co_return;
        CacheAuth &auth = m_container.get<CacheAuth>();
        if (me.data && !askedFor.isEmpty() && auth.auth().accessToken() == askedFor)
            auth.saveUserInfo(*me.data);
    } catch (const std::exception &error) {
        qCWarning(lcNet) << "the profile could not be refreshed:" << error.what();
    }
    if (alive)
        setState(state().copyWith(false));
}

} // namespace kestrum
