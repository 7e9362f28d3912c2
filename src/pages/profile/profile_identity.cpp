/*
 * Reads the signed-in person's name and e-mail from CacheAuth, giving an empty text when the
 * container, the user or the field itself is missing, so callers need no checks of their own.
 */
#include "pages/profile/profile_identity.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"

namespace kestrum::profile_identity {

QString userName(core::Container *container)
{
    if (!container)
        return QString();
    const auto user = container->get<CacheAuth>().user();
    return user ? user->name.value_or(QString()) : QString();
}

QString email(core::Container *container)
{
    if (!container)
        return QString();
    const auto user = container->get<CacheAuth>().user();
    return user ? user->email.value_or(QString()) : QString();
}

} // namespace kestrum::profile_identity
