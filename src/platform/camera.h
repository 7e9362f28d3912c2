#pragma once

#include "platform/platform_service.h"

namespace kestrum::platform {

// Taking a picture with a camera. Unavailable until a camera is registered.
class Camera : public PlatformService {
public:
    QString name() const override { return QStringLiteral("camera"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
