#include "app/state/auth_session.h"

#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "core/logging.h"

namespace kestrum {

AuthSession::AuthSession(core::Container &container)
    : m_container(container)
{
}

void AuthSession::bindTo(core::Container &container)
{
    container.bind<api::Session, AuthSession>();
}

QString AuthSession::bearerToken() const
{
    return m_container.get<CacheAuth>().getBearerToken();
}

QString AuthSession::workspaceId() const
{
    return m_container.get<CacheAuth>().xOrgId();
}

void AuthSession::tokenRejected(const QByteArray &verb, const QString &path)
{
    AppRoute &routes = m_container.get<AppRoute>();
    const QString current = routes.currentRoute();
    if (current == AppRoute::kSignIn || current == AppRoute::kSignInOtp)
        return;
    qCInfo(lcNet) << verb << path << "answered 401 on" << current << "- signing out";
    m_container.get<CacheAuth>().logout();
    routes.clearToSignIn();
}

} // namespace kestrum
