/*
 * Reports the application's version, the system and the processor, and joins them into the user
 * agent text.
 */
#include "platform/device_info.h"

#include "env_config.h"

#include <QSysInfo>

namespace kestrum::platform {

QString DeviceInfo::appVersion() const
{
    return QString::fromLatin1(config::kAppVersion);
}

QString DeviceInfo::operatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QString DeviceInfo::deviceModel() const
{
    return QSysInfo::currentCpuArchitecture();
}

QString DeviceInfo::userAgent() const
{
    // One arg() call fills all three places, so a % sign inside a value is not expanded.
    return QStringLiteral("Kestrum/%1 (%2; %3)").arg(appVersion(), operatingSystem(), QSysInfo::currentCpuArchitecture());
}

} // namespace kestrum::platform
