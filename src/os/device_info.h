#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// Application version and device information, including the user-agent text
// sent at social sign-in.
class DeviceInfo : public PlatformService {
public:
    QString name() const override { return QStringLiteral("device information"); }
    bool isAvailable() const override { return true; }

    virtual QString appVersion() const;
    virtual QString operatingSystem() const;
    virtual QString deviceModel() const;
    virtual QString userAgent() const;
};

} // namespace kestrum::platform
