#pragma once

#include "platform/platform_service.h"

namespace kestrum::platform {

// The platform's secure credential store for the access token. Unavailable until a store is registered.
class SecretStore : public PlatformService {
public:
    QString name() const override { return QStringLiteral("secret store"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
