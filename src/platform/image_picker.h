#pragma once

#include "platform/platform_service.h"

namespace kestrum::platform {

// Picking an image from the photo library. Unavailable until a picker is registered.
class ImagePicker : public PlatformService {
public:
    QString name() const override { return QStringLiteral("image picker"); }
    bool isAvailable() const override { return false; }
};

} // namespace kestrum::platform
