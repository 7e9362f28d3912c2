#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// Google account sign-in in the system browser. Unavailable until a sign-in flow is registered.
class GoogleSignIn : public PlatformService {
public:
    QString name() const override { return QStringLiteral("Google sign-in"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
