#pragma once

#include "platform/platform_service.h"

namespace kestrum::platform {

// Files and addresses shared into the application by other programs. Unavailable until an intake is registered.
class SharedContentIntake : public PlatformService {
public:
    QString name() const override { return QStringLiteral("shared content"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
