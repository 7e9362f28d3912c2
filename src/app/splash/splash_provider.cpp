#include "app/splash/splash_provider.h"

#include "app/storage/cache_auth.h"

#include <QCoro/QCoroTask>

namespace kestrum {

SplashProvider::SplashProvider(core::Container &container)
    : core::Notifier<SplashUIModel>(core::Scope::User)
    , m_container(container)
    , m_api(container)
{
}

QCoro::Task<void> SplashProvider::getMe()
{
    setState(state().copyWith(true));
    // The answer belongs to the sign-in that asked: after a sign-out (a
    // reset) or a sign-in as someone else it is dropped.
    const QString askedFor = m_container.get<CacheAuth>().auth().accessToken();
    const auto me = co_await guarded(m_api.getMe(), [this](const QString &) { setState(state().copyWith(false)); });
    if (!me)
        co_return;
    CacheAuth &auth = m_container.get<CacheAuth>();
    if (me->data && !askedFor.isEmpty() && auth.auth().accessToken() == askedFor)
        auth.saveUserInfo(*me->data);
    setState(state().copyWith(false));
}

} // namespace kestrum
