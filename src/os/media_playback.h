#pragma once

#include "os/platform_service.h"

namespace kestrum::platform {

// Audio and video playback through QtMultimedia.
class MediaPlayback : public PlatformService {
public:
    QString name() const override { return QStringLiteral("audio and video playback"); }
    bool isAvailable() const override { return true; }
};

} // namespace kestrum::platform
