/*
 * Lists the names the registered services report, including those a later service replaces in
 * lookups.
 */
#include "os/platform_services.h"

namespace kestrum::platform {

QStringList PlatformServices::registrationOrder() const
{
    QStringList names;
    names.reserve(qsizetype(m_services.size()));
    for (const auto &service : m_services)
        names << service->name();
    return names;
}

} // namespace kestrum::platform
