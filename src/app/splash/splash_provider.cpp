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
    try {
        const models::GetMeResponse me = co_await m_api.getMe();
        if (!alive)
            co_return;
        if (me.data)
            m_container.get<CacheAuth>().saveUserInfo(*me.data);
    } catch (const std::exception &error) {
        qCWarning(lcNet) << "the profile could not be refreshed:" << error.what();
    }
    if (alive)
        setState(state().copyWith(false));
}

} // namespace kestrum
