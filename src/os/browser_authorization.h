#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// An authorisation flow in the system browser that returns its redirect to the application. Unavailable until a flow is registered.
class BrowserAuthorization : public PlatformService {
public:
    QString name() const override { return QStringLiteral("browser authorisation"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
